#include "support/GameManagerRebuild.h"
#include "support/GameSnapshot.h"

#include "EconomyFixture.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/BookManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"

// The whole game through the model alone, on the shipped content: a new player's tutorial, a
// first recipe, a book, production and sales over time; then everything saved and rebuilt.
class ScenarioTest : public EconomyTest {
protected:
    std::vector<std::string> snapshot() { return testsupport::snapshotGame(game.get()); }

    // Gives the product's missing ingredients and makes it.
    void makeProduct(int productId) {
        for (int itemId : game->productManager->getProduct(productId)->getProductData()->getRecipeItemIdList()) {
            game->itemManager->addItemQuantity(itemId, 1, false);
        }
        game->createProduct(productId);
    }
};

TEST_F(ScenarioTest, NewGameToSavedAndRebuilt) {
    if (!engine::FileUtils::getInstance().isFileExist(testsupport::sourceDir() + "/assets/data/game_data.json")) {
        GTEST_SKIP() << "no shipped content";
    }
    start(false, true);
    EXPECT_EQ(game->getCoin(), 2000);
    EXPECT_EQ(game->getPoint(), 30);
    EXPECT_EQ(game->getIsSaleShopType(), -1);

    // The tutorial: every farm fills its slot in the first frame; three farms add their gift.
    game->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
    game->refreshTimer();
    game->update(1.f / 60);
    std::vector<Item*> gifts;
    for (int f : {0, 1, 4}) {
        auto farm = static_cast<GameConstant::ItemType>(f);
        ASSERT_TRUE(game->isFarmHarvestVisible(farm, 0));
        std::vector<Item*> picked = game->farmHarvest(farm, 0);
        ASSERT_FALSE(picked.empty());
        gifts.push_back(picked.back());
    }
    EXPECT_EQ(gifts[0]->getItemData()->getIndex(), 6);
    EXPECT_EQ(gifts[1]->getItemData()->getIndex(), 41);
    EXPECT_EQ(gifts[2]->getItemData()->getIndex(), 5);
    EXPECT_GE(game->itemManager->getItem(41)->getQuantity(), 2);

    // The first recipe: a product of an owned cook method, its ingredients given.
    Product* recipe = nullptr;
    for (Product* product : game->productManager->getProductList()) {
        ProductData* data = product->getProductData();
        if (game->isOwnedCookMethod(data->getCookMethodType()) && data->getPrice() > 0) {
            recipe = product;
            break;
        }
    }
    ASSERT_NE(recipe, nullptr);
    int recipeId = recipe->getProductData()->getIndex();
    std::vector<int> ingredients = recipe->getProductData()->getRecipeItemIdList();
    for (int itemId : ingredients) game->itemManager->addItemQuantity(itemId, 1, false);
    EXPECT_EQ(game->developProduct(ingredients, recipe->getProductData()->getCookMethodType()), recipeId);
    EXPECT_TRUE(recipe->hasCooked());
    EXPECT_EQ(game->productManager->getFinishedRecipeCount(), 1);

    // A book from the town's book shop.
    std::vector<Book*> offered = game->bookManager->getBuyList();
    ASSERT_FALSE(offered.empty());
    game->addCoin(offered[0]->getBookData()->getPrice());
    int bookId = offered[0]->getBookData()->getIndex();
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_BOOK, bookId, false, true, 1));

    game->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
    EXPECT_EQ(game->getLoginDayCount(), 1);
    EXPECT_EQ(game->getStampCount(), 12);

    // Production and timed sales over simulated frames: at 30, 50, 70, 90 and, alone, 120 s.
    int coinsBefore = game->getCoin();
    for (int i = 0; i < 5; ++i) makeProduct(recipeId);
    EXPECT_EQ(ui->getHeaderProductCurrentValue(), 5);
    for (int frame = 0; frame < 130 * 30; ++frame) {
        game->update(1.f / 30);
    }
    EXPECT_EQ(game->shopBranchManager->getSellCount(0), 5);
    EXPECT_EQ(game->getCoin(), coinsBefore + 5 * game->getProductFinalPrice(recipeId, 0));
    EXPECT_EQ(ui->getHeaderProductCurrentValue(), 0);
    for (int i = 0; i < 3; ++i) makeProduct(recipeId);  // left in stock across the rebuild

    game->saveData();
    std::vector<std::string> before = snapshot();
    ASSERT_EQ(testsupport::rebuildGameManager(ui, game), "");
    std::vector<std::string> after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i], before[i]);
    }
}
