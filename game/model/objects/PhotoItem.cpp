/*
 * Holds whether one photo item is owned and saves that flag under the item's type and number.
 */
#include "model/objects/PhotoItem.h"

#include "model/data/PhotoItemData.h"
#include "model/objects/RecordText.h"

PhotoItem::PhotoItem(PhotoItemData* data) : data_(data), owned_(data->getPrice() == 0) {}

std::string PhotoItem::toString() const {
    return RecordText::join(
        {static_cast<int>(data_->getPhotoItemType()), data_->getIndex(), owned_ ? 1 : 0}, ",");
}

bool PhotoItem::parse(const std::string& record) {
    std::vector<int> fields;
    // Type and number must both match before owned_ changes, so record "2,5,1" is refused by item
    // 5 of type 3.
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 3 ||
        fields[0] != static_cast<int>(data_->getPhotoItemType()) ||
        fields[1] != data_->getIndex()) {
        return false;
    }
    owned_ = fields[2] == 1;
    return true;
}
