#pragma once
#include "app/UserConsentListener.h"
#include "engine/scene/Scene.h"

// The launch scene: its init starts the application object, its entry passes the tracking
// and consent steps, and its start step brings up the components before the title.
class SplashScene : public engine::Scene, public UserConsentListener {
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

    // The consent dialog's answer, while the consent step waits for it.
    void onUserConsentResult(bool agreed) override;

protected:
    SplashScene() = default;

private:
    void afterTracking();

    bool started_ = false;
    bool waitingForConsent_ = false;
};
