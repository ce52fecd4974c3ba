// GameManager: currencies, purchases, and the production chain (develop, produce, sell,
// harvest). The start, frame and save steps are in GameManager.cpp, the rewards in
// GameManagerRewards.cpp.
#include "model/managers/GameManager.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "engine/plugins/PluginSuite.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/MissionConditionData.h"
#include "model/data/MissionData.h"
#include "model/data/PhotoItemData.h"
#include "model/data/PremiumRewardData.h"
#include "model/data/ProductData.h"
#include "model/data/ShopBranchData.h"
#include "model/data/ShopDesignData.h"
#include "model/data/ToolData.h"
#include "model/data/TownRequestData.h"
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
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/Product.h"
#include "model/objects/ShopBranch.h"
#include "model/objects/ShopDesign.h"
#include "model/objects/Tool.h"
#include "model/objects/TownRequest.h"
#include "platform/CommonFunction.h"
#include "ui/core/UIManager.h"

namespace {
const int GAME_ITEM_RICE_ID_LIST[] = {4, 7, 64};
const int STAMPS_PER_CARD = 20;
const int FARM_ACHIEVEMENT[GameConstant::ITEM_TYPE_COUNT] = {10, 7, 9, 6, 8};

int clampAdd(int value, int amount) {
    long long sum = static_cast<long long>(value) + amount;
    return sum < 0 ? 0 : (sum > 0x7fffffff ? 0x7fffffff : static_cast<int>(sum));
}
}  // namespace

// ---- Small steps shared by the operations ----

void GameManager::unlockAchievement(int id) {
    if (achievementManager != nullptr) {
        achievementManager->unlock(static_cast<GameConstant::AchievementIndex>(id));
    }
}

void GameManager::addDiary(GameConstant::DiaryConditionType type, int value) {
    if (diaryManager != nullptr) diaryManager->addDiary(type, value);
}

void GameManager::addDiary(GameConstant::DiaryConditionType type) {
    if (diaryManager != nullptr) diaryManager->addDiary(type);
}

void GameManager::showFooterNew(GameConstant::TopMenuType tab) {
    if (uiManager != nullptr) uiManager->setFooterNewIconVisible(tab, true);
}

void GameManager::showNotice(int type) {
    if (uiManager != nullptr) uiManager->showNoticeMsg(static_cast<GameConstant::NoticeType>(type));
}

void GameManager::logAttributionEvent(const std::string& name) {
    engine::PluginSuite::getInstance().installAttribution().logEvent(name);
}

void GameManager::setHeaderProductCounts() {
    if (uiManager != nullptr && shopBranchManager != nullptr) {
        uiManager->setHeaderProductCurrentValue(shopBranchManager->getTotalInShockProductCount());
        uiManager->setHeaderProductTotalValue(shopBranchManager->getTotalShopDisplayAmount());
    }
}

void GameManager::addStampCardsInline(int amount) {
    if (amount != 0) {
        stampCardCount_ = clampAdd(stampCardCount_, amount);
        queueSaveData("KEY_STAMP_CARD_COUNT");
    }
}

void GameManager::grantDesign(int id) {
    shopDesignManager->buy(id);
    shopDesignManager->setHasNewShopDesign(static_cast<GameConstant::ShopDesignType>(0), true);
    showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
    showNotice(GameConstant::NOTICE_TYPE_SHOP_DESIGN_ADDED);
}

std::vector<GameManager::RewardItem> GameManager::grantRandomItems(int farm, int count, int amount) {
    std::vector<Item*> pool;
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        if (farm == -1 || farm == f) {
            auto type = static_cast<GameConstant::ItemType>(f);
            std::vector<Item*> items = itemManager->getItemList(type, currFarmLevel_[f]);
            pool.insert(pool.end(), items.begin(), items.end());
        }
    }
    std::vector<RewardItem> granted;
    // An empty pool grants nothing (there is nothing to shuffle or to repeat).
    if (pool.empty() || count <= 0) {
        return granted;
    }
    for (int i = 0; i < 500; ++i) {
        std::swap(pool[std::rand() % pool.size()], pool[std::rand() % pool.size()]);
    }
    for (size_t i = 0; pool.size() < static_cast<size_t>(count); ++i) {
        pool.push_back(pool[i]);
    }
    for (int i = 0; i < count; ++i) {
        itemManager->addItemQuantity(pool[i]->getItemData()->getIndex(), amount, true);
        granted.emplace_back(pool[i], amount);
    }
    return granted;
}

// ---- Currencies ----

bool GameManager::addDebtRepayCoin(int amount) {
    if (amount <= 0 || amount > coin_) {
        return false;
    }
    bool wasPaid = debtRepayCoin_ >= DEBT_TOTAL;
    debtRepayCoin_ = clampAdd(debtRepayCoin_, amount);
    // The rewards of the repaid debt come once, when the total first reaches it.
    if (!wasPaid && debtRepayCoin_ >= DEBT_TOTAL) {
        logAttributionEvent("paidDebt");
        addDiary(GameConstant::DIARY_CONDITION_TYPE_DEBT_REPAID);
        unlockAchievement(26);
        grantDesign(9);
        showNotice(GameConstant::NOTICE_TYPE_DEBT_REPAID);
    }
    addCoin(-amount);
    missionManager->addMissionCount(static_cast<GameConstant::PointMissionIndex>(1));
    queueSaveData("KEY_DEBT_REPAY_COIN");
    return true;
}

void GameManager::addPoint(int amount) {
    point_ = clampAdd(point_, amount);
    queueSaveData("KEY_POINT");
}

void GameManager::addStampCard(int amount) { addStampCardsInline(amount); }

void GameManager::addRecipeHintCreateCount(int amount) {
    recipeHintCreateCount_ = clampAdd(recipeHintCreateCount_, amount);
    queueSaveData("KEY_RECIPE_HINT_CREATE_COUNT");
    if (recipeHintCreateCount_ == 5) {
        unlockAchievement(37);
    }
}

std::vector<int> GameManager::addStamp(int count) {
    if (count < 1) {
        return stampImgIndexList_;
    }
    for (int i = 0; i < count; ++i) {
        stampImgIndexList_.push_back(std::rand() % 5 + 1);
    }
    std::vector<int> filled = stampImgIndexList_;
    while (static_cast<int>(stampImgIndexList_.size()) >= STAMPS_PER_CARD) {
        stampCardCount_ = clampAdd(stampCardCount_, 1);
        queueSaveData("KEY_STAMP_CARD_COUNT");
        stampImgIndexList_.erase(stampImgIndexList_.begin(), stampImgIndexList_.begin() + STAMPS_PER_CARD);
    }
    queueSaveData("KEY_STAMP_IMG_INDEX_DATA");
    return filled;
}

// ---- Purchases ----

bool GameManager::buy(GameConstant::ShopType shop, int id, bool discount, bool payWithCoin, int quantity) {
    int price = 0;
    Tool* tool = nullptr;
    Item* item = nullptr;
    Book* book = nullptr;
    if (shop == GameConstant::SHOP_TYPE_TOOL) {
        tool = toolManager->getTool(id);
        if (tool == nullptr) return false;
        price = discount ? tool->getToolData()->getPriceDiscount() : tool->getToolData()->getPrice();
    } else if (shop == GameConstant::SHOP_TYPE_ITEM) {
        item = itemManager->getItem(id);
        if (item == nullptr || quantity < 1) return false;
        ItemData* data = item->getItemData();
        price = payWithCoin ? quantity * (discount ? data->getPriceDiscount() : data->getPrice())
                            : data->getRequiredStampCard();
    } else if (shop == GameConstant::SHOP_TYPE_BOOK) {
        book = bookManager->getBook(id);
        if (book == nullptr) return false;
        price = discount ? book->getBookData()->getPriceDiscount() : book->getBookData()->getPrice();
    } else {
        return false;
    }
    // A purchase the balance does not cover changes nothing.
    if (price > (payWithCoin ? coin_ : stampCardCount_)) {
        return false;
    }

    if (tool != nullptr) {
        toolManager->buy(id);
        ToolData* data = tool->getToolData();
        int target = data->getTargetIndex();
        int level = data->getTargetLevel();
        if (data->getToolType() == 2) {
            setCurrFarmLevel(static_cast<GameConstant::ItemType>(target), level);
            showFooterNew(GameConstant::TOP_MENU_TYPE_FARM);
            if (level == 3 && target >= 0 && target < GameConstant::ITEM_TYPE_COUNT) {
                unlockAchievement(FARM_ACHIEVEMENT[target]);
            }
        } else if (data->getToolType() == 1) {
            shopBranchManager->setCurrShopLevel(level);
            if (uiManager != nullptr) {
                uiManager->setHeaderProductTotalValue(shopBranchManager->getTotalShopDisplayAmount());
            }
            showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
            if (shopBranchManager->getCurrShopLevel() == 3) {
                unlockAchievement(13);
            }
        } else if (data->getToolType() == 0) {
            if (target >= 0 && target < GameConstant::COOK_METHOD_TYPE_COUNT) {
                ownedCookMethod_[target] = true;
            }
            showFooterNew(GameConstant::TOP_MENU_TYPE_KITCHEN);
            if (std::all_of(std::begin(ownedCookMethod_), std::end(ownedCookMethod_), [](bool b) { return b; })) {
                unlockAchievement(12);
            }
        }
        addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_TOOL, id);
    } else if (item != nullptr) {
        itemManager->addItemQuantity(id, quantity, true);
    } else if (book != nullptr) {
        bookManager->buy(id);
        int offered = static_cast<int>(bookManager->getBuyList().size());
        addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_BOOK, id);
        addDiary(GameConstant::DIARY_CONDITION_TYPE_BOOK_COUNT, BookManager::BOOK_COUNT - offered);
        if (offered == 0) {
            addDiary(GameConstant::DIARY_CONDITION_TYPE_NO_MORE_BOOK);
            unlockAchievement(20);
        }
    }

    if (payWithCoin) {
        addCoin(-price);
        return true;
    }
    addStampCardsInline(-price);
    stampExchangeCount_ = clampAdd(stampExchangeCount_, 1);
    queueSaveData("KEY_STAMP_EXCHANGE_COUNT");
    if (stampExchangeCount_ == 10) unlockAchievement(14);
    if (stampExchangeCount_ == 50) unlockAchievement(25);
    return true;
}

bool GameManager::buyPhotoItem(GameConstant::PhotoItemType type, int number) {
    PhotoItem* item = photoMissionManager->getPhotoItem(type, number);
    if (item == nullptr || item->isOwned() || item->getPhotoItemData()->getPrice() > point_) {
        return false;
    }
    int price = photoMissionManager->buyPhotoItem(type, number);
    point_ = clampAdd(point_, -price);
    queueSaveData("KEY_POINT");
    return true;
}

std::vector<GameManager::RewardItem> GameManager::buyPremiumItem(int eventIndex, int itemIndex) {
    std::vector<RewardItem> granted;
    for (PremiumRewardData* reward : premiumShopManager->buyItem(eventIndex, itemIndex)) {
        switch (reward->getType()) {
        case 0:
            addCoin(reward->getValue(2));
            break;
        case 1:
            addStampCardsInline(reward->getValue(2));
            break;
        case 2: {
            std::vector<RewardItem> items = grantRandomItems(-1, reward->getValue(3), reward->getValue(2));
            granted.insert(granted.end(), items.begin(), items.end());
            break;
        }
        case 3:
            grantDesign(reward->getValue(1));
            break;
        default:
            break;
        }
    }
    return granted;
}

bool GameManager::buyShopBranch(int id) {
    ShopBranch* branch = shopBranchManager->getShopBranch(id);
    if (branch == nullptr || branch->hasBought() || branch->getShopBranchData()->getUnlockPrice() > coin_) {
        return false;
    }
    addCoin(-shopBranchManager->buy(id));
    logAttributionEvent("buyShopBranch_" + std::to_string(id));
    if (uiManager != nullptr) {
        uiManager->setHeaderProductTotalValue(shopBranchManager->getTotalShopDisplayAmount());
    }
    showNotice(GameConstant::NOTICE_TYPE_SHOP_BRANCH_BOUGHT);
    return true;
}

bool GameManager::buyShopDesign(int id) {
    ShopDesign* design = shopDesignManager->getShopDesign(id);
    if (design == nullptr || design->hasBought() || design->getShopDesignData()->getPrice() > coin_) {
        return false;
    }
    shopDesignManager->buy(id);
    shopDesignManager->setSelect(id, true);
    showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
    addCoin(-design->getShopDesignData()->getPrice());
    if (shopDesignManager->hasBoughtAllShopDesign()) {
        unlockAchievement(27);
    }
    return true;
}

int GameManager::getProductFinalPrice(int productId, int shopIndex) const {
    Product* product = productManager != nullptr ? productManager->getProduct(productId) : nullptr;
    if (product == nullptr) {
        return 0;
    }
    float factor = townVoiceManager != nullptr ? townVoiceManager->getEffectPrice(productId) : 1.f;
    int base = static_cast<int>(static_cast<float>(product->getProductData()->getPrice()) * factor);
    if (shopIndex == 0 || shopBranchManager == nullptr || !shopBranchManager->hasSellBonus(shopIndex, productId)) {
        return base;
    }
    return static_cast<int>(shopBranchManager->getShopBranch(shopIndex)->getShopBranchData()->getSellBonus() *
                            static_cast<float>(base));
}

// ---- Develop, produce, sell, harvest ----

void GameManager::countMissions(Product* product) {
    int before = missionManager->getMissionDoneCount();
    missionManager->addMissionCount(product);
    if (missionManager->getMissionDoneCount() > before) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
        showNotice(GameConstant::NOTICE_TYPE_DAILY_MISSION_DONE);
    }
}

void GameManager::developNewProduct(Product* product, const std::vector<int>& itemIds) {
    ProductData* data = product->getProductData();
    int id = data->getIndex();
    if (data->getByproductItemId() != -1) itemManager->addItemQuantity(data->getByproductItemId(), 1, true);
    if (data->getItemId() != -1) itemManager->addItemQuantity(data->getItemId(), 1, true);
    showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
    showNotice(GameConstant::NOTICE_TYPE_NEW_RECIPE);
    int n = productManager->getFinishedRecipeCount();
    if ((n <= 48 && (n + 1) % 10 == 0) || (n > 48 && (n + 1) % 50 == 0)) {
        logAttributionEvent("recipe_" + std::to_string(n + 1));
    }
    productManager->develop(id);
    addDiary(GameConstant::DIARY_CONDITION_TYPE_NEW_RECIPE, id);
    if (product->getBook() != nullptr && bookManager->hasCompletedBook(product->getBook()->getBookData()->getIndex())) {
        diaryManager->addDiary(GameConstant::DIARY_CONDITION_TYPE_BOOK_COMPLETED, bookManager->getCompletedBookIndexList());
    }
    GameConstant::CookMethodType method = data->getCookMethodType();
    int developed = productManager->getDevelopedProductCount(method);
    switch (method) {
    case 0: if (developed == 50) unlockAchievement(29); break;
    case 1: if (developed == 50) unlockAchievement(31); break;
    case 2: if (developed == 50) unlockAchievement(30); break;
    case 3: if (developed == 20) unlockAchievement(32); break;
    case 5: if (productManager->hasDevelopedAllProduct(method)) unlockAchievement(15); break;
    case 6: if (developed == 7) unlockAchievement(38); break;
    default: break;
    }
    if (productManager->getFinishedRecipeCount() == 1176) {
        unlockAchievement(23);
    }
    std::vector<int> rice(std::begin(GAME_ITEM_RICE_ID_LIST), std::end(GAME_ITEM_RICE_ID_LIST));
    bool usesRice = std::any_of(itemIds.begin(), itemIds.end(), [&rice](int itemId) {
        return std::find(rice.begin(), rice.end(), itemId) != rice.end();
    });
    if (usesRice && productManager->getDevelopedProductCount(rice) == 10) {
        unlockAchievement(39);
    }
    countMissions(product);
}

int GameManager::developProduct(std::vector<int> itemIds, GameConstant::CookMethodType method) {
    std::sort(itemIds.begin(), itemIds.end());
    int productId = productManager->getProductIndex(itemIds, method);
    Product* product = productId != -1 ? productManager->getProduct(productId) : nullptr;
    if (product != nullptr && product->hasCooked()) {
        // A known recipe is produced; without room nothing is made and nothing is used up.
        if (!shopBranchManager->haveSpaceToCreateProduct()) {
            return DEVELOP_RESULT_SHOP_FULL;
        }
        createProduct(productId);
        return productId;
    }
    if (product != nullptr) {
        developNewProduct(product, itemIds);
    }
    for (int itemId : itemIds) {
        itemManager->addItemQuantity(itemId, -1, false);
    }
    return product != nullptr ? productId : -1;
}

int GameManager::createProduct(int productId) {
    Product* product = productManager->getProduct(productId);
    if (product == nullptr) {
        engine::log("GameManager", "createProduct: no product %d", productId);
        return -1;
    }
    ProductData* data = product->getProductData();
    int byproduct = productManager->produce(productId);
    productCreateCount_ = clampAdd(productCreateCount_, 1);
    queueSaveData("KEY_PRODUCT_CREATE_COUNT");
    std::vector<int> recipe = data->getRecipeItemIdList();
    for (int itemId : recipe) {
        itemManager->addItemQuantity(itemId, -1, false);
    }
    if (std::find(recipe.begin(), recipe.end(), 28) != recipe.end()) {
        productCreateSberryCount_ = clampAdd(productCreateSberryCount_, 1);
        queueSaveData("KEY_PRODUCT_CREATE_SBERRY_COUNT");
    }
    if (data->getCookMethodType() == 4) {
        for (int itemId : recipe) {
            if (itemId == 20 || itemId == 21) {
                productCreateTeaCount_ = clampAdd(productCreateTeaCount_, 1);
                queueSaveData("KEY_PRODUCT_CREATE_TEA_COUNT");
            }
        }
    }
    if (byproduct != -1) itemManager->addItemQuantity(byproduct, 1, true);
    if (data->getPrice() > 0) shopBranchManager->addProduct(productId);
    if (data->getItemId() != -1) itemManager->addItemQuantity(data->getItemId(), 1, true);
    int request = townVoiceManager->addProductCount(productId);
    if (request != -1) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
        showNotice(GameConstant::NOTICE_TYPE_TOWN_REQUEST_DONE);
        showNotice(GameConstant::NOTICE_TYPE_TOWN_REQUEST_DONE_2);
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TOWN_REQUEST_DONE, request);
        if (static_cast<int>(townVoiceManager->getTownRequestDoneList().size()) == TownVoiceManager::TOWN_REQUEST_COUNT) {
            addDiary(GameConstant::DIARY_CONDITION_TYPE_ALL_TOWN_REQUEST_DONE);
            unlockAchievement(24);
        }
    }
    countMissions(product);
    if (productCreateCount_ == 1) unlockAchievement(1);
    if (productCreateCount_ == 100) unlockAchievement(5);
    if (productCreateCount_ == 1000) unlockAchievement(17);
    if (productCreateSberryCount_ == 100) unlockAchievement(21);
    if (productCreateTeaCount_ == 100) unlockAchievement(22);
    if (uiManager != nullptr) uiManager->setHeaderProductCurrentValue(shopBranchManager->getTotalInShockProductCount());
    if (createProductCallback_) {
        createProductCallback_(shopBranchManager->getSelectedBranchIndex(), productId);
    }
    return byproduct;
}

void GameManager::soldProduct(int shopIndex, int slot) {
    if (uiManager != nullptr) uiManager->setHeaderProductCurrentValue(shopBranchManager->getTotalInShockProductCount());
    bool gotTicket = false;
    PremiumEvent* event = premiumShopManager != nullptr ? premiumShopManager->getAvailablePremiumEvent() : nullptr;
    if (event != nullptr && tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED) {
        gotTicket = premiumShopManager->addTicket(event->getIndex(), 1, 15);
        if (gotTicket && uiManager != nullptr) {
            uiManager->showFooterPremiumTicket(event->getPremiumTicket());
        }
    }
    if (sellProductCallback_) {
        sellProductCallback_(shopIndex, slot, gotTicket);
    }
}

std::vector<Item*> GameManager::farmHarvest(GameConstant::ItemType farm, int slot) {
    if (farm < 0 || farm >= GameConstant::ITEM_TYPE_COUNT || slot < 0 || slot >= FARM_SLOT_COUNT ||
        !farmHarvestVisible_[farm][slot] || farmHarvestReadyCount_[farm] <= 0) {
        engine::log("GameManager", "farmHarvest: farm %d slot %d holds nothing", static_cast<int>(farm), slot);
        return {};
    }
    if (farmHarvestReadyCount_[farm] == currFarmLevel_[farm]) {
        farmHarvestLastTime_[farm] = CommonFunction::getInstance()->getCurrentTime();
        queueSaveData("KEY_FARM_HARVEST_LAST_TIME_%d");
    }
    farmHarvestReadyCount_[farm] -= 1;
    farmHarvestVisible_[farm][slot] = false;
    queueSaveData("KEY_FARM_HARVEST_VISIBLE_%d_%d");
    farmHarvestCount_ = clampAdd(farmHarvestCount_, 1);
    queueSaveData("KEY_FARM_HARVEST_COUNT");
    if (farmHarvestCount_ == 10) unlockAchievement(2);
    if (farmHarvestCount_ == 100) unlockAchievement(11);
    if (farmHarvestCount_ == 1000) unlockAchievement(19);
    std::vector<Item*> items = itemManager->addHarvestItem(farm, currFarmLevel_[farm]);
    if (movieRewardFeverHarvestEffectTime_ > 0.f) {
        std::vector<Item*> more = itemManager->addHarvestItem(farm, currFarmLevel_[farm]);
        items.insert(items.end(), more.begin(), more.end());
    }
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_RUNNING) {
        int gift = farm == 4 ? 5 : (farm == 1 ? 41 : (farm == 0 ? 6 : -1));
        if (gift != -1 && itemManager->getItem(gift) != nullptr) {
            itemManager->addItemQuantity(gift, 2, true);
            items.push_back(itemManager->getItem(gift));
        }
    }
    return items;
}

bool GameManager::haveItemsToCreateProduct(int productId) const {
    Product* product = productManager != nullptr ? productManager->getProduct(productId) : nullptr;
    if (product == nullptr) {
        return false;
    }
    std::map<int, int> needed;
    for (int itemId : product->getProductData()->getRecipeItemIdList()) {
        needed[itemId] += 1;
    }
    for (const auto& entry : needed) {
        Item* item = itemManager->getItem(entry.first);
        if ((item != nullptr ? item->getQuantity() : 0) < entry.second) {
            return false;
        }
    }
    return true;
}

std::vector<Product*> GameManager::getProductListByMission(int missionId) const {
    std::vector<Product*> result;
    MissionData* mission = missionManager->getMissionData(missionId);
    if (mission == nullptr) {
        return result;
    }
    std::vector<Product*> all = productManager->getProductList();
    std::vector<bool> marked(all.size(), false);
    auto itemTypeOf = [this](int itemId) {
        Item* item = itemManager->getItem(itemId);
        return item != nullptr ? static_cast<int>(item->getItemData()->getItemType()) : -99;
    };
    for (MissionConditionData* condition : mission->getConditionDataList()) {
        std::vector<int> v = condition->getValueList();
        int first = condition->getValue(0, -99);
        int third = condition->getValue(2, -99);
        std::vector<int> tail = v.size() > 2 ? std::vector<int>(v.begin() + 2, v.end()) : std::vector<int>();
        std::vector<int> ownItemsOfMethod;
        if (condition->getType() == 8) {
            for (Product* p : all) {
                if (p->getProductData()->getCookMethodType() == first && p->getProductData()->getItemId() != -1) {
                    ownItemsOfMethod.push_back(p->getProductData()->getItemId());
                }
            }
        }
        for (size_t k = 0; k < all.size(); ++k) {
            ProductData* data = all[k]->getProductData();
            std::vector<int> recipe = data->getRecipeItemIdList();
            auto recipeHasAny = [&recipe](const std::vector<int>& ids) {
                return std::any_of(recipe.begin(), recipe.end(), [&ids](int id) {
                    return std::find(ids.begin(), ids.end(), id) != ids.end();
                });
            };
            auto recipeHasType = [&recipe, &itemTypeOf](int type) {
                return std::any_of(recipe.begin(), recipe.end(), [&](int id) { return itemTypeOf(id) == type; });
            };
            bool hit = false;
            switch (condition->getType()) {
            case 0: hit = data->getIndex() == first; break;
            case 1: hit = all[k]->getBook() != nullptr && all[k]->getBook()->getBookData()->getIndex() == first; break;
            case 2: hit = data->hasRecipeItem(first); break;
            case 3: hit = recipeHasAny(tail); break;
            case 4: hit = data->getCookMethodType() == third && (first == -1 || recipeHasType(first)); break;
            case 5: hit = third == -1 ? data->hasCategory(first) : data->hasCategory(first, third); break;
            case 6: hit = std::find(tail.begin(), tail.end(), data->getIndex()) != tail.end(); break;
            case 7: hit = recipeHasType(first); break;
            case 8:
                hit = (data->getCookMethodType() == first && data->getPrice() > 0) || recipeHasAny(ownItemsOfMethod);
                break;
            default: break;
            }
            marked[k] = marked[k] || hit;
        }
    }
    for (size_t k = 0; k < all.size(); ++k) {
        if (marked[k]) result.push_back(all[k]);
    }
    std::sort(result.begin(), result.end(), [](Product* a, Product* b) {
        return a->getProductData()->getIndex() < b->getProductData()->getIndex();
    });
    return result;
}

std::vector<Product*> GameManager::getProductListByTownRequest(int requestId) const {
    std::vector<Product*> result;
    TownRequest* request = townVoiceManager->getTownRequest(requestId);
    if (request == nullptr) {
        return result;
    }
    for (int productId : request->getTownRequestData()->getRequestProductList()) {
        if (Product* product = productManager->getProduct(productId)) result.push_back(product);
    }
    return result;
}
