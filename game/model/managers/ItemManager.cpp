/*
 * Builds an Item over each record of the item table, then lays the player's stored state over
 * those Items. items_ owns them; the type lists and the exchange list hold raw pointers to the
 * same objects, so what the queries return stays valid while the manager lives. A harvest runs
 * from the type and level list through the weighted pool to random draws that raise quantities.
 * Methods that change an item or the sort choice set changed_, and saveData writes only while that
 * flag is set.
 */
#include "model/managers/ItemManager.h"

#include <algorithm>
#include <cstdlib>

#include "model/data/ItemData.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/StoredRecordList.h"
#include "model/managers/GameManager.h"
#include "model/objects/Item.h"
#include "services/DataManager.h"

namespace {
const char* const KEY_ITEM_DATA = "KEY_ITEM_DATA";
const char* const KEY_PRODUCT_ITEM_SORT_TYPE = "KEY_PRODUCT_ITEM_SORT_TYPE";
}  // namespace

// The order matters: loadData hands stored records to Items that loadDataFromJson must have built
// already.
ItemManager::ItemManager(GameManager* game) : game_(game) {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

ItemManager::ItemManager(MasterDataFile& file, GameManager* game) : game_(game) {
    loadDataFromJson(file);
    loadData();
}

// Defined here because the header only forward-declares Item and ItemData, and unique_ptr needs
// the complete types to delete them.
ItemManager::~ItemManager() = default;

// Rows gather in a local vector and reach the members only after the file passes as a whole, so a
// failure leaves every list empty and isLoaded() false.
void ItemManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(MasterDataReader::ITEM_DATA, ITEM_COUNT);
    std::vector<std::unique_ptr<ItemData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        records.emplace_back(MasterDataReader::readItemData(table.getRow(i)));
    }
    if (!file.isValid()) {
        return;  // the file names the failure; a damaged install builds nothing
    }
    // Moving the vector leaves each ItemData at its address, so the pointers given to the Items
    // below stay good.
    records_ = std::move(records);
    for (const auto& record : records_) {
        items_.push_back(std::make_unique<Item>(record.get()));
        Item* item = items_.back().get();
        int type = record->getItemType();
        // The type indexes a fixed array, so an item with an unknown type is kept out of it; it
        // can still be found by id.
        if (isKnownType(type)) {
            itemsByType_[type].push_back(item);
        }
        if (record->getRequiredStampCard() > 0) {
            exchangeList_.push_back(item);
        }
    }
}

// Ids start at 1 and follow table order: id 1 is items_[0], id 137 is items_[136]. After a failed
// load the size is 0, so every id gives null.
Item* ItemManager::getItem(int id) const {
    if (id < 1 || id > static_cast<int>(items_.size())) {
        return nullptr;
    }
    return items_[id - 1].get();
}

std::vector<Item*> ItemManager::getBuyList(GameConstant::ItemType type) const {
    std::vector<Item*> list;
    if (!isKnownType(type)) {
        return list;
    }
    int farmLevel = game_ != nullptr ? game_->getCurrFarmLevel(type) : 1;
    for (Item* item : itemsByType_[type]) {
        // Items that need a stamp card belong to the exchange and are not sold here, whatever
        // their level.
        if (std::find(exchangeList_.begin(), exchangeList_.end(), item) != exchangeList_.end()) {
            continue;
        }
        int level = item->getItemData()->getLevel();
        // Level -1 means no farm level applies: such an item is offered once it has been owned.
        // Otherwise the farm must have reached the item's level, so level 2 is hidden at farm
        // level 1 and shown at 2 and 3.
        if (level == -1 ? item->hasOwned() : farmLevel >= level) {
            list.push_back(item);
        }
    }
    return list;
}

std::vector<Item*> ItemManager::getItemList() const {
    std::vector<Item*> list;
    for (const auto& item : items_) {
        list.push_back(item.get());
    }
    return list;
}

std::vector<Item*> ItemManager::getItemList(GameConstant::ItemType type) const {
    std::vector<Item*> list;
    if (!isKnownType(type)) {
        return list;
    }
    for (Item* item : itemsByType_[type]) {
        if (item->hasOwned()) {
            list.push_back(item);
        }
    }
    return list;
}

// Supplies the candidates of getHarvestPool, so what is filtered out here can't be harvested.
std::vector<Item*> ItemManager::getItemList(GameConstant::ItemType type, int level) const {
    std::vector<Item*> list;
    if (!isKnownType(type)) {
        return list;
    }
    for (Item* item : itemsByType_[type]) {
        int itemLevel = item->getItemData()->getLevel();
        if (itemLevel != -1 && itemLevel <= level && !item->isLocked()) {
            list.push_back(item);
        }
    }
    return list;
}

std::vector<Item*> ItemManager::getItemList(GameConstant::ItemType type,
                                            GameConstant::ItemSortType sort) const {
    std::vector<Item*> owned = getItemList(type);
    if (sort == GameConstant::ITEM_SORT_TYPE_QUANTITY_DESCENDING) {
        // A stable sort keeps ties in table order: quantities 3, 5, 3 become 5, first 3, second 3.
        std::stable_sort(owned.begin(), owned.end(), [](Item* a, Item* b) {
            return a->getQuantity() > b->getQuantity();
        });
    } else if (sort == GameConstant::ITEM_SORT_TYPE_QUANTITY_ASCENDING) {
        std::stable_sort(owned.begin(), owned.end(), [](Item* a, Item* b) {
            return a->getQuantity() < b->getQuantity();
        });
    }
    return owned;
}

bool ItemManager::hasNewItem() const {
    for (const auto& item : items_) {
        if (item->isNew()) {
            return true;
        }
    }
    return false;
}

bool ItemManager::hasNewItem(GameConstant::ItemType type) const {
    if (!isKnownType(type)) {
        return false;
    }
    for (Item* item : itemsByType_[type]) {
        if (item->isNew()) {
            return true;
        }
    }
    return false;
}

bool ItemManager::hasOwnedAllItem() const {
    // Without the isLoaded() test an empty manager would compare 0 with 0 and report a full
    // collection.
    return isLoaded() && getOwnedItemCount() == static_cast<int>(items_.size());
}

int ItemManager::getOwnedItemCount() const {
    int count = 0;
    for (const auto& item : items_) {
        if (item->hasOwned()) {
            ++count;
        }
    }
    return count;
}

void ItemManager::setPrductItemSortType(GameConstant::ItemSortType type) {
    productItemSortType_ = type;
    changed_ = true;
}

std::vector<Item*> ItemManager::getHarvestPool(GameConstant::ItemType type, int level) const {
    std::vector<Item*> pool;
    for (Item* item : getItemList(type, level)) {
        // Single precision, as the weights are stored.
        float copies = item->getItemData()->getProbability(level) * 20.0f;
        // A fractional product rounds up: probability 0.25 gives 5 copies, 0.12 gives 2.4 and so 3
        // copies (j = 0, 1, 2), and 0 gives none.
        for (int j = 0; static_cast<float>(j) < copies; ++j) {
            pool.push_back(item);
        }
    }
    return pool;
}

std::vector<Item*> ItemManager::addHarvestItem(GameConstant::ItemType type, int level) {
    std::vector<Item*> result;
    if (!isKnownType(type) || level < 1 || level > 3) {
        return result;
    }
    std::vector<Item*> pool = getHarvestPool(type, level);
    // Each type takes six entries, a base and range pair for each of levels 1 to 3, hence the
    // level check above. Type 1 at level 3 reads entries 10 and 11.
    int at = type * 6 + (level - 1) * 2;
    int base = GameConstant::GAME_FARM_HARVEST_TAP_COUNT_ARRAY[at];
    int range = GameConstant::GAME_FARM_HARVEST_TAP_COUNT_ARRAY[at + 1];
    // Gives base to base + range - 1: base 3 and range 2 yield 3 or 4. The range is a divisor, so
    // its table entry must not be 0.
    int count = base + std::rand() % range;
    // The draw below takes a remainder by pool.size(), so an empty pool has to leave first.
    if (pool.empty()) {
        return result;
    }
    for (int i = 0; i < count; ++i) {
        // Draws are made with replacement; the same item can come up several times and gains one
        // each time.
        Item* item = pool[std::rand() % pool.size()];
        result.push_back(item);
        item->addQuantity(1, true);
        changed_ = true;
    }
    return result;
}

void ItemManager::addItemQuantity(int id, int n, bool countAsNew) {
    Item* item = getItem(id);
    if (item == nullptr) {
        return;
    }
    item->addQuantity(n, countAsNew);
    changed_ = true;
}

void ItemManager::resetNewAddQuantity() {
    for (const auto& item : items_) {
        item->resetNewAddedQuantity();
    }
    changed_ = true;
}

void ItemManager::setIsNew(int id, bool isNew) {
    Item* item = getItem(id);
    if (item == nullptr) {
        return;
    }
    item->setIsNew(isNew);
    changed_ = true;
}

// Leaves changed_ alone when nothing is unlocked, which avoids a needless save.
void ItemManager::unlockItem(int id) {
    Item* item = getItem(id);
    if (item == nullptr || !item->isLocked()) {
        return;
    }
    item->setIsLocked(false);
    changed_ = true;
}

void ItemManager::loadData() {
    DataManager* data = DataManager::getInstance();
    std::string text = data->loadData(KEY_ITEM_DATA, std::string(), true);
    // The item count is passed as the upper bound for ids, and the callback turns the 1-based id
    // into an index.
    StoredRecordList::forEach(KEY_ITEM_DATA, text, static_cast<int>(items_.size()),
                              [this](int id, const std::string& record) {
                                  return items_[id - 1]->parse(record);
                              });
    productItemSortType_ = data->loadData(KEY_PRODUCT_ITEM_SORT_TYPE, productItemSortType_, true);
}

void ItemManager::saveData() {
    if (!changed_) {
        return;
    }
    std::string text;
    for (size_t i = 0; i < items_.size(); ++i) {
        // Records are joined by ";" with none before the first: three items give "a;b;c".
        text += (i == 0 ? "" : ";") + items_[i]->toString();
    }
    DataManager* data = DataManager::getInstance();
    data->saveData(KEY_ITEM_DATA, text, true);
    data->saveData(KEY_PRODUCT_ITEM_SORT_TYPE, productItemSortType_, true);
    changed_ = false;
}
