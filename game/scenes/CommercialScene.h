#pragma once
#include "scenes/SceneFactory.h"
#include "engine/scene/Scene.h"

namespace engine::ui {
class Button;
}

// The short ad break before a full-screen interstitial. The game manager pushes it over the
// running scene with its ad-break flag set; it hides the banners while it is up, asks for the
// interstitial once its opening has played, and goes back to the covered scene when the ad
// ends or the player taps the close area.
class CommercialScene : public engine::Scene {
public:
    // The opening (the bird's flight) and the pause after it, before the interstitial.
    static constexpr float kOpeningSeconds = 1.65f;
    static constexpr float kPauseAfterOpening = 0.2f;
    // The bird's flight: this many frames over the opening.
    static constexpr int kBirdFrames = 55;
    // How long after the interstitial is asked for the close area starts to answer.
    static constexpr float kCloseDelaySeconds = 3.0f;

    // The scene, or null when it cannot be made (autoreleased).
    static CommercialScene* create();

    bool init() override;
    // Hides the banner (not remembered); the opening plays from here.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Shows the banners again (not remembered).
    void onExit() override;

    // Asks for the interstitial and arms the close area.
    void showInterstitialAds();
    // The close area's tap: leaves the ad break once, whoever comes first, the player or the
    // interstitial's closed event.
    void backToPrevScene();

    // The close area (hidden until it answers taps).
    engine::ui::Button* getCloseButton() const { return closeButton_; }

protected:
    template <class T> friend T* scenefactory::create();
    CommercialScene() = default;

private:
    engine::ui::Button* closeButton_ = nullptr;
};
