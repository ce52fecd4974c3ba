/*
 * Builds an Achievement over each master-data record, then lays the stored state over them. The
 * order matters: loadData counts and indexes the objects that loadDataFromJson creates. Unlocking
 * and receiving a reward change an object in memory and set changed_, and saveData writes the
 * whole table only when that flag is set.
 */
#include "model/managers/AchievementManager.h"

#include <string>

#include "model/data/AchievementData.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/StoredRecordList.h"
#include "model/managers/GameManager.h"
#include "model/objects/Achievement.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"

namespace {
const char* const KEY_ACHIEVEMENT_DATA = "KEY_ACHIEVEMENT_DATA";
}  // namespace

AchievementManager::AchievementManager(GameManager* game) : game_(game) {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

AchievementManager::AchievementManager(MasterDataFile& file, GameManager* game) : game_(game) {
    loadDataFromJson(file);
    loadData();
}

// Defined here because the header only forward-declares Achievement and AchievementData, and
// unique_ptr needs the complete types to delete them.
AchievementManager::~AchievementManager() = default;

void AchievementManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(MasterDataReader::ACHIEVEMENT_DATA, ACHIEVEMENT_COUNT);
    std::vector<std::unique_ptr<AchievementData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        records.emplace_back(MasterDataReader::readAchievementData(table.getRow(i)));
    }
    // Validity is checked after the rows have been read into a local vector, so a failed read
    // leaves both member lists empty and isLoaded() false.
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
    // Each Achievement receives a raw pointer to its record. Moving the vector above did not
    // relocate the records, and records_ is declared before achievements_, so it is destroyed
    // after them.
    for (const auto& record : records_) {
        achievements_.push_back(std::make_unique<Achievement>(record.get()));
    }
}

// Ids start at 1: id 39 is slot 38, while 0 and 40 give null. When nothing was loaded, every id
// gives null.
Achievement* AchievementManager::getAchievement(int id) const {
    if (id < 1 || id > static_cast<int>(achievements_.size())) {
        return nullptr;
    }
    return achievements_[id - 1].get();
}

std::vector<Achievement*> AchievementManager::getAchievementList() const {
    std::vector<Achievement*> list;
    for (const auto& achievement : achievements_) {
        list.push_back(achievement.get());
    }
    return list;
}

bool AchievementManager::canReceiveReward() const {
    for (const auto& achievement : achievements_) {
        if (achievement->canReceive()) {
            return true;
        }
    }
    return false;
}

bool AchievementManager::unlock(GameConstant::AchievementIndex id) {
    Achievement* achievement = getAchievement(id);
    // False covers both an unknown id and an achievement that is already unlocked, so the badge
    // and notice appear once per unlock.
    if (achievement == nullptr || achievement->isUnlocked()) {
        return false;
    }
    achievement->setIsUnlocked(true);
    changed_ = true;
    // The notification is optional: without a game or a UI the unlock still counts and true is
    // returned.
    UIManager* ui = game_ != nullptr ? game_->getUIManager() : nullptr;
    if (ui != nullptr) {
        ui->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, true);
        ui->showNoticeMsg(GameConstant::NOTICE_TYPE_ACHIEVEMENT_UNLOCKED);
    }
    return true;
}

void AchievementManager::receiveReward(GameConstant::AchievementIndex id) {
    Achievement* achievement = getAchievement(id);
    if (achievement == nullptr) {
        return;
    }
    achievement->setHasRecieved(true);
    changed_ = true;
}

void AchievementManager::loadData() {
    std::string text = DataManager::getInstance()->loadData(KEY_ACHIEVEMENT_DATA, std::string(), true);
    // The callback indexes with id - 1, so it relies on ids from 1 to the count passed here.
    StoredRecordList::forEach(KEY_ACHIEVEMENT_DATA, text, static_cast<int>(achievements_.size()),
                              [this](int id, const std::string& record) {
                                  return achievements_[id - 1]->parse(record);
                              });
}

void AchievementManager::saveData() {
    if (!changed_) {
        return;
    }
    std::string text;
    for (size_t i = 0; i < achievements_.size(); ++i) {
        // The separator precedes each record but the first, so three records are joined as a;b;c
        // with no trailing semicolon.
        text += (i == 0 ? "" : ";") + achievements_[i]->toString();
    }
    DataManager::getInstance()->saveData(KEY_ACHIEVEMENT_DATA, text, true);
    changed_ = false;
}
