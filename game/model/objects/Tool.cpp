/*
 * Saves whether a tool is bought as a two-number record and restores it after the id check; extra
 * fields are ignored.
 */
#include "model/objects/Tool.h"

#include "model/data/ToolData.h"
#include "model/objects/RecordText.h"

Tool::Tool(ToolData* data) : data_(data) {}

std::string Tool::toString() const {
    return RecordText::join({data_->getIndex(), hasBought_ ? 1 : 0}, ",");
}

bool Tool::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 2 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    hasBought_ = fields[1] == 1;
    return true;
}
