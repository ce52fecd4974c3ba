#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class Achievement;
class AchievementData;
class GameManager;
class MasterDataFile;

// The 39 achievements: which are unlocked and whose reward has been received. The game state
// unlocks them at its milestones; the office shows a badge while a reward waits. Stored as
// "KEY_ACHIEVEMENT_DATA".
class AchievementManager {
public:
    static const int ACHIEVEMENT_COUNT = 39;

    // Reads ACHIEVEMENT_DATA of the shipped master data, then the stored state. `game` holds
    // the HUD that an unlock notifies.
    explicit AchievementManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit AchievementManager(MasterDataFile& file, GameManager* game = nullptr);
    ~AchievementManager();
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    // Whether the records were built (false when the master data failed).
    bool isLoaded() const { return !achievements_.empty(); }

    // The achievement of id 1-39, or null.
    Achievement* getAchievement(int id) const;
    // All achievements in id order.
    std::vector<Achievement*> getAchievementList() const;
    // Whether some unlocked achievement's reward waits.
    bool canReceiveReward() const;
    // Unlocks a locked achievement: the office tab shows its new badge and the unlock notice
    // is queued. True when it was locked; an unlocked one is left alone.
    bool unlock(GameConstant::AchievementIndex id);
    // Marks the reward received (the game manager grants it).
    void receiveReward(GameConstant::AchievementIndex id);

    bool isChanged() const { return changed_; }
    // Reads the stored state; damaged records are skipped with a log line.
    void loadData();
    // Writes the table when something changed.
    void saveData();

private:
    void loadDataFromJson(MasterDataFile& file);

    GameManager* game_;
    bool changed_ = false;
    std::vector<std::unique_ptr<AchievementData>> records_;
    std::vector<std::unique_ptr<Achievement>> achievements_;  // index id - 1
};
