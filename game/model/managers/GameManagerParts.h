/*
 * Defines compile-time constants and two inline helpers, so several source files can include them
 * without clashing at link time. A key is handed to queueSaveData after the member it belongs to
 * has changed. Counters are raised through clampAdd, so they stay non-negative ints however long a
 * game runs. The key texts name values that are already stored, so changing one would cut the game
 * off from what was saved under the old text.
 */
#pragma once
// What the game manager's source files share: the keys of its stored values (a typo in a
// literal key would read and write a value nobody else sees), the lengths of its timers and
// small arithmetic steps. Only the GameManager*.cpp files include this.
#include "model/managers/GameConstant.h"
#include "platform/CommonFunction.h"

namespace gamemanagerparts {

// ---- Stored values ----
constexpr const char* KEY_COIN = "KEY_COIN";
constexpr const char* KEY_COIN_TOTAL = "KEY_COIN_TOTAL";
constexpr const char* KEY_POINT = "KEY_POINT";
constexpr const char* KEY_DEBT_REPAY_COIN = "KEY_DEBT_REPAY_COIN";
constexpr const char* KEY_FARM_HARVEST_COUNT = "KEY_FARM_HARVEST_COUNT";
constexpr const char* KEY_LOGIN_DAY_COUNT = "KEY_LOGIN_DAY_COUNT";
constexpr const char* KEY_MOVIE_REWARD_COUNT = "KEY_MOVIE_REWARD_COUNT";
constexpr const char* KEY_PRODUCT_CREATE_COUNT = "KEY_PRODUCT_CREATE_COUNT";
constexpr const char* KEY_PRODUCT_CREATE_SBERRY_COUNT = "KEY_PRODUCT_CREATE_SBERRY_COUNT";
constexpr const char* KEY_PRODUCT_CREATE_TEA_COUNT = "KEY_PRODUCT_CREATE_TEA_COUNT";
constexpr const char* KEY_RECIPE_HINT_CREATE_COUNT = "KEY_RECIPE_HINT_CREATE_COUNT";
constexpr const char* KEY_STAMP_CARD_COUNT = "KEY_STAMP_CARD_COUNT";
constexpr const char* KEY_STAMP_EXCHANGE_COUNT = "KEY_STAMP_EXCHANGE_COUNT";
constexpr const char* KEY_STAMP_IMG_INDEX_DATA = "KEY_STAMP_IMG_INDEX_DATA";
constexpr const char* KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD = "KEY_CAN_RECEIVE_SHARE_PRODUCT_REWARD";
constexpr const char* KEY_LAST_LOGIN_DATE = "KEY_LAST_LOGIN_DATE";
constexpr const char* KEY_LAST_LOGIN_TIME = "KEY_LAST_LOGIN_TIME";
constexpr const char* KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME = "KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME";
constexpr const char* KEY_LAST_MOVIE_REWARD_ITEM_TIME = "KEY_LAST_MOVIE_REWARD_ITEM_TIME";
constexpr const char* KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME = "KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME";
constexpr const char* KEY_LAST_MOVIE_REWARD_STAMP_TIME = "KEY_LAST_MOVIE_REWARD_STAMP_TIME";
constexpr const char* KEY_SHOP_SALE_TYPE = "KEY_SHOP_SALE_TYPE";
constexpr const char* KEY_SHOP_SALE_START_TIME = "KEY_SHOP_SALE_START_TIME";
constexpr const char* KEY_TUTORIAL_INDEX = "KEY_TUTORIAL_INDEX";
constexpr const char* KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE = "KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE";
constexpr const char* KEY_IS_UPDATED_PAID_DEBT_CHECKING = "KEY_IS_UPDATED_PAID_DEBT_CHECKING";
constexpr const char* KEY_IS_UPDATED_MISSION_CHECKING = "KEY_IS_UPDATED_MISSION_CHECKING";
constexpr const char* KEY_IS_UPDATED_ACHIEVEMENT = "KEY_IS_UPDATED_ACHIEVEMENT";
constexpr const char* KEY_LAST_SAVE_TIME = "KEY_LAST_SAVE_TIME";
constexpr const char* KEY_IS_NEW_USER_V1 = "KEY_IS_NEW_USER_V1";
// printf forms: the farm type, then the slot.
constexpr const char* KEY_FARM_HARVEST_LAST_TIME = "KEY_FARM_HARVEST_LAST_TIME_%d";
// Needs two numbers where the key above needs one, so the arguments given must match the count of
// %d in each form.
constexpr const char* KEY_FARM_HARVEST_VISIBLE = "KEY_FARM_HARVEST_VISIBLE_%d_%d";
constexpr const char* KEY_TUTORIAL_MSG_HAS_READ = "KEY_TUTORIAL_MSG_HAS_READ_%d";

// ---- Timers, in seconds ----
constexpr float FEVER_TIME = 90.f;
// 480 seconds are 8 minutes. The lengths below come to 4 hours, 30 minutes, 1 hour and 5 minutes.
constexpr float FEVER_COOLDOWN = 480.f;
constexpr float ITEM_COOLDOWN = 14400.f;
constexpr float SELL_ALL_COOLDOWN = 1800.f;
constexpr float STAMP_COOLDOWN = 3600.f;
constexpr float SHOP_SALE_TIME = 300.f;
constexpr float AUTO_SAVE_INTERVAL = 5.f;
constexpr float FEVER_GROW_TIME = 8.f;

// A new recipe made with at least one of these item ids triggers the count check for achievement
// 39 in developNewProduct.
constexpr int GAME_ITEM_RICE_ID_LIST[] = {4, 7, 64};
constexpr int STAMPS_PER_CARD = 20;
// The size follows ITEM_TYPE_COUNT. Raising that count without adding numbers here still compiles
// and leaves the new entries 0, while a count below five stops the build.
constexpr int FARM_ACHIEVEMENT[GameConstant::ITEM_TYPE_COUNT] = {10, 7, 9, 6, 8};

inline long long now() { return CommonFunction::getInstance()->getCurrentTime(); }

// value + amount held within 0..INT_MAX.
inline int clampAdd(int value, long long amount) {
    // The sum is widened before adding, because int overflow would be undefined. For example
    // 2147483647 + 1 stays 2147483647, and 5 + -8 gives 0.
    long long sum = static_cast<long long>(value) + amount;
    return sum < 0 ? 0 : (sum > 0x7fffffff ? 0x7fffffff : static_cast<int>(sum));
}

}  // namespace gamemanagerparts
