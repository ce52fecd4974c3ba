#pragma once
#include <vector>

// The settings row of one photo item type (a row of "PHOTO_ITEM_TYPE_DATA").
class PhotoItemTypeData {
public:
    PhotoItemTypeData(int type, bool canFlip, bool canZoom, bool showThumbnail,
                      std::vector<int> layerList)
        : type_(type), canFlip_(canFlip), canZoom_(canZoom), showThumbnail_(showThumbnail),
          layerList_(std::move(layerList)) {}

    // The `GameConstant::PhotoItemType` value.
    int getType() const { return type_; }
    // Whether the studio's flip button works for the type.
    bool canFlip() const { return canFlip_; }
    // Whether the studio's zoom button (wide picture) works for the type.
    bool canZoom() const { return canZoom_; }
    // Whether an empty slot of the editable table shows the type's thumbnail.
    bool isShowThumbnail() const { return showThumbnail_; }
    // One layer per photo mission (position = mission id - 1); a copy.
    std::vector<int> getLayerList() const { return layerList_; }
    // The layer of the type on the table of that mission (1-based), 0 when none is listed.
    int getLayer(int missionId) const {
        return missionId >= 1 && missionId <= static_cast<int>(layerList_.size())
                   ? layerList_[missionId - 1]
                   : 0;
    }

private:
    int type_;
    bool canFlip_;
    bool canZoom_;
    bool showThumbnail_;
    std::vector<int> layerList_;
};
