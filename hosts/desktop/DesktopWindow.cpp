/*
 * Gives the engine a place to draw on the desktop and feeds it input. Opening, windowed or
 * headless, creates a renderer and hands it to the shared director; a run then steps the frame
 * loop, which draws through that renderer. In a window, queued SDL events are turned into touches,
 * keys, text and lifecycle calls before each frame. Opening has to succeed before a run, since
 * without a renderer no frames are drawn. The renderer belongs to this object, while the director
 * and the renderer class hold plain pointers to it that must be cleared first on destruction.
 */
#include "DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr float kDesignWidth = 640.f;
// The window has the shape of today's phones (9:19.5), not of the design canvas: the canvas
// then keeps its width and gains height, and pages centred on the screen stay clear of the
// footer as they do on a phone.
constexpr float kWindowHeight = 1386.f;

// The design canvas shown at the director's current size.
void project(engine::SdlRenderer* r) {
    engine::Director* d = engine::Director::getInstance();
    r->setProjection(engine::Rect(d->getVisibleOrigin(), d->getVisibleSize()));
}

}  // namespace

DesktopWindow::Config DesktopWindow::Config::fromEnvironment() {
    Config c;
    if (const char* s = std::getenv("ZANDORIA_WINDOW_SCALE")) {
        float v = std::strtof(s, nullptr);
        // Text without a number reads as 0 and fails the lower bound, so the scale stays 0 and
        // openWindow fits the display.
        if (v > 0.05f && v <= 8.f)
            c.scale = v;
        else
            engine::log("DesktopWindow", "ZANDORIA_WINDOW_SCALE '%s' is not a scale; fitting the display", s);
    }
    if (const char* s = std::getenv("ZANDORIA_SAFE_AREA")) {
        float l, t, r, b;
        // All four numbers must be read and none may be negative; otherwise no inset is stored and
        // hasSafeArea stays false.
        if (std::sscanf(s, "%f,%f,%f,%f", &l, &t, &r, &b) == 4 && l >= 0 && t >= 0 && r >= 0 && b >= 0) {
            c.hasSafeArea = true;
            c.insetLeft = l;
            c.insetTop = t;
            c.insetRight = r;
            c.insetBottom = b;
        } else {
            engine::log("DesktopWindow", "ZANDORIA_SAFE_AREA '%s' is not left,top,right,bottom; ignored", s);
        }
    }
    return c;
}

DesktopWindow::DesktopWindow() = default;

// The order matters: the shared pointers are cleared while the renderer still exists, the renderer
// goes before the window it was created for, and the video subsystem goes last. The comparisons
// leave another renderer in place if one has been installed since.
DesktopWindow::~DesktopWindow() {
    engine::Director* d = engine::Director::getInstance();
    if (d->getRenderer() == renderer_.get()) d->setRenderer(nullptr);
    if (engine::Renderer::getCurrent() == renderer_.get()) engine::Renderer::setCurrent(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::applyConfig(const Config& config) {
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(renderer_.get());
    engine::Renderer::setCurrent(renderer_.get());
    if (config.hasSafeArea) {
        engine::Size win = d->getWinSize();
        // The rectangle starts at the left and bottom insets and is shrunk by both sides. With a
        // 640 x 1386 win size, insets "0,88,0,68" give origin (0, 68) and size 640 x 1230. Insets
        // larger than the screen give a size of 0, not a negative one.
        d->setSafeAreaRect(engine::Rect(config.insetLeft, config.insetBottom,
                                        std::max(0.f, win.width - config.insetLeft - config.insetRight),
                                        std::max(0.f, win.height - config.insetTop - config.insetBottom)));
    }
}

bool DesktopWindow::openWindow(const Config& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("DesktopWindow", "no display for a window (%s)", SDL_GetError());
        return false;
    }
    // Set before the later steps can fail, so the destructor balances the init after an early
    // return too.
    sdlStarted_ = true;
    // These drivers start without a screen; a window there would never be seen or closed.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen" || driver == "evdev") {
        engine::log("DesktopWindow", "no display for a window (video driver '%s')", driver.c_str());
        return false;
    }
    float scale = config.scale;
    if (scale <= 0.f) {
        // These starting values count only if both display queries fail.
        SDL_Rect usable{0, 0, 640, 1136};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        // The tighter side decides, 5% of the usable area stays free, and a fitted window never
        // exceeds 640 x 1386. A usable area of 1920 x 1040 gives min(1, 2.85, 0.713), so a window
        // 456 wide. A scale set in the config skips this cap.
        scale = std::min({1.f, usable.w * 0.95f / kDesignWidth, usable.h * 0.95f / kWindowHeight});
    }
    int w = std::max(1, static_cast<int>(kDesignWidth * scale)), h = std::max(1, static_cast<int>(kWindowHeight * scale));
    window_ = SDL_CreateWindow("Zandoria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        engine::log("DesktopWindow", "cannot open the window: %s", SDL_GetError());
        return false;
    }
    renderer_ = engine::SdlRenderer::createForWindow(window_);
    if (!renderer_) return false;
    // On a high-DPI display the output can have more pixels than the window size asked for. The
    // director gets the real pixel count before applyConfig reads its win size.
    engine::Size px = renderer_->getOutputSize();
    engine::Director::getInstance()->setFrameSize(px);
    applyConfig(config);
    // Lets SDL send SDL_TEXTINPUT events; it stays on, and handleEvent drops the text when no box
    // is being edited.
    SDL_StartTextInput();
    return true;
}

bool DesktopWindow::openHeadless(const Config& config) {
    // The target takes its size from the director, so the host must set the frame size before this
    // call.
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    renderer_ = engine::SdlRenderer::createSoftware(static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (!renderer_) return false;
    applyConfig(config);
    // A host that steps the director itself draws with the canvas as it is now.
    project(renderer_.get());
    return true;
}

// Scales window points to output pixels, then lets the director convert those to canvas
// coordinates. In a window 456 points wide with 912 output pixels, x = 228 becomes pixel 456.
// Needs an open window and its renderer; the floors of 1 prevent a division by zero.
engine::Vec2 DesktopWindow::toCanvas(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    engine::Size px = renderer_->getOutputSize();
    // Window coordinates are points; the director wants frame pixels.
    float fx = static_cast<float>(x) * px.width / static_cast<float>(std::max(1, ww));
    float fy = static_cast<float>(y) * px.height / static_cast<float>(std::max(1, wh));
    return engine::Director::getInstance()->convertToGL(engine::Vec2(fx, fy));
}

bool DesktopWindow::handleEvent(const SDL_Event& e) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Remembers that a touch is open, so that moves with no button held and releases
                // without a press never reach the dispatcher.
                mouseDown_ = true;
                input->touchBegan(0, toCanvas(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) input->touchMoved(0, toCanvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                input->touchEnded(0, toCanvas(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN: {
            engine::ui::EditBox* box = engine::ui::EditBox::getEditing();
            SDL_Keycode key = e.key.keysym.sym;
            // Backspace and Return are handled as keys because SDL does not deliver them as text
            // input.
            if (box && key == SDLK_BACKSPACE) {
                box->deleteBackward();
            } else if (box && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
                box->sendReturn();
            } else if (key == SDLK_ESCAPE) {
                if (box)
                    box->closeKeyboard();
                else
                    input->keyPressed(engine::KeyCode::Back);
            }
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE) input->keyReleased(engine::KeyCode::Back);
            break;
        case SDL_WINDOWEVENT:
            // The flag pairs the two handlers: a repeated minimise, or a restore that follows no
            // minimise (such as from maximised), calls nothing.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                if (toBackground_) toBackground_();
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
                minimised_ = false;
                if (toForeground_) toForeground_();
            }
            break;
        case SDL_TEXTINPUT:
            if (engine::ui::EditBox* box = engine::ui::EditBox::getEditing()) box->insertText(e.text.text);
            break;
        default:
            break;
    }
    return true;
}

void DesktopWindow::drawFrame(bool capture, const std::string& screenshotPath) {
    project(renderer_.get());
    if (capture) {
        // The request has to come before the step, because that step draws and presents the frame
        // to be captured. The callback records the outcome that screenshotWritten() reports.
        renderer_->requestCapture(screenshotPath, [this](bool ok, const std::string& path) {
            screenshotWritten_ = ok;
            std::printf(ok ? "screenshot: %s\n" : "screenshot: could not write %s\n", path.c_str());
        });
    }
    // The director draws the frame (clear, scene, present) through our renderer.
    loop_.step();
}

// In /home/u, "a.png" becomes "/home/u/a.png". An empty path stays empty, which run() takes as no
// screenshot; if the working folder cannot be read, the path is returned as given.
std::string DesktopWindow::resolve(const std::string& path) {
    // A relative name means the working folder here, as a user typing it expects.
    if (path.empty() || path[0] == '/') return path;
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) + "/" + path : path;
}

bool DesktopWindow::writeScreenshot(const std::string& path) {
    std::string full = resolve(path);
    // Without a renderer this is false and nothing is saved.
    screenshotWritten_ = renderer_ && renderer_->savePng(full);
    std::printf(screenshotWritten_ ? "screenshot: %s\n" : "screenshot: could not write %s\n", full.c_str());
    return screenshotWritten_;
}

int DesktopWindow::run(int frames, const std::string& screenshotPath) {
    screenshotWritten_ = false;
    if (!renderer_) return 0;
    const std::string shot = resolve(screenshotPath);
    int run = 0;
    if (isHeadless()) {
        // Headless frames run back to back, with no events and no pacing; the picture is saved
        // from the target after the loop.
        for (; run < frames; ++run) drawFrame(false, shot);
        if (!shot.empty()) writeScreenshot(shot);
        return run;
    }
    bool going = true;
    Uint64 last = SDL_GetPerformanceCounter();
    while (going && (frames <= 0 || run < frames)) {
        SDL_Event e;
        // Empties the whole queue, even past a quit event, so input does not lag behind the
        // frames.
        while (SDL_PollEvent(&e))
            if (!handleEvent(e)) going = false;
        // A quit still draws one more frame, so a window closed early gets its screenshot. With
        // frames = 3 the capture falls on the pass where run is 2.
        bool lastFrame = !going || (frames > 0 && run + 1 == frames);
        drawFrame(!shot.empty() && lastFrame, shot);
        ++run;
        // Pace to about 60 frames a second when vsync does not.
        Uint64 now = SDL_GetPerformanceCounter();
        double ms = static_cast<double>(now - last) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        // A frame that took 5.4 ms sleeps 10 ms, the fraction being cut off. The clock is read
        // again afterwards so the sleep is not counted as part of the next frame.
        if (ms < 16.0) SDL_Delay(static_cast<Uint32>(16.0 - ms));
        last = SDL_GetPerformanceCounter();
    }
    return run;
}
