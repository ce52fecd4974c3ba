// GameManager: developing recipes, producing into the shops, sales and the farm harvest.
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
#include "model/managers/GameManagerParts.h"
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

using namespace gamemanagerparts;

// ---- Develop, produce, sell, harvest ----

void GameManager::countMissions(Product* product) {
    // The done count is taken before and after, so the notice appears when this product finished a
    // mission and not on plain progress. Several missions finished by one product still give a
    // single notice.
    int before = missionManager->getMissionDoneCount();
    missionManager->addMissionCount(product);
    if (missionManager->getMissionDoneCount() > before) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
        showNotice(GameConstant::NOTICE_TYPE_DAILY_MISSION_DONE);
    }
}

// Runs for a product that has not been cooked yet and must not be null. It grants the items the
// recipe yields and records the discovery, but leaves the ingredients alone: developProduct takes
// those afterwards.
void GameManager::developNewProduct(Product* product, const std::vector<int>& itemIds) {
    ProductData* data = product->getProductData();
    int id = data->getIndex();
    if (data->getByproductItemId() != -1) itemManager->addItemQuantity(data->getByproductItemId(), 1, true);
    if (data->getItemId() != -1) itemManager->addItemQuantity(data->getItemId(), 1, true);
    showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
    showNotice(GameConstant::NOTICE_TYPE_NEW_RECIPE);
    // Read before develop(id), so n + 1 is the count including this recipe. Events come at every
    // 10th recipe up to 40, then at every 50th: n = 9 logs recipe_10, n = 49 logs recipe_50, n =
    // 59 logs nothing and n = 99 logs recipe_100.
    int n = productManager->getFinishedRecipeCount();
    if ((n <= 48 && (n + 1) % 10 == 0) || (n > 48 && (n + 1) % 50 == 0)) {
        logAttributionEvent("recipe_" + std::to_string(n + 1));
    }
    // Has to come after the count above and before the book, cooking method and achievement checks
    // below, which ask the managers for the state with this recipe in it.
    productManager->develop(id);
    addDiary(GameConstant::DIARY_CONDITION_TYPE_NEW_RECIPE, id);
    if (product->getBook() != nullptr && bookManager->hasCompletedBook(product->getBook()->getBookData()->getIndex())) {
        diaryManager->addDiary(GameConstant::DIARY_CONDITION_TYPE_BOOK_COMPLETED, bookManager->getCompletedBookIndexList());
    }
    GameConstant::CookMethodType method = data->getCookMethodType();
    int developed = productManager->getDevelopedProductCount(method);
    // The counts are compared with ==, so an achievement is requested at the recipe that reaches
    // the number and not again at later ones. Case 5 asks for the complete set instead of a
    // number, and methods without a case have no achievement here.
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
    // Looks at the items that were put in. Several rice items in one recipe still count as one
    // use, since any_of gives a single yes or no.
    std::vector<int> rice(std::begin(GAME_ITEM_RICE_ID_LIST), std::end(GAME_ITEM_RICE_ID_LIST));
    bool usesRice = std::any_of(itemIds.begin(), itemIds.end(), [&rice](int itemId) {
        return std::find(rice.begin(), rice.end(), itemId) != rice.end();
    });
    if (usesRice && productManager->getDevelopedProductCount(rice) == 10) {
        unlockAchievement(39);
    }
    countMissions(product);
}

// Ends in one of four ways: a known recipe with room is produced, a known recipe without room
// returns DEVELOP_RESULT_SHOP_FULL, a new recipe is recorded and its id returned, and a mix that
// matches nothing returns -1.
int GameManager::developProduct(std::vector<int> itemIds, GameConstant::CookMethodType method) {
    // Sorting makes the lookup independent of the order the items were picked in: 12, 3, 7 and 7,
    // 12, 3 both become 3, 7, 12. The list is passed by value, so the caller's copy keeps its
    // order.
    std::sort(itemIds.begin(), itemIds.end());
    int productId = productManager->getProductIndex(itemIds, method);
    Product* product = productId != -1 ? productManager->getProduct(productId) : nullptr;
    if (product != nullptr && product->hasCooked()) {
        // A known recipe is produced; without room nothing is made and nothing is used up.
        if (!shopBranchManager->haveSpaceToCreateProduct()) {
            return DEVELOP_RESULT_SHOP_FULL;
        }
        // createProduct takes the ingredients itself. Returning here keeps the loop below from
        // taking them a second time.
        createProduct(productId);
        return productId;
    }
    if (product != nullptr) {
        developNewProduct(product, itemIds);
    }
    // Reached by new recipes and by failed mixes alike, so a mix that matches no product still
    // costs its items. An id listed twice loses two units.
    for (int itemId : itemIds) {
        itemManager->addItemQuantity(itemId, -1, false);
    }
    return product != nullptr ? productId : -1;
}

// Returns the item id of the byproduct, or -1 when there was none or the product is unknown. Shop
// space and ingredient stock are not tested here, so callers check them first, as developProduct
// does with haveSpaceToCreateProduct.
int GameManager::createProduct(int productId) {
    Product* product = productManager->getProduct(productId);
    if (product == nullptr) {
        engine::log("GameManager", "createProduct: no product %d", productId);
        return -1;
    }
    ProductData* data = product->getProductData();
    int byproduct = productManager->produce(productId);
    productCreateCount_ = clampAdd(productCreateCount_, 1);
    queueSaveData(KEY_PRODUCT_CREATE_COUNT);
    // The recipe names an id once for each unit it needs, so 3, 3, 7 takes two of item 3 and one
    // of item 7.
    std::vector<int> recipe = data->getRecipeItemIdList();
    for (int itemId : recipe) {
        itemManager->addItemQuantity(itemId, -1, false);
    }
    // Adds one for each product made, however many times item 28 appears in its recipe.
    if (std::find(recipe.begin(), recipe.end(), 28) != recipe.end()) {
        productCreateSberryCount_ = clampAdd(productCreateSberryCount_, 1);
        queueSaveData(KEY_PRODUCT_CREATE_SBERRY_COUNT);
    }
    if (data->getCookMethodType() == 4) {
        for (int itemId : recipe) {
            if (itemId == 20 || itemId == 21) {
                productCreateTeaCount_ = clampAdd(productCreateTeaCount_, 1);
                queueSaveData(KEY_PRODUCT_CREATE_TEA_COUNT);
            }
        }
    }
    if (byproduct != -1) itemManager->addItemQuantity(byproduct, 1, true);
    // A product with a price of 0 never enters the shop through this call. One with an item id of
    // its own is also handed to the player as an item on the next line.
    if (data->getPrice() > 0) shopBranchManager->addProduct(productId);
    if (data->getItemId() != -1) itemManager->addItemQuantity(data->getItemId(), 1, true);
    // A result other than -1 is the request that this product completed, and it becomes the diary
    // entry's subject.
    int request = townVoiceManager->addProductCount(productId);
    if (request != -1) {
        showFooterNew(GameConstant::TOP_MENU_TYPE_OFFICE);
        showNotice(GameConstant::NOTICE_TYPE_TOWN_REQUEST_DONE);
        showNotice(GameConstant::NOTICE_TYPE_TOWN_REQUEST_DONE_2);
        addDiary(GameConstant::DIARY_CONDITION_TYPE_TOWN_REQUEST_DONE, request);
        // Asked after addProductCount, so the list already holds the request just finished and the
        // last one can set off the entry for all requests.
        if (static_cast<int>(townVoiceManager->getTownRequestDoneList().size()) == TownVoiceManager::TOWN_REQUEST_COUNT) {
            addDiary(GameConstant::DIARY_CONDITION_TYPE_ALL_TOWN_REQUEST_DONE);
            unlockAchievement(24);
        }
    }
    countMissions(product);
    // The count grows by one with each product, so it passes through each of these exact values
    // instead of jumping over them.
    if (productCreateCount_ == 1) unlockAchievement(1);
    if (productCreateCount_ == 100) unlockAchievement(5);
    if (productCreateCount_ == 1000) unlockAchievement(17);
    if (productCreateSberryCount_ == 100) unlockAchievement(21);
    if (productCreateTeaCount_ == 100) unlockAchievement(22);
    if (uiManager != nullptr) uiManager->setHeaderProductCurrentValue(shopBranchManager->getTotalInShockProductCount());
    // Comes after stock, counters and missions are updated, so the listener sees the finished
    // state. The callback may be unset.
    if (createProductCallback_) {
        createProductCallback_(shopBranchManager->getSelectedBranchIndex(), productId);
    }
    return byproduct;
}

// Handles what follows a sale: it refreshes the header, may give a ticket and tells the listener.
// Neither stock nor coins are changed here, so the caller must have dealt with them before the
// header total is read.
void GameManager::soldProduct(int shopIndex, int slot) {
    if (uiManager != nullptr) uiManager->setHeaderProductCurrentValue(shopBranchManager->getTotalInShockProductCount());
    bool gotTicket = false;
    PremiumEvent* event = premiumShopManager != nullptr ? premiumShopManager->getAvailablePremiumEvent() : nullptr;
    // No tickets are given until the tutorial is finished, even while an event is running.
    if (event != nullptr && tutorialIndex_ == GameConstant::TUTORIAL_INDEX_FINISHED) {
        gotTicket = premiumShopManager->addTicket(event->getIndex(), 1, 15);
        if (gotTicket && uiManager != nullptr) {
            uiManager->showFooterPremiumTicket(event->getPremiumTicket());
        }
    }
    // Runs for sales with and without a ticket; gotTicket tells the listener which it was.
    if (sellProductCallback_) {
        sellProductCallback_(shopIndex, slot, gotTicket);
    }
}

std::vector<Item*> GameManager::farmHarvest(GameConstant::ItemType farm, int slot) {
    // The range checks stand first because the array reads after them rely on farm and slot being
    // valid. A hidden slot or a farm with nothing ready gives an empty list and changes nothing.
    if (farm < 0 || farm >= GameConstant::ITEM_TYPE_COUNT || slot < 0 || slot >= FARM_SLOT_COUNT ||
        !farmHarvestVisible_[farm][slot] || farmHarvestReadyCount_[farm] <= 0) {
        engine::log("GameManager", "farmHarvest: farm %d slot %d holds nothing", static_cast<int>(farm), slot);
        return {};
    }
    // Must be compared before the count drops. At level 3 with 3 ready, the first harvest restamps
    // the time; the next one finds 2 ready and keeps that stamp, so quick picking does not keep
    // pushing it forward.
    if (farmHarvestReadyCount_[farm] == currFarmLevel_[farm]) {
        farmHarvestLastTime_[farm] = CommonFunction::getInstance()->getCurrentTime();
        // The key is passed in its %d form, without filling in the farm number. The same goes for
        // the visibility key below.
        queueSaveData(KEY_FARM_HARVEST_LAST_TIME);
    }
    farmHarvestReadyCount_[farm] -= 1;
    // The ready count and the visible flags change together: one less ready means one slot hidden.
    farmHarvestVisible_[farm][slot] = false;
    queueSaveData(KEY_FARM_HARVEST_VISIBLE);
    farmHarvestCount_ = clampAdd(farmHarvestCount_, 1);
    queueSaveData(KEY_FARM_HARVEST_COUNT);
    if (farmHarvestCount_ == 10) unlockAchievement(2);
    if (farmHarvestCount_ == 100) unlockAchievement(11);
    if (farmHarvestCount_ == 1000) unlockAchievement(19);
    std::vector<Item*> items = itemManager->addHarvestItem(farm, currFarmLevel_[farm]);
    // During fever the harvest is granted a second time and both results are returned, yet the
    // harvest count above has risen by just one.
    if (movieRewardFeverHarvestEffectTime_ > 0.f) {
        std::vector<Item*> more = itemManager->addHarvestItem(farm, currFarmLevel_[farm]);
        items.insert(items.end(), more.begin(), more.end());
    }
    if (tutorialIndex_ == GameConstant::TUTORIAL_INDEX_RUNNING) {
        // While the tutorial runs, farms 4, 1 and 0 add two of item 5, 41 or 6; other farms add
        // nothing. The gift appears once in the returned list although its quantity is 2.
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
    // Units are summed for each item first, because a recipe can repeat an id. For 3, 3, 7 the map
    // holds 3:2 and 7:1, so owning a single item 3 gives false. An item that cannot be found
    // counts as 0 owned.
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

// Collects the products that meet at least one of the mission's conditions, sorted by index. An
// unknown mission gives an empty list.
std::vector<Product*> GameManager::getProductListByMission(int missionId) const {
    std::vector<Product*> result;
    MissionData* mission = missionManager->getMissionData(missionId);
    if (mission == nullptr) {
        return result;
    }
    std::vector<Product*> all = productManager->getProductList();
    // One flag for each position in the product list, so a product that meets several conditions
    // is still listed once.
    std::vector<bool> marked(all.size(), false);
    auto itemTypeOf = [this](int itemId) {
        Item* item = itemManager->getItem(itemId);
        return item != nullptr ? static_cast<int>(item->getItemData()->getItemType()) : -99;
    };
    for (MissionConditionData* condition : mission->getConditionDataList()) {
        std::vector<int> v = condition->getValueList();
        // The fallback of -99 is kept apart from -1, which cases 4 and 5 below read as "no
        // restriction".
        int first = condition->getValue(0, -99);
        int third = condition->getValue(2, -99);
        // The list form of a condition starts at its third value: 0, 0, 12, 15 gives 12, 15. With
        // two values or fewer it is empty, so cases 3 and 6 match nothing.
        std::vector<int> tail = v.size() > 2 ? std::vector<int>(v.begin() + 2, v.end()) : std::vector<int>();
        std::vector<int> ownItemsOfMethod;
        // Gathered once for each condition, ahead of the product loop, because case 8 compares
        // every recipe with the items yielded by all products of that method.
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
            // With first = -1 the cooking method alone decides. Otherwise the recipe must also
            // contain an item of type first.
            case 4: hit = data->getCookMethodType() == third && (first == -1 || recipeHasType(first)); break;
            case 5: hit = third == -1 ? data->hasCategory(first) : data->hasCategory(first, third); break;
            case 6: hit = std::find(tail.begin(), tail.end(), data->getIndex()) != tail.end(); break;
            case 7: hit = recipeHasType(first); break;
            case 8:
                // Matches priced products of the method itself, and also products of other methods
                // whose recipe uses an item which that method yields.
                hit = (data->getCookMethodType() == first && data->getPrice() > 0) || recipeHasAny(ownItemsOfMethod);
                break;
            default: break;
            }
            // The or keeps a match found by an earlier condition when this one fails.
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

// Keeps the order of the request's own list, unlike the mission list above, and leaves out ids
// that have no product. An unknown request gives an empty list.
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
