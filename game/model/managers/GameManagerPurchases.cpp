// GameManager: the currencies (coins, debt, points, stamps) and every purchase.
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

// ---- Currencies ----

void GameManager::addCoin(int amount) {
    // Kept so that the HUD gets the change that really happened and not the requested one: with 30
    // coins, an amount of -50 leaves 0 and reports -30.
    int before = coin_;
    long long total = static_cast<long long>(coin_) + amount;
    // The sum is made in 64 bits and clamped to 0..0x7fffffff, so a huge gain stops at the top and
    // an overdraft stops at zero. A caller that must not overdraw has to compare with coin_ first,
    // as the purchases do.
    coin_ = total < 0 ? 0 : (total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total));
    // Only gains feed the lifetime total; spending passes a negative amount and leaves coinTotal_
    // alone. The full amount counts here even when coin_ itself was clamped at the top.
    if (amount > 0) {
        long long lifetime = static_cast<long long>(coinTotal_) + amount;
        coinTotal_ = lifetime > 0x7fffffff ? 0x7fffffff : static_cast<int>(lifetime);
        if (postLeaderboardScoreHook) {
            postLeaderboardScoreHook("zandoria_total_money_acquired_ranking", coinTotal_);
        }
        // The steps are nested, so one gain from 40000 to 120000 unlocks 3 and 16 together. Once a
        // step is passed, later gains ask for the same unlock again, so repeated calls have to be
        // harmless.
        if (coinTotal_ >= 50000) {
            unlockAchievement(3);
            if (coinTotal_ >= 100000) {
                unlockAchievement(16);
                if (coinTotal_ >= 5000000) {
                    unlockAchievement(28);
                }
            }
        }
    }
    if (uiManager != nullptr) {
        uiManager->addCoin(coin_ - before, coin_);
    }
    queueSaveData(KEY_COIN);
    queueSaveData(KEY_COIN_TOTAL);
}


// Pays part of the debt out of the coins. The amount must be positive, covered by the balance and
// no larger than what is still owed; otherwise false comes back and nothing has changed.
bool GameManager::addDebtRepayCoin(int amount) {
    if (amount <= 0 || amount > coin_ || amount > getRemainDebtCoin()) {
        return false;
    }
    // Read before the addition: comparing the state before and after shows the one payment that
    // crosses DEBT_TOTAL.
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
    // The check at the top guarantees that the balance covers this, so addCoin cannot clamp and
    // take less than was credited to the debt.
    addCoin(-amount);
    // Counts one accepted payment, whatever its size.
    missionManager->addMissionCount(static_cast<GameConstant::PointMissionIndex>(1));
    queueSaveData(KEY_DEBT_REPAY_COIN);
    return true;
}

void GameManager::addPoint(int amount) {
    point_ = clampAdd(point_, amount);
    queueSaveData(KEY_POINT);
}

void GameManager::addStampCard(int amount) { addStampCardsInline(amount); }

void GameManager::addRecipeHintCreateCount(int amount) {
    recipeHintCreateCount_ = clampAdd(recipeHintCreateCount_, amount);
    queueSaveData(KEY_RECIPE_HINT_CREATE_COUNT);
    // An equality test: the call that lands on exactly 5 asks for the unlock, and higher counts do
    // not ask again.
    if (recipeHintCreateCount_ == 5) {
        unlockAchievement(37);
    }
}

// Adds random stamps, turns full sets into stamp cards and returns the stamps as they were before
// those sets were removed. With a count below 1 it returns the current stamps and queues no save.
std::vector<int> GameManager::addStamp(int count) {
    if (count < 1) {
        return stampImgIndexList_;
    }
    for (int i = 0; i < count; ++i) {
        // The image index runs from 1 to 5, never 0.
        stampImgIndexList_.push_back(std::rand() % 5 + 1);
    }
    // Copied before full cards are cut off, so the caller can show the stamps that completed a
    // card. With 4 held and 12 added, the copy has 16 entries and the new ones are the last 12.
    std::vector<int> filled = stampImgIndexList_;
    // A loop and not a single test, because one call can fill more than one card. The oldest
    // stamps go first and the rest stay for the next card.
    while (static_cast<int>(stampImgIndexList_.size()) >= STAMPS_PER_CARD) {
        stampCardCount_ = clampAdd(stampCardCount_, 1);
        queueSaveData(KEY_STAMP_CARD_COUNT);
        stampImgIndexList_.erase(stampImgIndexList_.begin(), stampImgIndexList_.begin() + STAMPS_PER_CARD);
    }
    queueSaveData(KEY_STAMP_IMG_INDEX_DATA);
    return filled;
}

// ---- Purchases ----

bool GameManager::buy(GameConstant::ShopType shop, int id, bool discount, bool payWithCoin, int quantity) {
    // 64 bits: a large quantity times a price must not wrap into a small or negative sum.
    long long price = 0;
    // At most one of the three is set by the branches below, and the delivery step later picks its
    // work by which one is not null.
    Tool* tool = nullptr;
    Item* item = nullptr;
    Book* book = nullptr;
    if (shop == GameConstant::SHOP_TYPE_TOOL) {
        tool = toolManager->getTool(id);
        // Owned once: a second purchase would only take the coins.
        if (tool == nullptr || tool->hasBought()) return false;
        price = discount ? tool->getToolData()->getPriceDiscount() : tool->getToolData()->getPrice();
    } else if (shop == GameConstant::SHOP_TYPE_ITEM) {
        // The check below subtracts the held quantity from the maximum instead of adding the two,
        // so a huge quantity cannot overflow it. A quantity under 1 is refused because it would
        // give a zero or negative price.
        item = itemManager->getItem(id);
        // Nothing beyond what the item can still hold: the rest would be paid and lost.
        if (item == nullptr || quantity < 1 || quantity > Item::MAX_QUANTITY - item->getQuantity()) {
            return false;
        }
        ItemData* data = item->getItemData();
        // The cast comes before the multiplication, so the product is made in 64 bits; 5 pieces at
        // 120 cost 600. The discount applies to coins only, and the stamp card price is one figure
        // for the whole exchange.
        price = payWithCoin ? static_cast<long long>(quantity) *
                                  (discount ? data->getPriceDiscount() : data->getPrice())
                            : data->getRequiredStampCard();
    } else if (shop == GameConstant::SHOP_TYPE_BOOK) {
        book = bookManager->getBook(id);
        if (book == nullptr || book->hasBought()) return false;
        price = discount ? book->getBookData()->getPriceDiscount() : book->getBookData()->getPrice();
    } else {
        return false;
    }
    // A purchase the balance does not cover changes nothing.
    if (price < 0 || price > (payWithCoin ? coin_ : stampCardCount_)) {
        // A negative price is refused as well: negated at the end, it would add to the balance. A
        // price equal to the balance is accepted.
        return false;
    }

    // From here on nothing refuses any more. The goods are handed over first and the price is
    // taken at the end, so a new check that can fail belongs above this line.
    if (tool != nullptr) {
        toolManager->buy(id);
        ToolData* data = tool->getToolData();
        // The meaning of the target depends on the tool type: a farm for type 2, a cooking method
        // for type 0. Type 1 uses only the level.
        int target = data->getTargetIndex();
        int level = data->getTargetLevel();
        if (data->getToolType() == 2) {
            setCurrFarmLevel(static_cast<GameConstant::ItemType>(target), level);
            showFooterNew(GameConstant::TOP_MENU_TYPE_FARM);
            // The range test keeps the target inside FARM_ACHIEVEMENT, which is indexed by farm.
            if (level == 3 && target >= 0 && target < GameConstant::ITEM_TYPE_COUNT) {
                unlockAchievement(FARM_ACHIEVEMENT[target]);
            }
        } else if (data->getToolType() == 1) {
            shopBranchManager->setCurrShopLevel(level);
            if (uiManager != nullptr) {
                // Read after the shop level was set, so that the header can show the total of the
                // new level.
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
            // Checked after the new flag is set, so the purchase that completes the set of methods
            // is the one that unlocks 12.
            if (std::all_of(std::begin(ownedCookMethod_), std::end(ownedCookMethod_), [](bool b) { return b; })) {
                unlockAchievement(12);
            }
        }
        addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_TOOL, id);
    } else if (item != nullptr) {
        itemManager->addItemQuantity(id, quantity, true);
    } else if (book != nullptr) {
        bookManager->buy(id);
        // Taken after the purchase, so the list no longer has to offer this book. With 3 still
        // offered, the diary gets BOOK_COUNT - 3 as the number owned; with none left, the closing
        // entry and achievement follow.
        int offered = static_cast<int>(bookManager->getBuyList().size());
        addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_BOOK, id);
        addDiary(GameConstant::DIARY_CONDITION_TYPE_BOOK_COUNT, BookManager::BOOK_COUNT - offered);
        if (offered == 0) {
            addDiary(GameConstant::DIARY_CONDITION_TYPE_NO_MORE_BOOK);
            unlockAchievement(20);
        }
    }

    // The balance covered the price, so it fits an int.
    if (payWithCoin) {
        // Coin purchases end here; the exchange counter and its achievements below belong to stamp
        // cards alone.
        addCoin(-static_cast<int>(price));
        return true;
    }
    addStampCardsInline(-static_cast<int>(price));
    stampExchangeCount_ = clampAdd(stampExchangeCount_, 1);
    queueSaveData(KEY_STAMP_EXCHANGE_COUNT);
    // Both milestones are equality tests on a counter that grows by one per exchange, so each is
    // met on a single purchase.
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
    // The points taken are the price returned by the purchase itself, while the check above used
    // the price in the item's data.
    point_ = clampAdd(point_, -price);
    queueSaveData(KEY_POINT);
    return true;
}

std::vector<GameManager::RewardItem> GameManager::buyPremiumItem(int eventIndex, int itemIndex) {
    std::vector<RewardItem> granted;
    // No currency is charged in this method; it only pays out the rewards that the premium shop
    // returns. An empty list grants nothing.
    for (PremiumRewardData* reward : premiumShopManager->buyItem(eventIndex, itemIndex)) {
        // The value slots are read by kind: the amount sits in slot 2, a design id in slot 1.
        // Mission rewards use another layout, with the amount in slot 1.
        switch (reward->getType()) {
        case 0:
            addCoin(reward->getValue(2));
            break;
        case 1:
            addStampCardsInline(reward->getValue(2));
            break;
        case 2: {
            // Only these ingredients reach the returned list. Coins, stamp cards and designs are
            // credited at once and are not reported to the caller.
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
    // The manager marks the branch as bought and returns the amount to charge, which is negated
    // here. The balance was compared with the unlock price before.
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
    // A bought design is put in use at once, so it must be bought before it is selected.
    shopDesignManager->setSelect(id, true);
    showFooterNew(GameConstant::TOP_MENU_TYPE_SHOP);
    addCoin(-design->getShopDesignData()->getPrice());
    if (shopDesignManager->hasBoughtAllShopDesign()) {
        unlockAchievement(27);
    }
    return true;
}

// Applies the town voice factor first and the branch's sell bonus second. An unknown product costs
// 0, and a missing manager simply leaves its factor out.
int GameManager::getProductFinalPrice(int productId, int shopIndex) const {
    Product* product = productManager != nullptr ? productManager->getProduct(productId) : nullptr;
    if (product == nullptr) {
        return 0;
    }
    float factor = townVoiceManager != nullptr ? townVoiceManager->getEffectPrice(productId) : 1.f;
    // The fraction is cut off, not rounded: 105 with a factor of 1.5 gives 157.5 and so 157.
    int base = static_cast<int>(static_cast<float>(product->getProductData()->getPrice()) * factor);
    if (shopIndex == 0 || shopBranchManager == nullptr || !shopBranchManager->hasSellBonus(shopIndex, productId)) {
        return base;
    }
    // The bonus works on the price already cut to an int, and the result is cut again. A bonus of
    // 1.5 on 157 gives 235, where one cut at the end of 105 * 1.5 * 1.5 would give 236, so the
    // order of steps shows in the price.
    return static_cast<int>(shopBranchManager->getShopBranch(shopIndex)->getShopBranchData()->getSellBonus() *
                            static_cast<float>(base));
}
