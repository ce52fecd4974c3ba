/*
 * Offers a reward for watching an ad and tells the owner when it is earned. The create methods go
 * through make, which builds either a dialog from the kOffers table or, for the point mission, no
 * dialog but a video step on the next frame. videoBtnCallback silences the game, registers the
 * page as listener and shows the ad; the ad events then come back here, undo the silence through
 * endAd and end in the reward callback, the close callback or an offer that stays open. adPending_
 * and rewarded_ carry the state between these steps.
 */
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"

#include <map>
#include <string>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "ui/pages/kitchen/UIItemPage.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// The values are indexes into kOffers and into the names in attributionValue, so order matters in
// all three places. POINT_MISSION has a name but no row in kOffers and must not reach setupOffer.
enum Kind { STAMP = 0, SELL_ALL = 1, FEVER_HARVEST = 2, HINT = 3, ITEM = 4, POINT_MISSION = 5 };

// One image of an offer. A slot left empty has a null frame and is skipped by setupOffer.
struct Picture {
    const char* frame;
    Vec2 offset;     // from the frame sprite, or from the previous picture when `chained`
    int z;
    bool chained;
};

struct OfferLayout {
    const char* frame;
    int frameZ;
    float closeOffset;
    Picture pictures[3];
    const char* videoOff;
    const char* videoOn;
    float videoOffset;
};

const Vec2 kFramePosition(0, 50);

// One row per Kind from STAMP to ITEM. The single numbers after the images are heights relative to
// kFramePosition: a close offset of -140 puts the button at y = 50 - 140 = -90.
const OfferLayout kOffers[5] = {
    {"dialog_ss.png", 0, -140,
     {{"img_ad_movie.png", Vec2(0, 190), 2000, false}, {"tx_ad_movie.png", Vec2(0, 70), 2000, false}, {}},
     "btn_ad_movie_off.png", "btn_ad_movie_on.png", -50},
    {"dialog_s.png", 5, -170,
     {{"tab_clickreward.png", Vec2(0, 230), 2, false},
      {"img_clickreward_03.png", Vec2(95, 38), 2000, true},
      {"tx_showcase_allsell.png", Vec2(0, 70), 2000, false}},
     "btn_ad_movie_off.png", "btn_ad_movie_on.png", -80},
    {"dialog_s.png", 5, -170,
     {{"tab_foodfes.png", Vec2(0, 230), 2, false},
      {"img_foodfes.png", Vec2(0, 110), 2000, false},
      {"tx_foodfes.png", Vec2(0, 10), 2000, false}},
     "btn_ad_movie_off.png", "btn_ad_movie_on.png", -80},
    {"frame_hint.png", 0, -200, {{}, {}, {}}, "btn_ad_movie_hint_off.png", "btn_ad_movie_hint_on.png", -110},
    {"dialog_s.png", 5, -170,
     {{"tab_ad_movie_02.png", Vec2(0, 230), 2, false}, {"img_ad_movie_02.png", Vec2(0, 110), 2000, false}, {}},
     "btn_ad_movie_off.png", "btn_ad_movie_on.png", -60},
};

// The event name of a kind, for example "movSozai" for 2. A kind out of range gives an empty text,
// which makes sendEventLog send nothing.
const char* attributionValue(int kind) {
    static const char* const values[] = {"movStamp", "movShowcase", "movSozai", "movHint", "movFood",
                                         "movPointMission"};
    return kind >= 0 && kind <= POINT_MISSION ? values[kind] : "";
}

void showNotice(const char* messageKey) {
    LocaleManager* texts = LocaleManager::getInstance();
    Application::getInstance()->showMessageBox(texts->getString(messageKey, ""), texts->getString("TEXT_NOTICE", ""));
}

}  // namespace

UIBirdMovieRewardPage* UIBirdMovieRewardPage::make(int type, const Callback& close, const Callback& reward) {
    auto* page = new UIBirdMovieRewardPage();
    if (!page->init()) {
        // Not yet in the autorelease pool, so a page that failed init has to be deleted by hand.
        delete page;
        return nullptr;
    }
    // Has to come first: setupOffer picks its layout by movieRewardType_, and the button callbacks
    // use adsManager_.
    page->setupCommon(type, close, reward);
    if (type == POINT_MISSION) page->setupPointMission();
    else page->setupOffer();
    page->autorelease();
    return page;
}

UIBirdMovieRewardPage* UIBirdMovieRewardPage::createStamp(const Callback& close, const Callback& reward) {
    return make(STAMP, close, reward);
}
UIBirdMovieRewardPage* UIBirdMovieRewardPage::createSellAll(const Callback& close, const Callback& reward) {
    return make(SELL_ALL, close, reward);
}
UIBirdMovieRewardPage* UIBirdMovieRewardPage::createFeverHarvest(const Callback& close, const Callback& reward) {
    return make(FEVER_HARVEST, close, reward);
}
UIBirdMovieRewardPage* UIBirdMovieRewardPage::createHint(const Callback& close, const Callback& reward) {
    return make(HINT, close, reward);
}
UIBirdMovieRewardPage* UIBirdMovieRewardPage::createItem(const Callback& close, const Callback& reward) {
    return make(ITEM, close, reward);
}
UIBirdMovieRewardPage* UIBirdMovieRewardPage::createPointMission(const Callback& close, const Callback& reward) {
    return make(POINT_MISSION, close, reward);
}

UIBirdMovieRewardPage::~UIBirdMovieRewardPage() {
    // A page taken away while its ad is still on screen must not leave the game silent, its
    // effects off or the foreground catch-up skipped, nor an ad event reaching freed memory.
    endAd();
    // Only a registration that is still this page's own is cleared, so a listener set later by
    // other code stays.
    AdsManager* ads = AdsManager::getInstance();
    if (ads->getAdsVideoListener() == this) ads->setAdsVideoListener(nullptr);
    if (ads->getAdsInterstitialListener() == this) ads->setAdsInterstitialListener(nullptr);
}

void UIBirdMovieRewardPage::setupCommon(int type, const Callback& close, const Callback& reward) {
    setupBaseNode();
    adsManager_ = AdsManager::getInstance();
    game_ = Game::getInstance();
    gameManager_ = game_->getGameManager();
    closeCallback_ = close;
    rewardCallback_ = reward;
    itemPage_ = nullptr;
    rewarded_ = false;
    movieRewardType_ = type;
}

void UIBirdMovieRewardPage::setupOffer() {
    const OfferLayout& layout = kOffers[movieRewardType_];
    Node* base = getBaseNode();
    Sprite* frame = pageparts::addFrame(base, layout.frame, kFramePosition, layout.frameZ);
    pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "",
                              kFramePosition + Vec2(0, layout.closeOffset), 2000, [this] { closeBtnCallback(); });
    Vec2 previous = kFramePosition;
    for (const Picture& picture : layout.pictures) {
        if (picture.frame == nullptr) continue;
        // In the sell-all offer the tab lands at (0, 280) and the chained picture at (95, 318),
        // measured from the tab; the text, not chained, lands at (0, 120), measured from the
        // frame.
        Vec2 at = (picture.chained ? previous : kFramePosition) + picture.offset;
        pageparts::addFrame(base, picture.frame, at, picture.z);
        previous = at;
    }
    const Vec2 videoAt = kFramePosition + Vec2(0, layout.videoOffset);
    pageparts::addSmartButton(base, layout.videoOff, layout.videoOn, "", videoAt, 2000, [this] { videoBtnCallback(); });

    const std::string font = Game::getTxtFontName();
    if (movieRewardType_ == HINT) {
        const Size box = frame->getContentSize();
        // These labels are children of the frame sprite, whose origin is its lower left corner,
        // hence the half sizes. In a frame of 500 by 400 the first line starts at (50, 240) and
        // the second 70 below it.
        Label* first = pageparts::addText(frame, LocaleManager::getInstance()->getString("TXT_VIDEO_HINT", ""), font,
                                          23, Color3B(0, 0, 0), Vec2(0, 0.5f),
                                          Vec2(box.width / 2 - 200, box.height / 2 + 40), 2000);
        pageparts::addText(frame, LocaleManager::getInstance()->getString("TXT_VIDEO_HINT_2", ""), font, 22,
                           Color3B(15, 223, 230), Vec2(0, 0.5f), first->getPosition() + Vec2(0, -70), 2000);
    } else if (movieRewardType_ == ITEM) {
        const float size = LocaleManager::getInstance()->getLanguage() == 0 ? 20.f : 22.f;
        // The width is fixed at 420 and the height left open, so a long translation wraps. With
        // the anchor at the top it grows downwards from y = 65.
        Label* ask = Label::createWithTTF(localizedFormat("GAME_TXT_VIDEO_ITEM_ASK", {20, 3}), font, size,
                                          Size(420, 0), TextHAlignment::CENTER, TextVAlignment::TOP);
        ask->setTextColor(Color4B(105, 76, 42, 255));
        ask->setLineHeight(22);
        ask->setAnchorPoint(Vec2(0.5f, 1.f));
        ask->setPosition(kFramePosition + Vec2(0, 15));
        ask->setTag(kAskTextTag);
        base->addChild(ask, 2000);

        ui::Button* list = ui::Button::create();
        list->setTitleText(LocaleManager::getInstance()->getString("GAME_TXT_VIDEO_ITEM_LIST", ""));
        list->setTitleFontName(font);
        list->setTitleFontSize(18);
        list->setTitleColor(Color3B(29, 169, 50));
        list->setTitleUnderline(true);
        list->setPosition(videoAt + Vec2(0, -60));
        list->addClickEventListener([this](Ref*) { itemListBtnCallback(); });
        list->setTag(kListButtonTag);
        base->addChild(list, 2000);
    }
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), frame->getPosition());
}

void UIBirdMovieRewardPage::setupPointMission() {
    setDimBackgroundOpacity(0);
    // The owner only holds the page once create has returned and it is added: a video step
    // run inside create could report its close to an owner that cannot remove the page yet.
    scheduleOnce([this](float) { videoBtnCallback(); }, 0.f, "pointMissionVideo");
}

void UIBirdMovieRewardPage::videoBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // Cleared at each start, so a reward flag left by an earlier video cannot count for this one.
    rewarded_ = false;
    const bool videoReady = adsManager_->isVideoReady();
    // An interstitial is a fallback and is asked for only when no video is ready.
    const bool interstitialReady = !videoReady && adsManager_->isInterstitialReady();
    if (videoReady || interstitialReady) {
        AudioManager::getInstance()->pauseAll();
        AudioManager::getInstance()->setSfx(false);
        game_->isShowingRewardAd = true;
        // Set before the ad is shown, as an event may arrive from within the show call and endAd
        // does nothing without it.
        adPending_ = true;
        if (videoReady) {
            adsManager_->setAdsVideoListener(this);
            adsManager_->showVideo("default");
        } else {
            adsManager_->setAdsInterstitialListener(this);
            if (gameManager_ != nullptr) gameManager_->showInterstitialAds(true);
        }
        return;
    }
    log("UIBirdMovieRewardPage", "video:%d %d", 0, 0);
    showNotice("TEXT_VIDEO_LOADING");
    // A dialog stays open here, so the player can try again once an ad has loaded.
    reportCloseIfMission();
}

// Runs from the ad events, the close button and the destructor. The flag lets the first call
// restore the sound and makes later ones do nothing, and a page that started no ad leaves the
// sound as it is.
void UIBirdMovieRewardPage::endAd() {
    if (!adPending_) return;
    adPending_ = false;
    AudioManager::getInstance()->resumeAll();
    AudioManager::getInstance()->setSfx(true);
    Game::getInstance()->isShowingRewardAd = false;
}

// The mission has no close button to fall back on, so without this call its owner would never
// learn that the attempt ended. Other kinds keep their dialog and report nothing.
void UIBirdMovieRewardPage::reportCloseIfMission() {
    if (movieRewardType_ == POINT_MISSION && closeCallback_) closeCallback_();
}

// Only noted here; the reward is paid out in onAdsVideoClosed, once the ad is gone and the sound
// is back.
void UIBirdMovieRewardPage::onAdsVideoReward() { rewarded_ = true; }

void UIBirdMovieRewardPage::onAdsVideoClosed() {
    endAd();
    log("UIBirdMovieRewardPage", "Ads Video  Rewarded:%d", rewarded_ ? 1 : 0);
    adsManager_->setAdsVideoListener(nullptr);
    if (rewarded_) {
        // Cleared before the callback, so a repeated close event cannot pay twice.
        rewarded_ = false;
        log("UIBirdMovieRewardPage", "Ads Video Has Reward.");
        sendEventLog();
        // Comes last, since the owner may take the page away in it; nothing of the page is read
        // afterwards.
        if (rewardCallback_) rewardCallback_();
        return;
    }
    reportCloseIfMission();
}

void UIBirdMovieRewardPage::onAdsVideoFailed() {
    log("UIBirdMovieRewardPage", "onAdsVideoFailed");
    showNotice("TEXT_VIDEO_LOADING");
    adsManager_->setAdsVideoListener(nullptr);
    endAd();
    reportCloseIfMission();
}

// No separate reward event is waited for: the close itself sends the event and calls the owner,
// with the sound already restored.
void UIBirdMovieRewardPage::onAdsInterstitialClosed() {
    rewarded_ = true;
    endAd();
    adsManager_->setAdsInterstitialListener(nullptr);
    sendEventLog();
    rewarded_ = false;
    if (rewardCallback_) rewardCallback_();
}

void UIBirdMovieRewardPage::onAdsInterstitialFailed() {
    showNotice("TEXT_VIDEO_PLAYBACK_FAILED");
    endAd();
    adsManager_->setAdsInterstitialListener(nullptr);
    reportCloseIfMission();
}

void UIBirdMovieRewardPage::sendEventLog() {
    const std::string value = attributionValue(movieRewardType_);
    if (value.empty()) return;
    PluginSuite::getInstance().installAttribution().logEvent("hv_view_ads",
                                                             {{"hv_ads_id", value}, {"af_quantity", "1"}});
}

void UIBirdMovieRewardPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // The listeners go first, so an ad event that comes late no longer reaches a page its owner is
    // about to remove. endAd then brings the sound back if an ad was still pending.
    adsManager_->setAdsInterstitialListener(nullptr);
    adsManager_->setAdsVideoListener(nullptr);
    endAd();
    if (closeCallback_) closeCallback_();
}

void UIBirdMovieRewardPage::itemListBtnCallback() {
    // One odds page at a time: further taps are ignored until it is closed.
    if (itemPage_ != nullptr) return;
    pageparts::playSfx("sfx_btn_normal");
    itemPage_ = UIItemPage::createWithProbabilityCallback([this] { itemListPageCloseBtnCallback(); });
    if (itemPage_ == nullptr) return;
    itemPage_->setPosition(Game::SCREEN_CENTER);
    addChild(itemPage_, 3020);
}

void UIBirdMovieRewardPage::itemListPageCloseBtnCallback() {
    if (itemPage_ == nullptr) return;
    itemPage_->hideByScale(false, true, 0.3f);
    // Dropped as soon as the hiding starts, so the list can be opened again and a second close
    // call stops at the check above.
    itemPage_ = nullptr;
}
