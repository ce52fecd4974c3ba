/*
 * Checks the reward offer page in its six kinds: the ad it shows, the callbacks it raises, and the
 * sound, flag and listeners it must give back. The fixture makes a music track live and loads an
 * ads configuration; a test then loads an ad or leaves none ready, opens an offer, starts the
 * video and lets the queued ad events through with drainJava. Between the start and that call the
 * ad is pending, which is when the paused state can be seen. The counters and the offer pointer
 * are shared with the callbacks and are set anew by openOffer.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include "TownPagesFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "ui/pages/kitchen/UIItemPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"

namespace {

using Factory = UIBirdMovieRewardPage* (*)(const std::function<void()>&, const std::function<void()>&);

// One kind of offer with what differs between kinds, so that a test can run the same steps over
// all of them.
struct Kind {
    const char* name;
    Factory create;
    // The value expected under hv_ads_id in the event logged for a watched video.
    const char* attribution;
    const char* videoButton;  // null: the page starts its video by itself
};

// Some tests pick a kind by its index: 0 is stamp, 1 is sell all and 4 is item. Reordering the
// rows would change what those tests check.
const Kind kKinds[] = {
    {"stamp", &UIBirdMovieRewardPage::createStamp, "movStamp", "btn_ad_movie_off.png"},
    {"sell all", &UIBirdMovieRewardPage::createSellAll, "movShowcase", "btn_ad_movie_off.png"},
    {"fever harvest", &UIBirdMovieRewardPage::createFeverHarvest, "movSozai", "btn_ad_movie_off.png"},
    {"hint", &UIBirdMovieRewardPage::createHint, "movHint", "btn_ad_movie_hint_off.png"},
    {"item", &UIBirdMovieRewardPage::createItem, "movFood", "btn_ad_movie_off.png"},
    {"point mission", &UIBirdMovieRewardPage::createPointMission, "movPointMission", nullptr},
};

class RewardOfferTest : public TownPagesTest {
protected:
    void SetUp() override {
        TownPagesTest::SetUp();
        // Set after the base set-up has started the game, and before the track below is played, so
        // that the track runs on the null backend.
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
        // A stand-in music file beside the shipped assets, so that a track really plays.
        std::filesystem::create_directories(writablePath() + "sounds");
        std::ofstream(writablePath() + "sounds/bgm_main.ogg") << "not really audio";
        // The shipped assets are searched first, so the writable folder supplies only what they
        // lack. This is the reverse of installMasterData, where the test's own data has to win.
        engine::FileUtils::getInstance().setSearchPaths({testsupport::binDir() + "/assets", writablePath()});
        // A sound service of its own: an earlier test may have left the shared one paused.
        AudioManager::resetInstance();
        ASSERT_TRUE(AudioManager::getInstance()->loadConfigFile("config/config_sound.json"));
        AudioManager::getInstance()->playBgm("bgm_main", 0, 0);
        // Without a live track musicPaused would return false throughout, and the checks for
        // restored music would pass without proving anything.
        ASSERT_FALSE(AudioManager::getInstance()->getLiveBgm().empty());
        loadAdsConfig();
    }

    // Looks at the last live track only, and reports false when there is none.
    bool musicPaused() {
        const auto& live = AudioManager::getInstance()->getLiveBgm();
        return !live.empty() &&
               engine::AudioEngine::getInstance().getState(live.back()->id) == engine::AudioEngine::AudioState::Paused;
    }
    void loadVideo() {
        // The load is answered from the Java side through the main-thread queue, so the video
        // counts as ready only after the drain.
        AdsManager::getInstance()->createVideoAnyThink("default");
        drainJava();
        ASSERT_TRUE(AdsManager::getInstance()->isVideoReady());
    }
    void loadInterstitial() {
        AdsManager::getInstance()->createInterstitialAnyThink("default", false);
        drainJava();
        ASSERT_TRUE(AdsManager::getInstance()->isInterstitialReady());
        // A ready video would leave it open which ad the offer shows, so the interstitial has to
        // be the only one loaded.
        ASSERT_FALSE(AdsManager::getInstance()->isVideoReady());
    }

    // Opens the offer as the scenes do (the mission page only adds it), its callbacks noting
    // what happened and removing the page as the owners do.
    UIBirdMovieRewardPage* openOffer(const Kind& kind) {
        closes = rewards = 0;
        // Minus one means that no reward has come yet, since 0 would be a valid number of events.
        eventsAtReward = -1;
        UIBirdMovieRewardPage* page = kind.create(
            [this] {
                ++closes;
                // Goes through the member, not the local page, which has no value yet while create
                // is still running. The member is set right after create returns, before the page
                // joins the scene.
                offer->hide(true);
            },
            [this] {
                ++rewards;
                // Takes the number of events at the moment of the reward, so a test can tell
                // whether the event was logged before or after it.
                eventsAtReward = static_cast<int>(attribution->events().size());
                offer->hideByScale(false, true, 0.3f);
            });
        EXPECT_NE(page, nullptr);
        offer = page;
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, 3020);
        // The mission kind is not settled here: time passing would run its first frame and start
        // the video before the test asks for it. For the others, settle's 0.4 seconds cover the
        // 0.3 of the opening.
        if (kind.videoButton != nullptr) {
            page->showByScale(false, 0.3f);
            settle();
        }
        return page;
    }
    // The player's tap on the video button; the mission kind starts on its first frame.
    void startVideo(const Kind& kind) {
        if (kind.videoButton != nullptr) tap(button(offer, kind.videoButton));
        else clock.step(1);
    }
    // The three things a started ad changes and the page must undo however the ad ends: effects
    // on, flag cleared, music no longer paused.
    void expectRestored(const char* why) {
        EXPECT_TRUE(AudioManager::getInstance()->getSfx()) << why;
        EXPECT_FALSE(Game::getInstance()->isShowingRewardAd) << why;
        EXPECT_FALSE(musicPaused()) << why;
    }

    int closes = 0;
    int rewards = 0;
    int eventsAtReward = -1;
    UIBirdMovieRewardPage* offer = nullptr;
};

// The recorder keeps its events across the loop, so each kind is measured against the count taken
// just before its ad events are delivered.
TEST_F(RewardOfferTest, WatchedVideoLogsTheEventBeforeTheRewardForEveryKind) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        loadVideo();
        UIBirdMovieRewardPage* page = openOffer(kind);
        startVideo(kind);
        // The ad has been started but its events are still queued, so these lines see the state in
        // the middle of a show.
        EXPECT_FALSE(AudioManager::getInstance()->getSfx()) << "effects off while the video plays";
        EXPECT_TRUE(musicPaused());
        EXPECT_TRUE(Game::getInstance()->isShowingRewardAd);
        EXPECT_EQ(AdsManager::getInstance()->getAdsVideoListener(), page);
        const size_t before = attribution->events().size();
        drainJava();
        ASSERT_EQ(rewards, 1);
        EXPECT_EQ(closes, 0);
        auto events = attribution->events();
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back().name, "hv_view_ads");
        EXPECT_EQ(events.back().values, (std::map<std::string, std::string>{{"hv_ads_id", kind.attribution},
                                                                            {"af_quantity", "1"}}));
        // With 3 events before, for example, the list must hold 4 when the reward callback runs. A
        // reward raised first would have noted 3.
        EXPECT_EQ(eventsAtReward, static_cast<int>(before + 1)) << "the event goes out before the reward callback";
        EXPECT_EQ(AdsManager::getInstance()->getAdsVideoListener(), nullptr);
        expectRestored("after a watched video");
        settle();
        EXPECT_FALSE(inScene(page));
    }
}

// After an unrewarded close the kinds differ: an offer with a video button stays open for another
// try, while the mission kind reports its close by itself.
TEST_F(RewardOfferTest, VideoClosedBeforeItsRewardGrantsNothing) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        loadVideo();
        UIBirdMovieRewardPage* page = openOffer(kind);
        startVideo(kind);
        // The player leaves the video at once: the close overtakes the show's own events.
        Jvm::fireAdEvent("video", "Closed");
        const size_t before = attribution->events().size();
        drainJava();
        clock.step(1);
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(attribution->events().size(), before) << "no event without the reward";
        expectRestored("after an unrewarded close");
        if (kind.videoButton != nullptr) {
            EXPECT_EQ(closes, 0) << "the offer stays to be tried again";
            EXPECT_TRUE(inScene(page));
            // The offer is still open here, so it is closed by hand to leave the scene free for
            // the next kind.
            page->closeBtnCallback();
        } else {
            EXPECT_EQ(closes, 1) << "the mission reports its close";
        }
        settle();
        EXPECT_FALSE(inScene(page));
    }
}

// With no video loaded the page falls back to the interstitial and listens in that slot instead,
// yet reward and event are the same as for a video.
TEST_F(RewardOfferTest, InterstitialInPlaceOfTheVideoCountsAsWatched) {
    const Kind& kind = kKinds[1];
    loadInterstitial();
    UIBirdMovieRewardPage* page = openOffer(kind);
    startVideo(kind);
    EXPECT_EQ(AdsManager::getInstance()->getAdsInterstitialListener(), page);
    EXPECT_TRUE(Game::getInstance()->isShowingRewardAd);
    drainJava();
    EXPECT_EQ(rewards, 1);
    ASSERT_FALSE(attribution->events().empty());
    EXPECT_EQ(attribution->events().back().values.at("hv_ads_id"), "movShowcase");
    expectRestored("after the interstitial");
    EXPECT_EQ(AdsManager::getInstance()->getAdsInterstitialListener(), nullptr);
}

TEST_F(RewardOfferTest, NothingReadyShowsTheNoticeAndTheMissionKindLetsGoOfTheScreen) {
    int ownerTaps = 0;
    // Sits at the same centre as the offers but at depth 10 against their 3020, so it gets a tap
    // only once nothing above takes it.
    engine::ui::Button* behind = engine::ui::Button::create("btn_behind.png");
    behind->setPosition(Game::SCREEN_CENTER);
    behind->addClickEventListener([&](engine::Ref*) { ++ownerTaps; });
    scene->addChild(behind, 10);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        UIBirdMovieRewardPage* page = openOffer(kind);
        EXPECT_EQ(closes, 0) << "nothing runs inside create";
        startVideo(kind);
        const auto& boxes = engine::Application::getInstance()->getShownMessageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().message, text("TEXT_VIDEO_LOADING"));
        EXPECT_EQ(boxes.back().title, text("TEXT_NOTICE"));
        EXPECT_TRUE(AudioManager::getInstance()->getSfx()) << "audio untouched";
        EXPECT_FALSE(Game::getInstance()->isShowingRewardAd);
        EXPECT_EQ(AdsManager::getInstance()->getAdsVideoListener(), nullptr);
        if (kind.videoButton != nullptr) {
            EXPECT_EQ(closes, 0);
            EXPECT_TRUE(inScene(page));
            page->closeBtnCallback();
            settle();
        } else {
            EXPECT_EQ(closes, 1);
            // Gives the removal started by the close callback its frames before the scene is
            // searched.
            clock.step(2);
            EXPECT_FALSE(inScene(page)) << "the owner could remove the page";
            const int before = ownerTaps;
            tap(behind);
            EXPECT_EQ(ownerTaps, before + 1) << "the next tap reaches the owner";
        }
    }
}

// Leaving has to restore everything at once, without waiting for an ad event, because the page
// will be gone when those events arrive.
TEST_F(RewardOfferTest, LeavingWhileTheAdIsPendingRestoresSoundAndTheFlag) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        loadVideo();
        UIBirdMovieRewardPage* page = openOffer(kind);
        startVideo(kind);
        ASSERT_TRUE(Game::getInstance()->isShowingRewardAd);
        // Done by hand because the queued events have not been delivered. The page must lift this
        // pause too, not only the one it made when starting the video.
        AudioManager::getInstance()->pauseAll();  // the started event's own pause
        if (kind.videoButton != nullptr) {
            tap(button(page, "btn_close_off.png"));
            EXPECT_EQ(closes, 1);
        } else {
            page->removeFromParent();  // the mission page goes, taking the offer with it
        }
        expectRestored("after leaving a pending ad");
        EXPECT_EQ(AdsManager::getInstance()->getAdsVideoListener(), nullptr);
        settle();
        drainJava();  // the ad's own events reach no page
        EXPECT_EQ(rewards, 0);
    }
}

// The page takes the video slot by starting and is put into the interstitial slot by hand, so its
// destruction has to empty both.
TEST_F(RewardOfferTest, DestroyedPageHearsNoEvent) {
    loadVideo();
    UIBirdMovieRewardPage* page = openOffer(kKinds[0]);
    startVideo(kKinds[0]);
    // Registered, then freed without its close: the listener slot must not keep it.
    AdsManager::getInstance()->setAdsInterstitialListener(page);
    scene->removeChild(page);
    clock.step(1);
    EXPECT_EQ(AdsManager::getInstance()->getAdsVideoListener(), nullptr);
    EXPECT_EQ(AdsManager::getInstance()->getAdsInterstitialListener(), nullptr);
    // Fired after the page is gone. A slot still pointing at it would make this call reach freed
    // memory.
    Jvm::fireAdEvent("interstitial", "Closed");
    drainJava();
    EXPECT_EQ(rewards, 0);
    expectRestored("after the page was freed");
}

TEST_F(RewardOfferTest, ItemOfferOpensOneOddsPageAtATime) {
    // Languages 0 and 10 are compared because the question is drawn at size 20 in the first and 22
    // in the second.
    for (int language : {0, 10}) {
        LocaleManager::getInstance()->setLanguage(language);
        UIBirdMovieRewardPage* page = openOffer(kKinds[4]);
        auto* ask = dynamic_cast<engine::Label*>(page->getBaseNode()->getChildByTag(UIBirdMovieRewardPage::kAskTextTag));
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->getFontSize(), language == 0 ? 20.f : 22.f);
        EXPECT_EQ(ask->getString().find('%'), std::string::npos) << ask->getString();
        engine::Node* list = page->getBaseNode()->getChildByTag(UIBirdMovieRewardPage::kListButtonTag);
        ASSERT_NE(list, nullptr);
        // Both fingers press the same button, so it can be released twice before the next frame.
        // The second release must not open another odds page.
        tapTogether(list, list);
        UIItemPage* first = page->getItemPage();
        ASSERT_NE(first, nullptr);
        int oddsPages = 0;
        // The comparison adds 1 for each child that is an odds page and 0 for any other.
        for (engine::Node* c : page->getChildren()) oddsPages += dynamic_cast<UIItemPage*>(c) != nullptr;
        EXPECT_EQ(oddsPages, 1);
        page->itemListPageCloseBtnCallback();
        EXPECT_EQ(page->getItemPage(), nullptr);
        settle();
        page->itemListBtnCallback();
        EXPECT_NE(page->getItemPage(), nullptr);
        // Closes the offer while its reopened odds page is still showing, so the two have to go
        // together.
        page->closeBtnCallback();
        settle();
    }
}

}  // namespace
