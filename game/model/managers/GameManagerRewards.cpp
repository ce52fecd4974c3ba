// GameManager: the daily bonus and every reward paid (achievements, missions, requests,
// sharing, the rewarded videos).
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
#include "model/managers/GameManagerParts.h"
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

using namespace gamemanagerparts;

// ---- Daily bonus and rewards ----

void GameManager::processDailyBonus() {
    // Until the tutorial is finished no login day is recorded, so the first bonus can still come
    // on the day it ends.
    if (!isInitialized_ || tutorialIndex_ != GameConstant::TUTORIAL_INDEX_FINISHED) {
        return;
    }
    long long current = now();
    std::string today = Game::getDateTxt(0);
    // Both tests are needed. The date text alone would also differ after the clock is set back to
    // yesterday; the later time rejects that case, and the text stops a second bonus on the same
    // day.
    bool newDay = today != lastLoginDate_ && current > lastLoginTime_;
    if (newDay) {
        lastLoginDate_ = today;
        lastLoginTime_ = current;
        // The count goes up by one per new day and a missed day does not reset it, so the
        // milestones below count days played and not days in a row.
        loginDayCount_ += 1;
        queueSaveData(KEY_LAST_LOGIN_DATE);
        queueSaveData(KEY_LAST_LOGIN_TIME);
        queueSaveData(KEY_LOGIN_DAY_COUNT);
        const int days[] = {5, 10, 15, 20};
        for (int k = 0; k < 4; ++k) {
            // The position in the array gives the achievement: day 15 is at k = 2 and unlocks 35.
            // A new milestone would need its achievement number to follow in the same sequence.
            if (loginDayCount_ == days[k]) unlockAchievement(33 + k);
        }
        // The flag becomes true from 100 finished recipes on.
        missionManager->processNextDay(productManager->getFinishedRecipeCount() > 99);
        // Opens the share reward for the new day; receiveShareProductReward closes it again, and
        // the office coin icon follows the same flag.
        canReceiveShareProductReward_ = true;
        queueSaveData(KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD);
        if (uiManager != nullptr) uiManager->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, true);
        premiumShopManager->refresh();
        std::vector<int> stamps = addStamp(12);
        // The list can also hold stamps left from earlier days, so the number of new ones is
        // passed beside it.
        if (uiManager != nullptr) uiManager->showDailyBonus(stamps, 12);
    }
    // A current day of 0 means that no mission day has started yet. It is started here even if
    // this login is not a new day.
    if (missionManager->getCurrDay() == 0) {
        missionManager->processNextDay(false);
    }
    DataManager* data = DataManager::getInstance();
    if (data->loadData(KEY_IS_UPDATED_MISSION_CHECKING, true, true)) {
        // Cleared before the work is done, so the check below happens once per save and not at
        // each login.
        data->saveData(KEY_IS_UPDATED_MISSION_CHECKING, false, true);
        // On a new day the missions were already moved on above, and moving them again would skip
        // a day. Otherwise they advance by a single day if they lag behind the login count.
        if (!newDay && missionManager->getCurrDay() < loginDayCount_) {
            missionManager->processNextDay(false);
        }
    }
    // Comes after each possible day change above, so that the missions are taken for the day that
    // is now current.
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
    // Recorded before the payout, because addCoin may itself unlock further achievements while it
    // runs.
    achievementManager->receiveReward(data->getAchievementIndex());
    if (data->getRewardType() == GameConstant::ACHIEVEMENT_REWARD_TYPE_COIN) {
        addCoin(data->getRewardValue());
    } else if (data->getRewardType() == GameConstant::ACHIEVEMENT_REWARD_TYPE_STAMP_CARD) {
        addStampCardsInline(data->getRewardValue());
    }
}

// Pays the rewards of one mission and returns what the screen should list. With addCoins false the
// coins are not paid but returned as pairs without an item, so the caller must credit them; all
// other kinds are granted either way.
std::vector<GameManager::RewardItem> GameManager::receiveMissionReward(int missionId, bool addCoins) {
    std::vector<RewardItem> result;
    for (MissionRewardData* reward : missionManager->receiveReward(missionId)) {
        // The slots change meaning with the kind: the first is an item, a one-based farm or a
        // design, the second is the amount, and the third is used for random ingredients only.
        int first = reward->getValue(0);
        int second = reward->getValue(1);
        int third = reward->getValue(2);
        auto payCoins = [&]() {
            if (addCoins) {
                addCoin(second);
            } else {
                // A null item marks the pair as coins. Code that walks the result has to test for
                // it before using the item.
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
            // An unknown item is left out of both the stock and the returned list.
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
            // Farms are numbered from 1 in the data, so 2 means index 1. A kind-3 value of 0
            // becomes -1, which the range test below stops before it can be read as all farms.
            int farm = allFarms ? -1 : first - 1;
            if (allFarms || (farm >= 0 && farm < GameConstant::ITEM_TYPE_COUNT)) {
                // The order is swapped on purpose of the parameters: the number of different
                // ingredients comes from the third slot and goes in before the amount from the
                // second.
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
                // A design that is unknown or already owned is replaced by coins, with the second
                // slot as their amount.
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
    // Coins of all missions are summed in 64 bits and paid in one call at the end, so the HUD gets
    // a single change.
    long long coins = 0;
    for (Mission* mission : missionManager->getMissionDoneList()) {
        // The done list can still contain missions that were paid earlier.
        if (mission->hasReceivedReward()) {
            continue;
        }
        // False keeps the coins out of the balance for now; they come back as null-item pairs and
        // are added up below.
        for (const RewardItem& pair : receiveMissionReward(mission->getMissionData()->getIndex(), false)) {
            if (pair.first == nullptr) {
                coins += pair.second;
                continue;
            }
            bool merged = false;
            // Merging changes the returned list only, since the items are already in stock. Two
            // missions giving 2 and 3 of the same item show as one entry of 5, at the place where
            // the item first appeared.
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
        // addCoin takes an int, so the sum is capped before the cast.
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
    // Marked as received before the coins are paid. The lookup below has no null test of its own
    // and relies on the check above to let only existing requests through.
    townVoiceManager->setRequestHasReceived(requestId, true);
    addCoin(townVoiceManager->getTownRequest(requestId)->getTownRequestData()->getReward());
}

void GameManager::receiveShareProductReward() {
    // Once a day: a share reported twice, or a second share the same day, pays nothing.
    if (!canReceiveShareProductReward_) {
        return;
    }
    addCoin(2000);
    // Stays closed until processDailyBonus sees a new day; it is queued for saving so that a
    // restart does not open it again.
    canReceiveShareProductReward_ = false;
    queueSaveData(KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD);
    if (uiManager != nullptr) {
        uiManager->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, false);
        uiManager->showHeader(false);
    }
}

// Starts the fever with its full length and stores the start time, from which refreshTimer works
// out what is left after a restart. The cooldown is not started here but when the effect runs out.
void GameManager::receiveMoiveRewardFeverHarvest() {
    movieRewardFeverHarvestEffectTime_ = FEVER_TIME;
    lastMovieRewardFeverHarvestTime_ = now();
    queueSaveData(KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME);
}

std::vector<GameManager::RewardItem> GameManager::receiveMoiveRewardItem() {
    // Twenty different ingredients at most: a short pool is not repeated here.
    std::vector<Item*> pool;
    // The pool is gathered only for its size, with each farm at its current level; the draw itself
    // is left to grantRandomItems.
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        std::vector<Item*> items = itemManager->getItemList(static_cast<GameConstant::ItemType>(f), currFarmLevel_[f]);
        pool.insert(pool.end(), items.begin(), items.end());
    }
    // A pool of 12 gives 12 ingredients, a pool of 35 gives 20.
    int count = pool.size() < 20 ? static_cast<int>(pool.size()) : 20;
    std::vector<RewardItem> result = grantRandomItems(-1, count, 3);
    // The countdown serves the running game, the stored time below serves the restart. Both must
    // be set together, or the two would disagree after refreshTimer.
    movieRewardItemTime_ = ITEM_COOLDOWN;
    lastMovieRewardItemTime_ = now();
    queueSaveData(KEY_LAST_MOVIE_REWARD_ITEM_TIME);
    movieRewardCount_ += 1;
    queueSaveData(KEY_MOVIE_REWARD_COUNT);
    // The counter is shared with the stamp video, so 50 means both kinds together; the fever and
    // sell-all rewards do not count.
    if (movieRewardCount_ == 50) unlockAchievement(18);
    saveData();
    return result;
}

// Sells the stock of the shops, adds the coins and returns how many premium tickets the sale
// brought.
int GameManager::receiveMoiveRewardSellAll() {
    movieRewardSellAllTime_ = SELL_ALL_COOLDOWN;
    lastMovieRewardSellAllTime_ = now();
    queueSaveData(KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME);
    PremiumEvent* event = premiumShopManager->getAvailablePremiumEvent();
    // The sale reports only coins, so the tickets are found by comparing the event before and
    // after: 7 and then 10 returns 3. Without an event both readings are 0.
    int before = event != nullptr ? event->getPremiumTicket() : 0;
    addCoin(shopBranchManager->sellAllProducts());
    int after = event != nullptr ? event->getPremiumTicket() : 0;
    return after > before ? after - before : 0;
}

void GameManager::receiveMoiveRewardStamp() {
    // The list may begin with stamps from before, so the screen also gets the number of new ones.
    std::vector<int> stamps = addStamp(6);
    if (uiManager != nullptr) uiManager->showMovieRewardStamp(stamps, 6);
    movieRewardStampTime_ = STAMP_COOLDOWN;
    lastMovieRewardStampTime_ = now();
    queueSaveData(KEY_LAST_MOVIE_REWARD_STAMP_TIME);
    movieRewardCount_ += 1;
    queueSaveData(KEY_MOVIE_REWARD_COUNT);
    if (movieRewardCount_ == 50) unlockAchievement(18);
    // Written at once and not left to the next auto save, so the reward and its cooldown are
    // stored together.
    saveData();
}
