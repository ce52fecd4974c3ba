#pragma once
#include <functional>
#include <string>

class PointMissionData;

// The player's state over one of the four point missions: a counter, the
// reward-received flag and the completion test.
class PointMission {
public:
    // Count 0, not received.
    explicit PointMission(PointMissionData* data);

    // The master record.
    PointMissionData* getPointMissionData() const { return data_; }

    // Opens the mission again: count 0, not received, not completed.
    void reset();

    // Whether the reward was paid.
    bool hasReceivedReward() const { return hasReceivedReward_; }
    void setHasRecievedReward(bool received) { hasReceivedReward_ = received; }

    // The events counted so far.
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    void addCountByOne() { ++count_; }

    // True when the reward was paid or the count reached the target; the repay-debt
    // mission is complete once the debt of the running game is repaid. A positive answer
    // is remembered until reset.
    bool isCompleted();
    // The same with the remaining debt given.
    bool isCompleted(long long remainDebtCoin);

    // Where the no-argument isCompleted reads the remaining debt of the running game; the
    // game manager sets it when it is built (an empty function clears it, and the debt then
    // counts as not repaid).
    static void setRemainDebtSource(std::function<long long()> source);

    // The save record "index,received,count".
    std::string toString() const;

    // Restores from a save record of this mission; false (nothing changed) when damaged or
    // naming another point mission.
    bool parse(const std::string& record);

private:
    PointMissionData* data_;
    bool hasReceivedReward_ = false;
    int count_ = 0;
    bool completedMark_ = false;
};
