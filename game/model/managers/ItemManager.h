#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class GameManager;
class Item;
class ItemData;
class MasterDataFile;

// The 137 ingredients: one Item over each ITEM_DATA record. Answers lookups and the lists of
// the screens, draws farm harvests by their weights, changes quantities and stores the
// player's ingredient state ("KEY_ITEM_DATA", "KEY_PRODUCT_ITEM_SORT_TYPE").
class ItemManager {
public:
    static const int ITEM_COUNT = 137;

    // Reads ITEM_DATA of the shipped master data, then the stored state. `game` answers the
    // farm levels of the buy list (level 1 everywhere without one).
    explicit ItemManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit ItemManager(MasterDataFile& file, GameManager* game = nullptr);
    ~ItemManager();
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // Whether the records were built (false when the master data failed).
    bool isLoaded() const { return !items_.empty(); }

    // The item of id 1-137, or null.
    Item* getItem(int id) const;
    // What the town ingredient shop offers for a type.
    std::vector<Item*> getBuyList(GameConstant::ItemType type) const;
    // The items the stamp-card exchange offers, in table order.
    std::vector<Item*> getExchangeList() const { return exchangeList_; }
    // All items in id order.
    std::vector<Item*> getItemList() const;
    // The owned items of a type, in table order.
    std::vector<Item*> getItemList(GameConstant::ItemType type) const;
    // The items the farm of that type grows at that level: a farm level, at most `level`, not
    // locked; in table order.
    std::vector<Item*> getItemList(GameConstant::ItemType type, int level) const;
    // The owned items of a type, largest quantity first (0), smallest first (1) or in table
    // order (other values); equal quantities keep table order.
    std::vector<Item*> getItemList(GameConstant::ItemType type, GameConstant::ItemSortType sort) const;

    // Whether some item (of a type) is owned and marked new.
    bool hasNewItem() const;
    bool hasNewItem(GameConstant::ItemType type) const;
    // Whether every item has been owned, and how many have.
    bool hasOwnedAllItem() const;
    int getOwnedItemCount() const;

    // The ingredient order chosen on the product sort page (-1 none).
    int getPrductItemSortType() const { return productItemSortType_; }
    void setPrductItemSortType(GameConstant::ItemSortType type);

    // Draws one harvest of the farm of that type at that level: the count from
    // GAME_FARM_HARVEST_TAP_COUNT_ARRAY, each draw from the pool weighted by the items'
    // probabilities; adds one of each drawn item (counted as new) and returns them in draw
    // order, once per draw.
    std::vector<Item*> addHarvestItem(GameConstant::ItemType type, int level);
    // The weighted pool of a harvest: each candidate once per whole j below probability x 20.
    std::vector<Item*> getHarvestPool(GameConstant::ItemType type, int level) const;

    // Item::addQuantity on the item.
    void addItemQuantity(int id, int n, bool countAsNew);
    // Clears every new-added quantity.
    void resetNewAddQuantity();
    // Sets an item's new mark.
    void setIsNew(int id, bool isNew);
    // Unlocks a locked item; an unlocked one is left alone.
    void unlockItem(int id);

    // Whether changes wait for saveData.
    bool isChanged() const { return changed_; }
    // Reads the stored state; damaged records are skipped with a log line.
    void loadData();
    // Writes both keys when something changed.
    void saveData();

private:
    void loadDataFromJson(MasterDataFile& file);
    bool isKnownType(int type) const { return type >= 0 && type < GameConstant::ITEM_TYPE_COUNT; }

    GameManager* game_;
    bool changed_ = false;
    std::vector<std::unique_ptr<ItemData>> records_;
    std::vector<std::unique_ptr<Item>> items_;  // index id - 1
    std::vector<Item*> itemsByType_[GameConstant::ITEM_TYPE_COUNT];
    std::vector<Item*> exchangeList_;
    int productItemSortType_ = -1;
};
