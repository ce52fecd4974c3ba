/*
 * Saves a decoration's three flags behind its id and restores them once the record has parsed and
 * the id matches.
 */
#include "model/objects/ShopDesign.h"

#include "model/data/ShopDesignData.h"
#include "model/objects/RecordText.h"

ShopDesign::ShopDesign(ShopDesignData* data) : data_(data) {}

std::string ShopDesign::toString() const {
    return RecordText::join(
        {data_->getIndex(), hasBought_ ? 1 : 0, isSelected_ ? 1 : 0, isNew_ ? 1 : 0}, ",");
}

bool ShopDesign::parse(const std::string& record) {
    std::vector<int> fields;
    // Three fields are enough: "5,1,0" for design 5 leaves it owned, unselected and not new.
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 3 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    hasBought_ = fields[1] == 1;
    isSelected_ = fields[2] == 1;
    isNew_ = fields.size() >= 4 && fields[3] == 1;
    return true;
}
