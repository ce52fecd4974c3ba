/*
 * Holds the items a mission offers and the photo composed from placed items, both in arrays
 * indexed by photo item type. Offered items enter through addPhotoItem, while placed items go
 * through setPhotoItemDesignInform, which copies them into slots; parse ends in that same method,
 * so loaded items are filed by the same rules. A slot can be unset, set but naming no item, or set
 * with an item, and the methods tell these states apart.
 */
#include "model/objects/PhotoMission.h"

#include "engine/base/Log.h"
#include "model/data/PhotoItemData.h"
#include "model/data/PhotoMissionData.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/RecordText.h"

namespace {
bool isTypeIndex(int type) {
    return type >= 0 && type < PhotoMission::TYPE_COUNT;
}
}  // namespace

PhotoMission::PhotoMission(PhotoMissionData* data) : data_(data) {}

void PhotoMission::addPhotoItem(PhotoItem* item) {
    int type = static_cast<int>(item->getPhotoItemData()->getPhotoItemType());
    if (!isTypeIndex(type)) {
        engine::log("PhotoMission", "photo item of unknown type %d not offered", type);
        return;
    }
    allowedItems_[type].push_back(item);
}

std::vector<PhotoItem*> PhotoMission::getPhotoItemList(GameConstant::PhotoItemType type) const {
    int index = static_cast<int>(type);
    return isTypeIndex(index) ? allowedItems_[index] : std::vector<PhotoItem*>();
}

bool PhotoMission::hasPhotoItemType(GameConstant::PhotoItemType type) const {
    int index = static_cast<int>(type);
    return isTypeIndex(index) && !allowedItems_[index].empty();
}

const PhotoItemDesignInform* PhotoMission::getPhotoItemDesignInform(
    GameConstant::PhotoItemType type) const {
    int index = static_cast<int>(type);
    if (!isTypeIndex(index) || !slots_[index]) {
        return nullptr;
    }
    // The pointer leads into this mission's own slot, so a later setPhotoItemDesignInform can
    // change or clear what it shows; copy the value to keep it.
    return &*slots_[index];
}

void PhotoMission::setPhotoItemDesignInform(const std::vector<PhotoItemDesignInform*>& informs) {
    // Empty positions first, so that an item placed for a type is never wiped by an empty
    // inform that stands at that type's position.
    for (size_t i = 0; i < informs.size() && i < TYPE_COUNT; ++i) {
        if (informs[i] == nullptr) {
            slots_[i].reset();
        } else if (informs[i]->getPhotoItemData() == nullptr) {
            slots_[i] = PhotoItemDesignInform();
        }
    }
    // For {null, item of type 0} the first loop clears slot 0 and this one then fills it. The
    // position in the list plays no part here, and of two items with the same type the later one
    // wins.
    for (const PhotoItemDesignInform* inform : informs) {
        if (inform == nullptr || inform->getPhotoItemData() == nullptr) {
            continue;
        }
        int type = static_cast<int>(inform->getPhotoItemData()->getPhotoItemType());
        if (!isTypeIndex(type)) {
            engine::log("PhotoMission", "placed item of unknown type %d dropped", type);
            continue;
        }
        slots_[type] = *inform;
    }
}

bool PhotoMission::isShoot() {
    if (shotMark_) {
        return true;
    }
    for (const auto& slot : slots_) {
        // A slot counts once it is set, even when its inform names no item.
        if (slot) {
            shotMark_ = true;
            return true;
        }
    }
    return false;
}

std::string PhotoMission::toString(const PhotoItemDesignInform* inform) {
    if (inform == nullptr || inform->getPhotoItemData() == nullptr) {
        return "";
    }
    PhotoItemData* data = inform->getPhotoItemData();
    return RecordText::join({static_cast<int>(data->getPhotoItemType()), data->getIndex(),
                             inform->isFlip() ? 1 : 0, inform->isZoom() ? 1 : 0},
                            ",");
}

std::string PhotoMission::toString() const {
    std::string text = std::to_string(data_->getIndex()) + "|" + (hasNewPhoto_ ? "1" : "0");
    for (const auto& slot : slots_) {
        // Only slots with an item are written, and the type number in each part tells parse where
        // it belongs.
        if (slot && slot->getPhotoItemData() != nullptr) {
            text += "|" + toString(&*slot);
        }
    }
    return text;
}

bool PhotoMission::parse(const std::string& record,
                         const std::function<PhotoItemData*(int type, int number)>& lookup) {
    std::vector<std::string> parts = RecordText::split(record, '|');
    int id = 0;
    int hasNew = 0;
    if (parts.size() < 2 || !RecordText::toInt(parts[0], id) || id != data_->getIndex() ||
        !RecordText::toInt(parts[1], hasNew)) {
        return false;
    }
    // Parts are collected locally first, so a damaged later part returns false with the mission
    // still unchanged.
    std::vector<PhotoItemDesignInform> informs;
    for (size_t i = 2; i < parts.size(); ++i) {
        std::vector<int> numbers;
        if (!RecordText::toIntList(parts[i], ',', numbers) || numbers.size() < 4) {
            return false;
        }
        PhotoItemData* item = lookup ? lookup(numbers[0], numbers[1]) : nullptr;
        if (item == nullptr) {
            engine::log("PhotoMission", "mission %d: unknown photo item %d/%d dropped", id,
                        numbers[0], numbers[1]);
            continue;
        }
        informs.emplace_back(item, numbers[2] == 1, numbers[3] == 1);
    }
    hasNewPhoto_ = hasNew == 1;
    // Pointers are taken only after informs is complete, because emplace_back can move its
    // elements. setPhotoItemDesignInform copies what they point to, so the local list may end with
    // this method.
    std::vector<PhotoItemDesignInform*> pointers;
    for (PhotoItemDesignInform& inform : informs) {
        pointers.push_back(&inform);
    }
    setPhotoItemDesignInform(pointers);
    return true;
}
