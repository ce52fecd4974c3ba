#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class GameManager;
class MasterDataFile;
class Mission;
class MissionData;
class MissionRewardData;
class PointMission;
class PointMissionData;
class Product;

// The daily missions and the four point missions. Daily missions are offered by a mission-day
// counter that advances once per login day, or by the calendar; each offered mission counts
// the products made and pays its rewards once. Point missions pay photo-studio points, count
// only while the studio is open and start over every login day. Stored as
// "KEY_DAILY_MISSION_DAY", "KEY_DAILY_MISSION_DATA", "KEY_POINT_MISSION_HAS_READ",
// "KEY_POINT_MISSION_DATA" and the two mission page filters.
class MissionManager {
public:
    static const int MISSION_COUNT = 150;
    // The mission that is always current.
    static const int ALWAYS_CURRENT_MISSION = 150;
    static const int MAX_DAY = 30;

    // Reads MISSION_DATA and POINT_MISSION_DATA of the shipped master data, then the stored
    // state. `game` answers whether the photo studio is open and holds the HUD.
    explicit MissionManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit MissionManager(MasterDataFile& file, GameManager* game = nullptr);
    ~MissionManager();
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    // Whether the records were built (false when the master data failed).
    bool isLoaded() const { return !missionData_.empty(); }

    // The mission day, capped at 30.
    int getCurrDay() const { return currDay_ > MAX_DAY ? MAX_DAY : currDay_; }
    // Advances the day (it stops at 31); with `reset` the point missions start over and the
    // town tab shows its new badge.
    void processNextDay(bool reset);
    // Adds the missions offered now (today's local date) to the current list.
    void receiveMission();
    // The same for a given calendar month (1-12) and day (1-31).
    void receiveMission(int month, int day);

    // The record of id 1-150, or null.
    MissionData* getMissionData(int id) const;
    // The current missions in the order they were added.
    std::vector<Mission*> getMissionAllList() const;
    std::vector<Mission*> getMissionDoneList() const;
    std::vector<Mission*> getMissionNotDoneList() const;
    int getMissionDoneCount() const;
    bool isAdded(int id) const;
    bool isDone(int id) const;

    // Counts a made product on every current mission not yet complete, and, while the photo
    // studio is open, one step of the cook point mission.
    void addMissionCount(Product* product);
    // Counts one step of a point mission while the photo studio is open.
    void addMissionCount(GameConstant::PointMissionIndex index);

    // Marks the current mission received and returns its rewards (owned by the record). A
    // mission that is not current, not completed or already received pays nothing: the list
    // is empty and nothing changes.
    std::vector<MissionRewardData*> receiveReward(int id);
    // Marks the point mission received and returns its points; 0 and no change when it is
    // not completed or already received.
    int receivePointMissionReward(GameConstant::PointMissionIndex index);
    // Receives every completed, unreceived point mission; the sum of their points.
    int receivePointMissionRewardAll();

    bool canReceiveReward() const;
    bool canReceiveRewardPointMission() const;
    bool hasNewMission() const;
    bool hasNewPointMission() const { return !pointMissionHasRead_; }
    void readAllMission();
    void readAllPointMission();

    // The point mission of an index, or null.
    PointMission* getPointMission(GameConstant::PointMissionIndex index) const;

    // The mission page filters; the setters store them at once.
    bool isSelectedShowDone() const { return showDone_; }
    void setSelectedShowDone(bool show);
    bool isSelectedShowNotDone() const { return showNotDone_; }
    void setSelectedShowNotDone(bool show);

    bool isDailyChanged() const { return dailyChanged_; }
    bool isPointChanged() const { return pointChanged_; }
    // Reads the stored state; damaged records are skipped with a log line.
    void loadData();
    // Writes the changed groups of keys.
    void saveData();

private:
    void loadDataFromJson(MasterDataFile& file);
    void addMission(int id);
    Mission* findCurrent(int id) const;
    bool isPhotoStudioOpen() const;

    GameManager* game_;
    bool dailyChanged_ = false;
    bool pointChanged_ = false;
    int currDay_ = 0;
    bool pointMissionHasRead_ = false;
    bool showDone_ = true;
    bool showNotDone_ = true;
    std::vector<std::unique_ptr<Mission>> currentMissions_;
    std::vector<std::unique_ptr<PointMission>> pointMissions_;  // by PointMissionIndex
    std::vector<std::unique_ptr<MissionData>> missionData_;     // index id - 1
    std::vector<std::unique_ptr<PointMissionData>> pointMissionData_;
};
