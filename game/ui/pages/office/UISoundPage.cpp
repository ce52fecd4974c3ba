/*
 * Builds the sound settings dialog and turns slider moves into volume changes. Each row pairs an
 * image clipped by a scaled stencil, which shows the level, with a slider above it, which takes
 * the touch; onSlider keeps the two in step and passes the volume to AudioManager. In a privacy
 * region a button also opens the consent dialog, with the page registered in Game as listener
 * until the answer comes or the page leaves. Closing is left to the owner's callback.
 */
#include "ui/pages/office/UISoundPage.h"

#include <cmath>

#include "app/Game.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "platform/ConsentManager.h"
#include "services/AudioManager.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

using namespace engine;

namespace {
const char* const kFillMaskImage = "Game/5_Myoffice/sound_bar_bgm.png";
const int kMaxPercent = 100;
}  // namespace

UISoundPage* UISoundPage::create(const std::function<void()>& close) {
    return adoptPage(new UISoundPage(), close);
}

// Covers a page destroyed without an exit event, as Game would otherwise hold a pointer to freed
// memory. After a normal exit the registration is already gone and this does nothing.
UISoundPage::~UISoundPage() { withdrawConsentListener(); }

int UISoundPage::volumeToPercent(float volume) {
    // Truncating would lose a step on every open and release (0.53 * 100 is 52.99...).
    const int p = static_cast<int>(std::lround(volume * kMaxPercent));
    // A volume outside 0 to 1 is brought into the slider's range: 1.2 rounds to 120 and gives 100,
    // -0.1 gives 0.
    return p < 0 ? 0 : (p > kMaxPercent ? kMaxPercent : p);
}

void UISoundPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    close_ = close;
    Node* base = getBaseNode();
    AudioManager* audio = AudioManager::getInstance();

    Sprite* frame = pagekit::frame(base, "dialog_ss.png", Vec2(0, 50), 5);
    const Vec2 f = frame->getPosition();
    pagekit::button(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, f.y - 140), 2000,
                    [this] { closeBtnCallback(); });
    pagekit::frame(base, "tab_sound_03.png", f + Vec2(0, 168), 2, Vec2(0.5f, 0.f));

    const Vec2 musicLabel = f + Vec2(-180, 80);
    pagekit::frame(base, "bgn.png", musicLabel, 2000, Vec2(0.f, 0.5f));
    // addVolumeRow sets the start percent and fills bgmMask_ before the listener is attached, so
    // the callback never runs without its mask.
    bgmSlider_ = addVolumeRow(musicLabel, kFillMaskImage, audio->getBgmVolume(), bgmMask_);
    bgmSlider_->addEventListener([this](Ref* s, Slider::EventType e) { bgmVolumeSliderCallback(s, e); });

    const Vec2 effectsLabel = musicLabel + Vec2(0, -100);
    pagekit::frame(base, "se.png", effectsLabel, 2000, Vec2(0.f, 0.5f));
    sfxSlider_ = addVolumeRow(effectsLabel, "Game/5_Myoffice/sound_bar_se.png", audio->getSfxVolume(), sfxMask_);
    sfxSlider_->addEventListener([this](Ref* s, Slider::EventType e) { sfxVolumeSliderCallback(s, e); });

    // Elsewhere privacyBtn_ stays null, and getPrivacyButton returns that.
    if (ConsentManager::getInstance()->isPrivacyRegion()) {
        ui::Button* privacy = ui::Button::create();
        privacy->setTitleText("Privacy");
        privacy->setTitleFontName(Game::getTxtFontName());
        privacy->setTitleFontSize(25);
        if (Label* l = privacy->getTitleLabel()) l->enableBold();
        privacy->setTitleUnderline(true);
        privacy->setPosition(Vec2(0, -170));
        privacy->addClickEventListener([this](Ref*) { privacyBtnCallback(); });
        base->addChild(privacy, 2010);
        privacyBtn_ = privacy;
    }

    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), f);
}

Slider* UISoundPage::addVolumeRow(const Vec2& labelPos, const char* fillImage, float volume, Sprite*& mask) {
    Node* base = getBaseNode();
    const Vec2 barPos = labelPos + Vec2(95, 0);
    Sprite* bar = pagekit::frame(base, "sound_bar_frame.png", barPos, 2005, Vec2(0.f, 0.5f));

    Node* stencil = Node::create();
    // The mask is anchored at its left edge, so scaling it by the volume uncovers the fill from
    // the left: 0.4 shows the first 40 percent. The caller keeps the pointer to rescale it later.
    mask = pagekit::file(stencil, kFillMaskImage, Vec2(), 0, Vec2(0.f, 0.5f));
    mask->setScaleX(volume);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->setPosition(barPos);
    pagekit::file(clip, fillImage, Vec2(), 2000, Vec2(0.f, 0.5f));
    base->addChild(clip, 2000);

    Slider* slider = Slider::create();
    // Track and progress use the same image, so the slider's own bar shows no level; the clipped
    // fill below it does.
    slider->loadBarTexture("sound_bar_blank.png", ui::TextureResType::PLIST);
    slider->loadProgressBarTexture("sound_bar_blank.png", ui::TextureResType::PLIST);
    slider->loadSlidBallTextures("sound_control.png", "sound_control.png", "", ui::TextureResType::PLIST);
    slider->setMaxPercent(kMaxPercent);
    slider->setPercent(volumeToPercent(volume));
    slider->setPosition(barPos + Vec2(bar->getContentSize().width / 2, 0));
    base->addChild(slider, 2010);
    return slider;
}

void UISoundPage::bgmVolumeSliderCallback(Ref* sender, Slider::EventType event) { onSlider(sender, event, true); }

void UISoundPage::sfxVolumeSliderCallback(Ref* sender, Slider::EventType event) { onSlider(sender, event, false); }

void UISoundPage::onSlider(Ref* sender, Slider::EventType event, bool music) {
    if (event != Slider::EventType::ON_PERCENTAGE_CHANGED && event != Slider::EventType::ON_SLIDEBALL_UP) return;
    auto* slider = dynamic_cast<Slider*>(sender);
    if (!slider || slider->getMaxPercent() <= 0) return;
    // With the maximum of 100, a percent of 53 gives 0.53. The check above keeps a zero maximum
    // out of this division.
    const float volume = static_cast<float>(slider->getPercent()) / static_cast<float>(slider->getMaxPercent());
    const bool save = event == Slider::EventType::ON_SLIDEBALL_UP;
    AudioManager* audio = AudioManager::getInstance();
    if (music) {
        audio->setBgmVolume(volume, save);
        bgmMask_->setScaleX(volume);
    } else {
        audio->setSfxVolume(volume, save);
        sfxMask_->setScaleX(volume);
    }
}

void UISoundPage::privacyBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // Registered before the dialog opens, so that even an answer given at once finds its listener.
    Game::getInstance()->setUserConsentListener(this);
    ConsentManager::getInstance()->showUserConsentDialog();
}

void UISoundPage::onUserConsentResult(bool agreed) {
    ConsentManager* consent = ConsentManager::getInstance();
    consent->setUserConsent(agreed);
    consent->updateUserConsent();
    // The answer ends the registration; the next tap on the button makes a new one.
    Game::getInstance()->setUserConsentListener(nullptr);
}

void UISoundPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

void UISoundPage::onExitTransitionDidStart() {
    withdrawConsentListener();
    UICustomPage::onExitTransitionDidStart();
}

void UISoundPage::withdrawConsentListener() {
    Game* game = Game::getInstance();
    // A listener registered by someone else in the meantime is left in place.
    if (game->getUserConsentListener() == this) game->setUserConsentListener(nullptr);
}
