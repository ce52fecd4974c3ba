#pragma once
#include "app/UserConsentListener.h"
#include "engine/scene/Scene.h"
#include "services/NetworkConnectionListener.h"

// The launch scene: its init starts the application object, its entry passes the tracking
// and consent steps, and its start step brings up the components before the title.
class SplashScene : public engine::Scene, public UserConsentListener, public NetworkConnectionListener {
public:
    // The scene, or null when it cannot be made.
    static SplashScene* create();
    ~SplashScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Second start-up stage, then the title 1.0 s later.
    void startGame();
    // The move to the title.
    void gotoTitle();
    // Whether startGame has run.
    bool hasStarted() const { return started_; }

    // Probes the network first and starts the game on either outcome (not used at start-up).
    void checkNetwork();
    // The probe's outcomes: both start the game and move to the title 1.0 s later.
    void onNetworkConnectionSuccess(const std::string& url) override;
    void onNetworkConnectionFailed(const std::string& url) override;

    // The consent dialog's answer, while the consent step waits for it.
    void onUserConsentResult(bool agreed) override;

protected:
    SplashScene() = default;

private:
    void afterTracking();
    void afterNetworkCheck();

    bool started_ = false;
    bool waitingForConsent_ = false;
    bool waitingForNetwork_ = false;
};
