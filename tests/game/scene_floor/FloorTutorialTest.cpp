#include "FloorFixture.h"
#include "engine/scene/Sprite.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"

namespace {

// Whether `node` is still among `parent`'s children.
bool hasChild(const engine::Node* parent, const engine::Node* node) {
    for (const engine::Node* child : parent->getChildren()) {
        if (child == node) return true;
    }
    return false;
}

}  // namespace

TEST_F(FloorTest, TheCreateProductHintRunsOnceAndLaterDialogsLeaveTheTutorialAlone) {
    finishTutorial();
    Game* game = Game::getInstance();
    MainScene* floor = enterFloor();
    clock.step(1);
    ASSERT_TRUE(game->isShowingCreateProductTutorial);
    engine::Sprite* picture = floor->getCreateProductTutorialImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    clock.advance(1.4f);
    EXPECT_EQ(picture->getOpacity(), 255);
    ASSERT_NE(floor->getMessageDialog(), nullptr);

    engine::RefPtr<engine::Sprite> keep(picture);
    floor->dialogCloseBtnCallback();
    EXPECT_EQ(floor->getCreateProductTutorialImage(), nullptr) << "the pointer goes with the picture";
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    clock.advance(0.5f);
    EXPECT_FALSE(hasChild(floor, picture));
    EXPECT_TRUE(game->isShowingCreateProductTutorial) << "the kitchen ends the hint";

    // A later dialog (the mission description) closes by scaling out, nothing more.
    floor->missionBtnCallback();
    ASSERT_NE(floor->getMessageDialog(), nullptr);
    UIDialogNode* description = floor->getMessageDialog();
    floor->dialogCloseBtnCallback();
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    EXPECT_TRUE(hasChild(floor, description)) << "it shrinks away first";
    clock.advance(0.5f);
    EXPECT_FALSE(hasChild(floor, description));

    // The flag holds the hint back on the next visit too.
    leave();
    floor = enterFloor();
    clock.advance(1.5f);
    EXPECT_EQ(floor->getCreateProductTutorialImage(), nullptr);
}

TEST_F(FloorTest, TheCreateProductHintWaitsForProductsToBeGoneAndForItsKey) {
    struct Case {
        const char* what;
        int products;
        bool shown;
        bool hint;
    } cases[] = {
        {"products on display", 3, false, false},
        {"the hint was shown before", 0, true, false},
        {"an empty shop", 0, false, true},
    };
    finishTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::getInstance()->isShowingCreateProductTutorial = false;
        shops()->resetData();
        stock(0, c.products);
        DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT", c.shown, true);
        MainScene* floor = enterFloor();
        clock.step(2);
        EXPECT_EQ(floor->getCreateProductTutorialImage() != nullptr, c.hint);
        leave();
    }
}

TEST_F(FloorTest, APremiumEventWhoseNoticeWasNotShownPointsAtTheTownInstead) {
    setPremiumEventRunning(true);
    finishTutorial();
    MainScene* floor = enterFloor();
    clock.advance(1.5f);
    EXPECT_EQ(floor->getCreateProductTutorialImage(), nullptr);
    EXPECT_FALSE(Game::getInstance()->isShowingCreateProductTutorial);
    EXPECT_EQ(Game::getInstance()->getUIManager()->footerTarget, GameConstant::TOP_MENU_TYPE_TOWN);
}
