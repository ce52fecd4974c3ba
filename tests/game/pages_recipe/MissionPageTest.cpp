// The daily mission page: filters, row order, receive, receive all, producing from a row.
#include "RecipePagesFixture.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "model/data/MissionData.h"
#include "model/managers/MissionManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Mission.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UIMissionPage.h"
#include "ui/pages/kitchen/UIProduceProductPage.h"

// Opens the daily mission page on a fresh set of first-day missions and checks that taps on its
// filters and rows reach the mission manager and show on the page again. SetUp() fills the
// manager, openMissions() builds the page with callbacks that hand rewards to the game, and the
// helpers find rows and buttons in whatever page_ points to, so openMissions() has to come before
// them. Ids given to the receive callback gather in received_, which tells a tap that was answered
// from one that was ignored.
class MissionPageTest : public RecipePagesTest {
protected:
    void SetUp() override {
        RecipePagesTest::SetUp();
        // A new player gets the first day's missions once the tutorial is over.
        missions()->processNextDay(false);
        missions()->receiveMission(6, 15);
    }
    MissionManager* missions() { return game()->missionManager; }
    // The page as the shop floor opens it: receive grants one reward, receive all grants the
    // rest and refreshes the page.
    UIMissionPage* openMissions() {
        received_.clear();
        // The callbacks read page_ when they run, not when they are made, so they may name it
        // before create() has returned.
        page_ = open(UIMissionPage::create([this] { page_->hideByScale(false, true, 0.3f); },
                                           [this](int id) {
                                               received_.push_back(id);
                                               game()->receiveMissionReward(id, true);
                                           },
                                           [this] {
                                               game()->receiveMissionRewardAll();
                                               page_->refresh();
                                           }));
        return page_;
    }
    // Gives the row's index, or -1 when the active filters leave the mission out, so check it
    // before using it as an index.
    int rowOf(int missionId) {
        const auto& rows = page_->getRowMissions();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->getMissionData()->getIndex() == missionId) return static_cast<int>(i);
        return -1;
    }
    // Scrolls the list so that `row` is in view.
    void showRow(int row) {
        const size_t n = page_->getRowMissions().size();
        // Spreads the rows evenly over 0 to 100 percent: row 2 of 5 gives 100 * 2 / 4 = 50. A
        // single row would divide by zero and uses 0.
        page_->getScrollView()->jumpToPercentVertical(n > 1 ? 100.f * row / (n - 1) : 0.f);
        clock.step(1);
    }
    engine::ui::Button* filter(bool done) {
        // The two filter taps are the transparent plain buttons of the base node.
        std::vector<engine::ui::Button*> areas = buttons(page_->getBaseNode(), "Game/bg/bg_black.png");
        // EXPECT_EQ records a wrong count but carries on, so the return below guards the index
        // itself. The first area is the not-done filter, the second the done filter.
        EXPECT_EQ(areas.size(), 2u);
        return areas.size() == 2 ? areas[done ? 1 : 0] : nullptr;
    }
    UIMissionPage* page_ = nullptr;
    std::vector<int> received_;
};

TEST_F(MissionPageTest, FiltersAreStoredAtOnceAndRowsRunLastFirst) {
    std::vector<Mission*> all = missions()->getMissionAllList();
    ASSERT_GE(all.size(), 2u);
    openMissions();
    std::vector<int> shown, expected;
    for (Mission* m : page_->getRowMissions()) shown.push_back(m->getMissionData()->getIndex());
    for (auto it = all.rbegin(); it != all.rend(); ++it) expected.push_back((*it)->getMissionData()->getIndex());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(page_->getScrollView()->getTag(), static_cast<int>(all.size()));
    // At 245 a row, two missions take 490 and fit into 610, while three take 735 and need
    // scrolling.
    const bool scrolls = all.size() * 245.f > 610.f;
    EXPECT_EQ(page_->getScrollView()->isTouchEnabled(), scrolls);

    // The steps build on each other and on both filters starting switched on: done goes off, then
    // not done goes off and leaves no rows, then done comes back alone.
    struct Step {
        bool done;              // which filter is tapped
        bool showDone, showNotDone;
        size_t rows;
    } steps[] = {
        {true, false, true, missions()->getMissionNotDoneList().size()},
        {false, false, false, 0},
        {true, true, false, missions()->getMissionDoneList().size()},
    };
    for (const Step& s : steps) {
        tap(filter(s.done));
        EXPECT_EQ(missions()->isSelectedShowDone(), s.showDone);
        EXPECT_EQ(missions()->isSelectedShowNotDone(), s.showNotDone);
        EXPECT_EQ(page_->getRowMissions().size(), s.rows);
        EXPECT_EQ(page_->getReceiveAllBtn()->isVisible(), missions()->canReceiveReward());
    }
    // The page goes before the reload because its rows point at Mission objects of the old data.
    // missions() is asked again afterwards, and the state to find is that of the last step.
    page_->removeFromParent();
    Game::getInstance()->reloadData();
    clock.step(2);
    EXPECT_TRUE(missions()->isSelectedShowDone()) << "read back from the store";
    EXPECT_FALSE(missions()->isSelectedShowNotDone());
}

TEST_F(MissionPageTest, ProducingFromARowCompletesItInPlaceThenReceiveAndReceiveAll) {
    // The first open mission whose products can be made here.
    int missionId = -1;
    std::vector<Product*> products;
    for (Mission* m : missions()->getMissionNotDoneList()) {
        const int id = m->getMissionData()->getIndex();
        std::vector<Product*> list = game()->getProductListByMission(id);
        // Mission 150 jumps to the kitchen instead of opening the produce page, and a single
        // condition lets one product complete the mission.
        if (id == 150 || list.empty() || m->getMissionData()->getConditionDataList().size() != 1) continue;
        missionId = id;
        products = list;
        break;
    }
    ASSERT_NE(missionId, -1);
    Product* product = products.front();
    const int productId = product->getProductData()->getIndex();
    game()->productManager->develop(productId);
    // Each tap below uses one set of ingredients and the loop stops at 30, so 40 sets cannot run
    // out first.
    ownIngredientsOf(productId, 40);
    game()->shopBranchManager->setCurrShopLevel(3);

    openMissions();
    const int row = rowOf(missionId);
    ASSERT_GE(row, 0);
    auto* clear = static_cast<engine::Label*>(page_->getBaseNode()->getChildByName("clearCount"));
    const std::string clearBefore = clear->getString();
    // Both buttons are held until the end of the test, so the row has to change in place; a
    // rebuilt row would leave these pointers stale.
    engine::ui::Button* recipe = page_->getRecipeBtns()[row];
    engine::ui::Button* receive = page_->getReceiveBtns()[row];
    ASSERT_TRUE(recipe->isVisible());
    ASSERT_FALSE(receive->isVisible());
    showRow(row);
    tap(recipe);
    settle();
    UIProduceProductPage* produce = page_->getProduceProductPage();
    ASSERT_NE(produce, nullptr);
    EXPECT_EQ(produce->getTag(), missionId);
    tap(recipe);
    EXPECT_EQ(page_->getProduceProductPage(), produce) << "one produce page at a time";

    Mission* mission = page_->getRowMissions()[row];
    for (int made = 0; made < 30 && !mission->isCompleted(); ++made) {
        // The cell is looked up again on every pass rather than held across a tap; child 100 is
        // its create button.
        engine::TableViewCell* cell = produce->getTableView()->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        tap(cell->getChildByTag(100));
        clock.step(1);
    }
    ASSERT_TRUE(mission->isCompleted());
    EXPECT_FALSE(recipe->isVisible());
    EXPECT_TRUE(receive->isVisible()) << "the row turned in place";
    EXPECT_TRUE(page_->getReceiveAllBtn()->isVisible());
    EXPECT_EQ(page_->getProduceProductPage(), produce) << "the produce page stays open";
    EXPECT_EQ(clear->getString(), clearBefore) << "the clear count is set once";

    tap(buttons(produce, "btn_close_off.png").at(0));
    settle();
    EXPECT_EQ(page_->getProduceProductPage(), nullptr);
    const int coins = game()->getCoin();
    tap(receive);
    EXPECT_EQ(received_, (std::vector<int>{missionId}));
    EXPECT_GT(game()->getCoin(), coins);
    EXPECT_FALSE(receive->isVisible());
    EXPECT_EQ(page_->getReceiveAllBtn()->isVisible(), missions()->canReceiveReward());
    // The button is hidden by now, so this tap must not reach the callback a second time.
    tap(receive);
    EXPECT_EQ(received_.size(), 1u) << "a received row receives no more";
}

TEST_F(MissionPageTest, TheKitchenMissionGoesStraightToTheKitchen) {
    ASSERT_NE(missions()->getMissionData(150), nullptr);
    bool current = false;
    for (Mission* m : missions()->getMissionNotDoneList()) current = current || m->getMissionData()->getIndex() == 150;
    ASSERT_TRUE(current) << "mission 150 is offered on the first day";
    openMissions();
    showRow(rowOf(150));
    touch.tapNode(page_->getRecipeBtns()[rowOf(150)]);
    EXPECT_EQ(page_->getProduceProductPage(), nullptr) << "no produce page on the way";
    // The jump is checked before the clock steps that let the new scene take over.
    EXPECT_EQ(Game::getInstance()->getUIManager()->getLastJumpedScene(), 1);
    page_ = nullptr;  // the kitchen replaces the scene, and the page goes with it
    clock.step(2);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), scene_);
}
