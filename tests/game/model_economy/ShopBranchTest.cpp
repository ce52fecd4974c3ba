/*
 * Drives the shop model through simulated time and checks what sells, when, from which slot and
 * for how many coins. Tests call start() first, then fill the selected shop with stock() and
 * advance it with runFrames(), which updates only the shop manager. A sale reaches the test
 * through a callback that stamps it with the fixture's running clock, so recordSales() has to come
 * before the frames it should observe. The remaining tests cover capacity, price bonuses, the
 * sales history and what is kept across a restart.
 */
#include "EconomyFixture.h"
#include "model/data/ShopBranchData.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Item.h"
#include "model/objects/ShopBranch.h"

namespace {
// One sale as the callback reports it. The slot is the product's position in the shop's stock at
// that moment, with 0 the oldest, and the time is in simulated seconds since the fixture was set
// up.
struct Sale {
    int shop;
    int slot;
    double at;
};
}  // namespace

class ShopBranchTest : public EconomyTest {
protected:
    ShopBranchManager& shops() { return *game->shopBranchManager; }

    // Adds products with consecutive ids, so the ids left over or in the history show the order of
    // sales: stock(3, 2) adds 2, 3 and 4.
    void stock(int count, int firstProduct = 1) {
        for (int i = 0; i < count; ++i) shops().addProduct(firstProduct + i);
    }
    // Records each sale with the frame time at which it happened.
    void recordSales() {
        // The callback is set on the current game object, so start() must have run before this.
        game->setSellProductCallback([this](int shop, int slot, bool) { sales.push_back({shop, slot, elapsed}); });
    }
    void runFrames(double seconds, float dt) {
        // The small margin keeps rounding in the summed steps from adding an extra frame at the
        // end.
        for (double t = 0; t < seconds - 1e-6; t += dt) {
            // The clock moves before the update because the sale callback reads it during the
            // update; a sale is thus stamped with the end of its frame.
            elapsed += dt;
            shops().update(dt);
        }
    }
    std::vector<Sale> sales;
    double elapsed = 0;
};

TEST_F(ShopBranchTest, CapacitiesFollowLevelAndBoughtBranches) {
    start();
    // Twenty products fill the main shop at level 1, so the space found after selecting branch 1
    // comes from the branch.
    stock(20);
    EXPECT_FALSE(shops().haveSpaceToCreateProduct());
    EXPECT_EQ(game->buyShopBranch(1), true);
    game->setSelectedShopBranch(1);
    EXPECT_TRUE(shops().haveSpaceToCreateProduct());
    EXPECT_EQ(ui->getBranchName(), shops().getShopBranch(1)->getShopBranchData()->getName());
    game->addCoin(10000);
    EXPECT_TRUE(game->buyShopBranch(2));
    shops().setCurrShopLevel(2);
    // Level 2 gives the main shop 40 places, and the two bought branches add 60 each, 160 in
    // total; branches not bought add nothing.
    EXPECT_EQ(shops().getTotalShopDisplayAmount(), 40 + 2 * 60);
    shops().setCurrShopLevel(3);
    EXPECT_EQ(shops().getShopDisplayAmount(0), 60);
    EXPECT_EQ(shops().getShopDisplayAmount(3), 60);
    game->setSelectedShopBranch(0);
    EXPECT_EQ(shops().getSelectedBranchName(), "");
}

TEST_F(ShopBranchTest, LevelOneIntervalsAreThirtyTwentyThirty) {
    start();
    recordSales();
    stock(1);
    runFrames(10, 0.25f);
    // These join while the first product is still waiting and leave its 30 s unchanged. Later
    // waits depend on the stock left: 20 s with three or two products, 30 s for the last, giving
    // 30, 50, 70 and 100.
    stock(3, 2);
    runFrames(200, 0.25f);
    ASSERT_EQ(sales.size(), 4u);
    EXPECT_NEAR(sales[0].at, 30, 0.3);
    EXPECT_NEAR(sales[1].at, 50, 0.3);
    EXPECT_NEAR(sales[2].at, 70, 0.3);
    EXPECT_NEAR(sales[3].at, 100, 0.3);  // alone, the last waits 30 s
    EXPECT_EQ(shops().getSellTimer(0), 0.f);
    EXPECT_EQ(shops().getSellStartTime(0), 0);
    EXPECT_EQ(game->getCoin(), 2000 + 4 * 100);
}

// The same sales, in the same order and for the same coins, whether the time passes in frames,
// in a restart or in the background.
TEST_F(ShopBranchTest, FramesAndBothCatchUpsSellAlike) {
    struct Outcome {
        int coins;
        std::vector<int> history;
        int left;
        int count;
    };
    // Plays the same 150 s in one of three ways, each from a fresh game, and returns the end state
    // for comparison.
    auto run = [this](int mode) {
        start();
        std::vector<int> products = {5, 6, 7, 8, 9, 10, 11};
        for (int id : products) shops().addProduct(id);
        const int away = 150;
        if (mode == 0) {
            runFrames(away, 0.5f);
        } else if (mode == 1) {
            // The clock moves before the restart, so the rebuilt game finds 150 s gone by when
            // refreshTimer() runs.
            setClock(clock + away);
            restart();
            game->refreshTimer();
        } else {
            shops().refreshTimer(away);
        }
        Outcome outcome{game->getCoin(), shops().getSellHistoryProductIndexList(),
                        static_cast<int>(shops().getInShockProductIndexList(0).size()), shops().getSellCount(0)};
        // Resets the fixture by hand between runs. It must end set up again, because the test
        // framework calls TearDown itself after the test body.
        TearDown();
        SetUp();
        elapsed = 0;
        return outcome;
    };
    Outcome frames = run(0);
    Outcome restartCatchUp = run(1);
    Outcome background = run(2);
    // Sales at 30, 50, 70, 90 (and its bonus), 110 and 140; the shop ends idle.
    EXPECT_EQ(frames.count, 7);
    EXPECT_EQ(frames.left, 0);
    for (const Outcome* other : {&restartCatchUp, &background}) {
        EXPECT_EQ(other->coins, frames.coins);
        EXPECT_EQ(other->history, frames.history);
        EXPECT_EQ(other->left, frames.left);
        EXPECT_EQ(other->count, frames.count);
    }
}

// With eight products the fourth timed sale leaves 5, 6, 7 and 8. The bonus then takes slot 1,
// product 6, in the same frame, which makes five sales by 90 s.
TEST_F(ShopBranchTest, FourthSaleSellsABonusOnlyWithThreeLeft) {
    start();
    recordSales();
    stock(8);
    runFrames(90.1, 0.1f);  // sales at 30, 50, 70, 90
    ASSERT_EQ(sales.size(), 5u);
    EXPECT_EQ(sales[3].slot, 0);
    EXPECT_EQ(sales[4].slot, 1);
    EXPECT_NEAR(sales[4].at, sales[3].at, 1e-6);
    EXPECT_EQ(shops().getInShockProductIndexList(0), (std::vector<int>{5, 7, 8}));  // 4 sold, 6 as the bonus

}

TEST_F(ShopBranchTest, NoBonusWhenExactlyTwoRemain) {
    start();
    recordSales();
    stock(6);
    runFrames(90.1, 0.1f);  // the 4th timed sale leaves 2 products
    ASSERT_EQ(sales.size(), 4u);
    for (const Sale& sale : sales) EXPECT_EQ(sale.slot, 0);
    EXPECT_EQ(shops().getInShockProductIndexList(0).size(), 2u);
}

TEST_F(ShopBranchTest, HistoryKeepsTheLastTenPaired) {
    start();
    stock(12);
    // Of products 1 to 12 the history drops the two oldest and keeps 3 to 12, while the sell count
    // still reaches 12.
    int total = shops().sellAllProducts();
    EXPECT_EQ(total, 1200);
    EXPECT_EQ(game->getCoin(), 2000);  // sell-all pays nothing itself
    std::vector<int> products = shops().getSellHistoryProductIndexList();
    ASSERT_EQ(products.size(), 10u);
    EXPECT_EQ(products.front(), 3);
    EXPECT_EQ(products.back(), 12);
    EXPECT_EQ(shops().getSellHistoryPriceList(), std::vector<int>(10, 100));
    EXPECT_EQ(shops().getSellTimer(0), 0.f);
    EXPECT_EQ(shops().getSellCount(0), 12);
}

TEST_F(ShopBranchTest, BranchBonusAppliesToMatchingProducts) {
    // Branch 1 sells products with an ingredient of item 3 at 1.5 times the price.
    builder.setRow("SHOP_BRANCH_DATA", 1, "[1,1000,[[3,3]],1.5,-1,-1]");
    start();
    EXPECT_EQ(game->getProductFinalPrice(3, 1), 150);  // product 3: recipe [3]
    EXPECT_EQ(game->getProductFinalPrice(4, 1), 100);
    EXPECT_EQ(game->getProductFinalPrice(3, 0), 100);
}

TEST_F(ShopBranchTest, StateSurvivesARestart) {
    builder.setRow("SHOP_BRANCH_DATA", 2, "[2,1000,[],1.0,-1,7]");
    builder.setRow("ITEM_DATA", 7, "[7,2,-1,10,8,0,0,0,0,1]");
    start();
    ASSERT_TRUE(game->buyShopBranch(2));
    EXPECT_EQ(game->getCoin(), 1000);
    EXPECT_FALSE(game->itemManager->getItem(7)->isLocked());
    // Selected before stocking, since new products go to the selected shop.
    game->setSelectedShopBranch(2);
    stock(3);
    shops().setHasNewShopBranch(false);
    // Just long enough for one sale at 30 s: product 1 moves to the history, 2 and 3 stay in
    // stock.
    runFrames(31, 0.5f);
    restart();
    EXPECT_TRUE(shops().isUnlocked(2));
    EXPECT_FALSE(shops().hasNewBranch());
    EXPECT_FALSE(game->itemManager->getItem(7)->isLocked());
    EXPECT_EQ(shops().getSelectedBranchIndex(), 2);
    EXPECT_EQ(shops().getInShockProductIndexList(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(shops().getSellCount(2), 1);
    EXPECT_EQ(shops().getSellHistoryProductIndexList(), std::vector<int>{1});
}

TEST_F(ShopBranchTest, SaveQueueWritesEachKeyOnceAndNothingWhenEmpty) {
    start();
    shops().queueSaveData("KEY_SELECTED_BRANCH_INDEX");
    shops().queueSaveData("KEY_SELECTED_BRANCH_INDEX");
    EXPECT_EQ(shops().getSaveQueue().size(), 1u);
    shops().saveData();
    EXPECT_TRUE(shops().getSaveQueue().empty());
    // Stores a value behind the manager's back; if saveData() wrote with an empty queue, it would
    // replace this 4.
    data().saveData("KEY_SELECTED_BRANCH_INDEX", 4, true);
    shops().saveData();
    EXPECT_EQ(data().loadData("KEY_SELECTED_BRANCH_INDEX", -1, true), 4);
}

// A stored selection of a branch that is not bought (or no shop at all) selects the main shop:
// products sent there would never sell.
TEST_F(ShopBranchTest, StoredSelectionOfAClosedBranchSelectsTheMainShop) {
    QuietLog quiet;
    // Branch 3 exists but is not bought; 9 and -1 are no shop.
    for (int stored : {3, 9, -1}) {
        data().saveData("KEY_SELECTED_BRANCH_INDEX", stored, true);
        start();
        EXPECT_EQ(shops().getSelectedBranchIndex(), 0) << stored;
        // The setter refuses a branch that is not bought as well, and the selection stays on the
        // main shop.
        shops().setSelectedBranchIndex(4);
        EXPECT_EQ(shops().getSelectedBranchIndex(), 0);
    }
}
