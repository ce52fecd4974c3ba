/*
 * Builds the town's missions, voices and requests from the master tables, then lays the player's
 * stored progress over them. A pick offers mission voices when no period is running and
 * condition-bound remarks while one is, with requests drawn on the side. setMissionIndex starts a
 * period that update counts down, and the current mission supplies the price and speed factors. A
 * request moves from the open list to the done list as addProductCount completes it. The master
 * data has to be loaded before the stored state, because stored ids are checked against the loaded
 * missions and requests. Changes to the stored state raise dirty_, without which saveData writes
 * nothing.
 */
#include "model/managers/TownVoiceManager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "model/data/MasterDataFile.h"
#include "model/data/TownMissionData.h"
#include "model/data/TownRequestData.h"
#include "model/data/TownVoiceData.h"
#include "model/managers/BookManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/data/StoredRecordList.h"
#include "model/objects/RecordText.h"
#include "model/objects/TownRequest.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"

namespace {
// These names tie the saved state to the code: after renaming one, the value stored under the old
// name is no longer read.
const char* const KEY_MISSION_INDEX = "KEY_MISSION_INDEX";
const char* const KEY_MISSION_START_TIME = "KEY_MISSION_START_TIME";
const char* const KEY_MISSION_IS_NEW = "KEY_MISSION_IS_NEW";
const char* const KEY_HISTORY_MISSION = "KEY_HISTORY_MISSION";
const char* const KEY_NEW_REQUEST_INDEX = "KEY_NEW_REQUEST_INDEX";
const char* const KEY_REQUEST_DONE_INDEX = "KEY_REQUEST_DONE_INDEX";
const char* const KEY_REQUEST_NOT_DONE_INDEX = "KEY_REQUEST_NOT_DONE_INDEX";
const char* const KEY_REQUEST_DATA = "KEY_REQUEST_DATA";

// Chances in 100 that a request voice is chosen when one can come.
const int REQUEST_VOICE_DRAW_FROM = 88;
}  // namespace

// The table reader comes first because loadData drops ids that getTownMissionData or
// getTownRequest does not know. Run the other way round, it would find no missions or requests and
// drop the whole stored progress.
TownVoiceManager::TownVoiceManager(GameManager* game) : game_(game) {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

TownVoiceManager::TownVoiceManager(MasterDataFile& file, GameManager* game) : game_(game) {
    loadDataFromJson(file);
    loadData();
}

// Defaulted here rather than in the header, where the element types of the unique_ptr vectors are
// only forward-declared and could not be deleted.
TownVoiceManager::~TownVoiceManager() = default;

bool TownVoiceManager::contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Collects everything in local lists and moves them into the members only at the end, so an
// invalid file leaves the present missions, voices and requests in place.
void TownVoiceManager::loadDataFromJson(MasterDataFile& file) {
    LocaleManager* locale = LocaleManager::getInstance();
    std::vector<std::unique_ptr<TownMissionData>> missions;
    // All missions exist before the effect rows are read, so a valid mission id can index the list
    // directly. Ids start at 1 but text rows at 0: mission 1 takes its text from row 0.
    for (int i = 0; i < TOWN_MISSION_COUNT; ++i) {
        missions.push_back(std::make_unique<TownMissionData>(
            i + 1, locale->getString("TOWN_MISSION_INFORM", {i, 0}, "")));
    }

    MasterDataTable effects = file.getTable("TOWN_MISSION_EFFECT_DATA");
    for (int i = 0; i < effects.getRowCount(); ++i) {
        MasterDataRow row = effects.getRow(i);
        int missionId = row.getInt(0);
        int kind = row.getInt(3);
        auto effect = std::make_unique<TownMissionEffectData>(
            missionId, locale->getString("TOWN_MISSION_EFFECT_INFORM", {i, 0}, ""), row.getNumber(1),
            row.getNumber(2));
        // The target column has two shapes: category pairs for this kind, a flat id list for the
        // others. A pair of the wrong length is skipped alone, and the effect keeps its remaining
        // pairs.
        if (kind == GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR) {
            std::vector<std::pair<int, int>> pairs;
            for (const std::vector<int>& pair : row.getIntLists(4)) {
                if (pair.size() == 2) {
                    pairs.emplace_back(pair[0], pair[1]);
                } else {
                    engine::log("TownVoiceManager", "effect row %d: a category pair of %d values skipped",
                                i, static_cast<int>(pair.size()));
                }
            }
            effect->setTownMissionEffectTargetData(kind, pairs);
        } else {
            std::vector<int> ids = row.getIntList(4);
            std::sort(ids.begin(), ids.end());
            effect->setTownMissionEffectTargetData(kind, ids);
        }
        // This check guards the index below, since an id of 0 or 57 would fall outside the 56
        // missions. On continue the unique_ptr deletes the rejected effect.
        if (missionId < 1 || missionId > TOWN_MISSION_COUNT) {
            engine::log("TownVoiceManager", "effect row %d: no town mission %d", i, missionId);
            continue;
        }
        // release() gives up ownership here, so from this call on the effect belongs to the
        // mission's side.
        missions[missionId - 1]->addTownMissionEffectData(effect.release());
    }

    MasterDataTable voiceTable = file.getTable("TOWN_VOICE_DATA", TOWN_VOICE_COUNT);
    std::vector<std::unique_ptr<TownVoiceData>> voices;
    for (int i = 0; i < voiceTable.getRowCount(); ++i) {
        MasterDataRow row = voiceTable.getRow(i);
        voices.push_back(std::make_unique<TownVoiceData>(
            row.getId(), locale->getString("TOWN_VOICE_INFORM", {i, 0}, ""), row.getInt(1),
            row.getInt(2), row.getInt(3), row.getInt(4), row.getIntList(5)));
    }

    MasterDataTable requestTable = file.getTable("TOWN_REQUEST_DATA", TOWN_REQUEST_COUNT);
    // One slot per request id, null at first. A row of unknown type leaves its slot null instead
    // of shortening the list, so the request of id n stays at position n - 1.
    std::vector<std::unique_ptr<TownRequestData>> records(TOWN_REQUEST_COUNT);
    for (int i = 0; i < requestTable.getRowCount(); ++i) {
        MasterDataRow row = requestTable.getRow(i);
        std::vector<int> books;
        for (int id : row.getIntList(1)) {
            // An id of 0 stands for no book, so it must not become a condition.
            if (id != 0) books.push_back(id);
        }
        // The column holds the type and, after it, a total. An empty column gives type -1, which
        // ends in the log branch below; a missing total counts as 0.
        std::vector<int> typeAndTotal = row.getIntList(5);
        int type = typeAndTotal.empty() ? -1 : typeAndTotal[0];
        int total = typeAndTotal.size() > 1 ? typeAndTotal[1] : 0;
        auto text = [locale, i](int k) { return locale->getString("TOWN_REQUEST_INFORM", {i, k}, ""); };
        if (type == GameConstant::TOWN_REQUEST_TYPE_EACH) {
            std::vector<int> products;
            std::vector<int> counts;
            // Pairs are split into two parallel lists: (4, 10) and (7, 5) become products 4, 7 and
            // counts 10, 5. Adding to both lists together keeps the positions matched.
            for (const std::vector<int>& pair : row.getIntLists(6)) {
                if (pair.size() == 2) {
                    products.push_back(pair[0]);
                    counts.push_back(pair[1]);
                }
            }
            records[i] = std::make_unique<TownRequestData>(row.getId(), text(0), text(1), text(2), text(3),
                                                           books, row.getInt(2), row.getInt(3), row.getInt(4),
                                                           products, counts);
        } else if (type == GameConstant::TOWN_REQUEST_TYPE_ALL) {
            // This type takes a plain product list with the one total from the type column, where
            // the other type has a count for each product.
            records[i] = std::make_unique<TownRequestData>(row.getId(), text(0), text(1), text(2), text(3),
                                                           books, row.getInt(2), row.getInt(3), row.getInt(4),
                                                           row.getIntList(6), total);
        } else {
            engine::log("TownVoiceManager", "request row %d: unknown type %d, no request", i, type);
        }
    }
    // Asked only after the tables have been read and before a member is touched, which is what
    // makes the load all or nothing.
    if (!file.isValid()) {
        return;
    }
    missions_ = std::move(missions);
    voices_ = std::move(voices);
    requestRecords_ = std::move(records);
    requests_.clear();
    // Each request keeps a raw pointer to its record, so requestRecords_ must outlive requests_
    // and be filled first. Null records give null requests to keep the positions aligned with the
    // ids.
    for (const auto& record : requestRecords_) {
        requests_.push_back(record ? std::make_unique<TownRequest>(record.get()) : nullptr);
    }
}

void TownVoiceManager::update(float dt) {
    if (missionTime_ > 0.f) {
        missionTime_ -= dt;
        // The clamp has to give exactly 0, because getRandomTownVoiceData and setMissionIndex
        // compare with 0 to see that the period is over. With 0.01 left and a dt of 0.03, the
        // result would otherwise be -0.02 and no mission could start again.
        if (missionTime_ < 0.f) {
            missionTime_ = 0.f;
        }
    }
}

void TownVoiceManager::refreshTimer() {
    // A start time of 0 means no mission has been started, so there is no period to rebuild.
    if (missionStartTime_ == 0) {
        return;
    }
    // Start plus period minus now: a mission started at 1000 and looked at when the clock reads
    // 1300 has 1000 - 1300 + 900 = 600 seconds left. At 1900 or later the result is 0 or less and
    // the period is over. The sum stays in integers, as large clock values would lose seconds in a
    // float.
    long long left = missionStartTime_ - CommonFunction::getInstance()->getCurrentTime() +
                     static_cast<long long>(MISSION_PERIOD);
    missionTime_ = left > 0 ? static_cast<float>(left) : 0.f;
}

// Decides whether a remark may be shown. Conditions that compare with one value need a list of
// exactly one entry, so with an empty or longer list they do not hold, and values[0] is read only
// after that check. A missing game manager or sub-manager counts as not fulfilled.
bool TownVoiceManager::voiceQualifies(const TownVoiceData& voice, const PickState& state) const {
    std::vector<int> values = voice.getConditionIndexList();
    bool single = values.size() == 1;
    int finished = state.finishedRecipes;
    switch (voice.getConditionType()) {
    case GameConstant::TOWN_VOICE_CONDITION_TYPE_ALWAYS:
        return true;
    case GameConstant::TOWN_VOICE_CONDITION_TYPE_SHOP_LEVEL:
        // The level is a lower bound and the recipe count an upper one. With level 3 and list
        // value 20, the remark can come at shop level 5 with 12 finished recipes, but no longer
        // with 21.
        return voice.getConditionLevel() <= state.shopLevel && single && finished <= values[0];
    case GameConstant::TOWN_VOICE_CONDITION_TYPE_BOOK_COMPLETED:
        // All listed books must be completed; an empty list passes.
        for (int id : values) {
            if (game_ == nullptr || game_->bookManager == nullptr || !game_->bookManager->hasCompletedBook(id)) {
                return false;
            }
        }
        return true;
    case GameConstant::TOWN_VOICE_CONDITION_TYPE_ALL_ITEMS:
        return state.ownsAllItems && single && finished <= values[0];
    case GameConstant::TOWN_VOICE_CONDITION_TYPE_SHOP_DESIGN:
        return single && game_ != nullptr && game_->shopDesignManager != nullptr &&
               game_->shopDesignManager->isSelected(values[0]);
    case GameConstant::TOWN_VOICE_CONDITION_TYPE_SHOP_BRANCH:
        return single && game_ != nullptr && game_->shopBranchManager != nullptr &&
               game_->shopBranchManager->isUnlocked(values[0]);
    default:
        return false;
    }
}

// A request can come once it is neither open nor done and its books, diary and earlier request are
// all in place. An id of 0 for the diary or the earlier request means no such condition. The
// earlier request must be done, not merely open.
bool TownVoiceManager::requestCanCome(const TownRequest& request) const {
    TownRequestData* data = request.getTownRequestData();
    int id = data->getIndex();
    if (contains(doneRequestIds_, id) || contains(notDoneRequestIds_, id)) {
        return false;
    }
    for (int book : data->getConditionBookIndexList()) {
        if (game_ == nullptr || game_->bookManager == nullptr || !game_->bookManager->hasBought(book)) {
            return false;
        }
    }
    int diary = data->getConditionDiaryIndex();
    if (diary != 0 && (game_ == nullptr || game_->diaryManager == nullptr || !game_->diaryManager->hasDiary(diary))) {
        return false;
    }
    int before = data->getConditionTownRequestIndex();
    return before == 0 || contains(doneRequestIds_, before);
}

// Gathers two candidate lists, one of ordinary voices and one of requests, and then draws from one
// of them. Calling it opens no request and starts no mission; that takes addRequest or
// setMissionIndex.
TownVoiceData* TownVoiceManager::getRandomTownVoiceData() const {
    // The game-wide answers the conditions share, asked once per pick rather than per voice.
    PickState state;
    if (game_ != nullptr) {
        state.finishedRecipes = game_->productManager != nullptr ? game_->productManager->getFinishedRecipeCount() : 0;
        state.shopLevel = game_->shopBranchManager != nullptr ? game_->shopBranchManager->getCurrShopLevel() : 0;
        state.ownsAllItems = game_->itemManager != nullptr && game_->itemManager->hasOwnedAllItem();
    }
    std::vector<TownVoiceData*> voices;
    for (const auto& voice : voices_) {
        bool isMission = voice->getTownVoiceType() == GameConstant::TOWN_VOICE_TYPE_MISSION;
        if (missionTime_ == 0.f) {
            // The current mission is left out so that it does not follow itself; before the first
            // mission, with index -1, all mission voices are candidates.
            if (isMission && (missionIndex_ == -1 || voice->getMissionIndex() != missionIndex_)) {
                voices.push_back(voice.get());
            }
        } else if (!isMission && voiceQualifies(*voice, state)) {
            voices.push_back(voice.get());
        }
    }
    std::vector<TownVoiceData*> requestVoices;
    for (const auto& request : requests_) {
        if (request && requestCanCome(*request)) {
            requestVoices.push_back(request->getTownRequestData()->getTownVoiceData());
        }
    }
    // The roll runs from 0 to 99, and 88 to 99 pick a request, which makes 12 chances in 100. The
    // empty check comes first, so no roll is spent without a request and the modulo below never
    // divides by 0.
    if (!requestVoices.empty() && std::rand() % 100 >= REQUEST_VOICE_DRAW_FROM) {
        return requestVoices[std::rand() % requestVoices.size()];
    }
    if (voices.empty()) {
        return nullptr;
    }
    return voices[std::rand() % voices.size()];
}

void TownVoiceManager::setMissionIndex(int missionId) {
    if (missionTime_ != 0.f) {
        return;
    }
    if (getTownMissionData(missionId) == nullptr) {
        engine::log("TownVoiceManager", "setMissionIndex: no town mission %d", missionId);
        return;
    }
    // The outgoing mission enters the history only now, when it is replaced, so this step must
    // come before missionIndex_ is overwritten. The first mission has no predecessor to record.
    if (missionIndex_ != -1) {
        addMissionToHistory(missionIndex_);
    }
    missionIndex_ = missionId;
    // The start time is what gets saved, while missionTime_ is only the running countdown that
    // refreshTimer can derive from it. Both are set together so that they agree.
    missionStartTime_ = CommonFunction::getInstance()->getCurrentTime();
    missionTime_ = MISSION_PERIOD;
    isNewMission_ = true;
    dirty_ = true;
}

void TownVoiceManager::addMissionToHistory(int missionId) {
    // Making room before appending keeps the list at 9: with nine entries, the front one goes and
    // the new one becomes the ninth. Repeated missions are kept as separate entries.
    if (static_cast<int>(missionHistory_.size()) >= MISSION_HISTORY_COUNT) {
        missionHistory_.erase(missionHistory_.begin());
    }
    missionHistory_.push_back(missionId);
    dirty_ = true;
}

// The range check also covers an index of -1 and an empty mission list, so callers can pass those
// and get null.
TownMissionData* TownVoiceManager::getTownMissionData(int id) const {
    if (id < 1 || id > static_cast<int>(missions_.size())) {
        return nullptr;
    }
    return missions_[id - 1].get();
}

TownMissionData* TownVoiceManager::getCurrTownMissionData() const { return getTownMissionData(missionIndex_); }

std::vector<TownMissionData*> TownVoiceManager::getTownMisionHistoryDataList() const {
    std::vector<TownMissionData*> list;
    for (int id : missionHistory_) {
        if (TownMissionData* mission = getTownMissionData(id)) {
            list.push_back(mission);
        }
    }
    return list;
}

// Only a real change raises dirty_, so setting the same mark again causes no save.
void TownVoiceManager::setHasNewMission(bool isNew) {
    if (isNewMission_ != isNew) {
        isNewMission_ = isNew;
        dirty_ = true;
    }
}

// missionTime_ plays no part here: the effects last as long as the mission is the current one,
// even after its period has run out. When several effects target the product, the first in the
// mission's list decides, and factors are not multiplied together.
TownMissionEffectData* TownVoiceManager::effectFor(int productId) const {
    TownMissionData* mission = getCurrTownMissionData();
    if (mission == nullptr || game_ == nullptr || game_->productManager == nullptr) {
        return nullptr;
    }
    Product* product = game_->productManager->getProduct(productId);
    if (product == nullptr) {
        return nullptr;
    }
    for (TownMissionEffectData* effect : mission->getTownMissionEffectDataList()) {
        if (effect->isEffective(product)) {
            return effect;
        }
    }
    return nullptr;
}

// Without an effect the factor is 1, so a caller can multiply by it unconditionally.
float TownVoiceManager::getEffectPrice(int productId) const {
    TownMissionEffectData* effect = effectFor(productId);
    return effect != nullptr ? effect->getPrice() : 1.f;
}

float TownVoiceManager::getEffectSpeed(int productId) const {
    TownMissionEffectData* effect = effectFor(productId);
    return effect != nullptr ? effect->getSpeed() : 1.f;
}

// Besides unknown ids, a request whose master row had an unknown type gives null, because its slot
// is empty. Callers have to check for it.
TownRequest* TownVoiceManager::getTownRequest(int id) const {
    if (id < 1 || id > static_cast<int>(requests_.size())) {
        return nullptr;
    }
    return requests_[id - 1].get();
}

std::vector<TownRequest*> TownVoiceManager::getTownRequestNotDoneList() const {
    std::vector<TownRequest*> list;
    for (int id : notDoneRequestIds_) {
        if (TownRequest* request = getTownRequest(id)) list.push_back(request);
    }
    return list;
}

std::vector<TownRequest*> TownVoiceManager::getTownRequestDoneList() const {
    std::vector<TownRequest*> list;
    for (int id : doneRequestIds_) {
        if (TownRequest* request = getTownRequest(id)) list.push_back(request);
    }
    return list;
}

void TownVoiceManager::clearNewRequest() {
    if (!newRequestIds_.empty()) {
        newRequestIds_.clear();
        dirty_ = true;
    }
}

bool TownVoiceManager::hasUnreadDoneRequest() const {
    for (TownRequest* request : getTownRequestDoneList()) {
        if (!request->hasRead()) {
            return true;
        }
    }
    return false;
}

void TownVoiceManager::addRequest(int id) {
    if (getTownRequest(id) == nullptr) {
        engine::log("TownVoiceManager", "addRequest: no town request %d", id);
        return;
    }
    // A done request never opens again: its deliveries would count a second time.
    if (contains(notDoneRequestIds_, id) || contains(doneRequestIds_, id)) {
        return;
    }
    // The id goes into two lists with separate lives: clearNewRequest empties the new mark, while
    // the open list keeps the request until it is completed.
    notDoneRequestIds_.push_back(id);
    newRequestIds_.push_back(id);
    dirty_ = true;
}

// One product counts toward each open request that accepts it, so a single call can complete
// several. Those move to the done list, but only one id is returned.
int TownVoiceManager::addProductCount(int productId) {
    int completed = -1;
    // Walking from the back lets the erase below shift only entries already visited. It also
    // settles the result: if the requests at positions 0 and 2 both complete, position 0 is
    // handled last and its id is returned, though it enters the done list after the other.
    for (int k = static_cast<int>(notDoneRequestIds_.size()) - 1; k >= 0; --k) {
        int id = notDoneRequestIds_[k];
        TownRequest* request = getTownRequest(id);
        // A request that does not take the product is passed over without raising dirty_.
        if (request == nullptr || !request->addProductCount(productId)) {
            continue;
        }
        dirty_ = true;
        if (request->isCompleted()) {
            completed = id;
            doneRequestIds_.push_back(id);
            notDoneRequestIds_.erase(notDoneRequestIds_.begin() + k);
        }
    }
    return completed;
}

void TownVoiceManager::setRequestHasRead(int id, bool read) {
    if (TownRequest* request = getTownRequest(id)) {
        request->setHasRead(read);
        dirty_ = true;
    }
}

void TownVoiceManager::setRequestHasReceived(int id, bool received) {
    if (TownRequest* request = getTownRequest(id)) {
        request->setHasRecieved(received);
        dirty_ = true;
    }
}

// Looks at the done list rather than at the request's own counts, so the reward becomes due only
// once addProductCount has moved the request there.
bool TownVoiceManager::canReceiveRequestReward(int id) const {
    TownRequest* request = getTownRequest(id);
    return request != nullptr && contains(doneRequestIds_, id) && !request->hasReceivedFlag();
}

void TownVoiceManager::saveData() {
    if (!dirty_) {
        return;
    }
    DataManager* store = DataManager::getInstance();
    store->saveData(KEY_MISSION_INDEX, missionIndex_, true);
    // Stored as text, and read back through toLongLong, to keep the full long long range.
    store->saveData(KEY_MISSION_START_TIME, std::to_string(missionStartTime_), true);
    store->saveData(KEY_MISSION_IS_NEW, isNewMission_, true);
    store->saveData(KEY_HISTORY_MISSION, RecordText::join(missionHistory_, ","), true);
    store->saveData(KEY_NEW_REQUEST_INDEX, RecordText::join(newRequestIds_, ","), true);
    store->saveData(KEY_REQUEST_DONE_INDEX, RecordText::join(doneRequestIds_, ","), true);
    store->saveData(KEY_REQUEST_NOT_DONE_INDEX, RecordText::join(notDoneRequestIds_, ","), true);
    std::vector<std::string> records;
    // Requests of all states are written, including those not yet open; empty slots have no record
    // to write.
    for (const auto& request : requests_) {
        if (request) records.push_back(request->toString());
    }
    store->saveData(KEY_REQUEST_DATA, RecordText::join(records, ";"), true);
    dirty_ = false;
}

// Replaces the members with the stored state after checking it against the loaded master data.
// missionTime_ is not set here, so refreshTimer has to follow for a running period to continue.
void TownVoiceManager::loadData() {
    DataManager* store = DataManager::getInstance();
    missionIndex_ = store->loadData(KEY_MISSION_INDEX, missionIndex_, true);
    // An id without a mission becomes -1, so the rest of the code can treat it as no mission
    // chosen yet.
    if (missionIndex_ != -1 && getTownMissionData(missionIndex_) == nullptr) {
        engine::log("TownVoiceManager", "%s: no town mission %d, read as none", KEY_MISSION_INDEX, missionIndex_);
        missionIndex_ = -1;
    }
    std::string start = store->loadData(KEY_MISSION_START_TIME, std::to_string(missionStartTime_), true);
    long long value = 0;
    // On text that is no number, the start time keeps the value it had.
    if (RecordText::toLongLong(start, value)) {
        missionStartTime_ = value;
    } else {
        engine::log("TownVoiceManager", "%s: stored time is no number", KEY_MISSION_START_TIME);
    }
    isNewMission_ = store->loadData(KEY_MISSION_IS_NEW, isNewMission_, true);

    // Ids of missions or requests that do not exist are dropped from every list.
    auto loadIds = [store, this](const char* key, bool requests) {
        std::vector<int> ids;
        std::vector<int> valid;
        if (!RecordText::toIntList(store->loadData(key, std::string(), true), ',', ids)) {
            engine::log("TownVoiceManager", "%s: damaged list dropped", key);
        }
        for (int id : ids) {
            bool known = requests ? getTownRequest(id) != nullptr : getTownMissionData(id) != nullptr;
            // The history may repeat a mission; a request is in a list once.
            if (known && !(requests && contains(valid, id))) {
                valid.push_back(id);
            } else {
                engine::log("TownVoiceManager", "%s: id %d dropped", key, id);
            }
        }
        return valid;
    };
    missionHistory_ = loadIds(KEY_HISTORY_MISSION, false);
    newRequestIds_ = loadIds(KEY_NEW_REQUEST_INDEX, true);
    doneRequestIds_ = loadIds(KEY_REQUEST_DONE_INDEX, true);
    notDoneRequestIds_.clear();
    // Runs after the done list is loaded: an id stored in both lists stays done only, so its
    // product counts cannot complete it a second time.
    for (int id : loadIds(KEY_REQUEST_NOT_DONE_INDEX, true)) {
        if (!contains(doneRequestIds_, id)) notDoneRequestIds_.push_back(id);
    }

    std::string text = store->loadData(KEY_REQUEST_DATA, std::string(), true);
    // Each record goes to the request of its id; the callback answers false when there is no such
    // request or when it rejects the record.
    StoredRecordList::forEach(KEY_REQUEST_DATA, text, TOWN_REQUEST_COUNT, [this](int id, const std::string& record) {
        TownRequest* request = getTownRequest(id);
        return request != nullptr && request->parse(record);
    });
}
