#pragma once
#include <string>

class PhotoItemData;

// The player's state over one photo item: owned or not (a free item starts owned).
class PhotoItem {
public:
    // Owned exactly when the item's price is 0.
    explicit PhotoItem(PhotoItemData* data);

    // The master record.
    PhotoItemData* getPhotoItemData() const { return data_; }

    // Whether the player owns the item.
    bool isOwned() const { return owned_; }
    void setIsOwned(bool owned) { owned_ = owned; }

    // The save record "type,number,owned".
    std::string toString() const;

    // Restores the owned flag from a save record of this item; false (nothing changed) when
    // damaged or naming another item.
    bool parse(const std::string& record);

private:
    PhotoItemData* data_;
    bool owned_;
};
