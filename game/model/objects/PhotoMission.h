#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"
#include "model/objects/PhotoItemDesignInform.h"

class PhotoItem;
class PhotoItemData;
class PhotoMissionData;

// The player's state over one photo mission: the shot photo (one placed item per photo
// item type, held by the mission itself), its new mark, and the photo items the mission
// offers per type.
class PhotoMission {
public:
    static const int TYPE_COUNT = 7;

    // Not shot, no new photo, offers nothing until items are added.
    explicit PhotoMission(PhotoMissionData* data);

    // The master record.
    PhotoMissionData* getPhotoMissionData() const { return data_; }

    // Offers the item in this mission, appended to the list of the item's type.
    void addPhotoItem(PhotoItem* item);
    // A copy of the items offered for the type, in item row order.
    std::vector<PhotoItem*> getPhotoItemList(GameConstant::PhotoItemType type) const;
    // Whether the mission offers items of the type.
    bool hasPhotoItemType(GameConstant::PhotoItemType type) const;

    // The placed item of the type in the shot photo, or null when that slot was never set.
    const PhotoItemDesignInform* getPhotoItemDesignInform(GameConstant::PhotoItemType type) const;

    // Stores a copy of each inform: one naming an item goes into the slot of the item's
    // own type; an empty inform at position i empties slot i; a null pointer at position i
    // clears slot i. Slots the list does not reach keep their value. The caller keeps
    // ownership of what it passed.
    void setPhotoItemDesignInform(const std::vector<PhotoItemDesignInform*>& informs);

    // Whether a photo has been shot (some design slot is set).
    bool isShoot();

    // Whether the shot photo was not yet looked at in the photobook.
    bool hasNewPhoto() const { return hasNewPhoto_; }
    void setHasNewPhoto(bool hasNew) { hasNewPhoto_ = hasNew; }

    // The save record "id|new" followed by "|type,number,flip,zoom" per placed item.
    std::string toString() const;
    // The part text "type,number,flip,zoom" of one placed item; "" for an empty inform.
    static std::string toString(const PhotoItemDesignInform* inform);

    // Restores from a save record of this mission; each placed item is found through
    // `lookup` (type, number) and goes into the slot of its own type; a part naming no
    // known item is dropped with a log line. False (nothing changed) when the record is
    // damaged or names another mission.
    bool parse(const std::string& record,
               const std::function<PhotoItemData*(int type, int number)>& lookup);

private:
    PhotoMissionData* data_;
    bool hasNewPhoto_ = false;
    std::optional<PhotoItemDesignInform> slots_[TYPE_COUNT];
    std::vector<PhotoItem*> allowedItems_[TYPE_COUNT];
    bool shotMark_ = false;
};
