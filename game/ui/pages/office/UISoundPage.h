#pragma once
#include <functional>

#include "app/UserConsentListener.h"
#include "engine/ui/Slider.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"

namespace engine {
class Node;
class Sprite;
}

// The office's sound settings: a music and an effects volume slider (a move changes the
// playing volume, a release also stores it) and, in a privacy region, a button that asks for
// consent again. While a consent answer is awaited the page is the consent listener of Game.
class UISoundPage : public UICustomPage, public UserConsentListener {
public:
    // The page, or null when the layer cannot be made (autoreleased).
    static UISoundPage* create(const std::function<void()>& close);
    ~UISoundPage() override;

    void bgmVolumeSliderCallback(engine::Ref* sender, engine::Slider::EventType event);
    void sfxVolumeSliderCallback(engine::Ref* sender, engine::Slider::EventType event);
    void privacyBtnCallback();
    void closeBtnCallback();
    void onUserConsentResult(bool agreed) override;

    // Withdraws the consent registration, still its own, before the next scene can answer.
    void onExitTransitionDidStart() override;

    // The slider percentage shown for a volume: the nearest whole percent.
    static int volumeToPercent(float volume);

    engine::Slider* getBgmSlider() const { return bgmSlider_; }
    engine::Slider* getSfxSlider() const { return sfxSlider_; }
    engine::Sprite* getBgmFillMask() const { return bgmMask_; }
    engine::Sprite* getSfxFillMask() const { return sfxMask_; }
    engine::Node* getPrivacyButton() const { return privacyBtn_; }

private:
    PAGEKIT_FRIEND_FACTORY;
    UISoundPage() = default;
    void setup(const std::function<void()>& close);
    // One volume row at the label's position: the bar frame, the fill and the slider.
    engine::Slider* addVolumeRow(const engine::Vec2& labelPos, const char* fillImage, float volume,
                                 engine::Sprite*& mask);
    void onSlider(engine::Ref* sender, engine::Slider::EventType event, bool music);
    void withdrawConsentListener();

    std::function<void()> close_;
    engine::Sprite* bgmMask_ = nullptr;
    engine::Sprite* sfxMask_ = nullptr;
    engine::Slider* bgmSlider_ = nullptr;
    engine::Slider* sfxSlider_ = nullptr;
    engine::Node* privacyBtn_ = nullptr;
};
