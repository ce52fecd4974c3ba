/*
 * Turns an achievement's two flags into a save record and back, using the master record's index as
 * the key.
 */
#include "model/objects/Achievement.h"

#include "model/data/AchievementData.h"
#include "model/objects/RecordText.h"

Achievement::Achievement(AchievementData* data) : data_(data) {}

std::string Achievement::toString() const {
    return RecordText::join({data_->getIndex(), hasReceived_ ? 1 : 0, unlocked_ ? 1 : 0}, ",");
}

bool Achievement::parse(const std::string& record) {
    std::vector<int> fields;
    // All checks run before a flag is touched; "7,1,0" sets received only on achievement 7.
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 3 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    hasReceived_ = fields[1] == 1;
    unlocked_ = fields[2] == 1;
    return true;
}
