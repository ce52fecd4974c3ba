/*
 * Missions are set up with chosen reward lists, received through the game manager, and judged by
 * two things: the change in the player's totals and the list of pairs handed back. The table test
 * snapshots the totals before and after each receive, then receives again to see that neither
 * totals nor pairs move. Master rows are set first, then the game starts, then the missions are
 * offered, and only then can a reward be received. The later tests cover an empty ingredient pool
 * and a mission whose conditions are still open.
 */
#include <algorithm>
#include <set>

#include "MissionsFixture.h"
#include "model/data/ItemData.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/Item.h"
#include "model/objects/Mission.h"
#include "model/objects/ShopDesign.h"

namespace {

// What one mission's rewards change, seen from outside the game manager.
struct Gain {
    int coins = 0;
    int stampCards = 0;
    int itemQuantity = 0;  // summed over every ingredient
};

}  // namespace

class MissionRewardKindsTest : public MissionsTest {
protected:
    Gain snapshot() {
        Gain g;
        g.coins = game->getCoin();
        g.stampCards = game->getStampCardCount();
        // Summing the whole stock lets a random reward be checked without knowing which
        // ingredients were drawn.
        for (Item* item : game->itemManager->getItemList()) g.itemQuantity += item->getQuantity();
        return g;
    }

    static Gain difference(const Gain& after, const Gain& before) {
        // The values fill Gain by position, so their order must follow its field declarations.
        return {after.coins - before.coins, after.stampCards - before.stampCards,
                after.itemQuantity - before.itemQuantity};
    }
};

// Every reward kind through receiveMissionReward: what it pays, what it hands back, and that a
// second receive pays nothing. A kind the game does not know pays nothing and breaks nothing.
TEST_F(MissionRewardKindsTest, EachKindPaysItsRewardOnce) {
    // The rows fill these fields by position. An ingredient reward shows up twice, in the stock
    // and in the pairs: "farm ingredients" hands back 5 pairs of 4 and raises itemQuantity by 20.
    // Coins show up once: with addCoins they go to the total, without it they come back as a pair.
    struct Case {
        const char* what;
        const char* rewards;
        bool addCoins;
        Gain gain;
        int pairs;            // pairs handed back
        int coinPairSum;      // the coins handed back in pairs without an item
        int amountEach;       // the amount of each ingredient pair
        // Type 1 fits farm 2 because growingItems() puts ingredients 2, 7, 12, 17, 22 and 27
        // there, and each gives (n - 1) % 5 = 1.
        int itemType;         // the type every ingredient pair must have, -1 any
        // Draws do not repeat until the pool is used up: 5 draws from a farm's six ingredients
        // give 5 different ones, while 10 draws give 10 pairs over all 6.
        int distinctItems;    // how many different ingredients the pairs hold
        int designBought;     // a decoration the reward grants, -1 none
    };
    const Case cases[] = {
        {"stamp cards", "[[0,0,3]]", true, {0, 3, 0}, 0, 0, 0, -1, 0, -1},
        {"no stamp cards", "[[0,0,0]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"coins added", "[[1,0,500]]", true, {500, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"coins handed back", "[[1,0,500]]", false, {0, 0, 0}, 1, 500, 0, -1, 0, -1},
        {"one ingredient", "[[2,12,3]]", true, {0, 0, 3}, 1, 0, 3, 1, 1, -1},
        {"unknown ingredient", "[[2,999,3]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"farm ingredients", "[[3,2,4,5]]", true, {0, 0, 20}, 5, 0, 4, 1, 5, -1},
        {"farm pool repeated", "[[3,2,4,10]]", true, {0, 0, 40}, 10, 0, 4, 1, 6, -1},
        {"farm 0 is no farm", "[[3,0,4,5]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"farm past the last", "[[3,6,4,5]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"farm, none asked", "[[3,1,4,0]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"all farms", "[[4,0,2,7]]", true, {0, 0, 14}, 7, 0, 2, -1, 7, -1},
        {"new decoration", "[[5,7,1000]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, 7},
        {"owned decoration, coins", "[[5,5,1000]]", true, {1000, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"owned decoration, handed back", "[[5,5,1000]]", false, {0, 0, 0}, 1, 1000, 0, -1, 0, -1},
        {"kind 6", "[[6,1,1000]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"kind 99", "[[99,1,1000]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"kind -1", "[[-1,1,1000]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"kind without values", "[[2]]", true, {0, 0, 0}, 0, 0, 0, -1, 0, -1},
        {"several", "[[1,0,500],[2,12,3],[0,0,1],[7,0,9]]", true, {500, 1, 3}, 1, 0, 3, 1, 1, -1},
    };
    const int count = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
    growingItems();
    // With no conditions a mission is complete as soon as it is offered, so the loop below can
    // receive it straight away. Case i becomes mission i + 1.
    for (int i = 0; i < count; ++i) setMission(i + 1, "[]", cases[i].rewards);
    start();
    // Decoration 5 has to be owned before its two rows are received, since they expect the 1000
    // coins paid in place of a decoration the player already has. Decoration 7 stays unbought for
    // the "new decoration" row.
    game->shopDesignManager->buy(5);
    offerMissions();

    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Gain before = snapshot();
        std::vector<GameManager::RewardItem> pairs = game->receiveMissionReward(i + 1, c.addCoins);
        Gain gain = difference(snapshot(), before);
        EXPECT_EQ(gain.coins, c.gain.coins);
        EXPECT_EQ(gain.stampCards, c.gain.stampCards);
        EXPECT_EQ(gain.itemQuantity, c.gain.itemQuantity);
        EXPECT_EQ(static_cast<int>(pairs.size()), c.pairs);
        int coinPairs = 0;
        std::set<Item*> distinct;
        for (const auto& pair : pairs) {
            // A pair without an item carries coins. It must be skipped here, as the type check
            // below reads through the item pointer.
            if (pair.first == nullptr) {
                coinPairs += pair.second;
                continue;
            }
            distinct.insert(pair.first);
            EXPECT_EQ(pair.second, c.amountEach);
            if (c.itemType != -1) {
                EXPECT_EQ(static_cast<int>(pair.first->getItemData()->getItemType()), c.itemType);
            }
        }
        EXPECT_EQ(coinPairs, c.coinPairSum);
        EXPECT_EQ(static_cast<int>(distinct.size()), c.distinctItems);
        if (c.designBought != -1) {
            EXPECT_TRUE(game->shopDesignManager->getShopDesign(c.designBought)->hasBought());
            EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
            std::deque<GameConstant::NoticeType> notices = ui->getNoticeQueue();
            EXPECT_NE(std::find(notices.begin(), notices.end(), GameConstant::NOTICE_TYPE_SHOP_DESIGN_ADDED),
                      notices.end());
        }

        Gain settled = snapshot();
        // The empty list matters as much as the totals: a row with addCoins false leaves the coin
        // total alone even when it pays, so a repeated payment would show only in the pairs.
        EXPECT_TRUE(game->receiveMissionReward(i + 1, c.addCoins).empty());
        Gain again = difference(snapshot(), settled);
        EXPECT_EQ(again.coins, 0);
        EXPECT_EQ(again.stampCards, 0);
        EXPECT_EQ(again.itemQuantity, 0);
    }

    // Received stays received over a restart: nothing is left to pay.
    Gain settled = snapshot();
    restart();
    for (int i = 0; i < count; ++i) {
        // The list starts with a mission that is not from the table, so mission i + 1 sits at
        // index i + 1.
        EXPECT_TRUE(game->missionManager->getMissionAllList()[i + 1]->hasReceivedReward()) << cases[i].what;
    }
    // Receive-all adds coins straight to the total and returns no pair for them, so an empty
    // result alone would not rule out a payment; the totals are compared as well.
    EXPECT_TRUE(game->receiveMissionRewardAll().empty());
    Gain gain = difference(snapshot(), settled);
    EXPECT_EQ(gain.coins, 0);
    EXPECT_EQ(gain.stampCards, 0);
    EXPECT_EQ(gain.itemQuantity, 0);
}

// Without an ingredient that grows on a farm, the random kinds find an empty pool.
TEST_F(MissionRewardKindsTest, RandomKindsOverAnEmptyPoolPayNothing) {
    // The coin reward comes last to show that the two empty draws before it do not stop the rest
    // of the list from being paid.
    setMission(1, "[]", "[[3,1,4,5],[4,0,2,7],[1,0,300]]");
    start();
    offerMissions();
    Gain before = snapshot();
    std::vector<GameManager::RewardItem> pairs = game->receiveMissionReward(1, true);
    Gain gain = difference(snapshot(), before);
    EXPECT_TRUE(pairs.empty());
    EXPECT_EQ(gain.itemQuantity, 0);
    EXPECT_EQ(gain.coins, 300);
    // The mission counts as received although two of its three rewards gave nothing.
    EXPECT_TRUE(game->missionManager->getMissionAllList().back()->hasReceivedReward());
}

// A mission pays only once complete; receive-all then pays it exactly once, and nothing after a
// restart.
TEST_F(MissionRewardKindsTest, UnfinishedMissionPaysOnlyOnceComplete) {
    setMission(1, "[[0,57,2]]", "[[1,0,500],[2,12,3]]");
    setMission(2, "[]", "[[1,0,200]]");
    start();
    offerMissions();
    int coins = game->getCoin();
    EXPECT_TRUE(game->receiveMissionReward(1, true).empty());
    EXPECT_EQ(game->getCoin(), coins);
    // A refused receive must not mark the mission, or its reward would be lost once the conditions
    // are met.
    EXPECT_FALSE(game->missionManager->getMissionAllList()[1]->hasReceivedReward());

    EXPECT_TRUE(game->receiveMissionRewardAll().empty());  // mission 2: coins only
    EXPECT_EQ(game->getCoin(), coins + 200);

    game->productManager->develop(57);
    for (int i = 0; i < 2; ++i) {
        game->itemManager->addItemQuantity(57, 1, false);  // product 57's one ingredient
        game->createProduct(57);
    }
    ASSERT_TRUE(game->missionManager->canReceiveReward());
    // Read after the productions, so the difference below is the reward alone.
    int ingredient = game->itemManager->getItem(12)->getQuantity();
    std::vector<GameManager::RewardItem> all = game->receiveMissionRewardAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, game->itemManager->getItem(12));
    EXPECT_EQ(all[0].second, 3);
    // 200 from mission 2 earlier plus 500 from mission 1 now; mission 2 is not paid a second time.
    EXPECT_EQ(game->getCoin(), coins + 700);
    EXPECT_EQ(game->itemManager->getItem(12)->getQuantity(), ingredient + 3);

    restart();
    EXPECT_TRUE(game->receiveMissionRewardAll().empty());
    EXPECT_TRUE(game->receiveMissionReward(1, true).empty());
    EXPECT_EQ(game->getCoin(), coins + 700);
}
