#pragma once
#include <memory>
#include <string>
#include <vector>

class GameManager;
class MasterDataFile;
class ShopBranch;
class ShopBranchData;

// The main shop (shop 0) and the five branch shops (shops 1-5, branch id = shop index): the
// branches bought, the stock of every shop as a queue of product ids, the timed selling of
// that stock with its catch-up after an absence, the sale counters and the history of the
// last sales. Changes are queued by key name and written only by saveData.
class ShopBranchManager {
public:
    static const int BRANCH_COUNT = 5;
    static const int SHOP_COUNT = BRANCH_COUNT + 1;
    static const int SELL_HISTORY_COUNT = 10;

    // Reads "SHOP_BRANCH_DATA" from the shipped master data, then the stored state. The game
    // manager (not owned, may be null) prices and pays the sales and is told of each one.
    explicit ShopBranchManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit ShopBranchManager(MasterDataFile& file, GameManager* game = nullptr);
    ~ShopBranchManager();
    ShopBranchManager(const ShopBranchManager&) = delete;
    ShopBranchManager& operator=(const ShopBranchManager&) = delete;

    // The branch of id 1-5, or null.
    ShopBranch* getShopBranch(int id) const;
    // Whether branch id is bought; false for an unknown id.
    bool isUnlocked(int id) const;
    // Opens a branch and returns its price in coins; 0 (nothing changed) when it is bought
    // already or unknown. The caller pays.
    int buy(int id);
    // The bought branches in id order.
    std::vector<ShopBranch*> getAvailableShopBranchList() const;

    // The shop that receives newly made products (0 main, 1-5 branches).
    int getSelectedBranchIndex() const { return selectedBranchIndex_; }
    // Selects a shop; a branch that is not bought, or an unknown index, is refused.
    void setSelectedBranchIndex(int shop);
    // The selected branch's name; empty for the main shop.
    std::string getSelectedBranchName() const;

    // The shop level 1-3 (from the bought shop tools).
    int getCurrShopLevel() const { return currShopLevel_; }
    // Sets the level and with it the main shop's capacity.
    void setCurrShopLevel(int level);

    // Whether the selected shop's stock is below its capacity.
    bool haveSpaceToCreateProduct() const;
    // Products in all six stocks.
    int getTotalInShockProductCount() const;
    // Capacity of the main shop plus that of every bought branch.
    int getTotalShopDisplayAmount() const;
    // Capacity of one shop.
    int getShopDisplayAmount(int shop) const;
    // Every product id in stock, shop 0 first, each in queue order.
    std::vector<int> getInShockProductIndexList() const;
    // A copy of one shop's queue (empty for an unknown shop).
    std::vector<int> getInShockProductIndexList(int shop) const;
    // The prices and product ids of the latest sales, oldest first.
    std::vector<int> getSellHistoryPriceList() const { return sellHistoryPrice_; }
    std::vector<int> getSellHistoryProductIndexList() const { return sellHistoryProduct_; }

    // Drops stored stock the game could not have made: products the catalogue does not know
    // (they would sell for nothing) and, once the shop level is known, what lies beyond each
    // shop's capacity (the newest first). Each drop is logged; the change is queued to save.
    void dropDamagedStock();
    // Appends a product to the selected shop's stock; an empty shop starts selling. The caller
    // checks haveSpaceToCreateProduct first.
    void addProduct(int productId);

    // The new mark of the branch list (all branches share it).
    bool hasNewBranch() const;
    void setHasNewShopBranch(bool isNew);

    // Empties every stock and stops every sale; counts, history and branches stay.
    void resetData();

    // Advances the sale timers of the open shops by a frame and makes the sales due.
    void update(float dt);
    // Sells the product at a position of a shop's stock and returns its price; pays it when
    // addCoins. 0 when there is no such product.
    int sellProduct(int shop, int position, bool addCoins);
    // Sells every stocked product of every shop without paying; returns the total price.
    int sellAllProducts();
    // Start of a run: rebuilds the timers from the stored start times and replays the sales
    // that came due while the game was closed.
    void refreshTimer();
    // Return from the background: advances the timers by the seconds away (a negative value
    // counts as 0) and replays the sales that came due.
    void refreshTimer(int seconds);

    // Whether a branch's sell condition matches the product, so that it sells at the branch's
    // bonus; false for the main shop and unknown ids.
    bool hasSellBonus(int shop, int productId) const;

    // The seconds until a shop's next sale (0 idle), its running interval and its start.
    float getSellTimer(int shop) const;
    int getSellDuration(int shop) const;
    long long getSellStartTime(int shop) const;
    // Sales a shop has made.
    int getSellCount(int shop) const;

    // Queues a stored key's base name for the next save, once.
    void queueSaveData(const std::string& keyName);
    // The queued names in order.
    const std::vector<std::string>& getSaveQueue() const { return saveQueue_; }
    // Writes the queued keys and empties the queue.
    void saveData();
    // Reads the stored state; a selected index outside the bought branches selects the main
    // shop.
    void loadData();
    // Builds the records and branches; nothing when the file failed.
    void loadDataFromJson(MasterDataFile& file);

private:
    bool isShop(int shop) const { return shop >= 0 && shop < SHOP_COUNT; }
    bool isOpen(int shop) const;
    float speedOf(int productId) const;
    float intervalFor(int shop, int base) const;
    // One due sale of a shop (and the bonus sale); returns the next interval's length, or 0
    // when the shop went idle (its timer, duration and start then read 0).
    float sellStep(int shop);
    void stopShop(int shop);

    GameManager* game_;
    std::vector<std::string> saveQueue_;
    float sellTimer_[SHOP_COUNT] = {};
    int selectedBranchIndex_ = 0;
    int sellCount_[SHOP_COUNT] = {};
    int sellDuration_[SHOP_COUNT] = {};
    long long sellStartTime_[SHOP_COUNT] = {};
    std::vector<int> stock_[SHOP_COUNT];
    std::vector<int> sellHistoryPrice_;
    std::vector<int> sellHistoryProduct_;
    int mainShopDisplayAmount_ = 20;
    int currShopLevel_ = 1;
    int branchDisplayAmount_ = 60;
    std::vector<std::unique_ptr<ShopBranchData>> records_;
    std::vector<std::unique_ptr<ShopBranch>> branches_;
};
