#pragma once

class PhotoItemData;

// The photo item placed for one photo item type on a photo table, with its flip and zoom
// choices. A plain value: copies are independent.
class PhotoItemDesignInform {
public:
    // An empty slot unless an item is given.
    explicit PhotoItemDesignInform(PhotoItemData* data = nullptr, bool flip = false,
                                   bool zoom = false)
        : data_(data), flip_(flip), zoom_(zoom) {}

    // The placed item's record, null when the slot is empty.
    PhotoItemData* getPhotoItemData() const { return data_; }
    void setPhotoItemData(PhotoItemData* data) { data_ = data; }

    // Whether the item is mirrored.
    bool isFlip() const { return flip_; }
    void setIsFlip(bool flip) { flip_ = flip; }

    // Whether the item shows its wide picture.
    bool isZoom() const { return zoom_; }
    void setIsZoom(bool zoom) { zoom_ = zoom; }

private:
    PhotoItemData* data_;
    bool flip_;
    bool zoom_;
};
