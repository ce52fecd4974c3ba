/*
 * Writes a branch's bought and new flags as a comma-separated record and reads them back, keeping
 * the old state when the record does not fit.
 */
#include "model/objects/ShopBranch.h"

#include "model/data/ShopBranchData.h"
#include "model/objects/RecordText.h"

ShopBranch::ShopBranch(ShopBranchData* data) : data_(data) {}

std::string ShopBranch::toString() const {
    return RecordText::join({data_->getIndex(), hasBought_ ? 1 : 0, isNew_ ? 1 : 0}, ",");
}

bool ShopBranch::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 3 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    // A number other than 1 reads as false.
    hasBought_ = fields[1] == 1;
    isNew_ = fields[2] == 1;
    return true;
}
