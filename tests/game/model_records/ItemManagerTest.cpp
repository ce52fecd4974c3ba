/*
 * Follows items through harvest, owned lists, shop lists, unlocking and storage. Table rows are
 * replaced before start(); after that the tests change quantities, locks and farm levels through
 * the managers and look at the resulting lists. Those lists hold pointers to the manager's own
 * items, so they are compared with getItem(id) by identity. Comparisons across restart() use the
 * items' text form instead.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "ModelFixture.h"
#include "model/data/ItemData.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Item.h"

namespace {
// An item row: id, type (file value 1-5), level, price, discount, weights at levels 1-3,
// stamp cards, locked.
std::string itemRow(int id, int fileType, int level, double p1, double p2, double p3,
                    int stamp = 0, int locked = 0) {
    // Price 10 and discount 8 are the same in all rows built here, as no test depends on them. %g
    // prints a whole weight without a point (0 becomes "0"), so the weight columns must accept
    // integers as well as fractions.
    char buffer[160];
    std::snprintf(buffer, sizeof(buffer), "[%d,%d,%d,10,8,%g,%g,%g,%d,%d]", id, fileType, level, p1,
                  p2, p3, stamp, locked);
    return buffer;
}

// Repeats matter here: how often an item occurs in the pool is its chance of being drawn.
int count(const std::vector<Item*>& list, Item* item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}
}  // namespace

class ItemManagerTest : public ModelTest {};

TEST_F(ItemManagerTest, NewGameOwnsNothingAndShowsNoNewMark) {
    start();
    ItemManager* items = game->itemManager;
    // Ids run from 1 to 137. The neighbours 0 and 138 must give null and not a record from the
    // other end of the table.
    ASSERT_NE(items->getItem(137), nullptr);
    EXPECT_EQ(items->getItem(0), nullptr);
    EXPECT_EQ(items->getItem(138), nullptr);
    EXPECT_EQ(items->getItem(1)->getQuantity(), 0);
    EXPECT_FALSE(items->getItem(1)->hasOwned());
    // An item that was never owned still carries a set new flag in its record, so hasNewItem() has
    // to look at ownership too.
    EXPECT_FALSE(items->hasNewItem());
    EXPECT_EQ(items->getOwnedItemCount(), 0);
}

// The harvest pool holds each candidate once per whole j below weight x 20 (in floats).
TEST_F(ItemManagerTest, HarvestPoolWeights) {
    builder.setRow("ITEM_DATA", 1, itemRow(1, 1, 1, 0.05, 0.05, 0.05));
    builder.setRow("ITEM_DATA", 6, itemRow(6, 1, 1, 0.25, 0.25, 0.25));
    builder.setRow("ITEM_DATA", 11, itemRow(11, 1, 2, 0.01, 0.5, 0.5));
    builder.setRow("ITEM_DATA", 16, itemRow(16, 1, 1, 0, 0, 0));
    builder.setRow("ITEM_DATA", 21, itemRow(21, 1, 1, 0.5, 0.5, 0.5, 0, 1));  // locked
    start();
    ItemManager* items = game->itemManager;
    // At level 1 the weights give 0.05 x 20 = 1 entry for item 1 and 0.25 x 20 = 5 entries for
    // item 6.
    std::vector<Item*> level1 = items->getHarvestPool(GameConstant::ITEM_TYPE_FLOUR, 1);
    EXPECT_EQ(count(level1, items->getItem(1)), 1);
    EXPECT_EQ(count(level1, items->getItem(6)), 5);
    // Its level 1 weight of 0.01 would give one entry, since j = 0 is below 0.2. A count of 0
    // therefore comes from the level check and not from the weight.
    EXPECT_EQ(count(level1, items->getItem(11)), 0);  // grows from level 2
    EXPECT_EQ(count(level1, items->getItem(16)), 0);
    EXPECT_EQ(count(level1, items->getItem(21)), 0);  // locked
    // 1 + 5 = 6, which also proves that no other flour item of the table slipped into the pool.
    EXPECT_EQ(level1.size(), 6u);

    std::vector<Item*> level2 = items->getHarvestPool(GameConstant::ITEM_TYPE_FLOUR, 2);
    // From level 2 the second weight applies: 0.5 x 20 = 10 entries.
    EXPECT_EQ(count(level2, items->getItem(11)), 10);

    // The pool follows the current lock state, so item 21 joins with its 10 entries as soon as it
    // is unlocked.
    items->unlockItem(21);
    EXPECT_EQ(count(items->getHarvestPool(GameConstant::ITEM_TYPE_FLOUR, 1), items->getItem(21)), 10);
}

TEST_F(ItemManagerTest, HarvestDrawsTheTableCountAndAddsEachDraw) {
    builder.setRow("ITEM_DATA", 5, itemRow(5, 5, 1, 0.25, 0.25, 0.25));    // spice
    builder.setRow("ITEM_DATA", 10, itemRow(10, 5, 2, 0.05, 0.05, 0.05));  // spice
    start();
    ItemManager* items = game->itemManager;
    // A fixed seed makes draws from the C generator repeat from run to run. The 40 rounds give
    // both possible harvest sizes room to turn up, as the set comparison below requires both.
    std::srand(7);
    std::set<size_t> sizes;
    int drawn = 0;
    for (int i = 0; i < 40; ++i) {
        std::vector<Item*> harvest = items->addHarvestItem(GameConstant::ITEM_TYPE_SPICE, 2);
        sizes.insert(harvest.size());
        drawn += static_cast<int>(harvest.size());
        for (Item* item : harvest) {
            EXPECT_TRUE(item == items->getItem(5) || item == items->getItem(10));
        }
    }
    // The size is the base plus 0 or 1: 5 + 0 or 5 + 1.
    EXPECT_EQ(sizes, (std::set<size_t>{5, 6}));  // base 5, range 2
    // Quantities and new counts must both add up to the number of items returned. At most 40 x 6 =
    // 240 are drawn, well below the cap of 999, so capping cannot hide a lost draw.
    EXPECT_EQ(items->getItem(5)->getQuantity() + items->getItem(10)->getQuantity(), drawn);
    EXPECT_EQ(items->getItem(5)->getNewAddedQuantity() + items->getItem(10)->getNewAddedQuantity(),
              drawn);
    EXPECT_TRUE(items->hasNewItem(GameConstant::ITEM_TYPE_SPICE));
    // A farm with nothing to grow yields nothing.
    EXPECT_TRUE(items->addHarvestItem(GameConstant::ITEM_TYPE_FLOUR, 1).empty());
}

TEST_F(ItemManagerTest, OwnedListsSortByQuantityKeepingTableOrder) {
    start();
    ItemManager* items = game->itemManager;
    // Items 1, 6 and 11 are flour in the neutral table.
    items->addItemQuantity(1, 5, false);
    items->addItemQuantity(6, 9, false);
    items->addItemQuantity(11, 5, false);
    using L = std::vector<Item*>;
    // Items a and c tie at 5. Both directions must keep a before c, so the descending list is not
    // simply the ascending one reversed, which would give b, c, a.
    Item* a = items->getItem(1);
    Item* b = items->getItem(6);
    Item* c = items->getItem(11);
    EXPECT_EQ(items->getItemList(GameConstant::ITEM_TYPE_FLOUR,
                                 GameConstant::ITEM_SORT_TYPE_QUANTITY_DESCENDING), (L{b, a, c}));
    EXPECT_EQ(items->getItemList(GameConstant::ITEM_TYPE_FLOUR,
                                 GameConstant::ITEM_SORT_TYPE_QUANTITY_ASCENDING), (L{a, c, b}));
    EXPECT_EQ(items->getItemList(GameConstant::ITEM_TYPE_FLOUR, GameConstant::ITEM_SORT_TYPE_NONE),
              (L{a, b, c}));
    // Consumed to 0, an item stays owned.
    items->addItemQuantity(1, -50, false);
    // 5 - 50 stops at 0. This matters for saving, because a quantity of -1 in a record means not
    // owned.
    EXPECT_EQ(a->getQuantity(), 0);
    EXPECT_TRUE(a->hasOwned());
    EXPECT_EQ(items->getItemList(GameConstant::ITEM_TYPE_FLOUR).size(), 3u);
}

TEST_F(ItemManagerTest, BuyListByFarmLevelOwnershipAndExchange) {
    builder.setRow("ITEM_DATA", 1, itemRow(1, 2, 1, 0, 0, 0));      // dairy, level 1
    builder.setRow("ITEM_DATA", 2, itemRow(2, 2, 2, 0, 0, 0));      // dairy, level 2
    builder.setRow("ITEM_DATA", 7, itemRow(7, 2, -1, 0, 0, 0));     // dairy, shop only once owned
    builder.setRow("ITEM_DATA", 12, itemRow(12, 2, 1, 0, 0, 0, 2)); // dairy, exchange only
    start();
    ItemManager* items = game->itemManager;
    using L = std::vector<Item*>;
    // Item 2 needs farm level 2, item 7 is not owned yet and item 12 costs stamp cards, so item 1
    // is left.
    EXPECT_EQ(items->getBuyList(GameConstant::ITEM_TYPE_DAIRY_PRODUCTS), (L{items->getItem(1)}));
    // Two conditions change here: owning item 7 opens it in the shop despite its level of -1, and
    // farm level 2 opens item 2.
    items->addItemQuantity(7, 1, false);
    game->setCurrFarmLevel(GameConstant::ITEM_TYPE_DAIRY_PRODUCTS, 2);
    EXPECT_EQ(items->getBuyList(GameConstant::ITEM_TYPE_DAIRY_PRODUCTS),
              (L{items->getItem(1), items->getItem(2), items->getItem(7)}));
    // A stamp card count above 0 moves an item from the shop to the exchange, so item 12 appears
    // in this list and in neither shop list.
    EXPECT_EQ(items->getExchangeList(), (L{items->getItem(12)}));
}

TEST_F(ItemManagerTest, SaveRebuildAndCompare) {
    builder.setRow("ITEM_DATA", 3, itemRow(3, 3, 1, 0, 0, 0, 0, 1));
    start();
    ItemManager* items = game->itemManager;
    // With true as the last argument the amount also goes into the newly added count; with false
    // it does not. Item 4 therefore ends with 999 held and 5 newly added.
    items->addItemQuantity(2, 12, true);
    items->addItemQuantity(4, 999, false);
    items->addItemQuantity(4, 5, true);  // capped, still counted as new
    items->setIsNew(2, false);
    items->unlockItem(3);
    items->setPrductItemSortType(GameConstant::ITEM_SORT_TYPE_QUANTITY_ASCENDING);
    std::vector<std::string> before;
    // All items are compared, not just the changed ones, so a load that disturbs a neighbour's
    // record also fails.
    for (Item* item : items->getItemList()) {
        before.push_back(item->toString());
    }
    restart();
    std::vector<std::string> after;
    for (Item* item : game->itemManager->getItemList()) {
        after.push_back(item->toString());
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(game->itemManager->getItem(4)->getQuantity(), 999);
    EXPECT_EQ(game->itemManager->getItem(4)->getNewAddedQuantity(), 5);
    EXPECT_FALSE(game->itemManager->getItem(3)->isLocked());
    EXPECT_EQ(game->itemManager->getPrductItemSortType(), 1);
    // The fields are id, quantity, newly added, new flag and locked. Item 1 shows -1 for not
    // owned, although getQuantity() answers 0 for such an item; item 2 shows the cleared new flag
    // as 0.
    EXPECT_EQ(stored("KEY_ITEM_DATA").substr(0, 20), "1,-1,0,1,0;2,12,12,0");
}

TEST_F(ItemManagerTest, UnlockingAnUnlockedItemChangesNothing) {
    start();
    // Saving first clears the change mark, so a mark found afterwards could come from unlockItem()
    // alone.
    game->saveData();
    game->itemManager->unlockItem(1);
    EXPECT_FALSE(game->itemManager->isChanged());
}

// Damaged stored records are skipped one by one; the rest of the table loads.
TEST_F(ItemManagerTest, DamagedStoredRecordsAreSkipped) {
    // The table locks item 5, so the test can see that a record without the fifth field leaves the
    // lock as it was.
    builder.setRow("ITEM_DATA", 5, itemRow(5, 1, 1, 0, 0, 0, 0, 1));
    QuietLog quiet;
    store("KEY_ITEM_DATA",
          "5,12,3,1;"          // four fields: keeps the table's lock
          "138,4,0,1,0;"        // id out of range
          "0,4,0,1,0;"
          "7,4;"                // too few fields
          "8,x,0,1,0;"          // not a number
          "nine,1,0,1,0;"
          ";"
          "10,20,0,0,0");
    // An unreadable sort type must not keep the item records from loading.
    store("KEY_PRODUCT_ITEM_SORT_TYPE", "garbage");
    start();
    ItemManager* items = game->itemManager;
    // The record 5,12,3,1 gives quantity 12, newly added 3 and new flag 1.
    EXPECT_EQ(items->getItem(5)->getQuantity(), 12);
    EXPECT_EQ(items->getItem(5)->getNewAddedQuantity(), 3);
    EXPECT_TRUE(items->getItem(5)->isNew());
    EXPECT_TRUE(items->getItem(5)->isLocked());
    EXPECT_FALSE(items->getItem(7)->hasOwned());
    EXPECT_FALSE(items->getItem(8)->hasOwned());
    EXPECT_EQ(items->getItem(10)->getQuantity(), 20);
    // Items 5 and 10 are the two owned. Item 10 stands last in the stored text, after all the
    // damaged records, so loading went through to the end.
    EXPECT_EQ(items->getOwnedItemCount(), 2);
}
