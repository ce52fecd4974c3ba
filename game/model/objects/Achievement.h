#pragma once
#include <string>

class AchievementData;

// The player's state over one achievement: reached (unlocked) and reward taken.
class Achievement {
public:
    // Starts locked and not received.
    explicit Achievement(AchievementData* data);

    // The master record.
    AchievementData* getAchievementData() const { return data_; }

    // Whether the achievement has been reached.
    bool isUnlocked() const { return unlocked_; }
    void setIsUnlocked(bool unlocked) { unlocked_ = unlocked; }

    // Whether its reward has been taken.
    bool hasReceived() const { return hasReceived_; }
    void setHasRecieved(bool received) { hasReceived_ = received; }

    // True between reaching the achievement and taking its reward.
    bool canReceive() const { return unlocked_ && !hasReceived_; }

    // The save record "id,received,unlocked".
    std::string toString() const;

    // Restores the flags from a save record of this achievement; false (nothing changed)
    // when the record is damaged or names another achievement.
    bool parse(const std::string& record);

private:
    AchievementData* data_;
    bool hasReceived_ = false;
    bool unlocked_ = false;
};
