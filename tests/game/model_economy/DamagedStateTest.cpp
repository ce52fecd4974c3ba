#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "model/managers/ShopBranchManager.h"

namespace {
std::string idList(int from, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(from + i);
    }
    return text;
}
}  // namespace

// Stored stock is trimmed to what play can leave: known products only, no more than a shop
// holds. Unknown ids would sell for nothing, extra stock would sell more than the shop holds.
TEST_F(EconomyTest, StoredStockOfUnknownProductsOrBeyondCapacityIsDropped) {
    QuietLog quiet;
    data().saveData("KEY_PRODUCT_IN_STOCK", "1,5000,2,0,-3,1177", true);
    data().saveData("KEY_PRODUCT_IN_STOCK_1", idList(1, 70), true);
    data().saveData("KEY_PRODUCT_IN_STOCK_2", idList(100, 25), true);
    start();
    ShopBranchManager* shops = game->shopBranchManager;
    struct Case {
        int shop;
        std::vector<int> first;
        size_t size;
    };
    const Case cases[] = {
        {0, {1, 2}, 2},
        {1, {1, 2, 3}, 60},   // a branch holds 60
        {2, {100, 101}, 25},  // within capacity: kept whole
    };
    for (const Case& c : cases) {
        std::vector<int> stock = shops->getInShockProductIndexList(c.shop);
        ASSERT_EQ(stock.size(), c.size) << "shop " << c.shop;
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), stock.begin())) << "shop " << c.shop;
    }
    restart();
    EXPECT_EQ(stored("KEY_PRODUCT_IN_STOCK"), "1,2");
    EXPECT_EQ(game->shopBranchManager->getInShockProductIndexList(1).size(), 60u);
}

// A level-1 farm holds one ready harvest: flags stored for more slots pay no extra harvest.
TEST_F(EconomyTest, StoredReadyFlagsBeyondTheFarmLevelAreCleared) {
    QuietLog quiet;
    for (int slot = 0; slot < GameManager::FARM_SLOT_COUNT; ++slot) {
        data().saveData("KEY_FARM_HARVEST_VISIBLE_0_" + std::to_string(slot), true, true);
    }
    data().saveData("KEY_FARM_HARVEST_VISIBLE_1_2", true, true);
    start();
    const auto farm0 = static_cast<GameConstant::ItemType>(0);
    const auto farm1 = static_cast<GameConstant::ItemType>(1);
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm0), 1);
    EXPECT_TRUE(game->isFarmHarvestVisible(farm0, 0));
    EXPECT_FALSE(game->isFarmHarvestVisible(farm0, 1));
    EXPECT_FALSE(game->isFarmHarvestVisible(farm0, 2));
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm1), 1);  // one flag, in whichever slot
    for (int slot = 0; slot < GameManager::FARM_SLOT_COUNT; ++slot) {
        game->farmHarvest(farm0, slot);
    }
    EXPECT_EQ(game->getFarmHarvestCount(), 1);
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm0), 0);
}
