// GameManager: the frame and catch-up steps, the daily bonus and rewards, the share sale, the
// town voice, the ad break, the scene hooks and the tutorial stage.
#include "model/managers/GameManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/base/Log.h"
#include "model/data/AchievementData.h"
#include "model/data/MissionData.h"
#include "model/data/MissionRewardData.h"
#include "model/data/TownRequestData.h"
#include "model/data/TownVoiceData.h"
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
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Item.h"
#include "model/objects/Mission.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/ShopDesign.h"
#include "model/objects/TownRequest.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"

namespace {
const float FEVER_TIME = 90.f;
const float FEVER_COOLDOWN = 480.f;
const float ITEM_COOLDOWN = 14400.f;
const float SELL_ALL_COOLDOWN = 1800.f;
const float STAMP_COOLDOWN = 3600.f;
const float SHOP_SALE_TIME = 300.f;
const float AUTO_SAVE_INTERVAL = 5.f;
const float FEVER_GROW_TIME = 8.f;

long long now() { return CommonFunction::getInstance()->getCurrentTime(); }

void countDown(float& value, float dt) {
    if (value > 0.f) {
        value -= dt;
        if (value < 0.f) value = 0.f;
    }
}

float remaining(long long last, float length, long long current) {
    long long left = last + static_cast<long long>(length) - current;
    return left > 0 ? static_cast<float>(left) : 0.f;
}
}  // namespace

// ---- After the HUD, frames and catch-up ----

void GameManager::initAfterUI() {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    DataManager* data = DataManager::getInstance();
    if (uiManager != nullptr) uiManager->setBranchName(shopBranchManager->getSelectedBranchName());
    if (!data->loadData("KEY_IS_UPDATED_ACHIEVEMENT", false, true)) {
        using CM = GameConstant::CookMethodType;
        if (productManager->getDevelopedProductCount(static_cast<CM>(0)) >= 50) unlockAchievement(29);
        if (productManager->getDevelopedProductCount(static_cast<CM>(2)) >= 50) unlockAchievement(30);
        if (productManager->getDevelopedProductCount(static_cast<CM>(1)) >= 50) unlockAchievement(31);
        if (productManager->getDevelopedProductCount(static_cast<CM>(3)) >= 20) unlockAchievement(32);
        if (productManager->getDevelopedProductCount(static_cast<CM>(6)) > 6) unlockAchievement(38);
        if (productManager->getDevelopedProductCount(std::vector<int>{4, 7, 64}) > 9) unlockAchievement(39);
        achievementManager->saveData();
        data->saveData("KEY_IS_UPDATED_ACHIEVEMENT", true, true);
    }
    TownRequest* request51 = townVoiceManager->getTownRequest(51);
    if (!diaryManager->hasDiary(55) && request51 != nullptr && request51->isCompleted()) {
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TOWN_REQUEST_DONE, 51);
    }
    if (shopDesignManager->hasBoughtAllShopDesign()) unlockAchievement(27);
    if (debtRepayCoin_ >= DEBT_TOTAL && !hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_25)) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
    }
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED && uiManager != nullptr) {
        uiManager->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, canReceiveShareProductReward_);
    }
    setHeaderProductCounts();
}

void GameManager::finishFeverIfOver() {
    if (movieRewardFeverHarvestEffectTime_ <= 0.f) {
        movieRewardFeverHarvestEffectTime_ = 0.f;
        movieRewardFeverHarvestTime_ = FEVER_COOLDOWN;
    }
}

void GameManager::update(float dt) {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    if (movieRewardFeverHarvestEffectTime_ > 0.f) {
        movieRewardFeverHarvestEffectTime_ -= dt;
        finishFeverIfOver();
    } else {
        countDown(movieRewardFeverHarvestTime_, dt);
    }
    countDown(movieRewardItemTime_, dt);
    countDown(movieRewardSellAllTime_, dt);
    countDown(movieRewardStampTime_, dt);
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED) {
        shopBranchManager->update(dt);
    }
    bool fever = movieRewardFeverHarvestEffectTime_ > 0.f;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        int level = currFarmLevel_[f];
        int ready = farmHarvestReadyCount_[f];
        if (ready >= level) {
            continue;
        }
        farmHarvestTime_[f] += dt;
        float threshold = fever ? FEVER_GROW_TIME
                                : static_cast<float>(GameConstant::GAME_FARM_HARVEST_TIME_ARRAY[f * 9 + (level - 1) * 3 + ready]);
        if (farmHarvestTime_[f] < threshold) {
            continue;
        }
        farmHarvestLastTime_[f] = now();
        farmHarvestTime_[f] -= threshold;
        farmHarvestReadyCount_[f] += 1;
        if (farmHarvestReadyCount_[f] >= level) {
            farmHarvestTime_[f] = 0.f;
        }
        for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
            if (!farmHarvestVisible_[f][s]) {
                farmHarvestVisible_[f][s] = true;
                if (showFarmHarvestCallback_) showFarmHarvestCallback_(static_cast<GameConstant::ItemType>(f), s);
                break;
            }
        }
        queueSaveData("KEY_FARM_HARVEST_LAST_TIME_%d");
        queueSaveData("KEY_FARM_HARVEST_VISIBLE_%d_%d");
    }
    townVoiceManager->update(dt);
    if (shopSaleTime_ > 0.f) {
        shopSaleTime_ -= dt;
        if (shopSaleTime_ <= 0.f) {
            shopSaleTime_ = 0.f;
            shopSaleType_ = -1;
        }
    }
    autoSaveTime_ += dt;
    if (autoSaveTime_ >= AUTO_SAVE_INTERVAL) {
        saveData();
        autoSaveTime_ = 0.f;
    }
}

void GameManager::catchUpFarms(float seconds) {
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        if (farmHarvestReadyCount_[f] < currFarmLevel_[f]) {
            farmHarvestTime_[f] += seconds;
        }
    }
}

void GameManager::refreshTimer() {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    long long current = now();
    float fever = static_cast<float>(lastMovieRewardFeverHarvestTime_ + static_cast<long long>(FEVER_TIME) - current);
    if (fever <= 0.f) {
        movieRewardFeverHarvestEffectTime_ = 0.f;
        movieRewardFeverHarvestTime_ = std::fmax(0.f, FEVER_COOLDOWN - std::fabs(fever));
    } else {
        movieRewardFeverHarvestEffectTime_ = fever;
    }
    movieRewardItemTime_ = remaining(lastMovieRewardItemTime_, ITEM_COOLDOWN, current);
    movieRewardSellAllTime_ = remaining(lastMovieRewardSellAllTime_, SELL_ALL_COOLDOWN, current);
    movieRewardStampTime_ = remaining(lastMovieRewardStampTime_, STAMP_COOLDOWN, current);
    if (shopSaleType_ != -1) {
        shopSaleTime_ = remaining(shopSaleStartTime_, SHOP_SALE_TIME, current);
        if (shopSaleTime_ <= 0.f) {
            shopSaleTime_ = 0.f;
            shopSaleType_ = -1;
        }
    }
    shopBranchManager->refreshTimer();
    // The growth since the farm's last slot is the time since farmHarvestLastTime: it replaces
    // what frames summed before (a rebuild after a language change must not count it twice).
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        if (farmHarvestReadyCount_[f] < currFarmLevel_[f]) {
            long long grown = current - farmHarvestLastTime_[f];
            farmHarvestTime_[f] = grown > 0 ? static_cast<float>(grown) : 0.f;
        }
    }
    townVoiceManager->refreshTimer();
}

void GameManager::refreshTimer(int seconds) {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    // A clock set back gives a negative absence; it counts as none.
    float s = seconds > 0 ? static_cast<float>(seconds) : 0.f;
    if (movieRewardFeverHarvestEffectTime_ > 0.f) {
        movieRewardFeverHarvestEffectTime_ -= s;
        if (movieRewardFeverHarvestEffectTime_ <= 0.f) {
            movieRewardFeverHarvestTime_ = std::fmax(0.f, FEVER_COOLDOWN - std::fabs(movieRewardFeverHarvestEffectTime_));
            movieRewardFeverHarvestEffectTime_ = 0.f;
        }
    } else {
        countDown(movieRewardFeverHarvestTime_, s);
    }
    countDown(movieRewardItemTime_, s);
    countDown(movieRewardSellAllTime_, s);
    countDown(movieRewardStampTime_, s);
    if (shopSaleType_ != -1) {
        shopSaleTime_ -= s;
        if (shopSaleTime_ <= 0.f) {
            shopSaleTime_ = 0.f;
            shopSaleType_ = -1;
        }
    }
    shopBranchManager->refreshTimer(seconds > 0 ? seconds : 0);
    catchUpFarms(s);
    townVoiceManager->update(s);
}

// ---- Daily bonus and rewards ----

void GameManager::processDailyBonus() {
    if (!isInitialized_ || tutorialIndex_ != GameConstant::TUTORIAL_INDEX_FINISHED) {
        return;
    }
    long long current = now();
    std::string today = Game::getDateTxt(0);
    bool newDay = today != lastLoginDate_ && current > lastLoginTime_;
    if (newDay) {
        lastLoginDate_ = today;
        lastLoginTime_ = current;
        loginDayCount_ += 1;
        queueSaveData("KEY_LAST_LOGIN_DATE");
        queueSaveData("KEY_LAST_LOGIN_TIME");
        queueSaveData("KEY_LOGIN_DAY_COUNT");
        const int days[] = {5, 10, 15, 20};
        for (int k = 0; k < 4; ++k) {
            if (loginDayCount_ == days[k]) unlockAchievement(33 + k);
        }
        missionManager->processNextDay(productManager->getFinishedRecipeCount() > 99);
        canReceiveShareProductReward_ = true;
        queueSaveData("KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD");
        if (uiManager != nullptr) uiManager->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, true);
        premiumShopManager->refresh();
        std::vector<int> stamps = addStamp(12);
        if (uiManager != nullptr) uiManager->showDailyBonus(stamps, 12);
    }
    if (missionManager->getCurrDay() == 0) {
        missionManager->processNextDay(false);
    }
    DataManager* data = DataManager::getInstance();
    if (data->loadData("KEY_IS_UPDATED_MISSION_CHECKING", true, true)) {
        data->saveData("KEY_IS_UPDATED_MISSION_CHECKING", false, true);
        if (!newDay && missionManager->getCurrDay() < loginDayCount_) {
            missionManager->processNextDay(false);
        }
    }
    missionManager->receiveMission();
    if (missionManager->hasNewMission() || missionManager->canReceiveReward()) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
    }
}

void GameManager::receiveAchievement(int achievementId) {
    Achievement* achievement = achievementManager->getAchievement(achievementId);
    // Only an unlocked achievement pays, and only once.
    if (achievement == nullptr || !achievement->canReceive()) {
        return;
    }
    AchievementData* data = achievement->getAchievementData();
    achievementManager->receiveReward(data->getAchievementIndex());
    if (data->getRewardType() == GameConstant::ACHIEVEMENT_REWARD_TYPE_COIN) {
        addCoin(data->getRewardValue());
    } else if (data->getRewardType() == GameConstant::ACHIEVEMENT_REWARD_TYPE_STAMP_CARD) {
        addStampCardsInline(data->getRewardValue());
    }
}

std::vector<GameManager::RewardItem> GameManager::receiveMissionReward(int missionId, bool addCoins) {
    std::vector<RewardItem> result;
    for (MissionRewardData* reward : missionManager->receiveReward(missionId)) {
        int first = reward->getValue(0);
        int second = reward->getValue(1);
        int third = reward->getValue(2);
        auto payCoins = [&]() {
            if (addCoins) {
                addCoin(second);
            } else {
                result.emplace_back(nullptr, second);
            }
        };
        switch (reward->getType()) {
        case 0:
            addStampCardsInline(second);
            break;
        case 1:
            payCoins();
            break;
        case 2:
            if (Item* item = itemManager->getItem(first)) {
                itemManager->addItemQuantity(first, second, true);
                result.emplace_back(item, second);
            }
            break;
        case 3:
        case 4: {
            // -1 asks grantRandomItems for every farm: only kind 4 may, a kind-3 reward whose
            // farm is out of range names no farm and grants nothing.
            bool allFarms = reward->getType() == 4;
            int farm = allFarms ? -1 : first - 1;
            if (allFarms || (farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT)) {
                std::vector<RewardItem> items = grantRandomItems(farm, third, second);
                result.insert(result.end(), items.begin(), items.end());
            } else {
                engine::log("GameManager", "mission %d: reward farm %d unknown, nothing granted", missionId, first);
            }
            break;
        }
        case 5: {
            ShopDesign* design = shopDesignManager->getShopDesign(first);
            if (design == nullptr || design->hasBought()) {
                payCoins();
            } else {
                grantDesign(first);
            }
            break;
        }
        default:
            break;
        }
    }
    return result;
}

std::vector<GameManager::RewardItem> GameManager::receiveMissionRewardAll() {
    std::vector<RewardItem> result;
    long long coins = 0;
    for (Mission* mission : missionManager->getMissionDoneList()) {
        if (mission->hasReceivedReward()) {
            continue;
        }
        for (const RewardItem& pair : receiveMissionReward(mission->getMissionData()->getIndex(), false)) {
            if (pair.first == nullptr) {
                coins += pair.second;
                continue;
            }
            bool merged = false;
            for (RewardItem& existing : result) {
                if (existing.first == pair.first) {
                    existing.second += pair.second;
                    merged = true;
                    break;
                }
            }
            if (!merged) result.push_back(pair);
        }
    }
    if (coins > 0) {
        addCoin(coins > 0x7fffffff ? 0x7fffffff : static_cast<int>(coins));
    }
    return result;
}

void GameManager::receivePointMission(GameConstant::PointMissionIndex index) {
    addPoint(missionManager->receivePointMissionReward(index));
}

void GameManager::receivePointMissionAll() { addPoint(missionManager->receivePointMissionRewardAll()); }

void GameManager::receiveRequestReward(int requestId) {
    // Only a done request pays, and only once.
    if (!townVoiceManager->canReceiveRequestReward(requestId)) {
        return;
    }
    townVoiceManager->setRequestHasReceived(requestId, true);
    addCoin(townVoiceManager->getTownRequest(requestId)->getTownRequestData()->getReward());
}

void GameManager::receiveShareProductReward() {
    // Once a day: a share reported twice, or a second share the same day, pays nothing.
    if (!canReceiveShareProductReward_) {
        return;
    }
    addCoin(2000);
    canReceiveShareProductReward_ = false;
    queueSaveData("KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD");
    if (uiManager != nullptr) {
        uiManager->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, false);
        uiManager->showHeader(false);
    }
}

void GameManager::receiveMoiveRewardFeverHarvest() {
    movieRewardFeverHarvestEffectTime_ = FEVER_TIME;
    lastMovieRewardFeverHarvestTime_ = now();
    queueSaveData("KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME");
}

std::vector<GameManager::RewardItem> GameManager::receiveMoiveRewardItem() {
    // Twenty different ingredients at most: a short pool is not repeated here.
    std::vector<Item*> pool;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        std::vector<Item*> items = itemManager->getItemList(static_cast<GameConstant::ItemType>(f), currFarmLevel_[f]);
        pool.insert(pool.end(), items.begin(), items.end());
    }
    int count = pool.size() < 20 ? static_cast<int>(pool.size()) : 20;
    std::vector<RewardItem> result = grantRandomItems(-1, count, 3);
    movieRewardItemTime_ = ITEM_COOLDOWN;
    lastMovieRewardItemTime_ = now();
    queueSaveData("KEY_LAST_MOVIE_REWARD_ITEM_TIME");
    movieRewardCount_ += 1;
    queueSaveData("KEY_MOVIE_REWARD_COUNT");
    if (movieRewardCount_ == 50) unlockAchievement(18);
    saveData();
    return result;
}

int GameManager::receiveMoiveRewardSellAll() {
    movieRewardSellAllTime_ = SELL_ALL_COOLDOWN;
    lastMovieRewardSellAllTime_ = now();
    queueSaveData("KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME");
    PremiumEvent* event = premiumShopManager->getAvailablePremiumEvent();
    int before = event != nullptr ? event->getPremiumTicket() : 0;
    addCoin(shopBranchManager->sellAllProducts());
    int after = event != nullptr ? event->getPremiumTicket() : 0;
    return after > before ? after - before : 0;
}

void GameManager::receiveMoiveRewardStamp() {
    std::vector<int> stamps = addStamp(6);
    if (uiManager != nullptr) uiManager->showMovieRewardStamp(stamps, 6);
    movieRewardStampTime_ = STAMP_COOLDOWN;
    lastMovieRewardStampTime_ = now();
    queueSaveData("KEY_LAST_MOVIE_REWARD_STAMP_TIME");
    movieRewardCount_ += 1;
    queueSaveData("KEY_MOVIE_REWARD_COUNT");
    if (movieRewardCount_ == 50) unlockAchievement(18);
    saveData();
}

// ---- Sale, town voice, ad break, hooks and tutorial ----

int GameManager::getCanSaleShopType() const {
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED && shopSaleType_ == -1 && std::rand() % 100 <= 9) {
        return std::rand() % 3;
    }
    return -1;
}

void GameManager::shareSale(GameConstant::ShopType type) {
    if (type < 0 || type >= GameConstant::SHOP_TYPE_COUNT) {
        return;
    }
    shopSaleType_ = type;
    shopSaleStartTime_ = now();
    shopSaleTime_ = SHOP_SALE_TIME;
    queueSaveData("KEY_SHOP_SALE_TYPE");
    queueSaveData("KEY_SHOP_SALE_START_TIME");
    unlockAchievement(4);
    saveData();
}

TownVoiceData* GameManager::getCurrTownVoiceData() {
    TownVoiceData* voice = townVoiceManager->getRandomTownVoiceData();
    if (voice == nullptr) {
        return nullptr;
    }
    if (voice->getTownVoiceType() == GameConstant::TOWN_VOICE_TYPE_REQUEST) {
        townVoiceManager->addRequest(voice->getIndex());
        showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
        showNotice(GameConstant::NOTICE_TYPE_TOWN_REQUEST_ARRIVED);
    } else if (voice->getMissionIndex() == -1) {
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TOWN_VOICE, voice->getIndex());
        return voice;
    } else {
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TOWN_MISSION, voice->getMissionIndex());
        townVoiceManager->setMissionIndex(voice->getMissionIndex());
        showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
    }
    saveData();
    return voice;
}

void GameManager::showInterstitialAds(bool force) {
    AdsManager* ads = AdsManager::getInstance();
    if (!ads->isInterstitialReady()) {
        return;
    }
    if (force) {
        ads->showInterstitial("default", true);
        return;
    }
    if (isShowingCommercial) {
        return;
    }
    isShowingCommercial = true;
    if (pushCommercialSceneHook) {
        pushCommercialSceneHook();
    }
}

void GameManager::jumpToScene(GameConstant::TopMenuType menu) {
    if (uiManager != nullptr) uiManager->jumpToScene(menu);
}

void GameManager::setTutorialIndex(GameConstant::TutorialIndex index) {
    if (index == tutorialIndex_) {
        return;
    }
    tutorialIndex_ = index;
    if (uiManager != nullptr) uiManager->setEnabledHeaderAutoHide(index == GameConstant::TUTORIAL_INDEX_FINISHED);
    DataManager* data = DataManager::getInstance();
    if (index == GameConstant::TUTORIAL_INDEX_FINISHED) {
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TUTORIAL_END);
        processDailyBonus();
        data->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", true, true);
        setSelectAllBookRecipe(static_cast<GameConstant::BookSelectType>(0), true);
        queueSaveData("KEY_TUTORIAL_INDEX");
        saveData();
    } else {
        data->saveData("KEY_TUTORIAL_INDEX", static_cast<int>(index), true);
    }
}

bool GameManager::hasReadTutorialMsg(GameConstant::TutorialMsgIndex index) const {
    char key[48];
    std::snprintf(key, sizeof(key), "KEY_TUTORIAL_MSG_HAS_READ_%d", static_cast<int>(index));
    return DataManager::getInstance()->loadData(key, false, true);
}

void GameManager::setTutorialMsgHasRead(GameConstant::TutorialMsgIndex index) {
    char key[48];
    std::snprintf(key, sizeof(key), "KEY_TUTORIAL_MSG_HAS_READ_%d", static_cast<int>(index));
    DataManager::getInstance()->saveData(key, true, true);
}

void GameManager::setSelectAllBookRecipe(GameConstant::BookSelectType type, bool selected) {
    for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) {
        bookManager->setIsSelected(type, id, selected);
    }
}

void GameManager::setSelectedShopBranch(int index) {
    shopBranchManager->setSelectedBranchIndex(index);
    if (uiManager != nullptr) uiManager->setBranchName(shopBranchManager->getSelectedBranchName());
}

void GameManager::shootPhotoMission(int missionId, std::vector<PhotoItemDesignInform*> informs) {
    photoMissionManager->shoot(missionId, informs);
}

void GameManager::resetInStockProductList() {
    shopBranchManager->resetData();
    if (uiManager != nullptr) uiManager->setHeaderProductCurrentValue(0);
}

// ---- Accessors ----

int GameManager::getUIHeaderHeight() const { return uiManager != nullptr ? uiManager->getHeaderHeight() : 0; }

bool GameManager::isFarmHarvestVisible(GameConstant::ItemType farm, int slot) const {
    return farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT && slot >= 0 && slot < FARM_SLOT_COUNT &&
           farmHarvestVisible_[farm][slot];
}

int GameManager::getFarmHarvestReadyCount(GameConstant::ItemType farm) const {
    return farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT ? farmHarvestReadyCount_[farm] : 0;
}

float GameManager::getFarmHarvestTime(GameConstant::ItemType farm) const {
    return farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT ? farmHarvestTime_[farm] : 0.f;
}
