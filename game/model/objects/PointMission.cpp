/*
 * Counts events toward one point mission's target and remembers when it is complete. The debt
 * mission can also complete through the remaining debt, which the no-argument isCompleted reads
 * from a source shared by all point missions and passes to the other overload.
 */
#include "model/objects/PointMission.h"

#include "model/data/PointMissionData.h"
#include "model/objects/RecordText.h"

namespace {
std::function<long long()>& remainDebtSource() {
    static std::function<long long()> source;
    return source;
}
}  // namespace

void PointMission::setRemainDebtSource(std::function<long long()> source) {
    remainDebtSource() = std::move(source);
}

bool PointMission::isCompleted() {
    const std::function<long long()>& source = remainDebtSource();
    // With no source the debt is taken as 1, which is above 0 and so does not trigger the repaid
    // case.
    return isCompleted(source ? source() : 1);
}

PointMission::PointMission(PointMissionData* data) : data_(data) {}

void PointMission::reset() {
    hasReceivedReward_ = false;
    count_ = 0;
    completedMark_ = false;
}

bool PointMission::isCompleted(long long remainDebtCoin) {
    if (hasReceivedReward_ || completedMark_) {
        return true;
    }
    if (data_->getPointMissionIndex() == GameConstant::POINT_MISSION_INDEX_REPAY_DEBT &&
        remainDebtCoin <= 0) {
        // The count is set along with the mark, so getCount and the save record show the repayment
        // too.
        count_ = 1;
        completedMark_ = true;
        return true;
    }
    if (count_ >= data_->getValue()) {
        completedMark_ = true;
        return true;
    }
    return false;
}

std::string PointMission::toString() const {
    return RecordText::join({static_cast<int>(data_->getPointMissionIndex()),
                             hasReceivedReward_ ? 1 : 0, count_},
                            ",");
}

bool PointMission::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 3 ||
        fields[0] != static_cast<int>(data_->getPointMissionIndex())) {
        return false;
    }
    hasReceivedReward_ = fields[1] == 1;
    count_ = fields[2];
    return true;
}
