/*
 * Starts a game manager on the real assets folder once per language and checks that the tables
 * load, skipping itself when the data file is absent.
 */
#include "ModelFixture.h"
#include "model/data/ItemData.h"
#include "model/managers/ItemManager.h"
#include "model/managers/MissionManager.h"
#include "model/objects/Item.h"

class ShippedContentTest : public ModelTest {};

// The shipped master data and texts build every manager in all four languages.
TEST_F(ShippedContentTest, LoadsInEveryLanguage) {
    const std::string shipped = testsupport::sourceDir() + "/assets";
    if (!engine::FileUtils::getInstance().isFileExist(shipped + "/data/game_data.json")) {
        GTEST_SKIP() << "no shipped master data yet";
    }
    for (int language : {0, 1, 2, 10}) {
        engine::FileUtils::getInstance().setDefaultResourceRootPath(shipped);
        // The language must be stored before the reset, because the LocaleManager built by the
        // next getInstance() takes it from there.
        data().saveData("KEY_LANGUAGE", language, true);
        LocaleManager::resetInstance();
        ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), language);
        // ui is still null here, since this test does not call start().
        GameManager shippedGame(ui.get());
        ASSERT_TRUE(shippedGame.init()) << "language " << language << ": " << shippedGame.getLoadError();
        EXPECT_EQ(shippedGame.itemManager->getItemList().size(), 137u);
        EXPECT_FALSE(shippedGame.itemManager->getItem(1)->getItemData()->getName().empty());
        EXPECT_NE(shippedGame.missionManager->getMissionData(150), nullptr);
    }
}
