// GameManager: the frame step, the countdowns and the catch-up after a pause or a restart,
// the share sale, the town voice and the ad break.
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

namespace {
// Stops at exactly 0 and leaves a finished value alone, so a long step cannot push a cooldown
// below zero.
void countDown(float& value, float dt) {
    if (value > 0.f) {
        value -= dt;
        if (value < 0.f) value = 0.f;
    }
}

// Gives the seconds left of a span that began at a stored time. With last 1000, length 300 and
// current 1120 it returns 180; at 1400 it returns 0. The subtraction is done on integers, because
// a float cannot hold large clock values to the second.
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
    // Runs once per save and grants achievements from the product counts already reached.
    if (!data->loadData(KEY_IS_UPDATED_ACHIEVEMENT, false, true)) {
        using CM = GameConstant::CookMethodType;
        // The cooking methods do not follow the order of the achievements: method 2 belongs to 30
        // and method 1 to 31. Keep the pairs as they are when editing.
        if (productManager->getDevelopedProductCount(static_cast<CM>(0)) >= 50) unlockAchievement(29);
        if (productManager->getDevelopedProductCount(static_cast<CM>(2)) >= 50) unlockAchievement(30);
        if (productManager->getDevelopedProductCount(static_cast<CM>(1)) >= 50) unlockAchievement(31);
        if (productManager->getDevelopedProductCount(static_cast<CM>(3)) >= 20) unlockAchievement(32);
        // This limit and the next are strict comparisons, so they need at least 7 and at least 10
        // products.
        if (productManager->getDevelopedProductCount(static_cast<CM>(6)) > 6) unlockAchievement(38);
        if (productManager->getDevelopedProductCount(std::vector<int>{4, 7, 64}) > 9) unlockAchievement(39);
        // The achievements are saved before the flag, so if the game stops in between, the check
        // is simply repeated at the next start.
        achievementManager->saveData();
        data->saveData(KEY_IS_UPDATED_ACHIEVEMENT, true, true);
    }
    TownRequest* request51 = townVoiceManager->getTownRequest(51);
    // Adds the diary entry for a request that is already completed while the entry is still
    // missing; once diary 55 exists, this is skipped.
    if (!diaryManager->hasDiary(55) && request51 != nullptr && request51->isCompleted()) {
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TOWN_REQUEST_DONE, 51);
    }
    // The same test as in buyShopDesign, repeated here because designs can also come as rewards
    // through grantDesign, without passing through that purchase.
    if (shopDesignManager->hasBoughtAllShopDesign()) unlockAchievement(27);
    // Keeps the office marked at each start until the message about the repaid debt has been read.
    if (debtRepayCoin_ >= DEBT_TOTAL && !hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_25)) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
    }
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED && uiManager != nullptr) {
        uiManager->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, canReceiveShareProductReward_);
    }
    setHeaderProductCounts();
}

// Ends the effect and starts the full cooldown. Call it only right after shortening a running
// effect: with the effect already at 0, it would start the cooldown again each time.
void GameManager::finishFeverIfOver() {
    if (movieRewardFeverHarvestEffectTime_ <= 0.f) {
        movieRewardFeverHarvestEffectTime_ = 0.f;
        movieRewardFeverHarvestTime_ = FEVER_COOLDOWN;
    }
}

// Moves the game on by one frame: the video timers first, then shops, farms, town voice and sale,
// and the auto save last, so that it includes this frame's changes.
void GameManager::update(float dt) {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    // Effect and cooldown never run in the same frame; the cooldown begins to count in the frame
    // after the effect ends.
    if (movieRewardFeverHarvestEffectTime_ > 0.f) {
        movieRewardFeverHarvestEffectTime_ -= dt;
        finishFeverIfOver();
    } else {
        countDown(movieRewardFeverHarvestTime_, dt);
    }
    countDown(movieRewardItemTime_, dt);
    countDown(movieRewardSellAllTime_, dt);
    countDown(movieRewardStampTime_, dt);
    // The shops stand still during the tutorial, while the farms and the town voice below go on.
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED) {
        shopBranchManager->update(dt);
    }
    // Read after the countdown above, so the frame in which the fever ends already uses the normal
    // growing times.
    bool fever = movieRewardFeverHarvestEffectTime_ > 0.f;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        int level = currFarmLevel_[f];
        int ready = farmHarvestReadyCount_[f];
        // The level is also the number of slots that can be ripe. A full farm gathers no time, and
        // a farm of level 0 stops here, which keeps the table index below from going negative.
        if (ready >= level) {
            continue;
        }
        farmHarvestTime_[f] += dt;
        // The table holds 9 entries per farm, 3 per level and one per slot already ripe. Farm 1 at
        // level 2 with 1 ripe slot reads 9 + 3 + 1 = 13.
        float threshold = fever ? FEVER_GROW_TIME
                                : static_cast<float>(GameConstant::GAME_FARM_HARVEST_TIME_ARRAY[f * 9 + (level - 1) * 3 + ready]);
        if (farmHarvestTime_[f] < threshold) {
            continue;
        }
        farmHarvestLastTime_[f] = now();
        // The excess is carried over: 30.5 seconds against a threshold of 30 leave 0.5 for the
        // next slot.
        farmHarvestTime_[f] -= threshold;
        farmHarvestReadyCount_[f] += 1;
        if (farmHarvestReadyCount_[f] >= level) {
            // A farm that has just become full drops the excess, so the next slot after a harvest
            // starts growing from zero.
            farmHarvestTime_[f] = 0.f;
        }
        for (int s = 0; s < FARM_SLOT_COUNT; ++s) {
            // Shows the first hidden slot and stops, so one ripening opens one slot. The callback
            // may be unset; the slot is marked visible all the same.
            if (!farmHarvestVisible_[f][s]) {
                farmHarvestVisible_[f][s] = true;
                if (showFarmHarvestCallback_) showFarmHarvestCallback_(static_cast<GameConstant::ItemType>(f), s);
                break;
            }
        }
        queueSaveData(KEY_FARM_HARVEST_LAST_TIME);
        queueSaveData(KEY_FARM_HARVEST_VISIBLE);
    }
    townVoiceManager->update(dt);
    if (shopSaleTime_ > 0.f) {
        shopSaleTime_ -= dt;
        if (shopSaleTime_ <= 0.f) {
            shopSaleTime_ = 0.f;
            // -1 means no sale and must be set together with the time, because getCanSaleShopType
            // offers a new sale only when the type is -1.
            shopSaleType_ = -1;
        }
    }
    autoSaveTime_ += dt;
    // The interval counts from the last auto save; saves made directly by other methods do not
    // restart it.
    if (autoSaveTime_ >= AUTO_SAVE_INTERVAL) {
        saveData();
        autoSaveTime_ = 0.f;
    }
}

// Adds an absence to the farms that still have room. It opens no slot itself: the frames after it
// do that in update, one slot per farm and frame.
void GameManager::catchUpFarms(float seconds) {
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        if (farmHarvestReadyCount_[f] < currFarmLevel_[f]) {
            farmHarvestTime_[f] += seconds;
        }
    }
}

// Rebuilds the timers from the stored start times. The values are replaced and not reduced, so
// calling it twice does not count the same time twice.
void GameManager::refreshTimer() {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    long long current = now();
    // Positive means the fever still runs. A negative value tells how long ago it ended: -40
    // leaves FEVER_COOLDOWN - 40 of the cooldown, and never less than 0.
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
        // Only a sale that is marked as running is worked out again, so an old start time cannot
        // bring back a finished one.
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
            // More time than one slot needs is kept for the next frames. With 100 seconds grown
            // and thresholds of 30 and 40, the first frame leaves 70 and the second 30, each plus
            // the frame's own time.
            farmHarvestTime_[f] = grown > 0 ? static_cast<float>(grown) : 0.f;
        }
    }
    townVoiceManager->refreshTimer();
}

// Used when the length of the absence is known. It shortens the running timers by that time, so
// unlike the version without an argument it must be called once per absence.
void GameManager::refreshTimer(int seconds) {
    if (!isInitialized_) {
        return;  // the game did not start: there are no managers to step
    }
    // A clock set back gives a negative absence; it counts as none.
    float s = seconds > 0 ? static_cast<float>(seconds) : 0.f;
    if (movieRewardFeverHarvestEffectTime_ > 0.f) {
        movieRewardFeverHarvestEffectTime_ -= s;
        if (movieRewardFeverHarvestEffectTime_ <= 0.f) {
            // The part of the absence after the end of the fever counts toward the cooldown. With
            // 20 seconds of fever left and 50 away, the cooldown starts at FEVER_COOLDOWN - 30.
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
    // The shops take the whole seconds, so the negative case is cut off here again.
    shopBranchManager->refreshTimer(seconds > 0 ? seconds : 0);
    catchUpFarms(s);
    townVoiceManager->update(s);
}

// ---- Sale, town voice, ad break, hooks and tutorial ----

int GameManager::getCanSaleShopType() const {
    // The draw comes last and is made only if the tutorial is over and no sale runs. The values 0
    // to 9 out of 0 to 99 pass, which is about one call in ten.
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED && shopSaleType_ == -1 && std::rand() % 100 <= 9) {
        return std::rand() % 3;
    }
    return -1;
}

void GameManager::shareSale(GameConstant::ShopType type) {
    // Refused before anything is stored, so shopSaleType_ holds either -1 or a valid shop.
    if (type < 0 || type >= GameConstant::SHOP_TYPE_COUNT) {
        return;
    }
    shopSaleType_ = type;
    // Saved with the type so that refreshTimer can work out the remaining sale time after a
    // restart.
    shopSaleStartTime_ = now();
    shopSaleTime_ = SHOP_SALE_TIME;
    queueSaveData(KEY_SHOP_SALE_TYPE);
    queueSaveData(KEY_SHOP_SALE_START_TIME);
    unlockAchievement(4);
    saveData();
}

// Picks a random voice and applies what it brings: a request, a mission or only a diary entry. It
// returns null when there is no voice, and the caller shows the one returned.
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
        // A plain voice returns without an immediate save and leaves that to a later one; requests
        // and missions go on to saveData below.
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
    // Also holds for a forced call: without a loaded ad nothing opens and no flag changes.
    if (!ads->isInterstitialReady()) {
        return;
    }
    if (force) {
        // A forced ad is shown directly, without the commercial scene and without touching
        // isShowingCommercial.
        ads->showInterstitial("default", true);
        return;
    }
    // Keeps a second commercial scene from being pushed over the first. This method only sets the
    // flag, and calls that are not forced do nothing until it is cleared.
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
