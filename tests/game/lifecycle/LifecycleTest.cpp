#include <string>
#include <vector>

#include "LifecycleFixture.h"
#include "engine/java/JniHelper.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "scenes/CommercialScene.h"
#include "scenes/SplashScene.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

using testsupport::JvmTestEnvironment;

namespace {

// Growth summed toward each farm's next slot, for the farms that still have room.
std::vector<float> growingFarmTimes(GameManager* gm) {
    std::vector<float> times;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        const auto farm = static_cast<GameConstant::ItemType>(f);
        if (gm->getFarmHarvestReadyCount(farm) < gm->getCurrFarmLevel(farm)) times.push_back(gm->getFarmHarvestTime(farm));
    }
    return times;
}

// One move to the background and back; the Java clock stands at `awayUntil` on the return.
void backgroundAndBack(long long awayUntil) {
    engine::Application* app = engine::Application::getInstance();
    // As the desktop host does when its window is minimised: the Java side's session ends.
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, "com/halvorngames/gameengine/CommonFunction",
                                                       "onHostBackground", "()V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    engine::JniHelper::deleteLocalRef(info.env, info.classID);
    app->enterBackground();
    JvmTestEnvironment::setJavaClock(awayUntil);
    app->enterForeground();
}

}  // namespace

TEST_F(LifecycleTest, AFinishedPlayerIsSavedRemindedAndCaughtUpAcrossABackgroundPeriod) {
    const long long evening = localTime(21, 0);
    JvmTestEnvironment::setJavaClock(evening);
    launchToUi();
    Game* game = Game::getInstance();
    GameManager* gm = game->getGameManager();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(dynamic_cast<SplashScene*>(engine::Director::getInstance()->getRunningScene()));
    gm->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);

    engine::Application::getInstance()->enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    const std::string scheduled = NotificationManager::getInstance()->getScheduledNotifications();
    EXPECT_NE(scheduled.find("\"id\":\"DAILY_2100\""), std::string::npos) << scheduled;
    EXPECT_NE(scheduled.find("\"first\":1380"), std::string::npos) << scheduled;
    EXPECT_NE(scheduled.find("\"repeat\":true,\"interval\":1440"), std::string::npos) << scheduled;
    EXPECT_EQ(scheduled.find("\"text\":\"\""), std::string::npos) << "the shipped texts have the reminder";
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_LAST_SAVE_TIME", 0LL, true), evening);

    const std::vector<float> before = growingFarmTimes(gm);
    ASSERT_FALSE(before.empty());
    const int away = 90000;
    JvmTestEnvironment::setJavaClock(evening + away);
    engine::Application::getInstance()->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(NotificationManager::getInstance()->getScheduledNotifications(), "[]");
    const std::vector<float> after = growingFarmTimes(gm);
    ASSERT_EQ(after.size(), before.size());
    // The time away counts once: at least the whole absence, never the absence on top of what
    // the farm had grown while the game ran.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_GE(after[i], away - 1.f) << "farm " << i;
        EXPECT_LE(after[i], before[i] + away + 1.f) << "farm " << i;
    }

    // The game goes on running frames afterwards.
    clock.step(120);
    EXPECT_EQ(game->getGameManager(), gm);
}

TEST_F(LifecycleTest, BeforeTheTutorialEndsNothingIsSavedAndNothingCaughtUp) {
    const long long morning = localTime(8, 30);
    JvmTestEnvironment::setJavaClock(morning);
    launchToUi();
    GameManager* gm = Game::getInstance()->getGameManager();
    ASSERT_NE(gm->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_FINISHED);

    const std::vector<float> before = growingFarmTimes(gm);
    backgroundAndBack(morning + 7200);
    std::vector<std::string> args;
    ASSERT_TRUE(JvmTestEnvironment::lastCall("scheduleNotification", args));
    EXPECT_EQ(args[2], std::to_string(2640 - 8 * 60 - 30));
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_LAST_SAVE_TIME", -1LL, true), -1LL);
    EXPECT_EQ(growingFarmTimes(gm), before) << "no save time, no catch-up";
}

TEST_F(LifecycleTest, TheFifthCountedReturnShowsOneAdBreak) {
    JvmTestEnvironment::setAdReady("anythink", true);
    AppDelegate* delegate = launchToUi();
    AdsManager* ads = AdsManager::getInstance();
    ASSERT_TRUE(runFramesUntil([ads] { return ads->isInterstitialReady(); })) << "no interstitial got ready";
    GameManager* gm = Game::getInstance()->getGameManager();
    engine::Director* director = engine::Director::getInstance();
    // The new player's first screen, so that the ad break covers it rather than the splash.
    ASSERT_TRUE(runFramesUntil([director] { return director->getRunningScene()->getName() == "SelectLanguageScene"; }));

    const long long now = localTime(12, 0);
    for (int i = 1; i <= 4; ++i) {
        backgroundAndBack(now + i * 60);
        EXPECT_EQ(delegate->getReturnCounter(), i);
    }
    EXPECT_FALSE(gm->isShowingCommercial);
    backgroundAndBack(now + 300);
    EXPECT_EQ(delegate->getReturnCounter(), 0);
    EXPECT_TRUE(gm->isShowingCommercial);
    clock.step(1);
    auto* adBreak = dynamic_cast<CommercialScene*>(director->getRunningScene());
    ASSERT_NE(adBreak, nullptr);
    EXPECT_EQ(director->getSceneStack().size(), 2u);

    // The interstitial is asked for after the opening; its end (or the close area) takes the
    // ad break away once.
    ASSERT_TRUE(runFramesUntil([] { return JvmTestEnvironment::countCalls("showAnyThinkInterstitial") > 0; }));
    ASSERT_TRUE(runFramesUntil([&] { return !gm->isShowingCommercial || adBreak->getCloseButton()->isVisible(); }));
    adBreak->backToPrevScene();
    clock.step(30);
    EXPECT_FALSE(gm->isShowingCommercial);
    EXPECT_EQ(director->getRunningScene()->getName(), "SelectLanguageScene");
    EXPECT_EQ(director->getSceneStack().size(), 1u);
}

// A language change keeps the replaced managers for the pages still open; the frame after the
// next scene has entered releases them, so repeated changes do not pile up master data.
TEST_F(LifecycleTest, ManagersReplacedByALanguageChangeGoAfterTheNextSceneChange) {
    launchToUi();
    GameManager* gm = Game::getInstance()->getGameManager();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->reloadData());
    ASSERT_TRUE(gm->reloadData());
    EXPECT_EQ(gm->getRetiredManagerSetCount(), 2u);
    Game::getInstance()->update(1.0f / 60);
    EXPECT_EQ(gm->getRetiredManagerSetCount(), 2u) << "released before any scene change";

    engine::Scene* next = engine::Scene::create();
    Game::getInstance()->setCurrentScene(next);
    Game::getInstance()->update(1.0f / 60);
    EXPECT_EQ(gm->getRetiredManagerSetCount(), 0u);
    Game::getInstance()->setCurrentScene(nullptr);
}
