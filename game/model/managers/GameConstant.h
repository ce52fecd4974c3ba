#pragma once

// The game's enums and fixed tables. Every enumerator is known by its value: the master data,
// the stored records and the screens all exchange them as plain ints, so the enums are
// unscoped and convert to int freely.
namespace GameConstant {

// Ingredient kinds, which are also the five farms.
enum ItemType : int {
    ITEM_TYPE_FLOUR = 0,
    ITEM_TYPE_DAIRY_PRODUCTS = 1,
    ITEM_TYPE_FIELD = 2,
    ITEM_TYPE_FRUITS = 3,
    ITEM_TYPE_SPICE = 4,
};
const int ITEM_TYPE_COUNT = 5;

// The seven cook methods; a method is owned once its tool is bought.
enum CookMethodType : int {
    COOK_METHOD_TYPE_0 = 0,
    COOK_METHOD_TYPE_1 = 1,
    COOK_METHOD_TYPE_2 = 2,
    COOK_METHOD_TYPE_3 = 3,
    COOK_METHOD_TYPE_4 = 4,
    COOK_METHOD_TYPE_5 = 5,
    COOK_METHOD_TYPE_6 = 6,
};
const int COOK_METHOD_TYPE_COUNT = 7;

// The footer tabs and their scenes.
enum TopMenuType : int {
    TOP_MENU_TYPE_SHOP = 0,
    TOP_MENU_TYPE_KITCHEN = 1,
    TOP_MENU_TYPE_FARM = 2,
    TOP_MENU_TYPE_TOWN = 3,
    TOP_MENU_TYPE_OFFICE = 4,
};
const int TOP_MENU_TYPE_COUNT = 5;

// The tutorial stage stored as KEY_TUTORIAL_INDEX.
enum TutorialIndex : int {
    TUTORIAL_INDEX_NEW = 0,
    TUTORIAL_INDEX_RUNNING = 1,
    TUTORIAL_INDEX_FINISHED = 2,
};

// One-shot hint messages shown on first visits of pages.
enum TutorialMsgIndex : int {
    TUTORIAL_MSG_INDEX_15 = 15,
    TUTORIAL_MSG_INDEX_16 = 16,
    TUTORIAL_MSG_INDEX_17 = 17,
    TUTORIAL_MSG_INDEX_18 = 18,
    TUTORIAL_MSG_INDEX_19 = 19,
    TUTORIAL_MSG_INDEX_20 = 20,
    TUTORIAL_MSG_INDEX_21 = 21,
    TUTORIAL_MSG_INDEX_22 = 22,
    TUTORIAL_MSG_INDEX_23 = 23,
    TUTORIAL_MSG_INDEX_24 = 24,
    TUTORIAL_MSG_INDEX_25 = 25,
    TUTORIAL_MSG_INDEX_26 = 26,
};

// The town shops; buying from the ingredient shop without coins is the stamp-card exchange.
enum ShopType : int {
    SHOP_TYPE_BOOK = 0,
    SHOP_TYPE_ITEM = 1,
    SHOP_TYPE_TOOL = 2,
};
const int SHOP_TYPE_COUNT = 3;

// The three decoration groups (tabs of the design page).
enum ShopDesignType : int {
    SHOP_DESIGN_TYPE_0 = 0,
    SHOP_DESIGN_TYPE_1 = 1,
    SHOP_DESIGN_TYPE_2 = 2,
};
const int SHOP_DESIGN_TYPE_COUNT = 3;

// The place a decoration occupies: 0 the shop floor, 2-6 and 9 on the farm, 1, 7, 8 and 10 in
// the town (9 and 10 are the farm's and the town's backgrounds).
enum ShopDesignItemType : int {
    SHOP_DESIGN_ITEM_TYPE_0 = 0,
    SHOP_DESIGN_ITEM_TYPE_1 = 1,
    SHOP_DESIGN_ITEM_TYPE_2 = 2,
    SHOP_DESIGN_ITEM_TYPE_3 = 3,
    SHOP_DESIGN_ITEM_TYPE_4 = 4,
    SHOP_DESIGN_ITEM_TYPE_5 = 5,
    SHOP_DESIGN_ITEM_TYPE_6 = 6,
    SHOP_DESIGN_ITEM_TYPE_7 = 7,
    SHOP_DESIGN_ITEM_TYPE_8 = 8,
    SHOP_DESIGN_ITEM_TYPE_9 = 9,
    SHOP_DESIGN_ITEM_TYPE_10 = 10,
};
const int SHOP_DESIGN_ITEM_TYPE_COUNT = 11;

// The seven photo item kinds.
enum PhotoItemType : int {
    PHOTO_ITEM_TYPE_DISHES = 0,
    PHOTO_ITEM_TYPE_CUP = 1,
    PHOTO_ITEM_TYPE_COASTER = 2,
    PHOTO_ITEM_TYPE_MAT = 3,
    PHOTO_ITEM_TYPE_CUTLERY = 4,
    PHOTO_ITEM_TYPE_DECO = 5,
    PHOTO_ITEM_TYPE_BACK = 6,
};
const int PHOTO_ITEM_TYPE_COUNT = 7;

// The four point missions of the photo studio.
enum PointMissionIndex : int {
    POINT_MISSION_INDEX_COOK = 0,
    POINT_MISSION_INDEX_REPAY_DEBT = 1,
    POINT_MISSION_INDEX_TOWN_MEMO = 2,
    POINT_MISSION_INDEX_WATCH_VIDEO = 3,
};
const int POINT_MISSION_INDEX_COUNT = 4;

// Notice banners ("notice_%02d.png", text entry type - 1 of GAME_TXT_NOTICE_MSG).
enum NoticeType : int {
    NOTICE_TYPE_SHOP_DESIGN_ADDED = 1,
    NOTICE_TYPE_TOWN_REQUEST_ARRIVED = 2,
    NOTICE_TYPE_TOWN_REQUEST_DONE = 3,
    NOTICE_TYPE_DIARY_ADDED = 4,
    NOTICE_TYPE_ACHIEVEMENT_UNLOCKED = 5,
    NOTICE_TYPE_NEW_RECIPE = 6,
    NOTICE_TYPE_TOWN_REQUEST_DONE_2 = 7,
    NOTICE_TYPE_DAILY_MISSION_DONE = 8,
    NOTICE_TYPE_DEBT_REPAID = 9,
    NOTICE_TYPE_SHOP_BRANCH_BOUGHT = 10,
};

// The two recipe-book filters every book carries.
enum BookSelectType : int {
    BOOK_SELECT_TYPE_RECIPE = 0,
    BOOK_SELECT_TYPE_COOK = 1,
};
const int BOOK_SELECT_TYPE_COUNT = 2;

// Product list orders; the direction is a separate ascending flag.
enum ProductSortType : int {
    PRODUCT_SORT_TYPE_PRICE = 0,
    PRODUCT_SORT_TYPE_ID = 1,
};

// Ingredient list orders; other values keep table order.
enum ItemSortType : int {
    ITEM_SORT_TYPE_NONE = -1,
    ITEM_SORT_TYPE_QUANTITY_DESCENDING = 0,
    ITEM_SORT_TYPE_QUANTITY_ASCENDING = 1,
};

// When a recipe book is offered in the town book shop.
enum BookAppearType : int {
    BOOK_APPEAR_TYPE_BOOK = 0,
    BOOK_APPEAR_TYPE_ITEM = 1,
    BOOK_APPEAR_TYPE_TOOL = 2,
    BOOK_APPEAR_TYPE_SHOP_BRANCH = 3,
};

// How a daily mission is offered.
enum DailyMissionType : int {
    DAILY_MISSION_TYPE_DAY = 0,
    DAILY_MISSION_TYPE_DATE = 1,
    DAILY_MISSION_TYPE_MONTH = 2,
    DAILY_MISSION_TYPE_DAY_OF_MONTH = 3,
};

// How a town request counts deliveries.
enum TownRequestType : int {
    TOWN_REQUEST_TYPE_EACH = 0,
    TOWN_REQUEST_TYPE_ALL = 1,
};

// Town voice kinds; values other than these two are plain remarks.
enum TownVoiceType : int {
    TOWN_VOICE_TYPE_MISSION = 1,
    TOWN_VOICE_TYPE_REQUEST = 3,
};

// When a town voice may be spoken; other values never.
enum TownVoiceConditionType : int {
    TOWN_VOICE_CONDITION_TYPE_ALWAYS = -1,
    TOWN_VOICE_CONDITION_TYPE_SHOP_LEVEL = 0,
    TOWN_VOICE_CONDITION_TYPE_BOOK_COMPLETED = 1,
    TOWN_VOICE_CONDITION_TYPE_ALL_ITEMS = 2,
    TOWN_VOICE_CONDITION_TYPE_SHOP_DESIGN = 3,
    TOWN_VOICE_CONDITION_TYPE_SHOP_BRANCH = 4,
};

// What a town mission effect targets.
enum TownMissionEffectTargetType : int {
    TOWN_MISSION_EFFECT_TARGET_TYPE_PRODUCT = 0,
    TOWN_MISSION_EFFECT_TARGET_TYPE_ITEM = 1,
    TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY = 2,
    TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR = 3,
};

// The reward of an achievement.
enum AchievementRewardType : int {
    ACHIEVEMENT_REWARD_TYPE_COIN = 0,
    ACHIEVEMENT_REWARD_TYPE_STAMP_CARD = 1,
};

// The achievement ids as the achievement operations take them.
enum AchievementIndex : int {
    ACHIEVEMENT_INDEX_1 = 1, ACHIEVEMENT_INDEX_2, ACHIEVEMENT_INDEX_3, ACHIEVEMENT_INDEX_4,
    ACHIEVEMENT_INDEX_5, ACHIEVEMENT_INDEX_6, ACHIEVEMENT_INDEX_7, ACHIEVEMENT_INDEX_8,
    ACHIEVEMENT_INDEX_9, ACHIEVEMENT_INDEX_10, ACHIEVEMENT_INDEX_11, ACHIEVEMENT_INDEX_12,
    ACHIEVEMENT_INDEX_13, ACHIEVEMENT_INDEX_14, ACHIEVEMENT_INDEX_15, ACHIEVEMENT_INDEX_16,
    ACHIEVEMENT_INDEX_17, ACHIEVEMENT_INDEX_18, ACHIEVEMENT_INDEX_19, ACHIEVEMENT_INDEX_20,
    ACHIEVEMENT_INDEX_21, ACHIEVEMENT_INDEX_22, ACHIEVEMENT_INDEX_23, ACHIEVEMENT_INDEX_24,
    ACHIEVEMENT_INDEX_25, ACHIEVEMENT_INDEX_26, ACHIEVEMENT_INDEX_27, ACHIEVEMENT_INDEX_28,
    ACHIEVEMENT_INDEX_29, ACHIEVEMENT_INDEX_30, ACHIEVEMENT_INDEX_31, ACHIEVEMENT_INDEX_32,
    ACHIEVEMENT_INDEX_33, ACHIEVEMENT_INDEX_34, ACHIEVEMENT_INDEX_35, ACHIEVEMENT_INDEX_36,
    ACHIEVEMENT_INDEX_37, ACHIEVEMENT_INDEX_38, ACHIEVEMENT_INDEX_39,
};

// The game events that write diary entries.
enum DiaryConditionType : int {
    DIARY_CONDITION_TYPE_TUTORIAL_END = 0,
    DIARY_CONDITION_TYPE_BUY_BOOK = 1,
    DIARY_CONDITION_TYPE_NO_MORE_BOOK = 2,
    DIARY_CONDITION_TYPE_BUY_TOOL = 3,
    DIARY_CONDITION_TYPE_TOWN_MISSION = 4,
    DIARY_CONDITION_TYPE_ALL_TOWN_REQUEST_DONE = 5,
    DIARY_CONDITION_TYPE_BOOK_COMPLETED = 6,
    DIARY_CONDITION_TYPE_NEW_RECIPE = 7,
    DIARY_CONDITION_TYPE_DEBT_REPAID = 8,
    DIARY_CONDITION_TYPE_TOWN_REQUEST_DONE = 9,
    DIARY_CONDITION_TYPE_TOWN_VOICE = 10,
    DIARY_CONDITION_TYPE_BOOK_COUNT = 11,
};

// The seven cook methods in display order.
inline constexpr int GAME_COOK_METHOD_SORT_ARRAY[COOK_METHOD_TYPE_COUNT] = {1, 2, 4, 3, 0, 5, 6};

// The number of sub-categories of main categories 1 to 5.
inline constexpr int GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY[5] = {14, 11, 10, 9, 13};

// The ingredient kind names by ItemType.
inline constexpr const char* GAME_ITEM_NAME_ARRAY[ITEM_TYPE_COUNT] = {
    "flour", "dairyproducts", "field", "fruits", "spice"};

// The photo item type names by PhotoItemType, used in item image names.
inline constexpr const char* GAME_PHOTO_ITEM_TYPE_NAME_ARRAY[PHOTO_ITEM_TYPE_COUNT] = {
    "dishes", "cup", "coaster", "mat", "cutlery", "deco", "back"};

// The footer tab names by TopMenuType.
inline constexpr const char* GAME_PAGE_NAME_ARRAY[TOP_MENU_TYPE_COUNT] = {
    "shop", "kitchen", "farm", "town", "myoffice"};

// Display slots per main-shop level; the main shop holds the sum of its first level entries,
// a branch all three.
inline constexpr int GAME_SHOP_DISPLAY_AMOUNT_ARRAY[3] = {20, 20, 20};

// The rice ingredients; one achievement counts the developed products that use them.
inline constexpr int GAME_ITEM_RICE_ID_LIST[3] = {4, 7, 64};

// Seconds a farm needs to make its next slot ready, at farm x 9 + (level - 1) x 3 + slots
// already ready; entries beyond a level's slots are 0.
inline constexpr int GAME_FARM_HARVEST_TIME_ARRAY[45] = {
    50, 0, 0, 35, 40, 0, 20, 30, 35,
    45, 0, 0, 35, 40, 0, 25, 30, 35,
    40, 0, 0, 35, 40, 0, 30, 30, 35,
    60, 0, 0, 40, 60, 0, 20, 40, 50,
    60, 0, 0, 50, 55, 0, 35, 40, 45,
};

// Per farm and level a pair (base, range) at farm x 6 + (level - 1) x 2: one harvest draws
// base + rand() % range ingredients.
inline constexpr int GAME_FARM_HARVEST_TAP_COUNT_ARRAY[30] = {
    3, 3, 4, 3, 6, 4,
    4, 2, 4, 4, 6, 4,
    3, 3, 4, 4, 6, 4,
    3, 2, 4, 3, 6, 4,
    3, 3, 5, 2, 7, 3,
};

// Products whose large develop-result image sits further right, and those that sit higher.
inline constexpr int GAME_PRODUCT_DEVELOP_RESULT_POS_X_RIGHT_LIST[1] = {436};
inline constexpr int GAME_PRODUCT_DEVELOP_RESULT_POS_Y_UP_LIST[10] = {
    376, 377, 378, 379, 380, 381, 387, 389, 390, 443};

}  // namespace GameConstant
