/*
 * Drives the game object and the app delegate through start-up, game services, sharing, deep links
 * and ad breaks, and checks what comes out at the far end. Results are read from recorders: a
 * screen that lists its callbacks as strings, the log of calls into Java, and the application's
 * lists of opened pages and message boxes. Plug-in answers come from other threads and reach the
 * screen through the main-thread queue, so a test lets the plug-in finish, drains the queue and
 * then compares. The order of steps is often the thing under test, so moving a line can change
 * what a test proves.
 */
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppFixture.h"
#include "support/MasterDataBuilder.h"
#include "app/AppDelegate.h"
#include "app/GameCenterListener.h"
#include "app/StoreReviewListener.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/plugins/DesktopGameServices.h"
#include "engine/plugins/InstallAttribution.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ObjectFactory.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "services/Settings.h"
#include "ui/core/UIManager.h"

using testsupport::JvmTestEnvironment;

namespace {

const char* const kBoard = "zandoria_total_money_acquired_ranking";

// Records what reaches a screen from the game services.
class RecordingScreen : public GameCenterListener, public StoreReviewListener {
public:
    // The three flags are dropped, so the tests can tell submissions apart by name and score but
    // not by flag.
    void onGameCenterScoreSubmitted(const std::string& name, long score, bool, bool, bool) override {
        calls.push_back("submitted:" + name + ":" + std::to_string(score));
    }
    void onGameCenterRankRetrieved(const std::string& name, long rank) override {
        calls.push_back("rank:" + name + ":" + std::to_string(rank));
    }
    void onGameCenterIncrementalAchievementStepped(const std::string& name, int steps) override {
        calls.push_back("stepped:" + name + ":" + std::to_string(steps));
    }
    // The numeric error code is left out of the string; a change in that code would go unnoticed
    // here.
    void onGameCenterRankRetrieveFailed(const std::string& name, int, const std::string& text) override {
        calls.push_back("rankFailed:" + name + ":" + text);
    }
    void onStoreReviewOpened() override { calls.push_back("reviewOpened"); }
    // One string per callback in order of arrival, such as stepped:ach:2. There is no lock, so a
    // callback on another thread while a test reads the list would be a data race.
    std::vector<std::string> calls;
};

// The game with the desktop game-services plug-in over a folder of this test, signed in.
class GameServicesFrontTest : public AppTest {
protected:
    // The base set-up comes first because the plug-in's folder is taken from store_. The plug-in
    // starts signed out; a test that needs a signed-in player calls signIn itself.
    void SetUp() override {
        AppTest::SetUp();
        auto plugin = std::make_unique<engine::DesktopGameServices>(store_->root() + "/plugins");
        // Taken before the move below, which leaves the unique_ptr empty and hands ownership to
        // the suite.
        services_ = plugin.get();
        engine::PluginSuite::getInstance().setGameServices(std::move(plugin));
        services_->init(Game::getInstance());
    }
    // Waits for outstanding plug-in work before the plug-in is taken out of the suite, and leaves
    // the base fixture's teardown to the end, the reverse of SetUp.
    void TearDown() override {
        services_->waitIdle();
        engine::PluginSuite::getInstance().setGameServices(nullptr);
        AppTest::TearDown();
    }

    // A failed ASSERT leaves just this helper, not the calling test, which would then run on
    // signed out.
    void signIn() {
        Game::getInstance()->signInGameCenter();
        services_->waitIdle();
        ASSERT_TRUE(Game::getInstance()->isSignedInGameCenter());
    }

    // Lets the plug-in answer and the main-thread steps run until `count` calls have arrived.
    bool awaitCalls(const RecordingScreen& screen, size_t count) {
        // The plug-in is waited for inside the condition, so each check sees the answers it has
        // finished by then. The test is "at least count", which lets surplus calls pass; callers
        // that must rule those out compare the whole list or its size afterwards.
        return JvmTestEnvironment::drainUntil([&] {
            services_->waitIdle();
            return screen.calls.size() >= count;
        });
    }

    // Not owned: the suite holds the plug-in, so this must not be used once TearDown has replaced
    // it.
    engine::DesktopGameServices* services_ = nullptr;
};

TEST_F(GameServicesFrontTest, TheFirstRankOfARunWaitsForAZeroSubmissionThatTheScreenIsNotToldOf) {
    signIn();
    Game* game = Game::getInstance();
    RecordingScreen screen;
    game->setGameCenterListener(&screen);

    game->getLeaderboardRanking(kBoard);
    ASSERT_TRUE(awaitCalls(screen, 1));
    // Give a stray submission report the chance to arrive as well.
    services_->waitIdle();
    engine::MainThreadQueue::getInstance().drain();
    // Comparing the whole list shows that no "submitted" entry with score 0 slipped in beside the
    // rank. The rank arrives under the board name with a GameCenter_Rank_ prefix, while a
    // submission report carries the bare name.
    EXPECT_EQ(screen.calls, std::vector<std::string>({std::string("rank:GameCenter_Rank_") + kBoard + ":1"}));

    // A submission of the run has completed: later submissions reach the screen and a rank is
    // asked for at once.
    game->postLeaderboardScore(kBoard, 500);
    ASSERT_TRUE(awaitCalls(screen, 2));
    EXPECT_EQ(screen.calls[1], std::string("submitted:") + kBoard + ":500");
    game->getLeaderboardRanking(kBoard);
    ASSERT_TRUE(awaitCalls(screen, 3));
    EXPECT_EQ(screen.calls[2], std::string("rank:GameCenter_Rank_") + kBoard + ":1");
    // awaitCalls would accept a fourth call, so the exact size is checked separately.
    EXPECT_EQ(screen.calls.size(), 3u);
}

TEST_F(GameServicesFrontTest, SignedOutRankRequestsAndLeaderboardsOnlySignIn) {
    Game* game = Game::getInstance();
    RecordingScreen screen;
    game->setGameCenterListener(&screen);
    EXPECT_FALSE(game->isSignedInGameCenter());
    // Relies on the fixture not having signed in: the request itself has to change the state that
    // was false a line earlier.
    game->showLeaderboard(kBoard, true);
    services_->waitIdle();
    EXPECT_TRUE(game->isSignedInGameCenter()) << "showing a leaderboard signed out starts the sign-in";
}

TEST_F(GameServicesFrontTest, ResultsAreCopiedToTheMainThreadAndReachOnlyAListenerStillThere) {
    Game* game = Game::getInstance();
    RecordingScreen screen;
    game->setGameCenterListener(&screen);
    std::thread plugin([game] {
        // A fractional count is cut off, not rounded: 2.99 reaches the screen as 2.
        game->onIncrementalAchievementStep("ach", 2.99);
        game->onPlayerCenteredScoresError(kBoard, 2, 2, 7, "offline");
        // This reply carries two ranks and adds nothing to the list expected below, which has two
        // entries for three callbacks.
        game->onPlayerCenteredScores(kBoard, 2, 2, R"([{"rank":1},{"rank":2}])");
    });
    // Joining first means all three callbacks have returned, so the empty list proves deferral and
    // is not just a matter of timing.
    plugin.join();
    EXPECT_TRUE(screen.calls.empty()) << "nothing runs on the plug-in's thread";
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(screen.calls, std::vector<std::string>({"stepped:ach:2", std::string("rankFailed:") + kBoard + ":offline"}));

    // Step counts that are no count reach nobody.
    std::thread damaged([game] {
        // Each value fails in its own way: 1e300 and infinity are beyond int, NaN compares false
        // with everything, and -1 is negative. Converting a double that does not fit into an int
        // is undefined in C++, so the check has to come before the conversion.
        for (double steps : {1e300, std::nan(""), -1.0, HUGE_VAL}) game->onIncrementalAchievementStep("ach", steps);
    });
    damaged.join();
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(screen.calls.size(), 2u);

    // A valid step arrives while the listener is still set, and the listener goes before the
    // drain. The unchanged size shows that the listener is looked at on delivery, not when the
    // result comes in; otherwise a closed screen could be called.
    std::thread late([game] { game->onIncrementalAchievementStep("ach", 1); });
    late.join();
    game->setGameCenterListener(nullptr);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(screen.calls.size(), 2u);
}

TEST_F(AppTest, TheChinaReleaseHasNoGameServicesAndNoReview) {
    JvmTestEnvironment::setChinaRelease(true);
    Game* game = Game::getInstance();
    RecordingScreen screen;
    game->setGameCenterListener(&screen);
    game->setStoreReviewListener(&screen);
    // The listener set two lines above must not be kept in this release.
    EXPECT_EQ(game->getGameCenterListener(), nullptr);
    // The count is taken beforehand so that the check is about this review call and not about
    // pages opened earlier.
    const size_t opened = engine::Application::getInstance()->getOpenedUrls().size();
    game->review();
    EXPECT_EQ(engine::Application::getInstance()->getOpenedUrls().size(), opened);
    EXPECT_FALSE(game->isSignedInGameCenter());
    EXPECT_EQ(game->getGameCenterAccountId(), "");
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(AppTest, ReviewOpensTheStorePageOfThePackageAndTellsTheListener) {
    Settings::getInstance()->set("storeWebAddress", "https://store.example");
    Game* game = Game::getInstance();
    RecordingScreen screen;
    game->setStoreReviewListener(&screen);
    game->review();
    ASSERT_FALSE(engine::Application::getInstance()->getOpenedUrls().empty());
    EXPECT_EQ(engine::Application::getInstance()->getOpenedUrls().back(),
              "https://store.example/store/apps/details?id=com.halvorngames.zandoria");
    EXPECT_EQ(screen.calls, std::vector<std::string>({"reviewOpened"}));

    // An address setting with a closing slash (as the shipped settings have it) gives the same page.
    Settings::getInstance()->set("storeWebAddress", "https://store.example/");
    // Plain joining would leave two slashes before "store/apps", so the closing one has to be
    // absorbed.
    game->review();
    EXPECT_EQ(engine::Application::getInstance()->getOpenedUrls().back(),
              "https://store.example/store/apps/details?id=com.halvorngames.zandoria");
}

// Game data that did not load holds the start: the second stage does not run over the
// half-built managers, the error is shown once in the platform's alert, nothing is saved.
TEST_F(AppTest, ALoadErrorHoldsTheStartAndIsShownOnce) {
    testsupport::MasterDataBuilder damaged;
    // Cuts one table to 10 rows; the error text checked below has to name both the table and that
    // row count.
    damaged.truncate("PRODUCT_DATA", 10);
    damaged.install(store_->assets());
    Game* game = Game::getInstance();
    game->initInstance();
    EXPECT_NE(game->getLoadError().find("PRODUCT_DATA has 10 rows"), std::string::npos) << game->getLoadError();
    EXPECT_TRUE(game->holdForLoadError());
    // Tries the second stage in spite of the error; the UI flags below must stay false.
    game->initComponent();
    EXPECT_TRUE(game->holdForLoadError());
    EXPECT_FALSE(game->isUIReady);
    EXPECT_FALSE(game->getUIManager()->isInitialized());
    const auto& shown = engine::Application::getInstance()->getShownMessageBoxes();
    // The hold has been asked about twice directly, with initComponent in between, yet there is
    // one box.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].message.find("PRODUCT_DATA has 10 rows"), std::string::npos) << shown[0].message;
    // The game manager exists even after a failed load, so a save can still be requested; the
    // missing time key shows that it wrote nothing.
    game->getGameManager()->saveData();
    EXPECT_FALSE(engine::KeyValueStore::getInstance().hasKey("KEY_LAST_SAVE_TIME"));
}

TEST_F(AppTest, StartUpStagesRunOnceAndInOrder) {
    Game* game = Game::getInstance();
    game->update(0.5f);  // no managers yet: nothing to step
    // Called out of order on purpose: it has to return without building managers and without using
    // up the later, proper call.
    game->initComponent();
    EXPECT_FALSE(game->isUIReady) << "the second stage waits for the first";
    EXPECT_EQ(game->getGameManager(), nullptr);

    testsupport::MasterDataBuilder().install(store_->assets());
    game->initInstance();
    // Both pointers are kept so that the repeated calls below can be shown to leave the same
    // managers in place. A rebuild would strand whoever still holds the old ones.
    GameManager* gameManager = game->getGameManager();
    UIManager* uiManager = game->getUIManager();
    ASSERT_NE(gameManager, nullptr);
    ASSERT_EQ(game->getLoadError(), "");
    ASSERT_NE(uiManager, nullptr);
    EXPECT_FALSE(game->isUIReady);
    game->initInstance();
    EXPECT_EQ(game->getGameManager(), gameManager);

    // Without an ads configuration the HUD and the catch-up still come up.
    game->initComponent();
    EXPECT_TRUE(game->isUIReady);
    EXPECT_TRUE(uiManager->isInitialized());
    game->initComponent();
    EXPECT_EQ(game->getGameManager(), gameManager);
    EXPECT_EQ(game->getUIManager(), uiManager);
}

TEST_F(AppTest, ScreenshotsShareOnlyAWrittenCaptureWithTheImagePathLast) {
    Game* game = Game::getInstance();
    game->screenshotCallback(false, "/tmp/none.png", "text", "#tag");
    EXPECT_EQ(JvmTestEnvironment::countCalls("showGameShare"), 0);

    game->screenshotCallback(true, "/tmp/shot.png", "text", "#tag");
    EXPECT_EQ(JvmTestEnvironment::countCalls("showGameShare"), 1);
    // Four values go over: the text, one that is not checked here, the tag and the image path.
    const std::vector<std::string> args = lastArgs("setGameShareInfo");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "text");
    EXPECT_EQ(args[2], "#tag");
    EXPECT_EQ(args[3], "/tmp/shot.png") << "the image path goes last to the Java side";

    // Without a renderer the capture fails, a frame later: no share sheet opens.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    game->shareScreenshot("again", "");
    // The capture reports in a later frame, so checking without stepping the clock would pass
    // before the failure had been handled.
    clock.step(3);
    // The log is not cleared in this test, so 1 is still the successful share from above.
    EXPECT_EQ(JvmTestEnvironment::countCalls("showGameShare"), 1);
}

TEST_F(AppTest, DeepLinksPassOnlyTheTextsTheyCarry) {
    // The numbers are the expected calls into Java. With status 0 and a link present, each text
    // that is not empty is passed on by itself: the second row has no source but still sends its
    // campaign. A status of 1 or an empty link stops both.
    struct Case {
        engine::DeepLinkResult result;
        int sources, campaigns;
    } cases[] = {
        {{0, "app://x", "media", "spring"}, 1, 1},
        {{0, "app://x", "", "spring"}, 0, 1},
        {{1, "app://x", "media", "spring"}, 0, 0},
        {{0, "", "media", "spring"}, 0, 0},
    };
    for (const Case& c : cases) {
        JvmTestEnvironment::clearCallLog();
        AppDelegate::onDeepLink(c.result);
        // The wait matters most for the rows expecting 0, where counting too early would pass
        // without proving anything.
        JvmTestEnvironment::awaitJavaIdle();
        EXPECT_EQ(JvmTestEnvironment::countCalls("setDeepLinkSource"), c.sources) << c.result.mediaSource;
        EXPECT_EQ(JvmTestEnvironment::countCalls("setDeepLinkCampaign"), c.campaigns) << c.result.status;
    }
}

TEST_F(AppTest, LaunchRegistersTheSmartTextWithTheWidgetFactory) {
    AppDelegate::install();
    ASSERT_TRUE(engine::Application::getInstance()->launch());
    EXPECT_TRUE(engine::ui::ObjectFactory::getInstance().isRegistered("SmartText"));
}

}  // namespace

namespace {

TEST_F(AppTest, LaunchFitsTheDesignCanvasByTheFrameRatio) {
    using engine::ResolutionPolicy;
    // Height divided by width decides: 1136 / 640 = 1.775 fixes the width, while 1774 / 1000 =
    // 1.774 fixes the height. The first two rows pin the limit from both sides, so it belongs to
    // the FixedWidth side.
    struct Case {
        engine::Size frame;
        ResolutionPolicy policy;
    } cases[] = {
        {{640, 1136}, ResolutionPolicy::FixedWidth},    // exactly 1.775
        {{1000, 1774}, ResolutionPolicy::FixedHeight},  // just below it
        {{1080, 2340}, ResolutionPolicy::FixedWidth},
        {{768, 1024}, ResolutionPolicy::FixedHeight},
        {{2340, 1080}, ResolutionPolicy::FixedHeight},  // landscape
    };
    for (const Case& c : cases) {
        // The frame size has to be in place before launch, where the policy is chosen; each row
        // therefore installs and launches again.
        engine::Director::getInstance()->setFrameSize(c.frame);
        AppDelegate::install();
        ASSERT_TRUE(engine::Application::getInstance()->launch());
        EXPECT_EQ(engine::Director::getInstance()->getResolutionPolicy(), c.policy) << c.frame.width << "x"
                                                                                      << c.frame.height;
        EXPECT_EQ(engine::Director::getInstance()->getDesignResolutionSize().width, 640);
    }
}

TEST_F(AppTest, NoAdBreakStartsOverARewardAdAndTheNextReturnStartsOne) {
    AppDelegate* delegate = AppDelegate::install();
    engine::Application* app = engine::Application::getInstance();
    ASSERT_TRUE(app->launch());
    Game* game = Game::getInstance();
    ASSERT_NE(game->getGameManager(), nullptr);
    CommonFunction* bridge = CommonFunction::getInstance();

    game->isShowingRewardAd = true;
    // Six returns in a row raise the counter from 1 to 6 without a reset, so the reward ad holds
    // back the break but not the counting.
    for (int i = 1; i <= 6; ++i) {
        bridge->setAppSession(false);
        app->enterBackground();
        app->enterForeground();
        EXPECT_EQ(delegate->getReturnCounter(), i) << "no ad break over a reward ad";
        EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    }

    // The next return without a reward ad asks for the ad break, counted or not (an ad break
    // over the game with a ready interstitial is the lifecycle tests' part).
    game->isShowingRewardAd = false;
    // With the session flag set to true the return is of the other kind than in the loop, and the
    // counter still drops from 6 to 0.
    bridge->setAppSession(true);
    app->enterBackground();
    app->enterForeground();
    EXPECT_EQ(delegate->getReturnCounter(), 0) << "the ad break was asked for and the count starts again";
}

}  // namespace
