#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/base/Rect.h"

union SDL_Event;
struct SDL_Window;

namespace engine {
class SdlRenderer;
}

// The desktop's screen: a window showing the 640 x 1136 design canvas scaled to fit the
// display, or, headless, the software target of the same size. Mouse buttons act as one
// finger, Escape as the back key, and typing goes to the edit box being edited.
//
// Settings (environment, for development):
//   ZANDORIA_WINDOW_SCALE  window pixels per design point (default: fit the usable display)
//   ZANDORIA_SAFE_AREA     "left,top,right,bottom" insets in design points, to try notched
//                          screens (default: none)
class DesktopWindow {
public:
    struct Config {
        float scale = 0.f;  // 0: fit the display
        bool hasSafeArea = false;
        float insetLeft = 0.f, insetTop = 0.f, insetRight = 0.f, insetBottom = 0.f;
        // The configuration from the environment (bad values are logged and ignored).
        static Config fromEnvironment();
    };

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window; false (logged) when there is no display to open it on.
    bool openWindow(const Config& config);
    // Draws into the software target instead, at the director's frame size.
    bool openHeadless(const Config& config);
    bool isHeadless() const { return window_ == nullptr; }

    // Runs frames: in a window until it is closed (or `frames` frames when above 0), headless
    // exactly `frames`. With a screenshot path the last frame is written there as PNG. Answers
    // the frames run. (A headless host may also step the director itself: the director draws
    // through this screen's renderer either way.)
    int run(int frames, const std::string& screenshotPath);
    // Writes what the software target shows now (the last frame drawn) as PNG; relative paths
    // are taken in the working folder. Prints and answers the outcome.
    bool writeScreenshot(const std::string& path);
    // Whether the screenshot of the last run was written.
    bool screenshotWritten() const { return screenshotWritten_; }

    // What to call when the window is minimised and when it comes back (the application's
    // background and foreground).
    void setLifecycleHandlers(std::function<void()> toBackground, std::function<void()> toForeground) {
        toBackground_ = std::move(toBackground);
        toForeground_ = std::move(toForeground);
    }
    // Handles one SDL event; false when it asks to quit.
    bool handleEvent(const SDL_Event& event);
    engine::SdlRenderer* renderer() const { return renderer_.get(); }

private:
    void applyConfig(const Config& config);
    void drawFrame(bool capture, const std::string& screenshotPath);
    engine::Vec2 toCanvas(int x, int y) const;
    static std::string resolve(const std::string& path);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    engine::FrameLoop loop_;
    bool sdlStarted_ = false;
    bool mouseDown_ = false;
    bool screenshotWritten_ = false;
    bool minimised_ = false;
    std::function<void()> toBackground_, toForeground_;
};
