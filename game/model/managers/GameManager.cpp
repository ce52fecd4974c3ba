// GameManager: the state of one game, its start-up from the master data and the store, the
// save queue and reload, the tutorial stage and the small settings the pages change.
#include "model/managers/GameManager.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "model/data/BookData.h"
#include "model/data/MasterDataFile.h"
#include "engine/plugins/PluginSuite.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/GameManagerParts.h"
#include "model/managers/BookManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/ToolManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/data/ShopBranchData.h"
#include "model/objects/ShopBranch.h"
#include "model/data/ItemData.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Mission.h"
#include "model/objects/PointMission.h"
#include "model/objects/RecordText.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"

using namespace gamemanagerparts;

namespace {


// Formats a key with one or two numbers. A format with a single placeholder ignores the extra
// argument b. The result is cut to 63 characters by the buffer.
std::string formatKey(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, a, b);
    return buffer;
}

// Times are stored as decimal text because they are long long. The current value serves as the
// default for an absent key and also as the result when the text does not parse, so the caller can
// assign the result without a check.
long long loadTime(const std::string& key, long long current) {
    std::string text = DataManager::getInstance()->loadData(key, std::to_string(current), true);
    long long value = 0;
    if (!RecordText::toLongLong(text, value)) {
        engine::log("GameManager", "%s: stored time is no number, read as %lld", key.c_str(), current);
        return current;
    }
    return value;
}

void saveTime(const std::string& key, long long value) {
    DataManager::getInstance()->saveData(key, std::to_string(value), true);
}

// The game manager whose managers Mission and PointMission look into.
const GameManager* lookupOwner = nullptr;

}  // namespace

// One table pairs each counter's key with its member, and both loadData() and writeQueuedValue()
// walk it. A counter added here is therefore loaded and can be saved with no further code, but
// resetData() must still give it a start value, because loading uses that value as the default.
const std::vector<GameManager::IntKey>& GameManager::countKeys() {
    static const std::vector<IntKey> keys = {
        {KEY_COIN, &GameManager::coin_},
        {KEY_COIN_TOTAL, &GameManager::coinTotal_},
        {KEY_DEBT_REPAY_COIN, &GameManager::debtRepayCoin_},
        {KEY_FARM_HARVEST_COUNT, &GameManager::farmHarvestCount_},
        {KEY_LOGIN_DAY_COUNT, &GameManager::loginDayCount_},
        {KEY_MOVIE_REWARD_COUNT, &GameManager::movieRewardCount_},
        {KEY_POINT, &GameManager::point_},
        {KEY_PRODUCT_CREATE_COUNT, &GameManager::productCreateCount_},
        {KEY_PRODUCT_CREATE_SBERRY_COUNT, &GameManager::productCreateSberryCount_},
        {KEY_PRODUCT_CREATE_TEA_COUNT, &GameManager::productCreateTeaCount_},
        {KEY_RECIPE_HINT_CREATE_COUNT, &GameManager::recipeHintCreateCount_},
        {KEY_STAMP_CARD_COUNT, &GameManager::stampCardCount_},
        {KEY_STAMP_EXCHANGE_COUNT, &GameManager::stampExchangeCount_},
    };
    return keys;
}

GameManager::GameManager(UIManager* ui) : uiManager(ui) { resetData(); }

GameManager::~GameManager() {
    // A replaced game manager may outlive its successor's start; only the one whose managers
    // the model objects look into clears the lookups.
    if (lookupOwner == this) {
        // The lookups hold a pointer to the item manager, and the debt source holds this object,
        // so they are cleared before the managers are deleted below.
        Mission::setGameLookups(nullptr, nullptr);
        PointMission::setRemainDebtSource(nullptr);
        lookupOwner = nullptr;
    }
    releaseManagers();
}

// The returned set is not kept. It is destroyed at the end of the statement, and that deletes the
// managers it has just taken over.
void GameManager::releaseManagers() { takeManagers(); }

// Moves ownership of the twelve managers into one set and nulls the members, so the caller decides
// when they are deleted. Until init() fills the members again, methods that test for null treat
// the managers as absent.
GameManager::ManagerSet GameManager::takeManagers() {
    ManagerSet set;
    // Each pointer keeps its own type for the delete.
    auto hold = [&set](auto*& manager) {
        set.emplace_back(manager);
        manager = nullptr;
    };
    hold(achievementManager);
    hold(bookManager);
    hold(diaryManager);
    hold(itemManager);
    hold(missionManager);
    hold(photoMissionManager);
    hold(premiumShopManager);
    hold(productManager);
    hold(shopBranchManager);
    hold(shopDesignManager);
    hold(toolManager);
    hold(townVoiceManager);
    return set;
}

// Deletes the manager sets that reloadData() put aside. Call it only when no page still holds a
// pointer into them.
void GameManager::releaseRetiredManagers() { retiredManagers_.clear(); }

// Puts every value loaded by loadData() back to its new-game state. It must run before loadData(),
// which passes the current members as defaults: with no stored coin value the game starts with
// 2000. It also empties the save queue, so changes that were queued but not saved are lost.
void GameManager::resetData() {
    saveDataKeyList_.clear();
    coin_ = 2000;
    coinTotal_ = 0;
    debtRepayCoin_ = 0;
    farmHarvestCount_ = 0;
    loginDayCount_ = 0;
    movieRewardCount_ = 0;
    point_ = 30;
    productCreateCount_ = 0;
    productCreateSberryCount_ = 0;
    productCreateTeaCount_ = 0;
    recipeHintCreateCount_ = 0;
    stampCardCount_ = 0;
    stampExchangeCount_ = 0;
    canReceiveShareProductReward_ = true;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
            farmHarvestVisible_[f][s] = false;
        }
        farmHarvestLastTime_[f] = 0;
        farmHarvestReadyCount_[f] = 0;
        currFarmLevel_[f] = 1;
    }
    lastLoginTime_ = 0;
    lastMovieRewardFeverHarvestTime_ = 0;
    lastMovieRewardItemTime_ = 0;
    lastMovieRewardSellAllTime_ = 0;
    lastMovieRewardStampTime_ = 0;
    shopSaleStartTime_ = 0;
    lastLoginDate_.clear();
    shopSaleType_ = -1;
    tutorialIndex_ = GameConstant::TUTORIAL_INDEX_NEW;
    stampImgIndexList_.clear();
    totalCoinRank_ = 0;
    createProductCallback_ = nullptr;
    sellProductCallback_ = nullptr;
    showFarmHarvestCallback_ = nullptr;
    for (int m = 0; m < GameConstant::COOK_METHOD_TYPE_COUNT; ++m) {
        // Methods 1 and 2 are owned from the start. deriveFromTools() only ever adds methods to
        // these.
        ownedCookMethod_[m] = m == 1 || m == 2;
    }
}

// Start-up in a fixed order: defaults, stored values, managers, links between managers, then the
// state that follows from bought tools. A second call after success does nothing. After a failure
// isInitialized_ stays false, so another call runs the whole sequence again.
bool GameManager::init() {
    if (isInitialized_) {
        return loadError_.empty();
    }
    resetData();
    loadData();
    // A failed earlier attempt leaves its managers in place, and they are deleted here before the
    // pointers are overwritten. After reloadData() the pointers are already null and nothing is
    // deleted.
    releaseManagers();
    // One parse serves every manager: the same tables, read once instead of twelve times.
    MasterDataFile file;
    achievementManager = new AchievementManager(file, this);
    bookManager = new BookManager(file, this);
    diaryManager = new DiaryManager(file, this);
    itemManager = new ItemManager(file, this);
    missionManager = new MissionManager(file, this);
    photoMissionManager = new PhotoMissionManager(file);
    premiumShopManager = new PremiumShopManager(file);
    productManager = new ProductManager(file);
    shopBranchManager = new ShopBranchManager(file, this);
    shopDesignManager = new ShopDesignManager(file);
    toolManager = new ToolManager(file);
    townVoiceManager = new TownVoiceManager(file, this);
    // The error is taken after the last constructor, so a failure in any manager's tables is seen.
    // Keeping it in loadError_ also stops saveData() from writing anything.
    loadError_ = file.getError();
    if (!loadError_.empty()) {
        engine::log("GameManager", "the game cannot start: %s", loadError_.c_str());
        return false;
    }

    DataManager* data = DataManager::getInstance();
    if (tutorialIndex_ != GameConstant::TUTORIAL_INDEX_FINISHED) {
        data->saveData(KEY_IS_NEW_USER_V1, true, true);
    }
    linkManagers();
    deriveFromTools();
    // This block runs once per store, because its flag is written before the events are sent. It
    // reports a debt that is already repaid and the branches that are already available; later
    // starts skip it.
    if (!data->loadData(KEY_IS_UPDATED_PAID_DEBT_CHECKING, false, true)) {
        data->saveData(KEY_IS_UPDATED_PAID_DEBT_CHECKING, true, true);
        if (debtRepayCoin_ >= DEBT_TOTAL) {
            logAttributionEvent("paidDebt");
        }
        for (ShopBranch* branch : shopBranchManager->getAvailableShopBranchList()) {
            logAttributionEvent("buyShopBranch_" + std::to_string(branch->getShopBranchData()->getIndex()));
        }
    }
    isInitialized_ = true;
    return true;
}

// Connects model objects and managers that need each other's data. The Mission and PointMission
// lookups are shared by all game managers, so the last one linked owns them, which lookupOwner
// records for the destructor. The lambda keeps the item manager's address, so this has to run
// again whenever init() builds new managers.
void GameManager::linkManagers() {
    lookupOwner = this;
    ItemManager* items = itemManager;
    Mission::setGameLookups(
        [items](int itemId) {
            Item* item = items->getItem(itemId);
            // An unknown item gives -1, which equals none of the ItemType values 0 to 4.
            return item != nullptr ? static_cast<int>(item->getItemData()->getItemType()) : -1;
        },
        productManager);
    PointMission::setRemainDebtSource([this]() { return static_cast<long long>(getRemainDebtCoin()); });
    photoMissionManager->setProductManager(productManager);
    productManager->setCanProduceCheck([this](int id) { return haveItemsToCreateProduct(id); });
    for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) {
        Book* book = bookManager->getBook(id);
        if (book == nullptr) {
            continue;
        }
        // Hands each product the book that lists it, so that a product can be traced back to its
        // book. Book ids start at 1, and an id without a book is skipped above.
        for (int productId : book->getBookData()->getProductIdList()) {
            productManager->setBook(productId, book);
        }
    }
}

// Farm levels and the additional cook methods are not loaded by loadData(); they are worked out
// from the bought tools on each start. The tool manager and the harvest flags must therefore be
// loaded before this runs.
void GameManager::deriveFromTools() {
    if (toolManager->hasBought(2)) {
        shopBranchManager->setCurrShopLevel(2);
    }
    // Tested after tool 2 so that the higher level wins: with both tools bought the shop ends at
    // level 3. The farm levels below rely on the same order.
    if (toolManager->hasBought(3)) {
        shopBranchManager->setCurrShopLevel(3);
    }
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        auto farm = static_cast<GameConstant::ItemType>(f);
        if (toolManager->hasBought(farm, 2)) {
            currFarmLevel_[f] = 2;
        }
        if (toolManager->hasBought(farm, 3)) {
            currFarmLevel_[f] = 3;
        }
        // A farm never holds more ready harvests than its level; stored flags beyond that
        // are damage and would pay extra harvests.
        int ready = 0;
        for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
            if (!farmHarvestVisible_[f][s]) {
                continue;
            }
            // At farm level 2 with slots 0, 1 and 2 flagged, the first two raise ready to 2, and
            // slot 2 then meets the limit and is cleared. The farm level must be settled before
            // this loop for the limit to be right.
            if (ready == currFarmLevel_[f]) {
                engine::log("GameManager", "farm %d slot %d: ready beyond farm level %d, cleared", f, s,
                            currFarmLevel_[f]);
                farmHarvestVisible_[f][s] = false;
                // Queued so that the next save also clears the stored flag. The queue drops
                // repeats, so several cleared slots still cause one write of the table.
                queueSaveData(KEY_FARM_HARVEST_VISIBLE);
                continue;
            }
            ++ready;
        }
        // The count is not stored but taken from the flags, so the two agree after each start.
        farmHarvestReadyCount_[f] = ready;
    }
    shopBranchManager->dropDamagedStock();
    for (int m = 0; m < GameConstant::COOK_METHOD_TYPE_COUNT; ++m) {
        if (toolManager->hasBought(static_cast<GameConstant::CookMethodType>(m))) {
            ownedCookMethod_[m] = true;
        }
    }
}

// Reads stored values over the defaults set by resetData(). Counters, sale type, tutorial stage
// and stamp list are checked here, since a damaged value would otherwise be used as an index, an
// enum or an amount.
void GameManager::loadData() {
    DataManager* data = DataManager::getInstance();
    for (const IntKey& entry : countKeys()) {
        int value = data->loadData(entry.key, this->*entry.member, true);
        // Every counter is a count or an amount; a damaged value must not become a debt.
        if (value < 0) {
            engine::log("GameManager", "%s: stored value %d out of range, read as 0", entry.key, value);
            value = 0;
        }
        this->*entry.member = value;
    }
    canReceiveShareProductReward_ =
        data->loadData(KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD, canReceiveShareProductReward_, true);
    lastLoginTime_ = loadTime(KEY_LAST_LOGIN_TIME, lastLoginTime_);
    lastMovieRewardFeverHarvestTime_ =
        loadTime(KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME, lastMovieRewardFeverHarvestTime_);
    lastMovieRewardItemTime_ = loadTime(KEY_LAST_MOVIE_REWARD_ITEM_TIME, lastMovieRewardItemTime_);
    lastMovieRewardSellAllTime_ =
        loadTime(KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME, lastMovieRewardSellAllTime_);
    lastMovieRewardStampTime_ = loadTime(KEY_LAST_MOVIE_REWARD_STAMP_TIME, lastMovieRewardStampTime_);
    shopSaleStartTime_ = loadTime(KEY_SHOP_SALE_START_TIME, shopSaleStartTime_);
    lastLoginDate_ = data->loadData(KEY_LAST_LOGIN_DATE, lastLoginDate_, true);
    shopSaleType_ = data->loadData(KEY_SHOP_SALE_TYPE, shopSaleType_, true);
    // Accepts -1 and the shop types 0 to 2. Anything else is turned into -1, the value resetData()
    // uses.
    if (shopSaleType_ < -1 || shopSaleType_ >= GameConstant::SHOP_TYPE_COUNT) {
        shopSaleType_ = -1;
    }
    int tutorial = data->loadData(KEY_TUTORIAL_INDEX, static_cast<int>(tutorialIndex_), true);
    if (tutorial < GameConstant::TUTORIAL_INDEX_NEW || tutorial > GameConstant::TUTORIAL_INDEX_FINISHED) {
        engine::log("GameManager", "%s: stored stage %d out of range, read as 0", KEY_TUTORIAL_INDEX,
                    tutorial);
        tutorial = GameConstant::TUTORIAL_INDEX_NEW;
    }
    tutorialIndex_ = static_cast<GameConstant::TutorialIndex>(tutorial);
    std::string stamps = data->loadData(KEY_STAMP_IMG_INDEX_DATA, std::string(), true);
    if (!RecordText::toIntList(stamps, ',', stampImgIndexList_)) {
        engine::log("GameManager", "%s: damaged stamp list dropped", KEY_STAMP_IMG_INDEX_DATA);
        // Cleared so that no numbers parsed before the damaged part remain in the list.
        stampImgIndexList_.clear();
    }
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        farmHarvestLastTime_[f] = loadTime(formatKey(KEY_FARM_HARVEST_LAST_TIME, f), farmHarvestLastTime_[f]);
        for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
            farmHarvestVisible_[f][s] =
                data->loadData(formatKey(KEY_FARM_HARVEST_VISIBLE, f, s), farmHarvestVisible_[f][s], true);
        }
    }
}

// Marks a value for the next saveData() without writing it. Only the key is kept and the value is
// read at save time, so coins going from 2000 to 1900 to 1850 between two saves are stored once,
// as 1850.
void GameManager::queueSaveData(const std::string& key) {
    for (const std::string& queued : saveDataKeyList_) {
        if (queued == key) {
            return;
        }
    }
    saveDataKeyList_.push_back(key);
}

// Finds the member that belongs to a queued key and writes its present value. The counter and time
// tables are tried first, then the single keys. A key that matches none of them writes nothing, so
// a new kind of stored value needs a branch here as well as in loadData().
void GameManager::writeQueuedValue(const std::string& key) {
    DataManager* data = DataManager::getInstance();
    if (key == KEY_SHOP_SALE_TYPE) {
        data->saveData(key, shopSaleType_, true);
        return;
    }
    for (const IntKey& entry : countKeys()) {
        if (key == entry.key) {
            data->saveData(key, this->*entry.member, true);
            return;
        }
    }
    const std::pair<const char*, long long GameManager::*> times[] = {
        {KEY_LAST_LOGIN_TIME, &GameManager::lastLoginTime_},
        {KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME, &GameManager::lastMovieRewardFeverHarvestTime_},
        {KEY_LAST_MOVIE_REWARD_ITEM_TIME, &GameManager::lastMovieRewardItemTime_},
        {KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME, &GameManager::lastMovieRewardSellAllTime_},
        {KEY_LAST_MOVIE_REWARD_STAMP_TIME, &GameManager::lastMovieRewardStampTime_},
        {KEY_SHOP_SALE_START_TIME, &GameManager::shopSaleStartTime_},
    };
    for (const auto& entry : times) {
        if (key == entry.first) {
            saveTime(key, this->*entry.second);
            return;
        }
    }
    if (key == KEY_TUTORIAL_INDEX) {
        data->saveData(key, static_cast<int>(tutorialIndex_), true);
    } else if (key == KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD) {
        data->saveData(key, canReceiveShareProductReward_, true);
    } else if (key == KEY_LAST_LOGIN_DATE) {
        data->saveData(key, lastLoginDate_, true);
    } else if (key == KEY_STAMP_IMG_INDEX_DATA) {
        data->saveData(key, RecordText::join(stampImgIndexList_, ","), true);
    } else if (key == KEY_FARM_HARVEST_VISIBLE) {
        // The queued key is the unformatted pattern and stands for the whole table. Each farm and
        // slot is then written under its own formatted key, the same one that loadData() builds.
        for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
            for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
                data->saveData(formatKey(KEY_FARM_HARVEST_VISIBLE, f, s), farmHarvestVisible_[f][s], true);
            }
        }
    } else if (key == KEY_FARM_HARVEST_LAST_TIME) {
        for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
            saveTime(formatKey(KEY_FARM_HARVEST_LAST_TIME, f), farmHarvestLastTime_[f]);
        }
    }
}

// Writes the queued values, then the managers, the UI and last the save time. Until the tutorial
// is finished it returns without writing and leaves the queue as it is.
void GameManager::saveData() {
    // Half-built managers from a failed load would overwrite good stored records, and a new
    // save time would cancel the catch-up the next good run owes.
    if (tutorialIndex_ != GameConstant::TUTORIAL_INDEX_FINISHED || !loadError_.empty()) {
        return;
    }
    // One save is one transaction: coins never land without the stock they paid for.
    DataManager::SaveBatch batch;
    for (const std::string& key : saveDataKeyList_) {
        writeQueuedValue(key);
    }
    // Cleared before the managers save, so a key queued during their saves stays for the next one.
    saveDataKeyList_.clear();
    if (achievementManager != nullptr) achievementManager->saveData();
    if (bookManager != nullptr) bookManager->saveData();
    if (diaryManager != nullptr) diaryManager->saveData();
    if (itemManager != nullptr) itemManager->saveData();
    if (missionManager != nullptr) missionManager->saveData();
    if (photoMissionManager != nullptr) photoMissionManager->saveData();
    if (premiumShopManager != nullptr) premiumShopManager->saveData();
    if (productManager != nullptr) productManager->saveData();
    if (shopBranchManager != nullptr) shopBranchManager->saveData();
    if (shopDesignManager != nullptr) shopDesignManager->saveData();
    if (toolManager != nullptr) toolManager->saveData();
    if (townVoiceManager != nullptr) townVoiceManager->saveData();
    if (uiManager != nullptr) uiManager->saveData();
    saveTime(KEY_LAST_SAVE_TIME, CommonFunction::getInstance()->getCurrentTime());
}

// Saves, then rebuilds the whole state from the store. The save has to come first because init()
// resets every member and empties the queue. While saveData() refuses to write, unsaved changes
// are lost and the stored values return.
bool GameManager::reloadData() {
    saveData();
    // Open pages may still hold the current managers: they retire instead of being deleted.
    retiredManagers_.push_back(takeManagers());
    isInitialized_ = false;
    // On failure isInitialized_ is still false, so init() can be tried again, and the timer is
    // left alone.
    if (!init()) {
        return false;
    }
    refreshTimer();
    return true;
}

int GameManager::getCurrFarmLevel(GameConstant::ItemType type) const {
    if (type < 0 || type >= GameConstant::ITEM_TYPE_COUNT) {
        return 1;
    }
    return currFarmLevel_[type];
}

// An invalid farm or level is ignored. The level is not queued for saving, since the next start
// works it out again from the bought tools.
void GameManager::setCurrFarmLevel(GameConstant::ItemType type, int level) {
    if (type < 0 || type >= GameConstant::ITEM_TYPE_COUNT || level < 1 || level > 3) {
        return;
    }
    currFarmLevel_[type] = level;
}

bool GameManager::isOwnedCookMethod(GameConstant::CookMethodType method) const {
    return method >= 0 && method < GameConstant::COOK_METHOD_TYPE_COUNT && ownedCookMethod_[method];
}

bool GameManager::canShowPhotoStudio() const {
    return productManager != nullptr &&
           productManager->getFinishedRecipeCount() >= PHOTO_STUDIO_RECIPE_COUNT;
}

bool GameManager::isShopBranchOpen(int id) const {
    return shopBranchManager != nullptr && shopBranchManager->isUnlocked(id);
}

// ---- Small steps shared by the operations ----

void GameManager::unlockAchievement(int id) {
    if (achievementManager != nullptr) {
        achievementManager->unlock(static_cast<GameConstant::AchievementIndex>(id));
    }
}

// These wrappers do nothing before init() has built the managers, so operations can report events
// without a check of their own.
void GameManager::addDiary(GameConstant::DiaryConditionType type, int value) {
    if (diaryManager != nullptr) diaryManager->addDiary(type, value);
}

void GameManager::addDiary(GameConstant::DiaryConditionType type) {
    if (diaryManager != nullptr) diaryManager->addDiary(type);
}

void GameManager::showFooterNew(GameConstant::TopMenuType tab) {
    if (uiManager != nullptr) uiManager->setFooterNewIconVisible(tab, true);
}

void GameManager::showNotice(int type) {
    if (uiManager != nullptr) uiManager->showNoticeMsg(static_cast<GameConstant::NoticeType>(type));
}

void GameManager::logAttributionEvent(const std::string& name) {
    engine::PluginSuite::getInstance().installAttribution().logEvent(name);
}

void GameManager::setHeaderProductCounts() {
    if (uiManager != nullptr && shopBranchManager != nullptr) {
        uiManager->setHeaderProductCurrentValue(shopBranchManager->getTotalInShockProductCount());
        uiManager->setHeaderProductTotalValue(shopBranchManager->getTotalShopDisplayAmount());
    }
}

// The new count reaches the store with the next saveData(). An amount of 0 queues nothing.
void GameManager::addStampCardsInline(int amount) {
    if (amount != 0) {
        stampCardCount_ = clampAdd(stampCardCount_, amount);
        queueSaveData(KEY_STAMP_CARD_COUNT);
    }
}

// Uses the design manager directly, so init() must have built it first.
void GameManager::grantDesign(int id) {
    shopDesignManager->buy(id);
    shopDesignManager->setHasNewShopDesign(static_cast<GameConstant::ShopDesignType>(0), true);
    showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
    showNotice(GameConstant::NOTICE_TYPE_SHOP_DESIGN_ADDED);
}

// Adds amount of each of count randomly picked ingredients to the stock and returns the picks for
// display. A farm of -1 draws from all farms, 0 to 4 from that farm alone, and any other number
// leaves the pool empty. The current level of each farm goes into the choice of its items. Picks
// differ from each other as long as the pool is at least as large as count.
std::vector<GameManager::RewardItem> GameManager::grantRandomItems(int farm, int count, int amount) {
    std::vector<Item*> pool;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        if (farm == -1 || farm == f) {
            auto type = static_cast<GameConstant::ItemType>(f);
            std::vector<Item*> items = itemManager->getItemList(type, currFarmLevel_[f]);
            pool.insert(pool.end(), items.begin(), items.end());
        }
    }
    std::vector<RewardItem> granted;
    // An empty pool grants nothing (there is nothing to shuffle or to repeat).
    if (pool.empty() || count <= 0) {
        return granted;
    }
    // Shuffles by 500 random swaps. The pool must not be empty here, since its size is the
    // divisor; the return above ensures that.
    for (int i = 0; i < 500; ++i) {
        std::swap(pool[std::rand() % pool.size()], pool[std::rand() % pool.size()]);
    }
    // Repeats the shuffled pool from its start until it is long enough. A pool of A, B, C with
    // count 5 becomes A, B, C, A, B, so A and B are granted twice and appear as two entries each.
    for (size_t i = 0; pool.size() < static_cast<size_t>(count); ++i) {
        pool.push_back(pool[i]);
    }
    for (int i = 0; i < count; ++i) {
        itemManager->addItemQuantity(pool[i]->getItemData()->getIndex(), amount, true);
        granted.emplace_back(pool[i], amount);
    }
    return granted;
}

void GameManager::setTutorialIndex(GameConstant::TutorialIndex index) {
    if (index == tutorialIndex_) {
        return;
    }
    // Set before the branches below, because saveData() writes only once this member says
    // finished.
    tutorialIndex_ = index;
    if (uiManager != nullptr) uiManager->setEnabledHeaderAutoHide(index == GameConstant::TUTORIAL_INDEX_FINISHED);
    DataManager* data = DataManager::getInstance();
    if (index == GameConstant::TUTORIAL_INDEX_FINISHED) {
        // The diary entry, daily bonus and recipe selection all come before saveData(), so the
        // first full save includes them.
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TUTORIAL_END);
        processDailyBonus();
        data->saveData(KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE, true, true);
        setSelectAllBookRecipe(static_cast<GameConstant::BookSelectType>(0), true);
        queueSaveData(KEY_TUTORIAL_INDEX);
        saveData();
    } else {
        // Earlier stages are written straight to the store, because saveData() does nothing until
        // the tutorial is finished.
        data->saveData(KEY_TUTORIAL_INDEX, static_cast<int>(index), true);
    }
}

// Asks the store each time and keeps no copy in memory. A message with no stored flag counts as
// unread. The key must be built exactly as in setTutorialMsgHasRead().
bool GameManager::hasReadTutorialMsg(GameConstant::TutorialMsgIndex index) const {
    char key[48];
    std::snprintf(key, sizeof(key), KEY_TUTORIAL_MSG_HAS_READ, static_cast<int>(index));
    return DataManager::getInstance()->loadData(key, false, true);
}

void GameManager::setTutorialMsgHasRead(GameConstant::TutorialMsgIndex index) {
    char key[48];
    std::snprintf(key, sizeof(key), KEY_TUTORIAL_MSG_HAS_READ, static_cast<int>(index));
    // Written at once instead of being queued, so the flag is also kept during the tutorial, when
    // saveData() writes nothing.
    DataManager::getInstance()->saveData(key, true, true);
}

// Changes one filter for all book ids, which start at 1; the other filter keeps its selection.
void GameManager::setSelectAllBookRecipe(GameConstant::BookSelectType type, bool selected) {
    for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) {
        bookManager->setIsSelected(type, id, selected);
    }
}

void GameManager::setSelectedShopBranch(int index) {
    shopBranchManager->setSelectedBranchIndex(index);
    // The name is read back after the selection is set, so the header shows the branch the manager
    // now holds.
    if (uiManager != nullptr) uiManager->setBranchName(shopBranchManager->getSelectedBranchName());
}

void GameManager::shootPhotoMission(int missionId, std::vector<PhotoItemDesignInform*> informs) {
    photoMissionManager->shoot(missionId, informs);
}

void GameManager::resetInStockProductList() {
    shopBranchManager->resetData();
    // Only the current count in the header is set to 0; the total of display slots is left as it
    // was.
    if (uiManager != nullptr) uiManager->setHeaderProductCurrentValue(0);
}

// ---- Accessors ----

int GameManager::getUIHeaderHeight() const { return uiManager != nullptr ? uiManager->getHeaderHeight() : 0; }

bool GameManager::isFarmHarvestVisible(GameConstant::ItemType farm, int slot) const {
    // The range tests come before the array access, so a wrong farm or slot answers false instead
    // of reading outside the table.
    return farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT && slot >= 0 && slot < FARM_SLOT_COUNT &&
           farmHarvestVisible_[farm][slot];
}

int GameManager::getFarmHarvestReadyCount(GameConstant::ItemType farm) const {
    // An unknown farm has no ready harvests. The count is the one kept beside the flags, not a new
    // count of them.
    return farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT ? farmHarvestReadyCount_[farm] : 0;
}

float GameManager::getFarmHarvestTime(GameConstant::ItemType farm) const {
    return farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT ? farmHarvestTime_[farm] : 0.f;
}
