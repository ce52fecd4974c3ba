#pragma once
#include <functional>

#include "ads/AdsInterstitialListener.h"
#include "ads/AdsVideoListener.h"
#include "ui/core/UICustomPage.h"

class AdsManager;
class Game;
class GameManager;
class UIItemPage;

// The offer of one rewarded video for one of six rewards. The video button plays a rewarded
// video, or an interstitial in its place (whose close counts as watched); a watched video
// sends the ads-viewed event and calls the owner's reward callback, which grants the reward.
// The page changes no game state itself.
class UIBirdMovieRewardPage : public UICustomPage, public AdsVideoListener, public AdsInterstitialListener {
public:
    using Callback = std::function<void()>;
    // Node tags of the ingredient offer's text and list button.
    static const int kAskTextTag = 41;
    static const int kListButtonTag = 42;

    static UIBirdMovieRewardPage* createStamp(const Callback& close, const Callback& reward);
    static UIBirdMovieRewardPage* createSellAll(const Callback& close, const Callback& reward);
    static UIBirdMovieRewardPage* createFeverHarvest(const Callback& close, const Callback& reward);
    static UIBirdMovieRewardPage* createHint(const Callback& close, const Callback& reward);
    static UIBirdMovieRewardPage* createItem(const Callback& close, const Callback& reward);
    // The video mission: no dialog; the video starts on the first frame after the page is
    // added, and every end that earns nothing reports close.
    static UIBirdMovieRewardPage* createPointMission(const Callback& close, const Callback& reward);

    ~UIBirdMovieRewardPage() override;

    // 0 stamps, 1 sell all, 2 fever harvest, 3 recipe hint, 4 ingredients, 5 point mission.
    int getMovieRewardType() const { return movieRewardType_; }

    void closeBtnCallback();
    void videoBtnCallback();
    void itemListBtnCallback();
    void itemListPageCloseBtnCallback();
    // The ads-viewed attribution event of this kind.
    void sendEventLog();
    // The ingredient odds page open now, or null.
    UIItemPage* getItemPage() const { return itemPage_; }

    void onAdsVideoReady() override {}
    void onAdsVideoStarted() override {}
    void onAdsVideoReward() override;
    void onAdsVideoClosed() override;
    void onAdsVideoFailed() override;
    void onAdsInterstitialReady() override {}
    void onAdsInterstitialStarted() override {}
    void onAdsInterstitialReward() override {}
    void onAdsInterstitialClosed() override;
    void onAdsInterstitialFailed() override;

private:
    UIBirdMovieRewardPage() = default;
    static UIBirdMovieRewardPage* make(int type, const Callback& close, const Callback& reward);
    void setupCommon(int type, const Callback& close, const Callback& reward);
    void setupOffer();
    void setupPointMission();
    // Sound, effects and the reward-ad flag back as they were before the ad, when this page
    // changed them.
    void endAd();
    void reportCloseIfMission();

    AdsManager* adsManager_ = nullptr;
    Game* game_ = nullptr;
    GameManager* gameManager_ = nullptr;
    Callback closeCallback_;
    Callback rewardCallback_;
    UIItemPage* itemPage_ = nullptr;
    bool rewarded_ = false;
    int movieRewardType_ = 0;
    bool adPending_ = false;
};
