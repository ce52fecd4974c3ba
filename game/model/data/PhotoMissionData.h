#pragma once
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"

class PhotoItem;

// One row of PHOTO_MISSION_DATA: a photo studio mission and the products it needs. Its texts
// follow the current language at each call.
class PhotoMissionData {
public:
    PhotoMissionData(int index, std::vector<int> productIndexList);

    // The photo mission id, 1-based.
    int getIndex() const { return index_; }
    // The products that must be on the photo.
    std::vector<int> getProductIndexList() const { return productIndexList_; }

    // The texts of PHOTO_MISSION_INFORM in the current language.
    std::string getTitle() const;
    std::string getRequiredProducts() const;
    std::string getDescription() const;

    // Appends the item (not owned) to the list of its photo item type.
    void addPhotoItem(PhotoItem* item);
    // Whether the list of that type is not empty.
    bool hasPhotoItemType(GameConstant::PhotoItemType type) const;
    // A copy of the list of that type; empty for an unknown type.
    std::vector<PhotoItem*> getPhotoItemList(GameConstant::PhotoItemType type) const;

private:
    std::string text(int k) const;

    int index_;
    std::vector<int> productIndexList_;
    std::vector<PhotoItem*> photoItemLists_[GameConstant::PHOTO_ITEM_TYPE_COUNT];
};
