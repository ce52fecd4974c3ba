/*
 * Runs the shops' stock, sale timers and sale history, and keeps track of which branches are
 * bought; shop 0 is the main shop and shop n is the branch of id n. A product enters the selected
 * shop's queue through addProduct, which starts that shop's timer when the queue was empty. When a
 * timer runs out, in update or in one of the two refreshTimer replays, sellStep sells from the
 * front of the queue and gives the length of the next interval. Changes only queue key names, and
 * saveData later writes the values current at that moment. Master data must be loaded before the
 * stored records, and the shop level sets both the main shop's capacity and the sale intervals.
 */
#include "model/managers/ShopBranchManager.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/MasterDataFile.h"
#include "model/data/ProductData.h"
#include "model/data/ShopBranchData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "model/data/StoredRecordList.h"
#include "model/objects/RecordText.h"
#include "model/objects/ShopBranch.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"

namespace {
const char* const KEY_SELECTED_BRANCH_INDEX = "KEY_SELECTED_BRANCH_INDEX";
const char* const KEY_SELL_COUNT = "KEY_SELL_COUNT";
const char* const KEY_SELL_DURATION = "KEY_SELL_DURATION";
const char* const KEY_SELL_START_TIME = "KEY_SELL_START_TIME";
const char* const KEY_PRODUCT_IN_STOCK = "KEY_PRODUCT_IN_STOCK";
const char* const KEY_SELL_HISTORY_PRICE = "KEY_SELL_HISTORY_PRICE";
const char* const KEY_SELL_HISTORY_PRODUCT = "KEY_SELL_HISTORY_PRODUCT";
const char* const KEY_SHOP_BRANCH_DATA = "KEY_SHOP_BRANCH_DATA";

// Capacity added by each main shop level, summed up by setCurrShopLevel: level 1 gives 20, level 2
// gives 40 and level 3 gives 60.
const int GAME_SHOP_DISPLAY_AMOUNT_ARRAY[3] = {20, 20, 20};

// The main shop's keys have no suffix; a branch's end in "_<id>".
std::string shopKey(const char* base, int shop) {
    if (shop == 0) {
        return base;
    }
    // snprintf cuts a key off at 63 characters. The longest base passed in is
    // "KEY_PRODUCT_IN_STOCK" with 20, so the suffix fits; two keys cut to the same text would
    // overwrite each other.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%s_%d", base, shop);
    return buffer;
}

long long now() { return CommonFunction::getInstance()->getCurrentTime(); }

// One damaged entry costs the whole list: clear() makes the result empty whatever the failed parse
// left in it.
std::vector<int> loadIntList(const std::string& key) {
    std::string text = DataManager::getInstance()->loadData(key, std::string(), true);
    std::vector<int> list;
    if (!RecordText::toIntList(text, ',', list)) {
        engine::log("ShopBranchManager", "%s: damaged list dropped", key.c_str());
        list.clear();
    }
    return list;
}
}  // namespace

// The branch objects must exist before loadData runs, because it looks each stored record's branch
// up with getShopBranch and also needs the bought marks to check the selected shop.
ShopBranchManager::ShopBranchManager(GameManager* game) : game_(game) {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

ShopBranchManager::ShopBranchManager(MasterDataFile& file, GameManager* game) : game_(game) {
    loadDataFromJson(file);
    loadData();
}

ShopBranchManager::~ShopBranchManager() = default;

// Builds the new records in a local list and swaps them in only if the file is still valid after
// every read, so a failed file leaves the present records and branches untouched.
void ShopBranchManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable("SHOP_BRANCH_DATA", BRANCH_COUNT);
    LocaleManager* locale = LocaleManager::getInstance();
    std::vector<std::unique_ptr<ShopBranchData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        MasterDataRow row = table.getRow(i);
        std::vector<ShopBranchSellData*> conditions;
        for (const std::vector<int>& condition : row.getIntLists(2)) {
            // An empty condition has no type to read, and condition[0] would be out of bounds.
            // Otherwise the first number is the type and the rest are its values: {2, 5, -1}
            // becomes type 2 with values {5, -1}.
            if (condition.empty()) {
                continue;
            }
            conditions.push_back(new ShopBranchSellData(
                condition[0], std::vector<int>(condition.begin() + 1, condition.end())));
        }
        // The texts are looked up by the 0-based row, not by the record's id: {i, 0} for the first
        // and {i, 1} for the second.
        records.push_back(std::make_unique<ShopBranchData>(
            row.getId(), locale->getString("SHOP_BRANCH_INFORM", {i, 0}, ""),
            locale->getString("SHOP_BRANCH_INFORM", {i, 1}, ""), row.getInt(1), conditions,
            row.getInt(4), row.getInt(5), row.getNumber(3)));
    }
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
    // Destroys the old branch objects, so pointers handed out by getShopBranch end here. The new
    // ones hold no stored state until loadData parses it into them.
    branches_.clear();
    for (const auto& record : records_) {
        branches_.push_back(std::make_unique<ShopBranch>(record.get()));
    }
}

// The id is a position: id 1 is the first row of the table. Id 0, the main shop, gives null, which
// the callers here use to tell it from a branch.
ShopBranch* ShopBranchManager::getShopBranch(int id) const {
    if (id < 1 || id > static_cast<int>(branches_.size())) {
        return nullptr;
    }
    return branches_[id - 1].get();
}

bool ShopBranchManager::isUnlocked(int id) const {
    ShopBranch* branch = getShopBranch(id);
    return branch != nullptr && branch->hasBought();
}

bool ShopBranchManager::isOpen(int shop) const { return shop == 0 || isUnlocked(shop); }

// Marks the branch bought and returns its unlock price; no coins are taken here, so the caller has
// to charge them. An unknown or already bought branch returns 0 and changes nothing, which keeps a
// repeated call from charging twice.
int ShopBranchManager::buy(int id) {
    ShopBranch* branch = getShopBranch(id);
    if (branch == nullptr) {
        engine::log("ShopBranchManager", "buy: no branch %d", id);
        return 0;
    }
    if (branch->hasBought()) {
        return 0;
    }
    branch->setHasBought(true);
    queueSaveData(KEY_SHOP_BRANCH_DATA);
    int rewardItem = branch->getShopBranchData()->getRewardItemIndex();
    // A reward index of -1 means the branch unlocks no item.
    if (rewardItem != -1 && game_ != nullptr && game_->itemManager != nullptr) {
        game_->itemManager->unlockItem(rewardItem);
    }
    return branch->getShopBranchData()->getUnlockPrice();
}

std::vector<ShopBranch*> ShopBranchManager::getAvailableShopBranchList() const {
    std::vector<ShopBranch*> list;
    for (const auto& branch : branches_) {
        if (branch->hasBought()) {
            list.push_back(branch.get());
        }
    }
    return list;
}

void ShopBranchManager::setSelectedBranchIndex(int shop) {
    // Products sent to a closed branch would never sell: its timers never run.
    if (!isShop(shop) || !isOpen(shop)) {
        engine::log("ShopBranchManager", "setSelectedBranchIndex: shop %d is not open", shop);
        return;
    }
    // stock_ is indexed with this value without a further check in addProduct and
    // haveSpaceToCreateProduct, so it must stay the number of an open shop.
    selectedBranchIndex_ = shop;
    queueSaveData(KEY_SELECTED_BRANCH_INDEX);
}

std::string ShopBranchManager::getSelectedBranchName() const {
    ShopBranch* branch = getShopBranch(selectedBranchIndex_);
    return branch != nullptr ? branch->getShopBranchData()->getName() : std::string();
}

// Besides the capacity, the level shortens the intervals computed from now on; a timer already
// running keeps its length. A level outside 1..3 leaves the old level and capacity in place, since
// it would index past the amount array.
void ShopBranchManager::setCurrShopLevel(int level) {
    if (level < 1 || level > 3) {
        engine::log("ShopBranchManager", "setCurrShopLevel: level %d out of range", level);
        return;
    }
    currShopLevel_ = level;
    mainShopDisplayAmount_ = 0;
    for (int i = 0; i < level; ++i) {
        mainShopDisplayAmount_ += GAME_SHOP_DISPLAY_AMOUNT_ARRAY[i];
    }
}

int ShopBranchManager::getShopDisplayAmount(int shop) const {
    if (!isShop(shop)) {
        return 0;
    }
    return shop == 0 ? mainShopDisplayAmount_ : branchDisplayAmount_;
}

// Looks at the selected shop only. addProduct does not test the capacity itself, so this has to be
// asked first.
bool ShopBranchManager::haveSpaceToCreateProduct() const {
    return static_cast<int>(stock_[selectedBranchIndex_].size()) <
           getShopDisplayAmount(selectedBranchIndex_);
}

int ShopBranchManager::getTotalInShockProductCount() const {
    int total = 0;
    for (const auto& stock : stock_) {
        total += static_cast<int>(stock.size());
    }
    return total;
}

// Counts bought branches only, while getTotalInShockProductCount adds up the stock of every shop,
// open or not.
int ShopBranchManager::getTotalShopDisplayAmount() const {
    return mainShopDisplayAmount_ +
           branchDisplayAmount_ * static_cast<int>(getAvailableShopBranchList().size());
}

// Joins the queues in shop order, main shop first; a product stocked several times appears as
// often.
std::vector<int> ShopBranchManager::getInShockProductIndexList() const {
    std::vector<int> all;
    for (const auto& stock : stock_) {
        all.insert(all.end(), stock.begin(), stock.end());
    }
    return all;
}

std::vector<int> ShopBranchManager::getInShockProductIndexList(int shop) const {
    return isShop(shop) ? stock_[shop] : std::vector<int>();
}

// The factor divides the sale interval, so 2 halves the waiting time. Without a game or town voice
// manager it stays 1.
float ShopBranchManager::speedOf(int productId) const {
    float speed = 1.f;
    if (game_ != nullptr && game_->townVoiceManager != nullptr) {
        speed = game_->townVoiceManager->getEffectSpeed(productId);
    }
    // A factor of 0 would stop the shop for ever (and divide by zero).
    return speed > 0.f ? speed : 1.f;
}

// The product at the front, the next to be sold, decides the speed. The stock must not be empty,
// as front() of an empty vector is undefined. Example: base 30 at speed 1.5 gives 20 seconds.
float ShopBranchManager::intervalFor(int shop, int base) const {
    return static_cast<float>(base) / speedOf(stock_[shop].front());
}

// Removes unknown product ids first and cuts to the capacity afterwards, so unknown ids take no
// room from good ones. The cut removes the end of the queue: 22 products in a shop for 20 lose the
// last two. The main shop's capacity comes from setCurrShopLevel, so the level must be set before
// this runs, or the stock is cut to the earlier amount.
void ShopBranchManager::dropDamagedStock() {
    const ProductManager* products = game_ != nullptr ? game_->productManager : nullptr;
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        std::vector<int>& stock = stock_[shop];
        size_t before = stock.size();
        std::vector<int> kept;
        for (int id : stock) {
            // Without a product manager no id can be checked, so every id is kept.
            if (products != nullptr && products->getProduct(id) == nullptr) {
                engine::log("ShopBranchManager", "%s: unknown product %d dropped",
                            shopKey(KEY_PRODUCT_IN_STOCK, shop).c_str(), id);
                continue;
            }
            kept.push_back(id);
        }
        size_t capacity = static_cast<size_t>(getShopDisplayAmount(shop));
        if (kept.size() > capacity) {
            engine::log("ShopBranchManager", "%s: %zu products beyond the capacity of %zu dropped",
                        shopKey(KEY_PRODUCT_IN_STOCK, shop).c_str(), kept.size() - capacity, capacity);
            kept.resize(capacity);
        }
        // Products are only ever removed here, so an unchanged size means an unchanged list and
        // nothing to save.
        if (kept.size() != before) {
            stock = std::move(kept);
            queueSaveData(KEY_PRODUCT_IN_STOCK);
        }
    }
}

void ShopBranchManager::addProduct(int productId) {
    int shop = selectedBranchIndex_;
    stock_[shop].push_back(productId);
    queueSaveData(KEY_PRODUCT_IN_STOCK);
    // Only the first product in an empty shop starts the timer; later ones wait behind it and must
    // not restart it. The base 33 - 3 * level equals sellStep's base for a single product left: 30
    // at level 1, 24 at level 3.
    if (stock_[shop].size() == 1) {
        sellTimer_[shop] = intervalFor(shop, 33 - 3 * currShopLevel_);
        // The timer keeps the fraction but the stored duration is cut to whole seconds: 30 / 1.6
        // gives a timer of 18.75 and a duration of 18.
        sellDuration_[shop] = static_cast<int>(sellTimer_[shop]);
        sellStartTime_[shop] = now();
        queueSaveData(KEY_SELL_DURATION);
        queueSaveData(KEY_SELL_START_TIME);
    }
}

// The first branch stands for all of them, as setHasNewShopBranch gives every branch the same
// mark.
bool ShopBranchManager::hasNewBranch() const {
    ShopBranch* first = getShopBranch(1);
    return first != nullptr && first->isNew();
}

void ShopBranchManager::setHasNewShopBranch(bool isNew) {
    bool changed = false;
    for (const auto& branch : branches_) {
        changed = changed || branch->isNew() != isNew;
        branch->setIsNew(isNew);
    }
    if (changed) {
        queueSaveData(KEY_SHOP_BRANCH_DATA);
    }
}

// Zero in the timer is the stopped state that update skips. The keys are not queued here, so
// callers must queue duration and start time themselves.
void ShopBranchManager::stopShop(int shop) {
    sellTimer_[shop] = 0.f;
    sellDuration_[shop] = 0;
    sellStartTime_[shop] = 0;
}

// Empties the shops but keeps the sale counts, the sale history, the selected shop and the bought
// branches.
void ShopBranchManager::resetData() {
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        stock_[shop].clear();
        stopShop(shop);
    }
    queueSaveData(KEY_SELL_DURATION);
    queueSaveData(KEY_SELL_START_TIME);
    queueSaveData(KEY_PRODUCT_IN_STOCK);
}

// One matching condition of the branch is enough. The main shop has no branch object and therefore
// never gives a bonus.
bool ShopBranchManager::hasSellBonus(int shop, int productId) const {
    ShopBranch* branch = getShopBranch(shop);
    if (branch == nullptr || game_ == nullptr || game_->productManager == nullptr) {
        return false;
    }
    Product* product = game_->productManager->getProduct(productId);
    if (product == nullptr) {
        return false;
    }
    ProductData* data = product->getProductData();
    std::vector<int> recipe = data->getRecipeItemIdList();
    for (ShopBranchSellData* condition : branch->getShopBranchData()->getSellDataList()) {
        std::vector<int> values = condition->getValueList();
        auto listed = [&values](int id) {
            for (int value : values) {
                if (value == id) return true;
            }
            return false;
        };
        switch (condition->getType()) {
        // Type 0: some ingredient has the item type given as the first value.
        case 0:
            for (int itemId : recipe) {
                Item* item = game_->itemManager != nullptr ? game_->itemManager->getItem(itemId) : nullptr;
                if (item != nullptr && !values.empty() &&
                    static_cast<int>(item->getItemData()->getItemType()) == values[0]) {
                    return true;
                }
            }
            break;
        // Type 1: the product's recipe book is among the listed book indexes; a product without a
        // book does not match.
        case 1:
            if (product->getBook() != nullptr && listed(product->getBook()->getBookData()->getIndex())) {
                return true;
            }
            break;
        // Type 2: main and sub category, where a sub category of -1 accepts any. {3, -1} matches a
        // product in (3, 7), {3, 2} does not.
        case 2:
            if (values.size() >= 2) {
                for (const auto& pair : data->getCategoryPairList()) {
                    if (pair.first == values[0] && (values[1] == -1 || pair.second == values[1])) {
                        return true;
                    }
                }
            }
            break;
        // Type 3: some ingredient is itself among the listed item ids.
        case 3:
            for (int itemId : recipe) {
                if (listed(itemId)) return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

// Sells the product at one position of the queue and returns its price, or 0 for a bad position.
// With addCoins false the caller must credit the returned price. The timer is left alone, so
// callers stop or restart it.
int ShopBranchManager::sellProduct(int shop, int position, bool addCoins) {
    if (!isShop(shop) || position < 0 || position >= static_cast<int>(stock_[shop].size())) {
        engine::log("ShopBranchManager", "sellProduct: shop %d has no product at %d", shop, position);
        return 0;
    }
    sellCount_[shop] += 1;
    queueSaveData(KEY_SELL_COUNT);
    // The id must be read before the erase below, which moves the later products one place
    // forward.
    int productId = stock_[shop][position];
    int price = game_ != nullptr ? game_->getProductFinalPrice(productId, shop) : 0;
    if (addCoins && game_ != nullptr) {
        game_->addCoin(price);
    }
    // Product and price are added and trimmed together, because the two lists are matched entry by
    // entry and loadData drops both when their lengths differ. The oldest sale goes first.
    sellHistoryProduct_.push_back(productId);
    sellHistoryPrice_.push_back(price);
    if (sellHistoryProduct_.size() > static_cast<size_t>(SELL_HISTORY_COUNT)) {
        sellHistoryProduct_.erase(sellHistoryProduct_.begin());
        sellHistoryPrice_.erase(sellHistoryPrice_.begin());
    }
    stock_[shop].erase(stock_[shop].begin() + position);
    queueSaveData(KEY_PRODUCT_IN_STOCK);
    queueSaveData(KEY_SELL_HISTORY_PRICE);
    queueSaveData(KEY_SELL_HISTORY_PRODUCT);
    if (game_ != nullptr) {
        // The stock is already shortened at this call, so the position is the one the product had
        // before it was removed.
        game_->soldProduct(shop, position);
    }
    return price;
}

// One timer expiry: sells the front product and sometimes a second, then returns the next
// interval, or 0 when the shop is empty and stopped. The caller stores the interval, because live
// play and replay set different start times.
float ShopBranchManager::sellStep(int shop) {
    sellProduct(shop, 0, true);
    // Every sale raises the count, the second one too. With a count of 3 and four products, the
    // first sale makes the count 4 and leaves three, so a second is sold; the count is then 5 and
    // two remain.
    if (sellCount_[shop] % 4 == 0 && stock_[shop].size() >= 3) {
        sellProduct(shop, 1, true);
    }
    // Queued before the caller sets the new values, which works because the queue holds names and
    // saveData reads the values when it writes.
    queueSaveData(KEY_SELL_DURATION);
    queueSaveData(KEY_SELL_START_TIME);
    size_t left = stock_[shop].size();
    if (left == 0) {
        stopShop(shop);
        return 0.f;
    }
    int level = currShopLevel_ - 1;
    // A single product waits longer than a fuller queue: at level 1 the bases are 30 and 20, at
    // level 3 they are 24 and 14, each then divided by the speed.
    return intervalFor(shop, left == 1 ? 30 - 3 * level : 20 - 3 * level);
}

// Advances the running timers by dt seconds, with at most one sale step per shop and call. Time
// beyond the end of an interval is not carried over; longer gaps are the work of refreshTimer.
void ShopBranchManager::update(float dt) {
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        if (!isOpen(shop) || sellTimer_[shop] <= 0.f) {
            continue;
        }
        sellTimer_[shop] -= dt;
        if (sellTimer_[shop] > 0.f) {
            continue;
        }
        if (stock_[shop].empty()) {
            stopShop(shop);
            continue;
        }
        float length = sellStep(shop);
        // A length of 0 means sellStep has already stopped the shop, and its zeros must stand.
        if (length > 0.f) {
            sellTimer_[shop] = length;
            sellDuration_[shop] = static_cast<int>(length);
            sellStartTime_[shop] = now();
        }
    }
}

// Catches up with the clock by replaying the sales due since the stored start time. Example at
// level 1 and speed 1 with three products, start 1000, duration 30 and now 1075: sales fall at
// 1030 and 1050, and the last product has 5 seconds left.
void ShopBranchManager::refreshTimer() {
    long long current = now();
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        if (!isOpen(shop) || stock_[shop].empty()) {
            continue;
        }
        // The sum is taken in whole seconds and only the small difference becomes a float, which
        // could not hold a large clock value to the second.
        sellTimer_[shop] = static_cast<float>(sellStartTime_[shop] + sellDuration_[shop] - current);
        // Each pass sells at least one product, so the replay ends with the stock.
        while (sellTimer_[shop] <= 0.f && !stock_[shop].empty()) {
            long long start = sellStartTime_[shop] + sellDuration_[shop];
            float length = sellStep(shop);
            if (length <= 0.f) {
                break;
            }
            // The next interval begins where the last one ended, not now; otherwise the first
            // replayed sale would use up all the elapsed time.
            sellStartTime_[shop] = start;
            sellDuration_[shop] = static_cast<int>(length);
            sellTimer_[shop] = static_cast<float>(start + sellDuration_[shop] - current);
        }
    }
}

// Moves the timers forward by a given number of seconds, without reading the clock; a negative
// number counts as 0.
void ShopBranchManager::refreshTimer(int seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        if (!isOpen(shop) || stock_[shop].empty()) {
            continue;
        }
        float old = sellTimer_[shop];
        sellTimer_[shop] = old - static_cast<float>(seconds);
        if (sellTimer_[shop] > 0.f) {
            continue;
        }
        // The time left over after the current interval. With 10 seconds on the timer, 45 to pass
        // and three products at level 1 and speed 1, over is 35: the next interval of 20 leaves
        // 15, and the one of 30 after it ends the loop with 15 on the timer.
        int over = static_cast<int>(static_cast<float>(seconds) - old);
        while (sellTimer_[shop] <= 0.f && !stock_[shop].empty()) {
            long long start = sellStartTime_[shop] + sellDuration_[shop];
            float length = sellStep(shop);
            if (length <= 0.f) {
                break;
            }
            int d = static_cast<int>(length);
            sellStartTime_[shop] = start;
            sellDuration_[shop] = d;
            sellTimer_[shop] = static_cast<float>(d - over);
            over -= d;
        }
    }
}

// Sells the stock of every shop without adding coins; the caller gets the total to credit. Sale
// counts and history grow as with ordinary sales.
int ShopBranchManager::sellAllProducts() {
    int total = 0;
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        if (stock_[shop].empty()) {
            continue;
        }
        size_t count = stock_[shop].size();
        for (size_t i = 0; i < count && !stock_[shop].empty(); ++i) {
            total += sellProduct(shop, 0, false);
        }
        stopShop(shop);
        queueSaveData(KEY_SELL_DURATION);
        queueSaveData(KEY_SELL_START_TIME);
    }
    return total;
}

float ShopBranchManager::getSellTimer(int shop) const { return isShop(shop) ? sellTimer_[shop] : 0.f; }
int ShopBranchManager::getSellDuration(int shop) const { return isShop(shop) ? sellDuration_[shop] : 0; }
long long ShopBranchManager::getSellStartTime(int shop) const {
    return isShop(shop) ? sellStartTime_[shop] : 0;
}
int ShopBranchManager::getSellCount(int shop) const { return isShop(shop) ? sellCount_[shop] : 0; }

// Takes the key without a shop suffix, once per name; saveData then writes that value for all
// shops.
void ShopBranchManager::queueSaveData(const std::string& keyName) {
    for (const std::string& queued : saveQueue_) {
        if (queued == keyName) {
            return;
        }
    }
    saveQueue_.push_back(keyName);
}

void ShopBranchManager::saveData() {
    DataManager* store = DataManager::getInstance();
    for (const std::string& name : saveQueue_) {
        if (name == KEY_SELECTED_BRANCH_INDEX) {
            store->saveData(name, selectedBranchIndex_, true);
        } else if (name == KEY_SELL_COUNT || name == KEY_SELL_DURATION) {
            const int* values = name == KEY_SELL_COUNT ? sellCount_ : sellDuration_;
            for (int shop = 0; shop < SHOP_COUNT; ++shop) {
                store->saveData(shopKey(name.c_str(), shop), values[shop], true);
            }
        } else if (name == KEY_SELL_START_TIME) {
            for (int shop = 0; shop < SHOP_COUNT; ++shop) {
                // Stored as text, as loadData reads it back with toLongLong.
                store->saveData(shopKey(KEY_SELL_START_TIME, shop), std::to_string(sellStartTime_[shop]), true);
            }
        } else if (name == KEY_PRODUCT_IN_STOCK) {
            for (int shop = 0; shop < SHOP_COUNT; ++shop) {
                store->saveData(shopKey(KEY_PRODUCT_IN_STOCK, shop), RecordText::join(stock_[shop], ","), true);
            }
        } else if (name == KEY_SELL_HISTORY_PRICE) {
            store->saveData(name, RecordText::join(sellHistoryPrice_, ","), true);
        } else if (name == KEY_SELL_HISTORY_PRODUCT) {
            store->saveData(name, RecordText::join(sellHistoryProduct_, ","), true);
        } else if (name == KEY_SHOP_BRANCH_DATA) {
            std::vector<std::string> records;
            for (const auto& branch : branches_) {
                records.push_back(branch->toString());
            }
            store->saveData(name, RecordText::join(records, ";"), true);
        }
    }
    saveQueue_.clear();
}

// Reads the player's state over the present values, which also serve as defaults for missing keys
// of the selection and the timers. The remaining time itself is not stored; refreshTimer works it
// out from start and duration.
void ShopBranchManager::loadData() {
    DataManager* store = DataManager::getInstance();
    selectedBranchIndex_ = store->loadData(KEY_SELECTED_BRANCH_INDEX, selectedBranchIndex_, true);
    for (int shop = 0; shop < SHOP_COUNT; ++shop) {
        sellCount_[shop] = store->loadData(shopKey(KEY_SELL_COUNT, shop), sellCount_[shop], true);
        sellDuration_[shop] = store->loadData(shopKey(KEY_SELL_DURATION, shop), sellDuration_[shop], true);
        // A negative duration would put the end of the interval before its start.
        if (sellDuration_[shop] < 0) {
            sellDuration_[shop] = 0;
        }
        std::string start = store->loadData(shopKey(KEY_SELL_START_TIME, shop),
                                            std::to_string(sellStartTime_[shop]), true);
        long long value = 0;
        if (RecordText::toLongLong(start, value)) {
            sellStartTime_[shop] = value;
        } else {
            engine::log("ShopBranchManager", "%s: stored time is no number", shopKey(KEY_SELL_START_TIME, shop).c_str());
        }
        stock_[shop] = loadIntList(shopKey(KEY_PRODUCT_IN_STOCK, shop));
    }
    sellHistoryPrice_ = loadIntList(KEY_SELL_HISTORY_PRICE);
    sellHistoryProduct_ = loadIntList(KEY_SELL_HISTORY_PRODUCT);
    if (sellHistoryPrice_.size() != sellHistoryProduct_.size()) {
        // The two lists go together entry by entry; unpaired ones mean nothing.
        engine::log("ShopBranchManager", "sell history lists differ in length; history dropped");
        sellHistoryPrice_.clear();
        sellHistoryProduct_.clear();
    }
    std::string text = store->loadData(KEY_SHOP_BRANCH_DATA, std::string(), true);
    StoredRecordList::forEach(KEY_SHOP_BRANCH_DATA, text, BRANCH_COUNT, [this](int id, const std::string& record) {
        ShopBranch* branch = getShopBranch(id);
        return branch != nullptr && branch->parse(record);
    });
    // Must come after the branch records are parsed: until then no branch counts as bought, and a
    // validly selected branch would be replaced by the main shop.
    if (!isShop(selectedBranchIndex_) || !isOpen(selectedBranchIndex_)) {
        engine::log("ShopBranchManager", "%s: shop %d is not open, the main shop is selected",
                    KEY_SELECTED_BRANCH_INDEX, selectedBranchIndex_);
        selectedBranchIndex_ = 0;
    }
}
