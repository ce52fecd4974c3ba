/*
 * Keeps the daily missions offered to the player and the fixed set of point missions, counts
 * progress on both, and marks their rewards as paid. Static records come from two master-data
 * tables; the stored state is then laid over them. processNextDay only moves the day counter, so
 * receiveMission must run afterwards for that day's missions to join currentMissions_. Cooking a
 * product feeds the unfinished daily missions and the cook point mission. Daily and point state
 * have separate change flags, and saveData writes just the group whose flag is set.
 */
#include "model/managers/MissionManager.h"

#include <algorithm>
#include <string>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/MissionData.h"
#include "model/data/PointMissionData.h"
#include "model/data/StoredRecordList.h"
#include "model/managers/GameManager.h"
#include "model/objects/Mission.h"
#include "model/objects/PointMission.h"
#include "model/objects/RecordText.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"

namespace {
// Three groups by time of writing: the day and the mission records go out with dailyChanged_, the
// point mission keys with pointChanged_, and the two show settings at once from their setters.
const char* const KEY_DAILY_MISSION_DAY = "KEY_DAILY_MISSION_DAY";
const char* const KEY_DAILY_MISSION_DATA = "KEY_DAILY_MISSION_DATA";
const char* const KEY_POINT_MISSION_HAS_READ = "KEY_POINT_MISSION_HAS_READ";
const char* const KEY_POINT_MISSION_DATA = "KEY_POINT_MISSION_DATA";
const char* const KEY_DAILY_MISSION_IS_SHOW_DONE = "KEY_DAILY_MISSION_IS_SHOW_DONE";
const char* const KEY_DAILY_MISSION_IS_SHOW_NOT_DONE = "KEY_DAILY_MISSION_IS_SHOW_NOT_DONE";

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The tables must be read first, because the stored missions are rebuilt over the records they
// supply.
MissionManager::MissionManager(GameManager* game) : game_(game) {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

MissionManager::MissionManager(MasterDataFile& file, GameManager* game) : game_(game) {
    loadDataFromJson(file);
    loadData();
}

// Defined where the mission and record types are complete, as deleting through unique_ptr
// requires.
MissionManager::~MissionManager() = default;

// Reads both tables into locals and moves them into the members only if the file is still valid,
// so a fault in either table leaves both kinds of mission unbuilt.
void MissionManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable missions = file.getTable(MasterDataReader::MISSION_DATA, MISSION_COUNT);
    std::vector<std::unique_ptr<MissionData>> missionData;
    for (int i = 0; i < missions.getRowCount(); ++i) {
        missionData.emplace_back(MasterDataReader::readMissionData(missions.getRow(i)));
    }
    MasterDataTable points = file.getTable(MasterDataReader::POINT_MISSION_DATA,
                                           GameConstant::POINT_MISSION_INDEX_COUNT);
    // Starts with an empty slot for each index. A filled slot then reveals a repeat: a second row
    // with index 2 finds pointData[2] set and fails the file.
    std::vector<std::unique_ptr<PointMissionData>> pointData(GameConstant::POINT_MISSION_INDEX_COUNT);
    for (int i = 0; i < points.getRowCount(); ++i) {
        MasterDataRow row = points.getRow(i);
        std::unique_ptr<PointMissionData> record(MasterDataReader::readPointMissionData(row));
        int index = record->getPointMissionIndex();
        // The rows are placed by their index, so each of the four must come exactly once.
        if (index < 0 || index >= GameConstant::POINT_MISSION_INDEX_COUNT || pointData[index]) {
            file.fail("master data: table POINT_MISSION_DATA row " + std::to_string(i) +
                      " column 0: point mission index " + std::to_string(index) +
                      " out of range or repeated");
            break;
        }
        pointData[index] = std::move(record);
    }
    if (!file.isValid()) {
        return;
    }
    missionData_ = std::move(missionData);
    pointMissionData_ = std::move(pointData);
    // Walks the slots in index order, not row order, so pointMissions_[index] matches its
    // PointMissionIndex.
    for (const auto& record : pointMissionData_) {
        pointMissions_.push_back(std::make_unique<PointMission>(record.get()));
    }
}

// Ids are 1-based positions in the table: id 1 reads missionData_[0]. Anything outside the table
// gives null.
MissionData* MissionManager::getMissionData(int id) const {
    if (id < 1 || id > static_cast<int>(missionData_.size())) {
        return nullptr;
    }
    return missionData_[id - 1].get();
}

// Searches by the record's index because currentMissions_ is in the order of offering, not of id.
// Null means the mission has not been offered.
Mission* MissionManager::findCurrent(int id) const {
    for (const auto& mission : currentMissions_) {
        if (mission->getMissionData()->getIndex() == id) {
            return mission.get();
        }
    }
    return nullptr;
}

// Checks nothing itself: the id must be in the table and not yet current. Setting dailyChanged_ is
// left to the caller.
void MissionManager::addMission(int id) {
    currentMissions_.push_back(std::make_unique<Mission>(getMissionData(id)));
}

// Without a game this is false, so point missions gain no counts then.
bool MissionManager::isPhotoStudioOpen() const {
    return game_ != nullptr && game_->canShowPhotoStudio();
}

void MissionManager::processNextDay(bool reset) {
    // The counter stops at MAX_DAY + 1, one past the last day, which is also the highest value
    // loadData accepts.
    if (currDay_ <= MAX_DAY) {
        ++currDay_;
        dailyChanged_ = true;
    }
    // Starts a new round of point missions: progress is reset, the unread state returns, and the
    // town footer shows its new icon. Daily missions are not touched.
    if (reset) {
        for (const auto& pointMission : pointMissions_) {
            pointMission->reset();
        }
        pointMissionHasRead_ = false;
        pointChanged_ = true;
        if (game_ != nullptr && game_->getUIManager() != nullptr) {
            game_->getUIManager()->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_TOWN, true);
        }
    }
}

void MissionManager::receiveMission() {
    // The calendar offers follow the same local date as the daily bonus ("%Y/%m/%d").
    std::string today = Game::getDateTxt(0);
    int month = 0;
    int day = 0;
    // The month sits at characters 5-6 and the day at 8-9. The length test must come first, since
    // substr throws when its start lies beyond the end of the text.
    if (today.size() < 10 || !RecordText::toInt(today.substr(5, 2), month) ||
        !RecordText::toInt(today.substr(8, 2), day)) {
        engine::log("MissionManager", "today's date \"%s\" unreadable; calendar missions wait",
                    today.c_str());
    }
    // Runs even after an unreadable date, so missions that depend on currDay_ are still offered.
    receiveMission(month, day);
}

// Offers in three steps: the permanent mission, those due by day counter, then those matching the
// calendar. That order is also the order of the lists shown later. A mission already current is
// skipped at every step, so calling this repeatedly adds no duplicates.
void MissionManager::receiveMission(int month, int day) {
    if (!isLoaded()) {
        return;
    }
    // Adding this one does not set dailyChanged_. If nothing else prompts a save, it is simply
    // added again by the next call after a restart.
    if (findCurrent(ALWAYS_CURRENT_MISSION) == nullptr) {
        addMission(ALWAYS_CURRENT_MISSION);
    }
    for (const auto& record : missionData_) {
        std::vector<int> days = record->getDayList();
        // Only the first entry of the day list counts here, as a starting day. Comparing with <=
        // catches up on days that were passed over: a mission for day 3 is still offered when the
        // counter is at 5.
        if (record->getDailyMissionType() == GameConstant::DAILY_MISSION_TYPE_DAY &&
            !days.empty() && days.front() <= currDay_ && findCurrent(record->getIndex()) == nullptr) {
            addMission(record->getIndex());
            dailyChanged_ = true;
        }
    }
    // Packs month and day into one number to match the entries of date missions: July 15 becomes
    // 715 and December 1 becomes 1201.
    int date = month * 100 + day;
    for (const auto& record : missionData_) {
        if (findCurrent(record->getIndex()) != nullptr) {
            continue;
        }
        std::vector<int> days = record->getDayList();
        bool offered = false;
        switch (record->getDailyMissionType()) {
        // The same day list is read differently by type: packed dates, month numbers, or days of
        // the month.
        case GameConstant::DAILY_MISSION_TYPE_DATE: offered = contains(days, date); break;
        case GameConstant::DAILY_MISSION_TYPE_MONTH: offered = contains(days, month); break;
        case GameConstant::DAILY_MISSION_TYPE_DAY_OF_MONTH: offered = contains(days, day); break;
        default: break;
        }
        if (offered) {
            addMission(record->getIndex());
            dailyChanged_ = true;
        }
    }
}

// The pointers remain owned by currentMissions_. Each Mission is a separate heap object, so they
// stay valid when later offers make the vector grow.
std::vector<Mission*> MissionManager::getMissionAllList() const {
    std::vector<Mission*> list;
    for (const auto& mission : currentMissions_) {
        list.push_back(mission.get());
    }
    return list;
}

std::vector<Mission*> MissionManager::getMissionDoneList() const {
    std::vector<Mission*> list;
    for (const auto& mission : currentMissions_) {
        if (mission->isCompleted()) {
            list.push_back(mission.get());
        }
    }
    return list;
}

std::vector<Mission*> MissionManager::getMissionNotDoneList() const {
    std::vector<Mission*> list;
    for (const auto& mission : currentMissions_) {
        if (!mission->isCompleted()) {
            list.push_back(mission.get());
        }
    }
    return list;
}

int MissionManager::getMissionDoneCount() const {
    return static_cast<int>(getMissionDoneList().size());
}

bool MissionManager::isAdded(int id) const { return findCurrent(id) != nullptr; }

// False covers both a mission still in progress and one never offered; isAdded tells them apart.
bool MissionManager::isDone(int id) const {
    Mission* mission = findCurrent(id);
    return mission != nullptr && mission->isCompleted();
}

// Offers the product to each unfinished mission and marks the daily state changed for every one
// tried, whether or not its count moved. A null product returns early and so does not count
// towards the cook point mission either.
void MissionManager::addMissionCount(Product* product) {
    if (product == nullptr) {
        return;
    }
    for (const auto& mission : currentMissions_) {
        if (!mission->isCompleted()) {
            mission->addCount(product);
            dailyChanged_ = true;
        }
    }
    addMissionCount(GameConstant::POINT_MISSION_INDEX_COOK);
}

// Progress is taken only while the photo studio is open and the mission is unfinished; other calls
// are dropped, not saved up for later.
void MissionManager::addMissionCount(GameConstant::PointMissionIndex index) {
    PointMission* pointMission = getPointMission(index);
    if (pointMission == nullptr || !isPhotoStudioOpen() || pointMission->isCompleted()) {
        return;
    }
    pointMission->addCountByOne();
    pointChanged_ = true;
}

std::vector<MissionRewardData*> MissionManager::receiveReward(int id) {
    Mission* mission = findCurrent(id);
    // Only a completed mission pays, and only once: a page tapped twice, or a receive-all
    // after a single receive, must not pay the same rewards again.
    if (mission == nullptr || mission->hasReceivedReward() || !mission->isCompleted()) {
        return {};
    }
    // The mark is set before the rewards are returned, so the caller must grant the whole list: a
    // second call gets an empty one.
    mission->setHasRecievedReward(true);
    dailyChanged_ = true;
    return mission->getMissionData()->getRewardDataList();
}

// Returns the points for the caller to credit and marks them paid. An unknown index, an unfinished
// mission and one already paid all give 0.
int MissionManager::receivePointMissionReward(GameConstant::PointMissionIndex index) {
    PointMission* pointMission = getPointMission(index);
    if (pointMission == nullptr || pointMission->hasReceivedReward() || !pointMission->isCompleted()) {
        return 0;
    }
    pointMission->setHasRecievedReward(true);
    pointChanged_ = true;
    return pointMission->getPointMissionData()->getRewardValue();
}

// Missions that can't pay add 0, so no check is needed here. With rewards of 10 and 30 ready the
// result is 40, and a second call gives 0.
int MissionManager::receivePointMissionRewardAll() {
    int points = 0;
    for (int index = 0; index < static_cast<int>(pointMissions_.size()); ++index) {
        points += receivePointMissionReward(static_cast<GameConstant::PointMissionIndex>(index));
    }
    return points;
}

// Uses the same conditions as receiveReward, so true means at least one mission would be accepted
// there. Keep the two in step.
bool MissionManager::canReceiveReward() const {
    for (const auto& mission : currentMissions_) {
        if (mission->isCompleted() && !mission->hasReceivedReward()) {
            return true;
        }
    }
    return false;
}

bool MissionManager::canReceiveRewardPointMission() const {
    for (const auto& pointMission : pointMissions_) {
        if (pointMission->isCompleted() && !pointMission->hasReceivedReward()) {
            return true;
        }
    }
    return false;
}

bool MissionManager::hasNewMission() const {
    for (const auto& mission : currentMissions_) {
        if (!mission->hasRead()) {
            return true;
        }
    }
    return false;
}

void MissionManager::readAllMission() {
    for (const auto& mission : currentMissions_) {
        mission->setHasRead(true);
    }
    dailyChanged_ = true;
}

// Point missions share a single read flag, unlike daily missions, which each carry their own.
// processNextDay clears it on a reset.
void MissionManager::readAllPointMission() {
    pointMissionHasRead_ = true;
    pointChanged_ = true;
}

PointMission* MissionManager::getPointMission(GameConstant::PointMissionIndex index) const {
    // Bounded by the actual size, not the constant count, because the vector is empty when the
    // master data failed.
    if (index < 0 || index >= static_cast<int>(pointMissions_.size())) {
        return nullptr;
    }
    return pointMissions_[index].get();
}

// Stored at once, apart from saveData and its change flags.
void MissionManager::setSelectedShowDone(bool show) {
    showDone_ = show;
    DataManager::getInstance()->saveData(KEY_DAILY_MISSION_IS_SHOW_DONE, show, true);
}

void MissionManager::setSelectedShowNotDone(bool show) {
    showNotDone_ = show;
    DataManager::getInstance()->saveData(KEY_DAILY_MISSION_IS_SHOW_NOT_DONE, show, true);
}

void MissionManager::loadData() {
    DataManager* data = DataManager::getInstance();
    currDay_ = data->loadData(KEY_DAILY_MISSION_DAY, currDay_, true);
    // Accepts 0 to MAX_DAY + 1, the range processNextDay can produce. A larger value would make
    // every day mission due at once.
    if (currDay_ < 0 || currDay_ > MAX_DAY + 1) {
        engine::log("MissionManager", "%s: day %d out of range, read as 0", KEY_DAILY_MISSION_DAY,
                    currDay_);
        currDay_ = 0;
    }
    pointMissionHasRead_ = data->loadData(KEY_POINT_MISSION_HAS_READ, pointMissionHasRead_, true);
    showDone_ = data->loadData(KEY_DAILY_MISSION_IS_SHOW_DONE, showDone_, true);
    showNotDone_ = data->loadData(KEY_DAILY_MISSION_IS_SHOW_NOT_DONE, showNotDone_, true);
    // The day and display settings above need no tables, but the records below are built over
    // them.
    if (!isLoaded()) {
        return;
    }
    std::string missions = data->loadData(KEY_DAILY_MISSION_DATA, std::string(), true);
    StoredRecordList::forEach(KEY_DAILY_MISSION_DATA, missions, MISSION_COUNT,
                              [this](int id, const std::string& record) {
                                  if (findCurrent(id) != nullptr) {
                                      return false;  // a mission is offered once
                                  }
                                  auto mission = std::make_unique<Mission>(getMissionData(id));
                                  // Parsing comes before the mission joins the list, so a damaged
                                  // record leaves no half-read mission behind.
                                  if (!mission->parse(record)) {
                                      return false;
                                  }
                                  currentMissions_.push_back(std::move(mission));
                                  return true;
                              });
    std::string points = data->loadData(KEY_POINT_MISSION_DATA, std::string(), true);
    std::vector<std::string> records = RecordText::split(points, ';');
    // Point records are matched by position, the first one to index 0, so their saved order must
    // not change. Surplus records are ignored, and an empty one leaves its mission as built.
    for (size_t k = 0; k < records.size() && k < pointMissions_.size(); ++k) {
        if (!records[k].empty() && !pointMissions_[k]->parse(records[k])) {
            engine::log("MissionManager", "%s: damaged record %d skipped", KEY_POINT_MISSION_DATA,
                        static_cast<int>(k));
        }
    }
}

void MissionManager::saveData() {
    DataManager* data = DataManager::getInstance();
    // Each flag is cleared only after its own keys are written, so a change to one group does not
    // rewrite the other.
    if (dailyChanged_) {
        data->saveData(KEY_DAILY_MISSION_DAY, currDay_, true);
        std::string text;
        for (size_t i = 0; i < currentMissions_.size(); ++i) {
            // Writes current missions only, in list order, so a reload restores the order in which
            // they were offered.
            text += (i == 0 ? "" : ";") + currentMissions_[i]->toString();
        }
        data->saveData(KEY_DAILY_MISSION_DATA, text, true);
        dailyChanged_ = false;
    }
    if (pointChanged_) {
        data->saveData(KEY_POINT_MISSION_HAS_READ, pointMissionHasRead_, true);
        std::string text;
        for (size_t i = 0; i < pointMissions_.size(); ++i) {
            text += (i == 0 ? "" : ";") + pointMissions_[i]->toString();
        }
        data->saveData(KEY_POINT_MISSION_DATA, text, true);
        pointChanged_ = false;
    }
}
