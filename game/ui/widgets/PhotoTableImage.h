#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/managers/GameConstant.h"
#include "model/objects/PhotoItemDesignInform.h"

class PhotoItemData;
class PhotoMission;
class PhotoMissionManager;
namespace engine {
class Sprite;
}

// The photo table of one photo mission: the mission's sweets and, per photo item type, the
// whole-table picture of the item placed for it (mirrored or wide as chosen). Every picture is
// a sprite-sheet frame of the mission's own folder, centred on the table's origin; z-orders
// alone make the picture. An editable table (the studio's) shows thumbnails in empty slots;
// a read-only table (the photobook's) shows a shot mission's items. The table owns its seven
// records; a shot copies them.
class PhotoTableImage : public engine::Node {
public:
    static const int kTypeCount = GameConstant::PHOTO_ITEM_TYPE_COUNT;

    // An editable table of photo mission `missionId` with nothing placed (autoreleased).
    static PhotoTableImage* create(int missionId);
    // A read-only table of a shot mission's stored items (autoreleased).
    static PhotoTableImage* create(PhotoMission* mission);
    ~PhotoTableImage() override;

    // Builds the table; each given record goes to the slot of its own item's type.
    void setup(int missionId, const std::vector<const PhotoItemDesignInform*>& informs, bool editable);

    // Places `item` in its type's slot, replacing what was there.
    void setPhotoItemData(PhotoItemData* item);
    // Empties the type's slot.
    void removePhotoItemData(GameConstant::PhotoItemType type);
    // Mirrors the type's placed picture, or undoes it.
    void setFlipItem(GameConstant::PhotoItemType type, bool flip);
    // Shows the type's placed item in its wide picture, or the plain one.
    void setZoomItem(GameConstant::PhotoItemType type, bool zoom);
    // Whether every required type has an item (deco never; mat and back stand for each other).
    bool isSelectedAllRequiredItemType() const;
    int getPhotoMissionIndex() const { return photoMissionIndex; }
    // The slot's record (always present; its item may be none).
    PhotoItemDesignInform* getPhotoItemDesignInform(GameConstant::PhotoItemType type) const;
    // Builds or rebuilds the sweets pictures.
    void refreshSweetsImage();

    // The picture of a type's layer, null when empty; the sweets pictures (0 to 3); the
    // front part of a two-part dish.
    engine::Sprite* getItemImage(GameConstant::PhotoItemType type) const { return itemImgs[type]; }
    engine::Sprite* getSweetsImage(int k) const { return sweetsImgs[k]; }
    engine::Sprite* getDishesFrontImage() const { return dishesFrontImg; }
    // The frame name an item's picture of `type` and number has on mission `missionId`.
    static std::string itemFrameName(int missionId, int type, int number, bool wide);

private:
    PhotoTableImage() = default;
    std::string framed(const std::string& name) const { return imageFolder + name; }
    std::string typeName(int type) const;
    int layerZ(int type) const;
    bool showsThumbnail(int type) const;
    bool allowed(int type) const;
    engine::Sprite* addPicture(const std::string& frame, int z);
    void clearLayer(int type);
    // A two-part dish being replaced or taken off: its front goes, the deco turns plain.
    void dropTwoPartDish();
    void replaceDecoPicture(const std::string& frame);
    int placedDishNumber() const;
    bool twoPartDish(int number) const { return photoMissionIndex == 6 && (number == 11 || number == 12); }

    PhotoMissionManager* photoMissionManager = nullptr;
    bool isEditable = false;
    int photoMissionIndex = 0;
    std::unique_ptr<PhotoItemDesignInform> designInforms[kTypeCount];
    engine::Sprite* sweetsImgs[4] = {};
    engine::Sprite* dishesFrontImg = nullptr;
    engine::Sprite* itemImgs[kTypeCount] = {};
    std::string imageFolder;
};
