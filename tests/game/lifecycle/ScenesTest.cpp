/*
 * Runs the language choice scene on the real director and follows a cloud restore through it, from
 * the reported result to the dialog, the OK tap and the rebuilt game. The tests call
 * onDataLoaded() themselves in place of the cloud service, so the outcome and its text are chosen
 * here. A failure must leave the game's managers alone, while a success takes effect only once OK
 * is tapped. The stored values, the sprite sheets and the running scene are shared through
 * singletons, so the order of storing, reporting, tapping and stepping frames matters.
 */
#include <string>

#include "LifecycleFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"
#include "scenes/SelectLanguageScene.h"

namespace {

// Runs `layer`'s scene as the only scene and enters it.
template <class L> L* enter(engine::Scene* scene) {
    // The frame run here lets the director make the scene current before its first child is looked
    // up. The result is null when the scene has no children or the first one is of another type,
    // so callers assert on it before use.
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(1.f / 60.f);
    return dynamic_cast<L*>(scene->getChildren().empty() ? nullptr : scene->getChildren().front());
}

// One of the four sprite sheets of a language folder.
std::string languageSheet(const std::string& folder, int n) {
    return "artworks/Game/plist/lang_" + folder + "/lang-" + std::to_string(n) + ".plist";
}

}  // namespace

class ScenesTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        // These tests enter scenes directly instead of going through launchToUi(), so the game is
        // initialised here, after the base set-up.
        Game::getInstance()->initInstance();
    }
};

TEST_F(ScenesTest, AFailedRestoreLeavesTheGameAsItWas) {
    Game* game = Game::getInstance();
    GameManager* before = game->getGameManager();
    auto* choice = enter<SelectLanguageScene>(SelectLanguageScene::scene());
    ASSERT_NE(choice, nullptr);
    // The failure comes with an empty text, and the dialog must still have something to say.
    choice->onDataLoaded(false, "");
    EXPECT_EQ(choice->getDialogTitle(), "Load failed");
    EXPECT_FALSE(choice->getDialogText().empty());
    ASSERT_NE(choice->getOkButton(), nullptr);
    clock.step(30);
    touch.tapNode(choice->getOkButton());
    clock.step(30);
    EXPECT_EQ(choice->getResultDialog(), nullptr) << "OK closes the failure dialog";
    EXPECT_EQ(game->getGameManager(), before);
    // A failure must not even start a rebuild: the manager is the same object and nothing waits to
    // be released.
    EXPECT_EQ(game->getRetiredPairCount(), 0u);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName(), "SelectLanguageScene");
}

TEST_F(ScenesTest, ARestoreAppliesItsLanguageRebuildsTheGameAndMovesOn) {
    Game* game = Game::getInstance();
    GameManager* before = game->getGameManager();
    auto* choice = enter<SelectLanguageScene>(SelectLanguageScene::scene());
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::ENGLISH);
    // The store as the restore left it: another language, a player past the tutorial.
    DataManager::getInstance()->saveData("KEY_LANGUAGE", static_cast<int>(LocaleManager::JAPANESE), true);
    // The 2 written here is expected back below as TUTORIAL_INDEX_FINISHED, which also makes the
    // restored player go on to MainScene.
    DataManager::getInstance()->saveData("KEY_TUTORIAL_INDEX", 2, true);
    DataManager::getInstance()->saveData("KEY_COIN", 54321, true);
    engine::SpriteFrameCache& sheets = engine::SpriteFrameCache::getInstance();
    // The English sheets are loaded beforehand so that their removal can be seen; otherwise the
    // check that they are gone would pass without any work being done.
    for (int n = 1; n <= 4; ++n) sheets.addSpriteFramesWithFile(languageSheet("en", n));

    choice->onDataLoaded(true, "424242");
    EXPECT_EQ(choice->getDialogTitle(), "Load complete");
    EXPECT_EQ(choice->getDialogText().find("424242"), std::string::npos) << "the cloud code is not shown";
    EXPECT_EQ(game->getGameManager(), before) << "nothing is rebuilt before OK";
    clock.step(30);
    ASSERT_NE(choice->getOkButton(), nullptr);
    touch.tapNode(choice->getOkButton());
    GameManager* restored = game->getGameManager();
    // No frame runs between the two taps, so the second one arrives before the scene has had a
    // chance to change. A second rebuild would show as another manager address.
    touch.tapNode(choice->getOkButton());
    EXPECT_EQ(game->getGameManager(), restored) << "OK acts once";
    EXPECT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::JAPANESE);
    EXPECT_NE(restored, before);
    EXPECT_EQ(restored->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_FINISHED);
    EXPECT_EQ(restored->getCoin(), 54321);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(sheets.isSpriteFramesWithFileLoaded(languageSheet("en", n))) << n;
        EXPECT_TRUE(sheets.isSpriteFramesWithFileLoaded(languageSheet("ja", n))) << n;
    }
    EXPECT_TRUE(game->isUIReady);
    EXPECT_EQ(game->getRetiredPairCount(), 1u) << "the asking scene still runs";

    // Through the fade; once the language choice is gone the replaced pair goes too.
    clock.step(60);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName(), "MainScene");
    EXPECT_EQ(game->getRetiredPairCount(), 0u);
}

TEST_F(ScenesTest, TheLanguageChoiceOffersTheRestoreOutsideTheChinaReleaseOnly) {
    for (bool china : {false, true}) {
        SCOPED_TRACE(china);
        // Set before the scene is created, so that the new scene is built under this setting. Each
        // pass replaces the running scene with a fresh one.
        testsupport::JvmTestEnvironment::setChinaRelease(china);
        auto* choice = enter<SelectLanguageScene>(SelectLanguageScene::scene());
        ASSERT_NE(choice, nullptr);
        EXPECT_NE(choice->getLanguagePage(), nullptr);
        EXPECT_EQ(choice->getRestoreButton() != nullptr, !china);
    }
    // The setting is static and outlives this test, so it is put back for the tests that follow.
    testsupport::JvmTestEnvironment::setChinaRelease(false);
}

TEST_F(ScenesTest, AFailedRestoreShowsItsTextOrTheNoSavedDataText) {
    auto* choice = enter<SelectLanguageScene>(SelectLanguageScene::scene());
    ASSERT_NE(choice, nullptr);
    // The empty default makes a missing text show up as an empty string, which the assertion
    // catches before the first case would compare against it.
    const std::string noData = LocaleManager::getInstance()->getString("TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA", "");
    ASSERT_FALSE(noData.empty());
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {{"", noData}, {"The service said no.", "The service said no."}};
    for (const Case& c : cases) {
        // The second result arrives while the first dialog has not been closed with OK, so this
        // also checks that the newer text is the one shown.
        choice->onDataLoaded(false, c.text);
        EXPECT_EQ(choice->getDialogText(), c.shown);
        EXPECT_NE(choice->getResultDialog(), nullptr);
    }
}
