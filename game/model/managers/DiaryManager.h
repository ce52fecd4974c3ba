#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class DiaryData;
class GameManager;
class MasterDataFile;

// The shop owner's diary: 56 entries, each written when a game event of its condition
// happens, listed in the order written, new until read. Stored as "KEY_DIARY_ADDED_INDEX" and
// "KEY_DIARY_IS_NEW_%d" (entry id - 1).
class DiaryManager {
public:
    static const int DIARY_COUNT = 56;

    // Reads DIARY_DATA of the shipped master data, then the stored state. `game` holds the HUD
    // that a written entry notifies.
    explicit DiaryManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit DiaryManager(MasterDataFile& file, GameManager* game = nullptr);
    ~DiaryManager();
    DiaryManager(const DiaryManager&) = delete;
    DiaryManager& operator=(const DiaryManager&) = delete;

    // Whether the records were built (false when the master data failed).
    bool isLoaded() const { return !records_.empty(); }

    // addDiary(type, -1).
    bool addDiary(GameConstant::DiaryConditionType type);
    // Writes every unwritten entry of the type whose first condition value is `value`; the
    // office tab shows its new badge and the diary notice is queued. True when one was written.
    bool addDiary(GameConstant::DiaryConditionType type, int value);
    // Writes every unwritten entry of the type all of whose condition values are in `values`.
    bool addDiary(GameConstant::DiaryConditionType type, const std::vector<int>& values);

    // Whether the entry is written.
    bool hasDiary(int id) const;
    // Whether some written entry is unread.
    bool hasNewDiary() const;
    // The entry's new flag.
    bool isNew(int id) const;
    // The record of id 1-56, or null.
    DiaryData* getDiaryData(int id) const;
    // The written ids in the order written.
    std::vector<int> getDiaryIndexList() const { return addedIndexList_; }
    // Clears the entry's new flag.
    void setIsRead(int id);

    bool isChanged() const { return changed_; }
    // Reads the stored state; unknown or repeated ids are skipped with a log line.
    void loadData();
    // Writes the list and the flags when something changed.
    void saveData();

private:
    void loadDataFromJson(MasterDataFile& file);
    void write(int id);

    GameManager* game_;
    bool changed_ = false;
    bool isNew_[DIARY_COUNT];
    std::vector<int> addedIndexList_;
    std::vector<std::unique_ptr<DiaryData>> records_;  // index id - 1
};
