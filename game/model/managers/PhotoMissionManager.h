#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class MasterDataFile;
class PhotoItem;
class PhotoItemData;
class PhotoItemDesignInform;
class PhotoItemTypeData;
class PhotoMission;
class PhotoMissionData;
class ProductManager;

// The photo studio: the photo missions, the photo items bought with points and the
// settings of the seven photo item types; whether a mission can be shot, shots and
// purchases. Saved as "KEY_PHOTO_ITEM_DATA" and "KEY_PHOTO_MISSION_DATA".
class PhotoMissionManager {
public:
    // Reads the photo tables of the shipped master data, then the stored records.
    PhotoMissionManager();
    // The same from an already opened master-data file.
    explicit PhotoMissionManager(MasterDataFile& file);
    ~PhotoMissionManager();
    PhotoMissionManager(const PhotoMissionManager&) = delete;
    PhotoMissionManager& operator=(const PhotoMissionManager&) = delete;

    // The catalogue canShoot(id) asks; the game manager sets it when it builds its managers.
    void setProductManager(ProductManager* products) { products_ = products; }

    // Whether every required product of the mission has been cooked (always for a mission
    // without required products; never for an unknown mission).
    bool canShoot(int missionId) const;
    bool canShoot(int missionId, const ProductManager* products) const;

    // The mission of 1-based id, or null; all missions in id order; their number; how
    // many have been shot.
    PhotoMission* getPhotoMission(int missionId) const;
    std::vector<PhotoMission*> getPhotoMissionList() const;
    int getTotalPhotoMission() const { return static_cast<int>(missions_.size()); }
    int getPhotoMissionDoneCount() const;

    // Whether some mission has a photo not yet looked at; sets a mission's mark.
    bool hasNewPhoto() const;
    void setHasNewPhoto(int missionId, bool hasNew);

    // Whether the mission offers items of the type.
    bool hasPhotoItemType(int missionId, GameConstant::PhotoItemType type) const;
    // The settings of the type, or null.
    PhotoItemTypeData* getPhotoItemTypeData(GameConstant::PhotoItemType type) const;
    // The item of the type with that number, or null.
    PhotoItem* getPhotoItem(GameConstant::PhotoItemType type, int number) const;
    // The items of the type, in row order.
    std::vector<PhotoItem*> getPhotoItemList(GameConstant::PhotoItemType type) const;

    // Marks the item owned and returns its price in points (the caller takes them); 0 and
    // nothing changed for an unknown item.
    int buyPhotoItem(GameConstant::PhotoItemType type, int number);

    // Records a shot: the mission keeps copies of the informs, each in the slot of its
    // item's type, and marks its photo new. The caller keeps what it passed.
    void shoot(int missionId, const std::vector<PhotoItemDesignInform*>& informs);

    // Writes the item and the mission keys, each when changed.
    void saveData();
    // Reads both keys; damaged records are skipped with a log line.
    void loadData();
    // Builds the records and objects from the photo tables; nothing when the file failed.
    void loadDataFromJson(MasterDataFile& file);

    // Whether the items or the missions wait to be written.
    bool isDirty() const { return itemsDirty_ || missionsDirty_; }

private:
    bool itemsDirty_ = false;
    bool missionsDirty_ = false;
    std::vector<std::unique_ptr<PhotoItemData>> itemRecords_;
    std::vector<std::unique_ptr<PhotoItem>> items_;
    std::vector<std::unique_ptr<PhotoMissionData>> missionRecords_;
    std::vector<std::unique_ptr<PhotoMission>> missions_;
    std::vector<std::unique_ptr<PhotoItemTypeData>> typeData_;
    std::vector<PhotoItem*> itemsByType_[GameConstant::PHOTO_ITEM_TYPE_COUNT];
    ProductManager* products_ = nullptr;
};
