#pragma once
#include <string>

#include "model/managers/GameConstant.h"

// One row of ACHIEVEMENT_DATA with its texts in the language current when it was built.
class AchievementData {
public:
    AchievementData(int index, std::string name, std::string description, int rareCount,
                    int rewardType, int rewardValue);

    // The achievement id, 1-39.
    int getIndex() const { return index_; }
    GameConstant::AchievementIndex getAchievementIndex() const {
        return static_cast<GameConstant::AchievementIndex>(index_);
    }
    // Rarity, 0-5 stars.
    int getRareCount() const { return rareCount_; }
    // GameConstant::AchievementRewardType: 0 coins, 1 stamp cards.
    int getRewardType() const { return rewardType_; }
    // The amount of the reward.
    int getRewardValue() const { return rewardValue_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }

    // The rarity as five stars, filled ones first ("★★★☆☆" for 3).
    std::string getRareString() const;

private:
    int index_;
    int rareCount_;
    int rewardValue_;
    std::string description_;
    std::string name_;
    int rewardType_;
};
