// The shipped economy played through the real game manager: a player who keeps harvesting,
// making the dearest sweet the ingredients allow and buying whatever the town offers reaches
// every tool, branch, book and decoration, and then repays the debt, without a long wait for
// any purchase.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/model_economy/EconomyFixture.h"
#include "model/data/BookData.h"
#include "model/data/ProductData.h"
#include "model/data/ShopBranchData.h"
#include "model/data/ShopDesignData.h"
#include "model/data/ToolData.h"
#include "model/managers/BookManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/ToolManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "model/objects/ShopBranch.h"
#include "model/objects/ShopDesign.h"
#include "model/objects/Tool.h"

namespace {
constexpr int kStep = 2;             // simulated seconds per frame
constexpr int kDecisionEvery = 30;   // seconds between the player's visits to the kitchen and town
constexpr int kHours = 300;          // the playthrough gives up after this much play
}  // namespace

class EconomyPlaythroughTest : public EconomyTest {
protected:
    // The dearest product whose ingredients are owned and whose cook method is owned, or null.
    Product* dearestMakeable() {
        Product* best = nullptr;
        for (Product* product : game->productManager->getProductList()) {
            ProductData* data = product->getProductData();
            if (data->getPrice() <= 0 || !game->isOwnedCookMethod(data->getCookMethodType())) continue;
            if (best && data->getPrice() <= best->getProductData()->getPrice()) continue;
            if (game->haveItemsToCreateProduct(data->getIndex())) best = product;
        }
        return best;
    }

    // Fills the open shops with what the ingredients allow.
    void cook() {
        ShopBranchManager* shops = game->shopBranchManager;
        for (int shop = 0; shop < ShopBranchManager::SHOP_COUNT; ++shop) {
            if (shop > 0 && !shops->isUnlocked(shop)) continue;
            game->setSelectedShopBranch(shop);
            while (shops->haveSpaceToCreateProduct()) {
                Product* product = dearestMakeable();
                if (!product) return;
                ProductData* data = product->getProductData();
                if (product->hasCooked()) game->createProduct(data->getIndex());
                else game->developProduct(data->getRecipeItemIdList(), data->getCookMethodType());
            }
        }
    }

    // Buys the cheapest thing on offer while the coins allow; true when something was bought.
    bool shop(int minute) {
        struct Offer {
            int price;
            int kind;  // 0 tool, 1 branch, 2 book, 3 decoration
            int id;
        };
        std::vector<Offer> offers;
        for (Tool* tool : game->toolManager->getBuyList()) offers.push_back({tool->getToolData()->getPrice(), 0, tool->getToolData()->getIndex()});
        for (int id = 1; id <= 5; ++id)
            if (!game->shopBranchManager->isUnlocked(id))
                offers.push_back({game->shopBranchManager->getShopBranch(id)->getShopBranchData()->getUnlockPrice(), 1, id});
        for (Book* book : game->bookManager->getBuyList()) offers.push_back({book->getBookData()->getPrice(), 2, book->getBookData()->getIndex()});
        for (int id = 1; id <= 35; ++id) {
            ShopDesign* design = game->shopDesignManager->getShopDesign(id);
            if (!design->hasBought() && design->getShopDesignData()->getPrice() > 0)
                offers.push_back({design->getShopDesignData()->getPrice(), 3, id});
        }
        if (offers.empty()) return false;
        const Offer cheapest = *std::min_element(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
        if (cheapest.price > game->getCoin()) return false;
        if (cheapest.kind == 0) game->buy(GameConstant::SHOP_TYPE_TOOL, cheapest.id, false, true, 1);
        if (cheapest.kind == 1) game->buyShopBranch(cheapest.id);
        if (cheapest.kind == 2) game->buy(GameConstant::SHOP_TYPE_BOOK, cheapest.id, false, true, 1);
        if (cheapest.kind == 3) game->buyShopDesign(cheapest.id);
        longestWait = std::max(longestWait, minute - lastPurchaseMinute);
        lastPurchaseMinute = minute;
        ++purchases;
        return true;
    }

    int purchases = 0;
    int lastPurchaseMinute = 0;
    int longestWait = 0;  // minutes
};

TEST_F(EconomyPlaythroughTest, EverythingOnOfferIsBoughtBeforeTheDebtIsRepaid) {
    if (!engine::FileUtils::getInstance().isFileExist(testsupport::sourceDir() + "/assets/data/game_data.json")) {
        GTEST_SKIP() << "no shipped content";
    }
    QuietLog quiet;
    start(true, true);
    game->refreshTimer();
    int debtDoneHour = -1;
    for (int t = 0; t < kHours * 3600 && debtDoneHour < 0; t += kStep) {
        setClock(T0 + t);
        game->update(static_cast<float>(kStep));
        for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
            auto farm = static_cast<GameConstant::ItemType>(f);
            for (int slot = 0; slot < 3; ++slot)
                if (game->isFarmHarvestVisible(farm, slot)) game->farmHarvest(farm, slot);
        }
        if (t % kDecisionEvery != 0) continue;
        cook();
        const int minute = t / 60;
        while (shop(minute)) {
        }
        // Once the town has nothing left to sell, every coin goes to the debt.
        if (game->toolManager->getBuyList().empty() && game->bookManager->getBuyList().empty() &&
            game->shopDesignManager->hasBoughtAllShopDesign() && game->getCoin() > 0) {
            bool allBranches = true;
            for (int id = 1; id <= 5; ++id) allBranches = allBranches && game->shopBranchManager->isUnlocked(id);
            if (allBranches) {
                game->addDebtRepayCoin(std::min(game->getCoin(), game->getRemainDebtCoin()));
                if (game->getRemainDebtCoin() <= 0) debtDoneHour = minute / 60;
            }
        }
    }
    const int onOffer = 17 + 5 + BookManager::BOOK_COUNT;
    EXPECT_GE(purchases, onOffer) << "bought " << purchases << " things in " << kHours << " hours";
    EXPECT_GE(debtDoneHour, 0) << "the debt was not repaid in " << kHours << " hours; last purchase at minute " << lastPurchaseMinute;
    EXPECT_LE(longestWait, 12 * 60) << "a purchase took " << longestWait << " minutes of play to afford";
    std::printf("economy: %d purchases, the last at minute %d, the longest wait %d minutes, the debt repaid at hour %d\n", purchases,
                lastPurchaseMinute, longestWait, debtDoneHour);
}
