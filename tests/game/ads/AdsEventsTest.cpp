/*
 * Follows ad events from the Java thread to the game: the listeners, the audio, the showing flags
 * and the ad-break scene. An event fired through Jvm is only queued when it arrives; its step runs
 * when the main thread drains, which settle() and drainUntil() do. Tests that care about the gap
 * between the two call awaitJavaIdle() first and settle() afterwards. The fixture keeps one music
 * track alive so that pausing can be observed, and lends the manager its own game_, whose
 * isShowingCommercial flag decides whether the end of an ad pops a scene. A popped scene leaves
 * the stack with the next turn of the director's loop.
 */
#include <thread>

#include "AdsFixture.h"
#include "ads/AdsInterstitialListener.h"
#include "ads/AdsVideoListener.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "model/managers/GameManager.h"
#include "scenes/CommercialScene.h"
#include "services/AudioManager.h"

namespace {

// Records every event with the thread it arrived on.
struct RecordingListener : AdsInterstitialListener, AdsVideoListener {
    std::vector<std::string> events;
    // Taken when the listener is constructed, so the object has to be created on the test's main
    // thread.
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMainThread = true;
    // Optional hook, run within the event itself, for looking at the state the manager has set up
    // by the time a listener is called.
    std::function<void()> probe;

    // The name is stored before the probe runs, so events.back() inside a probe is the current
    // event.
    void note(const char* name) {
        events.push_back(name);
        if (probe) probe();
        if (std::this_thread::get_id() != mainThread) allOnMainThread = false;
    }
    // The prefixes i- and v- let one object listen to both kinds and still show their order
    // relative to each other.
    void onAdsInterstitialReady() override { note("i-ready"); }
    void onAdsInterstitialStarted() override { note("i-started"); }
    void onAdsInterstitialReward() override { note("i-reward"); }
    void onAdsInterstitialClosed() override { note("i-closed"); }
    void onAdsInterstitialFailed() override { note("i-failed"); }
    void onAdsVideoReady() override { note("v-ready"); }
    void onAdsVideoStarted() override { note("v-started"); }
    void onAdsVideoReward() override { note("v-reward"); }
    void onAdsVideoClosed() override { note("v-closed"); }
    void onAdsVideoFailed() override { note("v-failed"); }
};

// A test that resets the manager also loses the source set here, and has to set it again if the ad
// break is to end.
class AdsEventsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Put in place before the music starts. With this backend the placeholder bytes written
        // below still give a live track, whose state can be queried.
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
        writeAsset("sounds/main.ogg", "not really audio");
        writeAsset("config/config_sound.json", R"({"BGM":[{"name":"bgm_main","file":"sounds/main.ogg"}],"SFX":[]})");
        AudioManager::resetInstance();
        ASSERT_TRUE(AudioManager::getInstance()->loadConfigFile("config/config_sound.json"));
        AudioManager::getInstance()->playBgm("bgm_main", 0, 0);
        ASSERT_FALSE(AudioManager::getInstance()->getLiveBgm().empty());
        // The sound configuration names a single track, so its state alone tells whether the audio
        // is paused.
        musicId_ = AudioManager::getInstance()->getLiveBgm().back()->id;
        ads().setGameManagerSource([this] { return &game_; });
    }
    void TearDown() override {
        AdsTest::TearDown();
        AudioManager::resetInstance();
    }

    bool musicPaused() {
        return engine::AudioEngine::getInstance().getState(musicId_) == engine::AudioEngine::AudioState::Paused;
    }

    // Scenes: the game below, the ad-break scene above it, pushed as the game manager does.
    void pushAdBreak() {
        engine::Director* director = engine::Director::getInstance();
        // The game scene is made current first, so that its pointer can be kept and later compared
        // with the scene the ad break returns to.
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0);
        gameScene_ = director->getRunningScene();
        // Set before the ad scene exists, because the end of an ad pops a scene only while this
        // flag is true.
        game_.isShowingCommercial = true;
        director->pushScene(CommercialScene::create());
        director->mainLoop(0);
        // On failure this returns from the helper only, and the test goes on with whatever scene
        // is running.
        ASSERT_NE(dynamic_cast<CommercialScene*>(director->getRunningScene()), nullptr);
    }

    int musicId_ = -1;
    GameManager game_;
    engine::Scene* gameScene_ = nullptr;
};

TEST_F(AdsEventsTest, JavaThreadEventsReachListenersOnTheMainThreadInOrder) {
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    RecordingListener listener;
    ads().setAdsInterstitialListener(&listener);
    ads().setAdsVideoListener(&listener);
    for (const char* event : {"Ready", "Started", "Reward", "Closed", "Failed"}) Jvm::fireAdEvent("video", event);
    for (const char* event : {"Ready", "Started", "Closed"}) Jvm::fireAdEvent("interstitial", event);
    // Without this wait the empty list below would prove nothing, as the events might simply not
    // have arrived yet.
    Jvm::awaitJavaIdle();
    EXPECT_TRUE(listener.events.empty()) << "nothing is delivered before the main thread drains";
    settle();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"v-ready", "v-started", "v-reward", "v-closed", "v-failed",
                                                         "i-ready", "i-started", "i-closed"}));
    EXPECT_TRUE(listener.allOnMainThread);
}

TEST_F(AdsEventsTest, RewardedVideoPausesAndResumesTheAudioAroundTheShow) {
    // Set before the video unit is created, so that it loads without delay and is ready after one
    // settle().
    Jvm::setAdLoadDelayMillis(0);
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    ads().createVideoAnyThink("default");
    settle();
    ASSERT_TRUE(ads().isVideoReady());
    RecordingListener listener;
    // Setting a listener while a video is already loaded brings it a ready event, although that
    // load finished earlier.
    ads().setAdsVideoListener(&listener);
    EXPECT_TRUE(listener.events.empty()) << "the ready step follows later, not during the call";
    settle();
    ASSERT_EQ(listener.events, (std::vector<std::string>{"v-ready"}));

    // The name differs from the one the unit was created with, and the video is shown all the
    // same.
    ads().showVideo("anything");
    EXPECT_TRUE(ads().isInterrupting());
    std::vector<bool> pausedAt;
    // Installed after the first v-ready, so pausedAt[0] belongs to v-started, [1] to v-reward and
    // [2] to v-closed. The expected values also show that the audio changes before the listener is
    // called: already paused at v-started, already running again at v-closed.
    listener.probe = [&] { pausedAt.push_back(musicPaused()); };
    ASSERT_TRUE(Jvm::drainUntil([&] { return listener.events.size() >= 4; }));
    listener.events.resize(4);  // the unit loads again and may report ready once more
    pausedAt.resize(3);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"v-ready", "v-started", "v-reward", "v-closed"}));
    EXPECT_EQ(pausedAt, (std::vector<bool>{true, true, false})) << "paused from start to close";
    EXPECT_FALSE(ads().isInterrupting());
}

TEST_F(AdsEventsTest, FailureAfterStartResumesTheAudioAndAFailureAloneLeavesItAlone) {
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    for (const char* kind : {"interstitial", "video"}) {
        // Fired without any show call: the pause follows from the event itself.
        Jvm::fireAdEvent(kind, "Started");
        settle();
        EXPECT_TRUE(musicPaused()) << kind;
        Jvm::fireAdEvent(kind, "Failed");
        settle();
        EXPECT_FALSE(musicPaused()) << kind << ": a failure after the start must not leave the game silent";

        // Paused by someone else (a page before the show): a bare failure does not resume.
        AudioManager::getInstance()->pauseAll();
        Jvm::fireAdEvent(kind, "Failed");
        settle();
        EXPECT_TRUE(musicPaused()) << kind;
        // Undoes the pause made by the test, so that the second kind starts with the music
        // playing.
        AudioManager::getInstance()->resumeAll();
    }
}

TEST_F(AdsEventsTest, CloseOrFailureEndsTheAdBreakOnce) {
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    // Both ways an ad can end must clear the flags and return to the game scene.
    for (const char* event : {"Closed", "Failed"}) {
        pushAdBreak();
        ASSERT_EQ(engine::Director::getInstance()->getSceneStack().size(), 2u);
        ads().showInterstitial("default", false);
        ASSERT_TRUE(ads().isInterstitialShowing());
        Jvm::fireAdEvent("interstitial", event);
        // The repeated event finds isShowingCommercial already false. Were it to pop as well, the
        // game scene itself would leave the stack.
        Jvm::fireAdEvent("interstitial", event);
        settle();
        engine::Director::getInstance()->mainLoop(0);
        EXPECT_FALSE(game_.isShowingCommercial) << event;
        EXPECT_FALSE(ads().isInterstitialShowing()) << event;
        EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u) << event << ": popped once";
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), gameScene_) << event;
        // The next round builds its scenes from nothing with runWithScene.
        engine::Director::getInstance()->reset();
    }
    // With the flag clear no scene is popped.
    pushAdBreak();
    game_.isShowingCommercial = false;
    Jvm::fireAdEvent("interstitial", "Closed");
    settle();
    engine::Director::getInstance()->mainLoop(0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 2u);
    engine::Director::getInstance()->reset();

    // Without a source of its own the manager asks the application object, which has no game
    // manager before its start-up: the event still ends the showing, and pops nothing.
    AdsManager::resetInstance();
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    pushAdBreak();
    ads().showInterstitial("default", false);
    Jvm::fireAdEvent("interstitial", "Closed");
    settle();
    engine::Director::getInstance()->mainLoop(0);
    EXPECT_FALSE(ads().isInterstitialShowing());
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 2u);
}

// The whole ad break on the Java side's desktop networks: the scene asks for the interstitial
// after its opening, the Java thread reports it, and the main-thread steps end the break.
TEST_F(AdsEventsTest, AdBreakEndsWithItsInterstitial) {
    struct Case {
        const char* why;
        bool networkFails;
        std::vector<std::string> events;
        bool pausedDuringAd;
    } cases[] = {
        {"the interstitial plays", false, {"i-started", "i-closed"}, true},
        {"the network fails to show it", true, {"i-failed"}, false},
    };
    for (const Case& c : cases) {
        // A new manager has neither source nor units, so everything is built again for each case.
        // The Java controls are reset before the delay and the failure are set, and both are in
        // place before the interstitial is created, so that its load already follows them.
        AdsManager::resetInstance();
        ads().setGameManagerSource([this] { return &game_; });
        Jvm::resetJavaControls();
        Jvm::setAdLoadDelayMillis(0);
        Jvm::setAdFailure("anythink", c.networkFails);
        ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
        ads().createBannerAnyThink(0, "banner", 320, 100, 320, 50, 640, 1136, 640, 1136, false);
        ads().createInterstitialAnyThink("default", false);
        ads().showBanner(true);
        settle();
        ASSERT_TRUE(ads().isInterstitialReady()) << c.why;
        RecordingListener listener;
        bool pausedDuringAd = false;
        // Ready events are left out, since they say nothing about a running ad. For the others the
        // paused state is accumulated: a played ad gives true at i-started, while a failed one has
        // no start and stays false.
        listener.probe = [&] {
            if (listener.events.back() != "i-ready") pausedDuringAd = pausedDuringAd || musicPaused();
        };
        ads().setAdsInterstitialListener(&listener);

        pushAdBreak();
        EXPECT_FALSE(Jvm::isBannerVisible("anythink", 0)) << c.why << ": the ad break hides the banner";
        EXPECT_EQ(Jvm::countCalls("showAnyThinkInterstitial"), 0) << c.why << ": not before the opening has played";
        engine::Director* director = engine::Director::getInstance();
        // The ad scene asks for the interstitial only after its opening, which runs on the time
        // passed in here; these two seconds are enough for it.
        director->mainLoop(1.0f);
        director->mainLoop(1.0f);
        EXPECT_EQ(Jvm::countCalls("showAnyThinkInterstitial"), 1) << c.why;
        EXPECT_TRUE(ads().isInterrupting()) << c.why;
        ASSERT_TRUE(Jvm::drainUntil([&] { return !game_.isShowingCommercial; })) << c.why;
        // The flag clears in the main-thread step, but the scene change needs one more turn of the
        // loop.
        director->mainLoop(0);

        // Ready events depend on when the unit loads, and loads again, so they are removed before
        // the order is compared.
        std::vector<std::string> events;
        for (const std::string& e : listener.events)
            if (e != "i-ready") events.push_back(e);
        EXPECT_EQ(events, c.events) << c.why;
        EXPECT_EQ(pausedDuringAd, c.pausedDuringAd) << c.why;
        EXPECT_FALSE(musicPaused()) << c.why << ": the game is not left silent";
        EXPECT_FALSE(ads().isInterrupting()) << c.why;
        EXPECT_EQ(director->getRunningScene(), gameScene_) << c.why;
        EXPECT_EQ(director->getSceneStack().size(), 1u) << c.why;
        EXPECT_TRUE(Jvm::isBannerVisible("anythink", 0)) << c.why << ": the wanted banner is back";
        // The listener is local to this iteration, so the manager must let go of the pointer
        // before the object is destroyed.
        ads().setAdsInterstitialListener(nullptr);
        director->reset();
    }
}

TEST_F(AdsEventsTest, ListenersAreReadWhenTheStepRuns) {
    RecordingListener listener;
    // Before the configuration loads no ready step is posted, whatever the Java side has.
    ads().setAdsVideoListener(&listener);
    // Both listeners are set without a configuration, so the empty list covers both kinds.
    ads().setAdsInterstitialListener(&listener);
    settle();
    EXPECT_TRUE(listener.events.empty());

    // Cleared between the event's arrival and its step: not called, but the step still runs.
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    ads().showVideo("default");
    ASSERT_TRUE(ads().isVideoShowing());
    Jvm::fireAdEvent("video", "Closed");
    Jvm::awaitJavaIdle();
    // The closing step is already queued here. It looks up the listener when it runs, so clearing
    // the pointer in time is enough to keep a late event away from an object that is going away.
    ads().setAdsVideoListener(nullptr);
    settle();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_FALSE(ads().isVideoShowing());
}

// A stored value from 0 to 5 is raised by one, and from 6 upwards the count starts over at 1;
// absent, unreadable or negative values give 0. Six launches make whole rounds of a list of one,
// two or three entries, so starting over does not disturb the rotation.
TEST_F(AdsEventsTest, LaunchCounterTable) {
    const bool quiet = engine::setLogQuiet(true);
    struct Case {
        const char* why;
        const char* stored;  // null: absent; enciphered unless `plain`
        bool plain;
        int expected;
    } cases[] = {
        {"first run", nullptr, false, 0}, {"stored 0", "0", false, 1}, {"stored 5", "5", false, 6},
        {"stored 6", "6", false, 1},      {"stored 99", "99", false, 1}, {"does not parse", "x", true, 0},
        {"damaged negative", "-7", false, 0},
    };
    const std::string key = Settings::getInstance()->get("localSaveKey");
    for (const Case& c : cases) {
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        // Removes the value written for the previous row; the first-run row relies on the key
        // being absent.
        store.deleteKey("KEY_ADS_CROSSPROMOTION_LC");
        if (c.stored)
            store.setString("KEY_ADS_CROSSPROMOTION_LC",
                            c.plain ? c.stored : DataEncryptor::getInstance()->encrypt(c.stored, key));
        // The next ads() call constructs the manager and reads the counter, so the value has to be
        // stored by now.
        AdsManager::resetInstance();
        EXPECT_EQ(ads().getLaunchCounter(), c.expected) << c.why;
        // The default of -100 matches no expected value, so a counter that was never written back
        // cannot pass.
        EXPECT_EQ(DataManager::getInstance()->loadData("KEY_ADS_CROSSPROMOTION_LC", -100, true), c.expected)
            << c.why << ": written at construction";
    }
    engine::setLogQuiet(quiet);
}

}  // namespace
