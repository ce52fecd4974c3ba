#pragma once
#include <string>

#include "model/managers/GameConstant.h"

// One row of POINT_MISSION_DATA: a point mission of the photo studio, its target and the
// points it pays. Its text follows the current language at each call.
class PointMissionData {
public:
    PointMissionData(int pointMissionIndex, int value, int rewardValue)
        : pointMissionIndex_(pointMissionIndex), rewardValue_(rewardValue), value_(value) {}

    // Which point mission this is (0 cook, 1 repay debt, 2 town memo, 3 video).
    GameConstant::PointMissionIndex getPointMissionIndex() const {
        return static_cast<GameConstant::PointMissionIndex>(pointMissionIndex_);
    }
    // The target count.
    int getValue() const { return value_; }
    // Points paid when the reward is received.
    int getRewardValue() const { return rewardValue_; }

    // The text of POINT_MISSION_INFORM in the current language.
    std::string getDescription() const;
    // The pictures of the mission and of its button, by the mission's index.
    std::string getImageName() const;
    std::string getButtonOffImageName() const;
    std::string getButtonOnImageName() const;

private:
    int pointMissionIndex_;
    int rewardValue_;
    int value_;
};
