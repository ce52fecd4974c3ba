#include <vector>

#include "FarmFixture.h"
#include "scenes/CookScene.h"
#include "services/DataManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITutorialDialogNode.h"

using engine::Vec2;

namespace {
const float kUntilPrompt = 2.f;  // the box's drop-in and the wait before it takes a tap
}

class FarmTutorialTest : public FarmTest {
protected:
    // The farm step of the tutorial: message 7 read and hidden by a tap on the box.
    FarmScene* enterAndReadMessage7(const std::vector<int>& levels = {1, 1, 1, 1, 1}) {
        reachFarmStep();
        growFarms(levels);
        FarmScene* farm = enterFarm();
        EXPECT_NE(farm, nullptr);
        if (!farm) return nullptr;
        EXPECT_EQ(farm->getFeverBird(), nullptr) << "no birds in the tutorial";
        EXPECT_EQ(farm->getYellowBird(), nullptr);
        EXPECT_TRUE(ui()->getTutorialDialog()->isVisible());
        EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 7);
        clock.advance(kUntilPrompt);
        touch.tap(Game::SCREEN_CENTER);
        clock.advance(1.f);
        EXPECT_FALSE(ui()->getTutorialDialog()->isVisible());
        return farm;
    }
};

// The five kinds harvested by taps: the fourth leaves touches open, the fifth blocks them and
// message 8 comes 1.0 s later, with the kitchen tab as the way on. Nothing is saved meanwhile.
TEST_F(FarmTutorialTest, FiveKindsByTapsBringMessageEightAndTheKitchen) {
    setPremiumEventRunning(true);
    FarmScene* farm = enterAndReadMessage7();
    ASSERT_NE(farm, nullptr);
    PremiumEvent* event = gm()->premiumShopManager->getAvailablePremiumEvent();
    ASSERT_NE(event, nullptr);
    const int tickets = event->getPremiumTicket();
    const int order[] = {GameConstant::ITEM_TYPE_SPICE, GameConstant::ITEM_TYPE_FLOUR, GameConstant::ITEM_TYPE_FIELD,
                         GameConstant::ITEM_TYPE_FRUITS, GameConstant::ITEM_TYPE_DAIRY_PRODUCTS};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_TRUE(farm->getSlotArea(order[i], 0)->isVisible());
        tapSlot(farm, order[i], 0);
        EXPECT_FALSE(grown(order[i], 0));
        EXPECT_TRUE(farm->isTutorialHarvested(order[i]));
        EXPECT_EQ(ui()->getTouchBlocker()->isVisible(), i == 4) << "touches stay open until the fifth kind";
    }
    EXPECT_EQ(event->getPremiumTicket(), tickets) << "no tickets in the tutorial";
    EXPECT_FALSE(ui()->isFooterTutorialMode());
    clock.advance(0.9f);
    EXPECT_FALSE(ui()->getTutorialDialog()->isVisible()) << "not before 1.0 s";
    clock.advance(0.2f);
    EXPECT_TRUE(ui()->getTutorialDialog()->isVisible());
    EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 8);
    EXPECT_TRUE(ui()->isFooterTutorialMode());
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_ITEM_DATA", std::string(), true), "")
        << "nothing saved before stage 2";

    clock.advance(kUntilPrompt);
    touch.tap(ui()->getFooter()->getMenuBtnPosition(GameConstant::TOP_MENU_TYPE_KITCHEN));
    clock.advance(1.f);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<CookScene*>(running->getChildren().front()), nullptr) << "the kitchen is the way on";
}

// A swipe that goes on harvesting after the fifth kind runs the last step no second time.
TEST_F(FarmTutorialTest, HarvestsAfterTheFifthKindRunTheLastStepOnce) {
    FarmScene* farm = enterAndReadMessage7({2, 1, 1, 1, 1});
    ASSERT_NE(farm, nullptr);
    for (int t : {1, 2, 3, 4}) farm->harvest(static_cast<GameConstant::ItemType>(t), 0);
    const size_t pending = farm->getNumberOfRunningActions();
    // The fifth kind and, within the same swipe, the flour farm's second slot.
    lookAt(farm, Vec2(450, 100));
    touch.down(worldAt(farm, Vec2(330, 260)));
    EXPECT_EQ(farm->getNumberOfRunningActions(), pending + 1);
    clock.advance(0.3f);
    touch.move(worldAt(farm, Vec2(480, 270)));
    touch.up(worldAt(farm, Vec2(480, 270)));
    EXPECT_FALSE(grown(GameConstant::ITEM_TYPE_FLOUR, 1));
    EXPECT_EQ(farm->getNumberOfRunningActions(), pending + 1) << "one delayed message";
    clock.advance(1.f);
    EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 8);
    EXPECT_EQ(farm->getNumberOfRunningActions(), pending);
}
