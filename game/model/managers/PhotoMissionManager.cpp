/*
 * Builds the photo missions, the photo items and the type settings from master data, then lays the
 * stored progress over them. Records and objects are held in parallel: each mission or item points
 * into a record that this manager owns, and itemsByType_ groups the same items by type for lookup.
 * Changes go through the manager, which finds the object, alters it and raises one of two dirty
 * flags. saveData later writes just the flagged group. The objects have to exist before loadData
 * runs, because stored records are matched against them and never create new ones.
 */
#include "model/managers/PhotoMissionManager.h"

#include "engine/base/Log.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/PhotoItemData.h"
#include "model/data/PhotoItemTypeData.h"
#include "model/data/PhotoMissionData.h"
#include "model/managers/ProductManager.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PhotoMission.h"
#include "model/objects/Product.h"
#include "model/objects/RecordText.h"
#include "services/DataManager.h"

namespace {
const char* const TAG = "PhotoMissionManager";
const char* const KEY_PHOTO_ITEM_DATA = "KEY_PHOTO_ITEM_DATA";
const char* const KEY_PHOTO_MISSION_DATA = "KEY_PHOTO_MISSION_DATA";

// Guards each access to itemsByType_, a plain array with one slot per type. Types also arrive as
// casts from stored numbers, so an enum value here may lie outside the range.
bool isTypeIndex(int type) {
    return type >= 0 && type < GameConstant::PHOTO_ITEM_TYPE_COUNT;
}
}  // namespace

PhotoMissionManager::PhotoMissionManager() {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

PhotoMissionManager::PhotoMissionManager(MasterDataFile& file) {
    loadDataFromJson(file);
    loadData();
}

PhotoMissionManager::~PhotoMissionManager() = default;

// Everything is read into locals first and moved into the members after the whole file has proved
// valid. A failed table therefore leaves the manager empty rather than half built: mission lookups
// give null and counts give 0.
void PhotoMissionManager::loadDataFromJson(MasterDataFile& file) {
    std::vector<std::unique_ptr<PhotoItemTypeData>> typeData;
    MasterDataTable types =
        file.getTable(MasterDataReader::PHOTO_ITEM_TYPE_DATA, GameConstant::PHOTO_ITEM_TYPE_COUNT);
    for (int i = 0; i < types.getRowCount(); ++i) {
        typeData.emplace_back(MasterDataReader::readPhotoItemTypeData(types.getRow(i)));
    }
    std::vector<std::unique_ptr<PhotoMissionData>> missionRecords;
    MasterDataTable missions = file.getTable(MasterDataReader::PHOTO_MISSION_DATA);
    for (int i = 0; i < missions.getRowCount(); ++i) {
        missionRecords.emplace_back(MasterDataReader::readPhotoMissionData(missions.getRow(i)));
    }
    // Keeps an item's record together with its mission flags until the missions exist, since the
    // flags can be applied only then.
    struct ItemRow {
        std::unique_ptr<PhotoItemData> record;
        std::vector<int> missionFlags;
    };
    std::vector<ItemRow> itemRows;
    MasterDataTable items = file.getTable(MasterDataReader::PHOTO_ITEM_DATA);
    for (int i = 0; i < items.getRowCount(); ++i) {
        MasterDataRow row = items.getRow(i);
        std::unique_ptr<PhotoItemData> record(MasterDataReader::readPhotoItemData(row));
        int type = record->getPhotoItemType();
        // The type later serves as an array index, so an unknown one fails the file. The loop
        // still goes on, and the rows it collects are dropped by the validity check below.
        if (!isTypeIndex(type)) {
            file.fail("PHOTO_ITEM_DATA row " + std::to_string(i) + " column 0: photo item type " +
                      std::to_string(type) + " unknown");
        }
        itemRows.push_back({std::move(record), MasterDataReader::readPhotoItemMissionFlags(row)});
    }
    if (!file.isValid()) {
        return;
    }
    typeData_ = std::move(typeData);
    missionRecords_ = std::move(missionRecords);
    // Each mission keeps a raw pointer to its record. missionRecords_ is declared before
    // missions_, so the missions are destroyed first and never outlive what they point to.
    for (const auto& record : missionRecords_) {
        missions_.push_back(std::make_unique<PhotoMission>(record.get()));
    }
    for (ItemRow& row : itemRows) {
        // The record moves into itemRecords_ before the item is made, because row.record is null
        // after the move. The item's pointer is taken from the new owner.
        itemRecords_.push_back(std::move(row.record));
        items_.push_back(std::make_unique<PhotoItem>(itemRecords_.back().get()));
        PhotoItem* item = items_.back().get();
        itemsByType_[item->getPhotoItemData()->getPhotoItemType()].push_back(item);
        // Flag k belongs to the mission with id k + 1: flags 1, 0, 1 offer the item to missions 1
        // and 3. Flags beyond the last mission are ignored.
        for (size_t k = 0; k < row.missionFlags.size() && k < missions_.size(); ++k) {
            if (row.missionFlags[k] == 1) {
                missions_[k]->addPhotoItem(item);
            }
        }
    }
}

bool PhotoMissionManager::canShoot(int missionId) const {
    return canShoot(missionId, products_);
}

bool PhotoMissionManager::canShoot(int missionId, const ProductManager* products) const {
    PhotoMission* mission = getPhotoMission(missionId);
    if (mission == nullptr) {
        return false;
    }
    // A mission with an empty product list skips the loop and can be shot even when products is
    // null. With a required product, a null catalogue or an unknown product id counts as not
    // cooked.
    for (int productId : mission->getPhotoMissionData()->getProductIndexList()) {
        Product* product = products != nullptr ? products->getProduct(productId) : nullptr;
        if (product == nullptr || !product->hasCooked()) {
            return false;
        }
    }
    return true;
}

PhotoMission* PhotoMissionManager::getPhotoMission(int missionId) const {
    // Ids start at 1 and follow the row order of the mission table, so mission 1 is missions_[0].
    if (missionId < 1 || missionId > static_cast<int>(missions_.size())) {
        return nullptr;
    }
    return missions_[missionId - 1].get();
}

std::vector<PhotoMission*> PhotoMissionManager::getPhotoMissionList() const {
    std::vector<PhotoMission*> list;
    for (const auto& mission : missions_) {
        list.push_back(mission.get());
    }
    return list;
}

int PhotoMissionManager::getPhotoMissionDoneCount() const {
    int count = 0;
    for (const auto& mission : missions_) {
        count += mission->isShoot() ? 1 : 0;
    }
    return count;
}

bool PhotoMissionManager::hasNewPhoto() const {
    for (const auto& mission : missions_) {
        if (mission->hasNewPhoto()) {
            return true;
        }
    }
    return false;
}

void PhotoMissionManager::setHasNewPhoto(int missionId, bool hasNew) {
    PhotoMission* mission = getPhotoMission(missionId);
    if (mission == nullptr) {
        engine::log(TAG, "setHasNewPhoto: no mission %d", missionId);
        return;
    }
    mission->setHasNewPhoto(hasNew);
    // The flag goes up even when the mark already had this value, so the next save rewrites the
    // missions.
    missionsDirty_ = true;
}

bool PhotoMissionManager::hasPhotoItemType(int missionId, GameConstant::PhotoItemType type) const {
    PhotoMission* mission = getPhotoMission(missionId);
    return mission != nullptr && mission->hasPhotoItemType(type);
}

PhotoItemTypeData* PhotoMissionManager::getPhotoItemTypeData(GameConstant::PhotoItemType type) const {
    int index = static_cast<int>(type);
    // The size is tested as well as the sign because typeData_ is empty when the master data
    // failed.
    return index >= 0 && index < static_cast<int>(typeData_.size()) ? typeData_[index].get()
                                                                    : nullptr;
}

PhotoItem* PhotoMissionManager::getPhotoItem(GameConstant::PhotoItemType type, int number) const {
    if (!isTypeIndex(type)) {
        return nullptr;
    }
    // The number is the index stored in the item's record, not its position in the list, hence the
    // search.
    for (PhotoItem* item : itemsByType_[type]) {
        if (item->getPhotoItemData()->getIndex() == number) {
            return item;
        }
    }
    return nullptr;
}

std::vector<PhotoItem*> PhotoMissionManager::getPhotoItemList(GameConstant::PhotoItemType type) const {
    return isTypeIndex(type) ? itemsByType_[type] : std::vector<PhotoItem*>();
}

int PhotoMissionManager::buyPhotoItem(GameConstant::PhotoItemType type, int number) {
    PhotoItem* item = getPhotoItem(type, number);
    if (item == nullptr) {
        engine::log(TAG, "buyPhotoItem: no photo item %d/%d", static_cast<int>(type), number);
        return 0;
    }
    // The item is marked without looking at its earlier state or at any point balance; both are up
    // to the caller.
    item->setIsOwned(true);
    itemsDirty_ = true;
    return item->getPhotoItemData()->getPrice();
}

void PhotoMissionManager::shoot(int missionId, const std::vector<PhotoItemDesignInform*>& informs) {
    PhotoMission* mission = getPhotoMission(missionId);
    if (mission == nullptr) {
        engine::log(TAG, "shoot: no mission %d", missionId);
        return;
    }
    // canShoot is not asked here, so a caller that wants the product requirement kept has to test
    // it beforehand.
    mission->setPhotoItemDesignInform(informs);
    mission->setHasNewPhoto(true);
    missionsDirty_ = true;
}

void PhotoMissionManager::saveData() {
    DataManager* store = DataManager::getInstance();
    if (itemsDirty_) {
        std::vector<std::string> records;
        // The key holds all items in one text, so a single purchase rewrites every record.
        // Missions are handled the same way under their own key.
        for (const auto& item : items_) {
            records.push_back(item->toString());
        }
        store->saveData(KEY_PHOTO_ITEM_DATA, RecordText::join(records, ";"), true);
        itemsDirty_ = false;
    }
    if (missionsDirty_) {
        std::vector<std::string> records;
        for (const auto& mission : missions_) {
            records.push_back(mission->toString());
        }
        store->saveData(KEY_PHOTO_MISSION_DATA, RecordText::join(records, ";"), true);
        missionsDirty_ = false;
    }
}

void PhotoMissionManager::loadData() {
    DataManager* store = DataManager::getInstance();
    for (const std::string& record :
         RecordText::split(store->loadData(KEY_PHOTO_ITEM_DATA, std::string(), true), ';')) {
        std::vector<int> fields;
        PhotoItem* item = nullptr;
        // The first two numbers name the item by type and number: a record beginning "2,5" goes to
        // item 5 of type 2. getPhotoItem rejects a type outside the range, so the cast needs no
        // check of its own.
        if (RecordText::toIntList(record, ',', fields) && fields.size() >= 2) {
            item = getPhotoItem(static_cast<GameConstant::PhotoItemType>(fields[0]), fields[1]);
        }
        if (item == nullptr || !item->parse(record)) {
            engine::log(TAG, "%s: damaged record \"%s\" skipped", KEY_PHOTO_ITEM_DATA,
                        record.c_str());
        }
    }
    // Lets a mission turn the type and number in its stored text into an item record without
    // knowing this manager. Null tells it that the item does not exist.
    auto lookup = [this](int type, int number) -> PhotoItemData* {
        PhotoItem* item = getPhotoItem(static_cast<GameConstant::PhotoItemType>(type), number);
        return item != nullptr ? item->getPhotoItemData() : nullptr;
    };
    for (const std::string& record :
         RecordText::split(store->loadData(KEY_PHOTO_MISSION_DATA, std::string(), true), ';')) {
        int id = 0;
        // The number before the first '|' is the mission id, so "3|..." is given to mission 3. One
        // bad record is logged and the loop goes on with the next.
        PhotoMission* mission =
            RecordText::leadingInt(record, '|', id) ? getPhotoMission(id) : nullptr;
        if (mission == nullptr || !mission->parse(record, lookup)) {
            engine::log(TAG, "%s: damaged record \"%s\" skipped", KEY_PHOTO_MISSION_DATA,
                        record.c_str());
        }
    }
}
