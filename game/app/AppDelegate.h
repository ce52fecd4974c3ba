#pragma once
#include <ctime>
#include <memory>
#include <string>

namespace engine {
struct DeepLinkResult;
}

// Where the engine's application life cycle enters the game: the launch, the moves to the
// background and back, the GL context attributes and the attribution service's deep link.
// Main thread only, except the deep-link handler, which touches no game state.
class AppDelegate {
public:
    static const int kDesignWidth = 640;
    static const int kDesignHeight = 1136;

    // Creates the one delegate (replacing any earlier one) and connects it to the engine's
    // application: the native start hook of this platform.
    static AppDelegate* install();
    // The installed delegate, or null.
    static AppDelegate* getInstance();

    // Launch: design canvas, search path, attribution service, notifications, clock and the
    // splash scene. True unless the splash scene could not be made.
    bool applicationDidFinishLaunching();
    // Frames, ads and clock stop; the daily reminder is scheduled; the game is saved.
    void applicationDidEnterBackground();
    // Frames, ads and clock restart; returns are counted for interstitials; the game is caught
    // up for the time away.
    void applicationWillEnterForeground();
    // Hands the engine the colour, depth and stencil bits.
    void initGLContextAttrs();
    // The attribution service's deep link (any thread).
    static void onDeepLink(const engine::DeepLinkResult& result);

    // Returns counted toward the next interstitial.
    int getReturnCounter() const { return returnCounter_; }
    // The minutes from `local` until 20:00 of the next day, as the daily reminder is scheduled.
    static int minutesUntilReminder(const struct tm& local);
    // The seconds to catch up: now minus the stored last save; 0 when the value is missing or
    // damaged, or when the clock stands before it.
    static int catchUpSeconds(long long now);

private:
    AppDelegate() = default;

    int returnCounter_ = 0;
};
