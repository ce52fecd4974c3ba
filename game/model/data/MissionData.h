#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/data/MissionConditionData.h"
#include "model/data/MissionRewardData.h"
#include "model/managers/GameConstant.h"

// One row of MISSION_DATA: a daily mission, when it is offered, its conditions and rewards.
// Its texts follow the current language at each call.
class MissionData {
public:
    // Takes ownership of the condition and reward records.
    MissionData(int index, int dailyMissionType, std::vector<int> dayList,
                std::vector<MissionConditionData*> conditionDataList,
                std::vector<MissionRewardData*> rewardDataList);
    MissionData(const MissionData&) = delete;
    MissionData& operator=(const MissionData&) = delete;

    // The mission id, 1-150.
    int getIndex() const { return index_; }
    GameConstant::DailyMissionType getDailyMissionType() const {
        return static_cast<GameConstant::DailyMissionType>(dailyMissionType_);
    }
    // Type 0: first element the mission day; 1: month x 100 + day; 2: months; 3: days.
    std::vector<int> getDayList() const { return dayList_; }
    // The conditions and rewards in row order (owned by this record).
    std::vector<MissionConditionData*> getConditionDataList() const;
    std::vector<MissionRewardData*> getRewardDataList() const;

    // The texts of MISSION_INFORM in the current language.
    std::string getTitle() const;
    std::string getContent() const;
    std::string getMission() const;
    std::string getReward() const;

    // Whether the first condition is a product condition (type 0).
    bool isShowProductName() const;

private:
    std::string text(int k) const;

    int index_;
    std::vector<int> dayList_;
    int dailyMissionType_;
    std::vector<std::unique_ptr<MissionConditionData>> conditionDataList_;
    std::vector<std::unique_ptr<MissionRewardData>> rewardDataList_;
};
