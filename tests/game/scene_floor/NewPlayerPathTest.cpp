/*
 * Follows the whole application from launch through its scenes, in one process and with a
 * simulated platform. The paths covered are a new player's way to the floor and a relaunch, the
 * consent scene in a privacy region, and what the splash loads at a launch. The tests run frames
 * until a named scene is current, then act on its layer by taps or read its state. Stored values
 * survive a reset of the game objects, and the relaunch relies on that.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "platform/ConsentManager.h"
#include "scenes/MainScene.h"
#include "scenes/OpeningScene.h"
#include "scenes/SelectLanguageScene.h"
#include "scenes/SplashScene.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/office/UILanguagePage.h"
#include "widgets/SmartButton.h"

using testsupport::JvmTestEnvironment;

namespace {

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
// Gives an empty name while no scene runs, so waiting can begin before the first scene exists.
std::string runningName() { return running() ? running()->getName() : ""; }

// The layer of the running scene as T.
template <class T> T* runningLayer() {
    // The layer is taken to be the first child. No scene, an empty scene or a layer of another
    // type all give null.
    engine::Scene* scene = running();
    return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
}

}  // namespace

// Adds waiting by scene name to the lifecycle fixture. The wait reports failure through its
// result, so callers have to assert it.
class NewPlayerPathTest : public LifecycleTest {
protected:
    bool waitForScene(const std::string& name) {
        return runFramesUntil([name] { return runningName() == name; });
    }
};

TEST_F(NewPlayerPathTest, ANewPlayerGoesFromTheLanguageThroughTheOpeningToTheFloor) {
    launchToUi();
    ASSERT_TRUE(waitForScene("SelectLanguageScene"));
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u) << "no consent scene outside a privacy region";
    EXPECT_TRUE(engine::KeyValueStore::getInstance().getBool("KEY_USER_CONSENT_IS_SHOWN", false));
    // Kept to show that the language change rebuilds the managers inside this object and does not
    // replace the object, so pointers to it stay good.
    GameManager* before = Game::getInstance()->getGameManager();

    // A language other than the current one, tapped through the dispatcher.
    auto* choice = runningLayer<SelectLanguageScene>();
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(choice->getLanguagePage(), nullptr);
    // The current language must differ from the one tapped, or the tap would prove no change.
    ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::ENGLISH);
    clock.advance(0.5f);
    touch.tapNode(choice->getLanguagePage()->getLanguageButton(LocaleManager::JAPANESE));
    EXPECT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::JAPANESE);
    EXPECT_EQ(Game::getInstance()->getGameManager(), before) << "the same game manager, its managers rebuilt";
    EXPECT_GE(before->getRetiredManagerSetCount(), 1u);
    ASSERT_TRUE(waitForScene("OpeningScene"));

    // Five taps on the message box, each once it is shown.
    auto* opening = runningLayer<OpeningScene>();
    ASSERT_NE(opening, nullptr);
    UITutorialDialogNode* box = opening->getMessageBox();
    ASSERT_NE(box, nullptr);
    clock.advance(3.0f);
    // The fifth tap has no sixth message to wait for and leads on to the floor.
    for (int message = 1; message <= 5; ++message) {
        SCOPED_TRACE(message);
        EXPECT_EQ(box->getCurrIndex(), message);
        touch.tap(Game::SCREEN_CENTER + engine::Vec2(0, 200));
        clock.advance(2.6f);
    }
    ASSERT_TRUE(waitForScene("MainScene"));

    auto* floor = runningLayer<MainScene>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->getBranchNodes().size(), 1u);
    EXPECT_EQ(floor->getLeftArrowButton(), nullptr);
    EXPECT_EQ(floor->getTouchListener(), nullptr);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_TUTORIAL_INDEX", -1, true), 1) << "stored at once";
    EXPECT_EQ(floor->getSellAllBird(), nullptr) << "no birds before the tutorial ends";

    // A relaunch starts at the floor.
    Game::getInstance()->resetForTest();
    engine::Director::getInstance()->reset();
    launchToUi();
    ASSERT_TRUE(waitForScene("MainScene"));
    EXPECT_EQ(Game::getInstance()->getGameManager()->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_RUNNING);
}

TEST_F(NewPlayerPathTest, InAPrivacyRegionTheConsentSceneAsksOnceAndTheSplashGoesOn) {
    // The country is set before the consent manager reloads, and the answer before the launch, so
    // both are in place when the splash asks.
    JvmTestEnvironment::setCountry("DE");
    ConsentManager::getInstance()->reloadForTest();
    JvmTestEnvironment::setConsentAnswer("0");
    AppDelegate::install();
    ASSERT_TRUE(engine::Application::getInstance()->launch());
    clock.step(1);
    auto* splash = dynamic_cast<SplashScene*>(running());
    ASSERT_NE(splash, nullptr);
    // The splash is still questioned after the language scene has replaced it, so it must be held
    // here.
    engine::RefPtr<SplashScene> keep(splash);
    ASSERT_TRUE(runFramesUntil([] { return runningName() == "ConsentScene"; }));
    // The consent scene lies on top of the splash, which waits beneath it. The stack is back to
    // one once the answer is in.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 2u);
    ASSERT_TRUE(runFramesUntil([splash] { return splash->hasStarted(); }));
    EXPECT_TRUE(engine::KeyValueStore::getInstance().getBool("KEY_USER_CONSENT_IS_SHOWN", false));
    // The answer 0 is stored as a number, while -1 would mean that nothing was stored.
    EXPECT_EQ(engine::KeyValueStore::getInstance().getInt("KEY_USER_CONSENT", -1), 0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
    EXPECT_EQ(splash->getPermissionRequestCount(), 2);
    ASSERT_TRUE(waitForScene("SelectLanguageScene"));
    EXPECT_TRUE(Game::getInstance()->isUIReady);
    // The same count as before the scene changed, so returning from the consent scene did not
    // start the splash a second time.
    EXPECT_EQ(splash->getPermissionRequestCount(), 2) << "the start step ran once";
}

TEST_F(NewPlayerPathTest, TheSplashLoadsTheSharedSheetsAndTurnsEffectsOnAtEveryLaunch) {
    // Effects switched off and left so, as by an app killed during a rewarded video.
    engine::KeyValueStore::getInstance().setBool("KEY_AUDIO_SFX", false);
    // The stored value has just been set to false. Resetting the instance makes the next one read
    // it, as a new process would.
    AudioManager::resetInstance();
    ASSERT_FALSE(AudioManager::getInstance()->getSfx());
    launchToUi();
    EXPECT_TRUE(AudioManager::getInstance()->getSfx());
    EXPECT_TRUE(engine::KeyValueStore::getInstance().getBool("KEY_AUDIO_SFX", false));
    const std::vector<std::string> sheets = SplashScene::preloadSheetFiles();
    // The sum is 43 sheets. Adding or removing a preloaded sheet means changing it here as well.
    EXPECT_EQ(sheets.size(), 2u + 4 + 3 + 18 + 1 + 2 + 13);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : sheets) EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(sheet)) << sheet;
    // The path depends on the current language, so it is built from the language string.
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("artworks/Game/plist/lang_" +
                                                   LocaleManager::getInstance()->getLanguageString() + "/lang-4.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("artworks/Game/plist/table_photo_item-18.plist"));
}
