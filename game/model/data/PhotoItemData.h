#pragma once
#include <string>

#include "model/managers/GameConstant.h"

// One row of PHOTO_ITEM_DATA: a decoration for the photo table, bought with points. Its name
// follows the current language at each call.
class PhotoItemData {
public:
    PhotoItemData(int photoItemType, int index, int orderIndex, int imageIndex, int price,
                  int nameIndex);

    GameConstant::PhotoItemType getPhotoItemType() const {
        return static_cast<GameConstant::PhotoItemType>(photoItemType_);
    }
    // The number of the item within its type.
    int getIndex() const { return index_; }
    // Display order.
    int getOrderIndex() const { return orderIndex_; }
    // The number used in the item's picture name.
    int getImageIndex() const { return imageIndex_; }
    // Price in points; 0: owned from the start.
    int getPrice() const { return price_; }
    // The row of the item in its table, which addresses its name.
    int getNameIndex() const { return nameIndex_; }
    // The name from PHOTO_ITEM_INFORM in the current language.
    std::string getName() const;

private:
    int photoItemType_;
    int index_;
    int imageIndex_;
    int orderIndex_;
    int price_;
    int nameIndex_;
};
