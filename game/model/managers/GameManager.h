#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"

class AchievementManager;
class BookManager;
class DiaryManager;
class ItemManager;
class MissionManager;
class PhotoMissionManager;
class PremiumShopManager;
class ProductManager;
class ShopBranchManager;
class ShopDesignManager;
class ToolManager;
class TownVoiceManager;
class UIManager;

// The central game state of one loaded game: currencies and counters, farm levels, the
// tutorial stage, the twelve domain managers it owns, and the queue of changed values that
// the save step writes. Owned by Game; every scene and page reaches the game through it.
class GameManager {
public:
    static const int DEBT_TOTAL = 3000000;
    static const int PHOTO_STUDIO_RECIPE_COUNT = 100;
    static const int FARM_SLOT_COUNT = 3;

    // The HUD to notify (not owned; may be null while there is none); every value of a new
    // game.
    explicit GameManager(UIManager* uiManager = nullptr);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Sets every value to that of a new game and empties the save queue and the hooks.
    void resetData();
    // Once per instance: the stored values, then the domain managers with their master data
    // and stored records, then the state derived from them. False when the master data did not
    // load; getLoadError() then names the table, row and column, and the game cannot start.
    bool init();
    // The first master-data failure of init, or empty.
    const std::string& getLoadError() const { return loadError_; }
    // Reads the game manager's own stored values.
    void loadData();
    // Appends a changed value's key to the save queue unless it is queued already.
    void queueSaveData(const std::string& key);
    // The queued keys in the order first queued.
    const std::vector<std::string>& getSaveDataKeyList() const { return saveDataKeyList_; }
    // Once the tutorial is finished: writes the queued values, then every manager's changes,
    // then KEY_LAST_SAVE_TIME. Before that it writes nothing and keeps the queue.
    void saveData();
    // Saves, then builds every manager again (texts in the current language) from the store.
    bool reloadData();

    // Adds coins (a result below 0 becomes 0); a gain also raises the lifetime total. The
    // header shows the change; KEY_COIN and KEY_COIN_TOTAL are queued.
    void addCoin(int amount);

    int getCoin() const { return coin_; }
    int getCoinTotal() const { return coinTotal_; }
    // 3,000,000 minus the coins repaid so far.
    int getRemainDebtCoin() const { return DEBT_TOTAL - debtRepayCoin_; }
    // The level 1-3 of the farm of that type; 1 for an unknown type.
    int getCurrFarmLevel(GameConstant::ItemType type) const;
    // Sets a farm's level (1-3).
    void setCurrFarmLevel(GameConstant::ItemType type, int level);
    // Whether the cook method is owned.
    bool isOwnedCookMethod(GameConstant::CookMethodType method) const;
    // True once at least 100 recipes are developed.
    bool canShowPhotoStudio() const;
    // Whether shop branch id (1-5) is open. No branch is open until the shop-branch manager
    // exists.
    bool isShopBranchOpen(int id) const;
    int getPoint() const { return point_; }
    int getStampCardCount() const { return stampCardCount_; }
    int getLoginDayCount() const { return loginDayCount_; }
    GameConstant::TutorialIndex getTutorialIndex() const { return tutorialIndex_; }
    int getIsSaleShopType() const { return shopSaleType_; }
    bool canRecieveShareProductReward() const { return canReceiveShareProductReward_; }
    std::vector<int> getStampImgIndexList() const { return stampImgIndexList_; }
    int getCurrTotalCoinRank() const { return totalCoinRank_ > 99999999 ? 99999999 : totalCoinRank_; }
    void setTotalCoinRank(int rank) { totalCoinRank_ = rank; }

    // The HUD notified of changes (may be null).
    UIManager* getUIManager() const { return uiManager; }

    // The domain managers, in creation order (owned; null before init).
    AchievementManager* achievementManager = nullptr;
    BookManager* bookManager = nullptr;
    DiaryManager* diaryManager = nullptr;
    ItemManager* itemManager = nullptr;
    MissionManager* missionManager = nullptr;
    PhotoMissionManager* photoMissionManager = nullptr;
    PremiumShopManager* premiumShopManager = nullptr;
    ProductManager* productManager = nullptr;
    ShopBranchManager* shopBranchManager = nullptr;
    ShopDesignManager* shopDesignManager = nullptr;
    ToolManager* toolManager = nullptr;
    TownVoiceManager* townVoiceManager = nullptr;
    UIManager* uiManager = nullptr;

    // The ad break is up.
    bool isShowingCommercial = false;
    // Requests that scenes read and clear when they are built.
    bool isJumpToProduceTab = false;
    bool isJumpToTownMemo = false;
    // Develop results shown in this run.
    int developResultCount = 0;

private:
    // A stored count of the game manager and the member it stands for.
    struct IntKey {
        const char* key;
        int GameManager::*member;
    };
    // The thirteen stored counts, in the order they are read.
    static const std::vector<IntKey>& countKeys();

    void releaseManagers();
    void linkManagers();
    void deriveFromTools();
    void writeQueuedValue(const std::string& key);

    bool isInitialized_ = false;
    std::string loadError_;
    std::vector<std::string> saveDataKeyList_;

    int coin_ = 2000;
    int coinTotal_ = 0;
    int debtRepayCoin_ = 0;
    int farmHarvestCount_ = 0;
    int loginDayCount_ = 0;
    int movieRewardCount_ = 0;
    int point_ = 30;
    int productCreateCount_ = 0;
    int productCreateSberryCount_ = 0;
    int productCreateTeaCount_ = 0;
    int recipeHintCreateCount_ = 0;
    int stampCardCount_ = 0;
    int stampExchangeCount_ = 0;
    bool canReceiveShareProductReward_ = true;
    bool farmHarvestVisible_[GameConstant::ITEM_TYPE_COUNT][FARM_SLOT_COUNT] = {};
    long long farmHarvestLastTime_[GameConstant::ITEM_TYPE_COUNT] = {};
    long long lastLoginTime_ = 0;
    long long lastMovieRewardFeverHarvestTime_ = 0;
    long long lastMovieRewardItemTime_ = 0;
    long long lastMovieRewardSellAllTime_ = 0;
    long long lastMovieRewardStampTime_ = 0;
    long long shopSaleStartTime_ = 0;
    std::string lastLoginDate_;
    int shopSaleType_ = -1;
    GameConstant::TutorialIndex tutorialIndex_ = GameConstant::TUTORIAL_INDEX_NEW;
    std::vector<int> stampImgIndexList_;
    int totalCoinRank_ = 0;
    int farmHarvestReadyCount_[GameConstant::ITEM_TYPE_COUNT] = {};
    int currFarmLevel_[GameConstant::ITEM_TYPE_COUNT] = {1, 1, 1, 1, 1};
    bool ownedCookMethod_[GameConstant::COOK_METHOD_TYPE_COUNT] = {};
};
