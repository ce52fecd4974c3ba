#pragma once
#include "scenes/SceneFactory.h"

#include "engine/scene/Scene.h"
#include "services/NetworkConnectionListener.h"

// The launch scene. Its init starts the application object and loads the sheets every screen
// shares; each entry passes the tracking and consent steps (the consent scene is pushed over
// it in a privacy region, and the splash is entered again when that pops); the start step
// brings up the remaining components, and the title step goes to the first real scene. It
// shows nothing of its own and runs no game tick.
class SplashScene : public engine::Scene, public NetworkConnectionListener {
public:
    // The delays from the consent step to the start step, and from there to the title.
    static constexpr float kStartDelaySeconds = 1.0f;
    static constexpr float kTitleDelaySeconds = 1.0f;
    // The fade to the shop floor of a player who has begun the tutorial.
    static constexpr float kFadeSeconds = 0.3f;

    // The scene, or null when it cannot be made (autoreleased).
    static SplashScene* create();
    ~SplashScene() override;

    // The application object, the shared sheets, and sound effects on.
    bool init() override;
    // The tracking-permission request; its answer leads to the consent step.
    void onEnter() override;
    void onExit() override;
    // Second start-up stage, then the title 1.0 s later (once).
    void startGame();
    // The move to the first real scene: the language choice for a new player, else the shop
    // floor through a fade (once).
    void gotoTitle();
    // Whether startGame has run.
    bool hasStarted() const { return started_; }
    // How often the tracking answer led on to the notification and consent requests.
    int getPermissionRequestCount() const { return permissionRequests_; }

    // Probes the network first and starts the game on either outcome (not used at start-up).
    void checkNetwork();
    // The probe's outcomes: both start the game and move to the title 1.0 s later.
    void onNetworkConnectionSuccess(const std::string& url) override;
    void onNetworkConnectionFailed(const std::string& url) override;

    // The sheet files the splash loads, in loading order, for the current language.
    static std::vector<std::string> preloadSheetFiles();

protected:
    template <class T> friend T* scenefactory::create();
    SplashScene() = default;

private:
    void afterTracking();
    void afterNetworkCheck();

    int permissionRequests_ = 0;
    bool started_ = false;
    bool leftForTitle_ = false;
    bool waitingForNetwork_ = false;
};
