/*
 * Turns the raw condition and reward pointers of one mission into owned records and lends them out
 * again. The list getters build a new vector of borrowed pointers on each call, so those pointers
 * must not be deleted or kept beyond the mission. The four text getters differ only in the column
 * they pass to text().
 */
#include "model/data/MissionData.h"

#include <utility>

#include "services/LocaleManager.h"

MissionData::MissionData(int index, int dailyMissionType, std::vector<int> dayList,
                         std::vector<MissionConditionData*> conditionDataList,
                         std::vector<MissionRewardData*> rewardDataList)
    : index_(index), dayList_(std::move(dayList)), dailyMissionType_(dailyMissionType) {
    // Each pointer goes into a unique_ptr, so it must come from new and have no other owner.
    for (MissionConditionData* condition : conditionDataList) {
        conditionDataList_.emplace_back(condition);
    }
    for (MissionRewardData* reward : rewardDataList) {
        rewardDataList_.emplace_back(reward);
    }
}

std::vector<MissionConditionData*> MissionData::getConditionDataList() const {
    std::vector<MissionConditionData*> list;
    for (const auto& condition : conditionDataList_) {
        list.push_back(condition.get());
    }
    return list;
}

std::vector<MissionRewardData*> MissionData::getRewardDataList() const {
    std::vector<MissionRewardData*> list;
    for (const auto& reward : rewardDataList_) {
        list.push_back(reward.get());
    }
    return list;
}

std::string MissionData::text(int k) const {
    // Ids start at 1 and text rows at 0: mission 1 with k = 2 reads {0, 2}.
    return LocaleManager::getInstance()->getString("MISSION_INFORM", {index_ - 1, k}, "");
}

std::string MissionData::getTitle() const { return text(1); }
std::string MissionData::getContent() const { return text(2); }
std::string MissionData::getMission() const { return text(3); }
std::string MissionData::getReward() const { return text(4); }

bool MissionData::isShowProductName() const {
    // The empty test has to come first, because front() on an empty vector is undefined.
    return !conditionDataList_.empty() && conditionDataList_.front()->getType() == 0;
}
