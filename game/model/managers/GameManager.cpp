#include "model/managers/GameManager.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "model/data/BookData.h"
#include "model/data/MasterDataFile.h"
#include "model/managers/AchievementManager.h"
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

namespace {

const char* const KEY_COIN = "KEY_COIN";
const char* const KEY_COIN_TOTAL = "KEY_COIN_TOTAL";
const char* const KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD = "KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD";
const char* const KEY_LAST_LOGIN_DATE = "KEY_LAST_LOGIN_DATE";
const char* const KEY_SHOP_SALE_TYPE = "KEY_SHOP_SALE_TYPE";
const char* const KEY_TUTORIAL_INDEX = "KEY_TUTORIAL_INDEX";
const char* const KEY_STAMP_IMG_INDEX_DATA = "KEY_STAMP_IMG_INDEX_DATA";
const char* const KEY_FARM_HARVEST_LAST_TIME = "KEY_FARM_HARVEST_LAST_TIME_%d";
const char* const KEY_FARM_HARVEST_VISIBLE = "KEY_FARM_HARVEST_VISIBLE_%d_%d";
const char* const KEY_LAST_SAVE_TIME = "KEY_LAST_SAVE_TIME";
const char* const KEY_IS_NEW_USER_V1 = "KEY_IS_NEW_USER_V1";

std::string formatKey(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, a, b);
    return buffer;
}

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

const std::vector<GameManager::IntKey>& GameManager::countKeys() {
    static const std::vector<IntKey> keys = {
        {KEY_COIN, &GameManager::coin_},
        {KEY_COIN_TOTAL, &GameManager::coinTotal_},
        {"KEY_DEBT_REPAY_COIN", &GameManager::debtRepayCoin_},
        {"KEY_FARM_HARVEST_COUNT", &GameManager::farmHarvestCount_},
        {"KEY_LOGIN_DAY_COUNT", &GameManager::loginDayCount_},
        {"KEY_MOVIE_REWARD_COUNT", &GameManager::movieRewardCount_},
        {"KEY_POINT", &GameManager::point_},
        {"KEY_PRODUCT_CREATE_COUNT", &GameManager::productCreateCount_},
        {"KEY_PRODUCT_CREATE_SBERRY_COUNT", &GameManager::productCreateSberryCount_},
        {"KEY_PRODUCT_CREATE_TEA_COUNT", &GameManager::productCreateTeaCount_},
        {"KEY_RECIPE_HINT_CREATE_COUNT", &GameManager::recipeHintCreateCount_},
        {"KEY_STAMP_CARD_COUNT", &GameManager::stampCardCount_},
        {"KEY_STAMP_EXCHANGE_COUNT", &GameManager::stampExchangeCount_},
    };
    return keys;
}

GameManager::GameManager(UIManager* ui) : uiManager(ui) { resetData(); }

GameManager::~GameManager() {
    // A replaced game manager may outlive its successor's start; only the one whose managers
    // the model objects look into clears the lookups.
    if (lookupOwner == this) {
        Mission::setGameLookups(nullptr, nullptr);
        PointMission::setRemainDebtSource(nullptr);
        lookupOwner = nullptr;
    }
    releaseManagers();
}

void GameManager::releaseManagers() { takeManagers(); }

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

void GameManager::releaseRetiredManagers() { retiredManagers_.clear(); }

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
        ownedCookMethod_[m] = m == 1 || m == 2;
    }
}

bool GameManager::init() {
    if (isInitialized_) {
        return loadError_.empty();
    }
    resetData();
    loadData();
    DataManager* data = DataManager::getInstance();
    if (tutorialIndex_ != GameConstant::TUTORIAL_INDEX_FINISHED) {
        data->saveData(KEY_IS_NEW_USER_V1, true, true);
    }

    releaseManagers();
    // One parse serves every manager: the same tables, read once instead of twelve times.
    MasterDataFile file;
    achievementManager = new AchievementManager(file, this);
    bookManager = new BookManager(file, this);
    diaryManager = new DiaryManager(file, this);
    itemManager = new ItemManager(file, this);
    missionManager = new MissionManager(file, this);
    photoMissionManager = new PhotoMissionManager(file);
    premiumShopManager = new PremiumShopManager();
    productManager = new ProductManager(file);
    shopBranchManager = new ShopBranchManager(file, this);
    shopDesignManager = new ShopDesignManager(file);
    toolManager = new ToolManager(file);
    townVoiceManager = new TownVoiceManager(file, this);
    loadError_ = file.getError();
    if (!loadError_.empty()) {
        engine::log("GameManager", "the game cannot start: %s", loadError_.c_str());
        return false;
    }

    linkManagers();
    deriveFromTools();
    if (!data->loadData("KEY_IS_UPDATED_PAID_DEBT_CHECKING", false, true)) {
        data->saveData("KEY_IS_UPDATED_PAID_DEBT_CHECKING", true, true);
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

void GameManager::linkManagers() {
    lookupOwner = this;
    ItemManager* items = itemManager;
    Mission::setGameLookups(
        [items](int itemId) {
            Item* item = items->getItem(itemId);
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
        for (int productId : book->getBookData()->getProductIdList()) {
            productManager->setBook(productId, book);
        }
    }
}

void GameManager::deriveFromTools() {
    if (toolManager->hasBought(2)) {
        shopBranchManager->setCurrShopLevel(2);
    }
    if (toolManager->hasBought(3)) {
        shopBranchManager->setCurrShopLevel(3);
    }
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        int ready = 0;
        for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
            ready += farmHarvestVisible_[f][s] ? 1 : 0;
        }
        farmHarvestReadyCount_[f] = ready;
        auto farm = static_cast<GameConstant::ItemType>(f);
        if (toolManager->hasBought(farm, 2)) {
            currFarmLevel_[f] = 2;
        }
        if (toolManager->hasBought(farm, 3)) {
            currFarmLevel_[f] = 3;
        }
    }
    for (int m = 0; m < GameConstant::COOK_METHOD_TYPE_COUNT; ++m) {
        if (toolManager->hasBought(static_cast<GameConstant::CookMethodType>(m))) {
            ownedCookMethod_[m] = true;
        }
    }
}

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
    lastLoginTime_ = loadTime("KEY_LAST_LOGIN_TIME", lastLoginTime_);
    lastMovieRewardFeverHarvestTime_ =
        loadTime("KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME", lastMovieRewardFeverHarvestTime_);
    lastMovieRewardItemTime_ = loadTime("KEY_LAST_MOVIE_REWARD_ITEM_TIME", lastMovieRewardItemTime_);
    lastMovieRewardSellAllTime_ =
        loadTime("KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME", lastMovieRewardSellAllTime_);
    lastMovieRewardStampTime_ = loadTime("KEY_LAST_MOVIE_REWARD_STAMP_TIME", lastMovieRewardStampTime_);
    shopSaleStartTime_ = loadTime("KEY_SHOP_SALE_START_TIME", shopSaleStartTime_);
    lastLoginDate_ = data->loadData(KEY_LAST_LOGIN_DATE, lastLoginDate_, true);
    shopSaleType_ = data->loadData(KEY_SHOP_SALE_TYPE, shopSaleType_, true);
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

void GameManager::queueSaveData(const std::string& key) {
    for (const std::string& queued : saveDataKeyList_) {
        if (queued == key) {
            return;
        }
    }
    saveDataKeyList_.push_back(key);
}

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
        {"KEY_LAST_LOGIN_TIME", &GameManager::lastLoginTime_},
        {"KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME", &GameManager::lastMovieRewardFeverHarvestTime_},
        {"KEY_LAST_MOVIE_REWARD_ITEM_TIME", &GameManager::lastMovieRewardItemTime_},
        {"KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME", &GameManager::lastMovieRewardSellAllTime_},
        {"KEY_LAST_MOVIE_REWARD_STAMP_TIME", &GameManager::lastMovieRewardStampTime_},
        {"KEY_SHOP_SALE_START_TIME", &GameManager::shopSaleStartTime_},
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

void GameManager::saveData() {
    if (tutorialIndex_ != GameConstant::TUTORIAL_INDEX_FINISHED) {
        return;
    }
    // One save is one transaction: coins never land without the stock they paid for.
    DataManager::SaveBatch batch;
    for (const std::string& key : saveDataKeyList_) {
        writeQueuedValue(key);
    }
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

bool GameManager::reloadData() {
    saveData();
    // Open pages may still hold the current managers: they retire instead of being deleted.
    retiredManagers_.push_back(takeManagers());
    isInitialized_ = false;
    if (!init()) {
        return false;
    }
    refreshTimer();
    return true;
}

void GameManager::addCoin(int amount) {
    int before = coin_;
    long long total = static_cast<long long>(coin_) + amount;
    coin_ = total < 0 ? 0 : (total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total));
    if (amount > 0) {
        long long lifetime = static_cast<long long>(coinTotal_) + amount;
        coinTotal_ = lifetime > 0x7fffffff ? 0x7fffffff : static_cast<int>(lifetime);
        if (postLeaderboardScoreHook) {
            postLeaderboardScoreHook("zandoria_total_money_acquired_ranking", coinTotal_);
        }
        if (coinTotal_ >= 50000) {
            unlockAchievement(3);
            if (coinTotal_ >= 100000) {
                unlockAchievement(16);
                if (coinTotal_ >= 5000000) {
                    unlockAchievement(28);
                }
            }
        }
    }
    if (uiManager != nullptr) {
        uiManager->addCoin(coin_ - before, coin_);
    }
    queueSaveData(KEY_COIN);
    queueSaveData(KEY_COIN_TOTAL);
}

int GameManager::getCurrFarmLevel(GameConstant::ItemType type) const {
    if (type < 0 || type >= GameConstant::ITEM_TYPE_COUNT) {
        return 1;
    }
    return currFarmLevel_[type];
}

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
