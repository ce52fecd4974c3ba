#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/managers/GameConstant.h"

class AchievementManager;
class BookManager;
class DiaryManager;
class Item;
class ItemManager;
class MissionManager;
class PhotoMissionManager;
class PhotoItemDesignInform;
class PremiumShopManager;
class Product;
class ProductManager;
class ShopBranchManager;
class ShopDesignManager;
class ToolManager;
class TownVoiceData;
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
    // developProduct's answer for a known recipe while the selected shop is full.
    static constexpr int DEVELOP_RESULT_SHOP_FULL = -2;

    // A granted ingredient and its quantity; without an item, a coin amount for the caller.
    using RewardItem = std::pair<Item*, int>;
    // Scene hooks: a product joined a shop's stock; a product was sold from a shop's display
    // slot (with whether it earned a premium ticket); a farm slot became ready.
    using CreateProductCallback = std::function<void(int shop, int productId)>;
    using SellProductCallback = std::function<void(int shop, int slot, bool gotTicket)>;
    using ShowFarmHarvestCallback = std::function<void(GameConstant::ItemType farm, int slot)>;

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
    // then KEY_LAST_SAVE_TIME. Before that, or after a failed load, it writes nothing and
    // keeps the queue.
    void saveData();
    // Saves, then builds every manager again (texts in the current language) from the store.
    // The replaced managers stay alive, unchanged, for the pages that still point at them,
    // until releaseRetiredManagers (or the game manager's end).
    bool reloadData();
    // Releases the managers that reloadData replaced; call once no page or scene refers to
    // them any more (a scene change).
    void releaseRetiredManagers();
    // How many replaced manager sets are still kept alive.
    size_t getRetiredManagerSetCount() const { return retiredManagers_.size(); }

    // Adds coins (a result below 0 becomes 0); a gain also raises the lifetime total. The
    // header shows the change; KEY_COIN and KEY_COIN_TOTAL are queued.
    void addCoin(int amount);

    // ---- Start-up steps after the HUD, frames and catch-up ----
    // Once the HUD exists: branch name, one-time catch-ups and the office badges.
    void initAfterUI();
    // The frame step: boosts, selling, farm growth, the town mission, the sale, the autosave.
    void update(float dt);
    // Start of a run: every countdown from the stored times, and the shops' catch-up.
    void refreshTimer();
    // Return from the background after `seconds` (a negative value counts as 0).
    void refreshTimer(int seconds);

    // ---- Currencies and purchases ----
    // Repays part of the debt; refused (false, nothing changes) when the coins do not cover
    // it, the amount is not positive or it is more than the debt left. The debt-repaid rewards come once.
    bool addDebtRepayCoin(int amount);
    // Points and stamp cards change, never below 0.
    void addPoint(int amount);
    void addStampCard(int amount);
    // Counts recipe-hint uses.
    void addRecipeHintCreateCount(int amount);
    // Adds stamps; returns the card's picture numbers as filled, before full cards (20) are
    // turned into stamp cards.
    std::vector<int> addStamp(int count);
    // Buys a book, an ingredient quantity or a tool in a town shop, with coins or (ingredients)
    // stamp cards. False, and nothing changes, when the balance does not cover the price, the
    // book or tool is owned already, or the quantity is below 1 or more than the item can
    // still hold.
    bool buy(GameConstant::ShopType shop, int id, bool discount, bool payWithCoin, int quantity);
    // Buys a photo item with points; false when the points do not cover it or it is owned.
    bool buyPhotoItem(GameConstant::PhotoItemType type, int number);
    // Exchanges premium tickets for an item; returns the ingredients granted.
    std::vector<RewardItem> buyPremiumItem(int eventIndex, int itemIndex);
    // Opens a branch; false (nothing charged or shown) when owned already or not affordable.
    bool buyShopBranch(int id);
    // Buys and places a decoration; false when owned already or not affordable.
    bool buyShopDesign(int id);
    // The selling price of a product in shop 0 (main) or a branch 1-5.
    int getProductFinalPrice(int productId, int shopIndex) const;

    // ---- Develop, create, sell and harvest ----
    // Tries a recipe: the product id, -1 when none matches, DEVELOP_RESULT_SHOP_FULL when a
    // known recipe cannot be made for lack of room (then nothing is used up).
    int developProduct(std::vector<int> itemIds, GameConstant::CookMethodType method);
    // Produces a known product into the selected shop; the by-product id or -1.
    int createProduct(int productId);
    // Told by the shops after each sale of the product in a display slot.
    void soldProduct(int shopIndex, int slot);
    // Picks a ready farm slot; empty (nothing changes) when the slot holds nothing.
    std::vector<Item*> farmHarvest(GameConstant::ItemType farm, int slot);
    // Whether the owned ingredients cover the recipe.
    bool haveItemsToCreateProduct(int productId) const;
    // Products that count for a daily mission, in id order.
    std::vector<Product*> getProductListByMission(int missionId) const;
    // Products a town request asks for, in its order.
    std::vector<Product*> getProductListByTownRequest(int requestId) const;

    // ---- Daily bonus and rewards ----
    // The first visit of a calendar day after the tutorial: stamps, day counts, missions.
    void processDailyBonus();
    // Pays an achievement's reward; nothing unless it is unlocked and not yet received.
    void receiveAchievement(int achievementId);
    // Pays a completed daily mission's rewards once; coins are returned as pairs without an
    // item unless addCoins.
    std::vector<RewardItem> receiveMissionReward(int missionId, bool addCoins);
    // Pays every completed mission not yet received; the coins at once, ingredients merged.
    std::vector<RewardItem> receiveMissionRewardAll();
    void receivePointMission(GameConstant::PointMissionIndex index);
    void receivePointMissionAll();
    // Pays a done town request's reward once; nothing for a request not done or paid.
    void receiveRequestReward(int requestId);
    void receiveShareProductReward();
    void receiveMoiveRewardFeverHarvest();
    std::vector<RewardItem> receiveMoiveRewardItem();
    // Sells every stock; returns the premium tickets the sales drew.
    int receiveMoiveRewardSellAll();
    void receiveMoiveRewardStamp();

    // ---- Sale, town voice, ad break, hooks and tutorial ----
    // A town shop to offer for a share sale on this visit, or -1.
    int getCanSaleShopType() const;
    // Starts a 300-second sale of a town shop.
    void shareSale(GameConstant::ShopType type);
    // Picks and applies the town's voice of this visit; null when none qualifies.
    TownVoiceData* getCurrTownVoiceData();
    // The ad break: with force the interstitial at once, else the ad-break scene once.
    void showInterstitialAds(bool force);
    // Moves to a footer tab's scene.
    void jumpToScene(GameConstant::TopMenuType menu);
    void setCreateProductCallback(CreateProductCallback callback) { createProductCallback_ = std::move(callback); }
    void setSellProductCallback(SellProductCallback callback) { sellProductCallback_ = std::move(callback); }
    void setShowFarmHarvestCallback(ShowFarmHarvestCallback callback) {
        showFarmHarvestCallback_ = std::move(callback);
    }
    // Changes the tutorial stage; stage 2 (finished) starts saving.
    void setTutorialIndex(GameConstant::TutorialIndex index);
    // The stored read flag of a tutorial message; marking it writes at once.
    bool hasReadTutorialMsg(GameConstant::TutorialMsgIndex index) const;
    void setTutorialMsgHasRead(GameConstant::TutorialMsgIndex index);
    void setSelectAllBookRecipe(GameConstant::BookSelectType type, bool selected);
    void setSelectedShopBranch(int index);
    void shootPhotoMission(int missionId, std::vector<PhotoItemDesignInform*> informs);
    // Empties every shop's stock.
    void resetInStockProductList();

    // Hooks to the application, set by Game: a score for the leaderboard, and the ad-break
    // scene pushed over the running scene. Empty hooks are skipped.
    std::function<void(const std::string& name, long score)> postLeaderboardScoreHook;
    std::function<void()> pushCommercialSceneHook;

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
    int getStampCount() const { return static_cast<int>(stampImgIndexList_.size()); }
    int getStampExchangeCount() const { return stampExchangeCount_; }
    int getDebtRepayCoin() const { return debtRepayCoin_; }
    int getFarmHarvestCount() const { return farmHarvestCount_; }
    int getMovieRewardCount() const { return movieRewardCount_; }
    int getProductCreateCount() const { return productCreateCount_; }
    int getProductCreateSberryCount() const { return productCreateSberryCount_; }
    int getProductCreateTeaCount() const { return productCreateTeaCount_; }
    int getRecipeHintCreateCount() const { return recipeHintCreateCount_; }
    std::string getLastLoginDate() const { return lastLoginDate_; }
    long long getLastLoginTime() const { return lastLoginTime_; }
    // The header's height in design units.
    int getUIHeaderHeight() const;
    float getRemainMovieRewardFeverHarvestEffectTime() const { return movieRewardFeverHarvestEffectTime_; }
    float getRemainMovieRewardFeverHarvestTime() const { return movieRewardFeverHarvestTime_; }
    float getRemainMovieRewardItemTime() const { return movieRewardItemTime_; }
    float getRemainMovieRewardSellAllTime() const { return movieRewardSellAllTime_; }
    float getRemainMovieRewardStampTime() const { return movieRewardStampTime_; }
    float getShopSaleTime() const { return shopSaleTime_; }
    // Whether a ready harvest stands in the farm's slot, and how many slots are ready.
    bool isFarmHarvestVisible(GameConstant::ItemType farm, int slot) const;
    int getFarmHarvestReadyCount(GameConstant::ItemType farm) const;
    // Growth time summed toward the farm's next slot.
    float getFarmHarvestTime(GameConstant::ItemType farm) const;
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

    // The twelve managers of one build, released together when the set goes.
    using ManagerSet = std::vector<std::shared_ptr<void>>;
    void releaseManagers();
    // Hands the current managers over to a set and clears the members.
    ManagerSet takeManagers();
    void linkManagers();
    void deriveFromTools();
    void writeQueuedValue(const std::string& key);
    // Steps the operations of every GameManager*.cpp share (GameManager.cpp).
    void unlockAchievement(int id);
    void addDiary(GameConstant::DiaryConditionType type, int value);
    void addDiary(GameConstant::DiaryConditionType type);
    void showFooterNew(GameConstant::TopMenuType tab);
    void showNotice(int type);
    void logAttributionEvent(const std::string& name);
    void setHeaderProductCounts();
    void countMissions(Product* product);
    void grantDesign(int id);
    void addStampCardsInline(int amount);
    // Shuffled farm ingredients at the current levels (one farm, or all when farm is -1),
    // `count` entries, each given `amount`; empty for an empty pool.
    std::vector<RewardItem> grantRandomItems(int farm, int count, int amount);
    void developNewProduct(Product* product, const std::vector<int>& itemIds);
    void finishFeverIfOver();
    void catchUpFarms(float seconds);

    float movieRewardFeverHarvestEffectTime_ = 0.f;
    float movieRewardFeverHarvestTime_ = 0.f;
    float movieRewardItemTime_ = 0.f;
    float movieRewardSellAllTime_ = 0.f;
    float movieRewardStampTime_ = 0.f;
    float shopSaleTime_ = 0.f;
    float autoSaveTime_ = 0.f;
    float farmHarvestTime_[GameConstant::ITEM_TYPE_COUNT] = {};
    CreateProductCallback createProductCallback_;
    SellProductCallback sellProductCallback_;
    ShowFarmHarvestCallback showFarmHarvestCallback_;

    bool isInitialized_ = false;
    std::string loadError_;
    std::vector<std::string> saveDataKeyList_;
    std::vector<ManagerSet> retiredManagers_;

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
