/*
 * Tracks which diary entries have been written and which are still unread. Construction builds the
 * records from the master data first and then reads the stored ids and flags. Game events come in
 * through the addDiary overloads, which look for unwritten records of the given type and pass each
 * match to write(). Writing or reading an entry only changes memory and sets changed_, so nothing
 * reaches the store until saveData() runs. Entry ids start at 1, while records_ and isNew_ are
 * indexed by id - 1.
 */
#include "model/managers/DiaryManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "model/data/DiaryData.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/managers/GameManager.h"
#include "model/objects/RecordText.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"

namespace {
const char* const KEY_DIARY_ADDED_INDEX = "KEY_DIARY_ADDED_INDEX";

std::string newFlagKey(int k) { return "KEY_DIARY_IS_NEW_" + std::to_string(k); }
}  // namespace

DiaryManager::DiaryManager(GameManager* game) : game_(game) {
    std::fill(std::begin(isNew_), std::end(isNew_), true);
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

DiaryManager::DiaryManager(MasterDataFile& file, GameManager* game) : game_(game) {
    std::fill(std::begin(isNew_), std::end(isNew_), true);
    loadDataFromJson(file);
    loadData();
}

DiaryManager::~DiaryManager() = default;

void DiaryManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(MasterDataReader::DIARY_DATA, DIARY_COUNT);
    std::vector<std::unique_ptr<DiaryData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        records.emplace_back(MasterDataReader::readDiaryData(table.getRow(i)));
    }
    // The check follows the row loop, so an error noted while the rows are read also rejects the
    // table. records_ then stays empty and isLoaded() returns false.
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
}

// Appends without looking for a repeat, so callers must test hasDiary() first.
void DiaryManager::write(int id) {
    addedIndexList_.push_back(id);
    changed_ = true;
    UIManager* ui = game_ != nullptr ? game_->getUIManager() : nullptr;
    if (ui != nullptr) {
        ui->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, true);
        ui->showNoticeMsg(GameConstant::NOTICE_TYPE_DIARY_ADDED);
    }
}

bool DiaryManager::addDiary(GameConstant::DiaryConditionType type) { return addDiary(type, -1); }

bool DiaryManager::addDiary(GameConstant::DiaryConditionType type, int value) {
    bool written = false;
    for (const auto& record : records_) {
        std::vector<int> values = record->getConditionIndexList();
        // The empty test must come before front(), which is undefined on an empty list.
        if (record->getDiaryConditionType() == type && !values.empty() && values.front() == value &&
            !hasDiary(record->getIndex())) {
            write(record->getIndex());
            written = true;
        }
    }
    return written;
}

bool DiaryManager::addDiary(GameConstant::DiaryConditionType type, const std::vector<int>& values) {
    bool written = false;
    for (const auto& record : records_) {
        if (record->getDiaryConditionType() != type || hasDiary(record->getIndex())) {
            continue;
        }
        std::vector<int> conditions = record->getConditionIndexList();
        // all_of is true for an empty list, so an entry without condition values is written by any
        // event of its type. Conditions {2, 5} match the values {5, 2, 9} but not {2, 9}.
        bool all = std::all_of(conditions.begin(), conditions.end(), [&values](int v) {
            return std::find(values.begin(), values.end(), v) != values.end();
        });
        if (all) {
            write(record->getIndex());
            written = true;
        }
    }
    return written;
}

bool DiaryManager::hasDiary(int id) const {
    return std::find(addedIndexList_.begin(), addedIndexList_.end(), id) != addedIndexList_.end();
}

// Walks only the written ids, because the flags of unwritten entries are true as well.
bool DiaryManager::hasNewDiary() const {
    for (int id : addedIndexList_) {
        if (isNew(id)) {
            return true;
        }
    }
    return false;
}

bool DiaryManager::isNew(int id) const {
    return id >= 1 && id <= DIARY_COUNT && isNew_[id - 1];
}

DiaryData* DiaryManager::getDiaryData(int id) const {
    if (id < 1 || id > static_cast<int>(records_.size())) {
        return nullptr;
    }
    return records_[id - 1].get();
}

void DiaryManager::setIsRead(int id) {
    if (!isNew(id)) {
        return;
    }
    // isNew() has already checked the range, so id - 1 is a valid index here. An entry already
    // read returns above and causes no save.
    isNew_[id - 1] = false;
    changed_ = true;
}

void DiaryManager::loadData() {
    DataManager* data = DataManager::getInstance();
    std::string text = data->loadData(KEY_DIARY_ADDED_INDEX, std::string(), true);
    for (const std::string& piece : RecordText::split(text, ',')) {
        int id = 0;
        // toInt() must run first, since the range and repeat tests use the id it fills in.
        if (!RecordText::toInt(piece, id) || id < 1 || id > DIARY_COUNT || hasDiary(id)) {
            engine::log("DiaryManager", "%s: entry \"%s\" unknown or repeated, skipped",
                        KEY_DIARY_ADDED_INDEX, piece.c_str());
            continue;
        }
        addedIndexList_.push_back(id);
    }
    for (int k = 0; k < DIARY_COUNT; ++k) {
        // The current flag is passed as the default, so an entry with no stored flag stays new.
        isNew_[k] = data->loadData(newFlagKey(k), isNew_[k], true);
    }
}

void DiaryManager::saveData() {
    if (!changed_) {
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->saveData(KEY_DIARY_ADDED_INDEX, RecordText::join(addedIndexList_, ","), true);
    for (int k = 0; k < DIARY_COUNT; ++k) {
        data->saveData(newFlagKey(k), std::to_string(isNew_[k] ? 1 : 0), true);
    }
    changed_ = false;
}
