/*
 * Groups the photo items of one mission by type and reads the mission's texts through text().
 * Items enter through addPhotoItem, and the two queries read the same array of lists, which is
 * indexed directly by the type value.
 */
#include "model/data/PhotoMissionData.h"

#include <utility>

#include "model/data/PhotoItemData.h"
#include "model/objects/PhotoItem.h"
#include "services/LocaleManager.h"

namespace {
// Guards each access to photoItemLists_, since a type outside the array would index out of bounds.
bool isKnownType(int type) { return type >= 0 && type < GameConstant::PHOTO_ITEM_TYPE_COUNT; }
}  // namespace

PhotoMissionData::PhotoMissionData(int index, std::vector<int> productIndexList)
    : index_(index), productIndexList_(std::move(productIndexList)) {}

std::string PhotoMissionData::text(int k) const {
    // Mission 3 reads row 2, as ids are 1-based and rows 0-based.
    return LocaleManager::getInstance()->getString("PHOTO_MISSION_INFORM", {index_ - 1, k}, "");
}

std::string PhotoMissionData::getTitle() const { return text(1); }
std::string PhotoMissionData::getRequiredProducts() const { return text(2); }
std::string PhotoMissionData::getDescription() const { return text(3); }

void PhotoMissionData::addPhotoItem(PhotoItem* item) {
    if (item == nullptr || item->getPhotoItemData() == nullptr) {
        return;
    }
    int type = item->getPhotoItemData()->getPhotoItemType();
    if (isKnownType(type)) {
        // Only the pointer is stored, so the item must outlive its use here; adding it twice lists
        // it twice.
        photoItemLists_[type].push_back(item);
    }
}

bool PhotoMissionData::hasPhotoItemType(GameConstant::PhotoItemType type) const {
    return isKnownType(type) && !photoItemLists_[type].empty();
}

std::vector<PhotoItem*> PhotoMissionData::getPhotoItemList(GameConstant::PhotoItemType type) const {
    if (!isKnownType(type)) {
        return {};
    }
    return photoItemLists_[type];
}
