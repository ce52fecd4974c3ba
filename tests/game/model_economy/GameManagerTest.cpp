/*
 * Exercises the game manager's rules for spending, developing, harvesting, rewards, cooldowns and
 * the tutorial through its public calls. Each test adjusts master data rows first, calls start(),
 * then acts and checks coins, stock, UI state and the recorded attribution events together, so a
 * refusal that still changed something is caught. A new game begins with 2000 coins, which many of
 * the expected totals build on.
 */
#include <algorithm>

#include "EconomyFixture.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/BookManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/ToolManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/Product.h"
#include "model/objects/ShopDesign.h"
#include "model/objects/Tool.h"

using GC = GameConstant::ShopType;

class GameManagerTest : public EconomyTest {
protected:
    // Reaches the target by adding the difference, so the call can be a spend: from the initial
    // 2000, setCoins(50) adds -1950. Raising the balance this way also counts as a coin gain for
    // lifetime totals.
    void setCoins(int coins) { game->addCoin(coins - game->getCoin()); }
    int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

// A purchase the balance does not cover changes nothing and reports failure.
TEST_F(GameManagerTest, OverSpendIsRefused) {
    builder.setRow("ITEM_DATA", 9, "[9,1,-1,10,8,0,0,0,3,0]");  // 3 stamp cards in the exchange
    builder.setRow("SHOP_DESIGN_DATA", 5, "[5,0,0,100,0,1,\"\"]");
    start();
    setCoins(50);
    // Tool 1 costs 100 coins, twice the balance. The third argument of buy() selects the
    // discounted price and the fourth selects coins; with false, as for item 9 below, the price is
    // taken in stamp cards.
    EXPECT_FALSE(game->buy(GameConstant::SHOP_TYPE_TOOL, 1, false, true, 1));
    EXPECT_FALSE(game->toolManager->getTool(1)->hasBought());
    EXPECT_FALSE(game->buy(GameConstant::SHOP_TYPE_BOOK, 2, false, true, 1));
    EXPECT_FALSE(game->bookManager->hasBought(2));
    EXPECT_FALSE(game->buy(GameConstant::SHOP_TYPE_ITEM, 3, false, true, 10));  // 10 x 10
    EXPECT_EQ(game->itemManager->getItem(3)->getQuantity(), 0);
    game->addStampCard(2);
    EXPECT_FALSE(game->buy(GameConstant::SHOP_TYPE_ITEM, 9, false, false, 1));
    // Two cards against a price of three: the cards are not partly used.
    EXPECT_EQ(game->getStampCardCount(), 2);
    EXPECT_EQ(game->getStampExchangeCount(), 0);
    EXPECT_FALSE(game->buyShopBranch(1));  // 1000 coins
    EXPECT_FALSE(game->shopBranchManager->isUnlocked(1));
    EXPECT_FALSE(game->buyShopDesign(5));
    EXPECT_FALSE(game->shopDesignManager->getShopDesign(5)->hasBought());
    EXPECT_FALSE(game->addDebtRepayCoin(51));
    EXPECT_EQ(game->getDebtRepayCoin(), 0);
    EXPECT_EQ(game->getCoin(), 50);
    // Attribution events belong to completed purchases, so none of the refusals above may have
    // sent one.
    EXPECT_TRUE(events.empty());

    // Covered purchases go through.
    EXPECT_TRUE(game->buy(GameConstant::SHOP_TYPE_ITEM, 3, false, true, 5));
    // Five at 10 coins take exactly the 50 available, showing that a balance equal to the price is
    // enough.
    EXPECT_EQ(game->getCoin(), 0);
    // Completes the price of three, and the exchange then takes all of them: 2 + 1 - 3 = 0.
    game->addStampCard(1);
    EXPECT_TRUE(game->buy(GameConstant::SHOP_TYPE_ITEM, 9, false, false, 1));
    EXPECT_EQ(game->getStampCardCount(), 0);
    EXPECT_EQ(game->getStampExchangeCount(), 1);
}

// Buying something already owned must return false and leave the balance alone, even though the
// player could pay again.
TEST_F(GameManagerTest, OwnedBranchOrDecorationChargesNothing) {
    builder.setRow("SHOP_DESIGN_DATA", 5, "[5,0,0,100,0,1,\"\"]");
    start();
    ASSERT_TRUE(game->buyShopBranch(1));
    // 2000 at the start minus 1000 for the branch, which leaves enough for a second charge if the
    // ownership check failed.
    EXPECT_EQ(game->getCoin(), 1000);
    EXPECT_FALSE(game->buyShopBranch(1));
    EXPECT_EQ(game->getCoin(), 1000);
    EXPECT_EQ(count("buyShopBranch_1"), 1);
    // The header adds up capacities: 20 for the main shop at its first level and 60 for the one
    // branch owned.
    EXPECT_EQ(ui->getHeaderProductTotalValue(), 20 + 60);

    ASSERT_TRUE(game->buyShopDesign(5));
    EXPECT_TRUE(game->shopDesignManager->isSelected(5));
    EXPECT_FALSE(game->buyShopDesign(5));
    EXPECT_EQ(game->getCoin(), 900);
}

// The debt-repaid rewards come once, when the total first reaches 3,000,000.
TEST_F(GameManagerTest, DebtRepaidStepRunsOnce) {
    start();
    setCoins(3100000);
    // Stops 10,000 short of the total, so the next repayment is the one that crosses it.
    ASSERT_TRUE(game->addDebtRepayCoin(2990000));
    EXPECT_EQ(count("paidDebt"), 0);
    ASSERT_TRUE(game->addDebtRepayCoin(10000));
    EXPECT_EQ(count("paidDebt"), 1);
    // Decoration 9 and achievement 26 are granted by the final repayment itself, without a
    // separate purchase or claim.
    EXPECT_TRUE(game->shopDesignManager->getShopDesign(9)->hasBought());
    EXPECT_TRUE(game->achievementManager->getAchievement(26)->isUnlocked());
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    std::deque<GameConstant::NoticeType> notices = ui->getNoticeQueue();
    EXPECT_NE(std::find(notices.begin(), notices.end(), GameConstant::NOTICE_TYPE_DEBT_REPAID), notices.end());
    // 3,100,000 held minus the 3,000,000 repaid.
    EXPECT_EQ(game->getCoin(), 100000);
    // Nothing is repaid beyond the debt.
    EXPECT_FALSE(game->addDebtRepayCoin(1000));
    EXPECT_EQ(count("paidDebt"), 1);
    EXPECT_EQ(game->getRemainDebtCoin(), 0);
    EXPECT_EQ(game->getCoin(), 100000);
}

// Repaying more than the debt left is refused whole, charging nothing.
TEST_F(GameManagerTest, RepaymentBeyondTheDebtIsRefused) {
    start();
    setCoins(GameManager::DEBT_TOTAL + 500);
    ASSERT_TRUE(game->addDebtRepayCoin(GameManager::DEBT_TOTAL - 100));
    // The player still holds 500 + 100 = 600 coins, so 101 is affordable; it is refused because
    // just 100 of debt is left. It is not cut down to 100 either.
    EXPECT_FALSE(game->addDebtRepayCoin(101));
    EXPECT_EQ(game->getRemainDebtCoin(), 100);
    EXPECT_EQ(game->getCoin(), 600);
    EXPECT_EQ(count("paidDebt"), 0);
    EXPECT_TRUE(game->addDebtRepayCoin(100));
    EXPECT_EQ(game->getRemainDebtCoin(), 0);
}

// A quantity is priced in 64 bits and limited to what the item can still hold; a book or a
// tool owned already is not sold again. Each refusal leaves coins and stock as they were.
TEST_F(GameManagerTest, PurchaseQuantitiesAndOwnedGoodsAreRefused) {
    builder.setRow("ITEM_DATA", 3, "[3,3,-1,1000,800,0,0,0,0,0]");  // 1,000 coins each
    start();
    setCoins(100000);
    game->itemManager->addItemQuantity(3, 990, true);
    struct Case {
        int quantity;
        bool bought;
    };
    // The rows run in order on one game, so each depends on those before it. 2,200,000 x 1000 is
    // 2,200,000,000, which would wrap to -2,094,967,296 in 32 bits and look affordable. After the
    // 9 are bought the item is at 999, so even one more is refused.
    const Case cases[] = {
        {2200000, false},  // the product overflows 32 bits into a price the coins cover
        {0, false},        {-5, false},
        {10, false},       // 990 owned: 9 fit
        {9, true},         {1, false},
    };
    for (const Case& c : cases) {
        // Read again for each row, because an accepted purchase shifts the baseline for the rows
        // after it.
        int coinsBefore = game->getCoin();
        int owned = game->itemManager->getItem(3)->getQuantity();
        EXPECT_EQ(game->buy(GameConstant::SHOP_TYPE_ITEM, 3, false, true, c.quantity), c.bought) << c.quantity;
        EXPECT_EQ(game->getCoin(), coinsBefore - (c.bought ? c.quantity * 1000 : 0)) << c.quantity;
        EXPECT_EQ(game->itemManager->getItem(3)->getQuantity(), owned + (c.bought ? c.quantity : 0));
    }
    EXPECT_EQ(game->getCoin(), 100000 - 9000);

    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_TOOL, 1, false, true, 1));
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_BOOK, 2, false, true, 1));
    // Taken after both first purchases, so the comparison below covers the two repeated ones
    // alone.
    int coins = game->getCoin();
    EXPECT_FALSE(game->buy(GameConstant::SHOP_TYPE_TOOL, 1, false, true, 1));
    EXPECT_FALSE(game->buy(GameConstant::SHOP_TYPE_BOOK, 2, false, true, 1));
    EXPECT_EQ(game->getCoin(), coins);
}

// Developing a known recipe while the shop is full uses nothing up and says so.
TEST_F(GameManagerTest, DevelopKnownRecipeIntoAFullShop) {
    start();
    // Marks the recipe as developed directly on its manager, without using ingredients or shop
    // space, so developProduct() below meets a known recipe.
    game->productManager->develop(3);
    game->itemManager->addItemQuantity(3, 1, false);
    // Fills all 20 places of the main shop at its first level.
    for (int i = 0; i < 20; ++i) game->shopBranchManager->addProduct(100 + i);
    EXPECT_EQ(game->developProduct({3}, static_cast<GameConstant::CookMethodType>(0)),
              GameManager::DEVELOP_RESULT_SHOP_FULL);
    EXPECT_EQ(game->itemManager->getItem(3)->getQuantity(), 1);
    EXPECT_EQ(game->getProductCreateCount(), 0);

    // Frees one place, after which the same call succeeds and returns the product id instead of
    // the shop-full result.
    game->shopBranchManager->sellProduct(0, 0, false);
    EXPECT_EQ(game->developProduct({3}, static_cast<GameConstant::CookMethodType>(0)), 3);
    EXPECT_EQ(game->itemManager->getItem(3)->getQuantity(), 0);
    EXPECT_EQ(game->getProductCreateCount(), 1);
    // New stock is appended, so the product just made is the last entry.
    EXPECT_EQ(game->shopBranchManager->getInShockProductIndexList(0).back(), 3);
}

// A first-time match returns the product's id and marks it cooked, while a combination without a
// recipe returns -1. Both use up ingredients, unlike the full-shop case above.
TEST_F(GameManagerTest, DevelopNewRecipeAndNoMatch) {
    start();
    game->itemManager->addItemQuantity(3, 2, false);
    EXPECT_EQ(game->developProduct({3}, static_cast<GameConstant::CookMethodType>(0)), 3);
    EXPECT_TRUE(game->productManager->getProduct(3)->hasCooked());
    EXPECT_EQ(game->itemManager->getItem(3)->getQuantity(), 1);
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    EXPECT_EQ(game->developProduct({3, 3, 3}, static_cast<GameConstant::CookMethodType>(0)), -1);
    // One unit was left while the failed attempt listed three; the attempt uses it up and the
    // quantity stops at 0.
    EXPECT_EQ(game->itemManager->getItem(3)->getQuantity(), 0);
}

// Harvesting a slot that holds nothing is refused; the ready count never goes negative.
TEST_F(GameManagerTest, HarvestOfAnEmptySlotIsRefused) {
    QuietLog quiet;
    start();
    auto farm = static_cast<GameConstant::ItemType>(0);
    EXPECT_TRUE(game->farmHarvest(farm, 0).empty());
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm), 0);
    EXPECT_EQ(game->getFarmHarvestCount(), 0);
    game->refreshTimer();
    game->update(0.1f);  // a new game's farm fills its slot at once
    ASSERT_TRUE(game->isFarmHarvestVisible(farm, 0));
    // The returned list says little here, since the default ingredients grow on no farm and a
    // valid harvest can be empty too. The ready and harvest counts tell acceptance from refusal.
    game->farmHarvest(farm, 0);
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm), 0);
    game->farmHarvest(farm, 0);
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm), 0);
    EXPECT_EQ(game->getFarmHarvestCount(), 1);
}

// A rebuild after a language change counts the farm's growth time once.
TEST_F(GameManagerTest, ReloadCountsFarmGrowthOnce) {
    start();
    auto farm = static_cast<GameConstant::ItemType>(0);
    game->refreshTimer();
    game->update(0.1f);
    game->farmHarvest(farm, 0);  // the full farm restarts its clock now
    // The wall clock and the frame updates both advance by the same 30 seconds. If the rebuild
    // added the wall-clock time on top of the growth already summed, the result would be 60.
    setClock(clock + 30);
    for (int i = 0; i < 30; ++i) game->update(1.f);
    EXPECT_NEAR(game->getFarmHarvestTime(farm), 30.f, 0.01f);
    ASSERT_TRUE(game->reloadData());
    EXPECT_NEAR(game->getFarmHarvestTime(farm), 30.f, 0.01f);
    // 30 seconds are not enough to fill the slot at this level, so the growth time is still
    // running rather than reset by a new harvest.
    EXPECT_FALSE(game->isFarmHarvestVisible(farm, 0));
}

// A clock set back gives a negative absence, which counts as none.
TEST_F(GameManagerTest, NegativeAbsenceCountsAsNone) {
    start();
    game->receiveMoiveRewardSellAll();
    game->shopBranchManager->addProduct(1);
    // Subtracting the -500 as if it were elapsed time would lengthen the 1800-second cooldown to
    // 2300, and the 30-second sell timer in the same way.
    game->refreshTimer(-500);
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardSellAllTime(), 1800.f);
    EXPECT_FLOAT_EQ(game->shopBranchManager->getSellTimer(0), 30.f);
    EXPECT_EQ(game->shopBranchManager->getSellCount(0), 0);
}

// A reward that is not due, or was received already, pays nothing.
TEST_F(GameManagerTest, RewardsPayOnlyWhenDueAndOnce) {
    // Achievement 1 pays 500 coins and achievement 2 pays 3 stamp cards; the third value in the
    // row selects which.
    builder.setRow("ACHIEVEMENT_DATA", 1, "[1,0,0,500]");
    builder.setRow("ACHIEVEMENT_DATA", 2, "[2,0,1,3]");
    // Gives every request the same terms: one of product 1 for 700 coins.
    for (int id = 1; id <= 69; ++id) builder.setRow("TOWN_REQUEST_DATA", id, "[" + std::to_string(id) + ",[0],0,0,700,[0],[[1,1]]]");
    start();
    // Still locked, so the 2000 starting coins stay as they are.
    game->receiveAchievement(1);
    EXPECT_EQ(game->getCoin(), 2000);
    game->achievementManager->unlock(GameConstant::ACHIEVEMENT_INDEX_1);
    game->receiveAchievement(1);
    // The second claim adds nothing: 2000 + 500 = 2500, not 3000.
    game->receiveAchievement(1);
    EXPECT_EQ(game->getCoin(), 2500);
    game->achievementManager->unlock(GameConstant::ACHIEVEMENT_INDEX_2);
    game->receiveAchievement(2);
    EXPECT_EQ(game->getStampCardCount(), 3);

    game->receiveRequestReward(5);  // never arrived
    game->townVoiceManager->addRequest(5);
    game->receiveRequestReward(5);  // open, not done
    EXPECT_EQ(game->getCoin(), 2500);
    game->itemManager->addItemQuantity(1, 1, false);
    // Producing the requested product is what completes the open request; the two claims that
    // follow pay 700 once.
    game->createProduct(1);
    game->receiveRequestReward(5);
    game->receiveRequestReward(5);
    EXPECT_EQ(game->getCoin(), 2500 + 700);
    EXPECT_EQ(game->receiveMissionReward(42, true).size(), 0u);  // not a current mission
}

TEST_F(GameManagerTest, EmptyRewardPoolsGrantNothing) {
    start();  // neutral ingredients grow on no farm
    std::vector<GameManager::RewardItem> gift = game->receiveMoiveRewardItem();
    EXPECT_TRUE(gift.empty());
    // The cooldown starts and the view is counted even though the draw came up empty.
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardItemTime(), 14400.f);
    EXPECT_EQ(game->getMovieRewardCount(), 1);
}

TEST_F(GameManagerTest, VideoRewardsAndCooldowns) {
    // Spreads the 30 items evenly over types 1 to 5, six each: id 5 gets type 5 and id 6 gets type
    // 1 again. This gives the reward draw a pool to pick from.
    for (int id = 1; id <= 30; ++id) {
        builder.setRow("ITEM_DATA", id, "[" + std::to_string(id) + "," + std::to_string((id - 1) % 5 + 1) + ",1,10,8,1,1,1,0,0]");
    }
    start();
    std::vector<GameManager::RewardItem> gift = game->receiveMoiveRewardItem();
    ASSERT_EQ(gift.size(), 20u);
    for (const auto& pair : gift) {
        EXPECT_EQ(pair.second, 3);
        EXPECT_GE(pair.first->getQuantity(), 3);
    }
    game->receiveMoiveRewardFeverHarvest();
    // The effect lasts 90 seconds, so one second remains here. The next frame of 2 seconds ends
    // it, and the spare second is not taken off the 480-second cooldown.
    game->update(89.f);
    EXPECT_GT(game->getRemainMovieRewardFeverHarvestEffectTime(), 0.f);
    game->update(2.f);
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestTime(), 480.f);  // not counted down in the same frame
    game->receiveMoiveRewardFeverHarvest();
    game->update(60.f);
    // Unlike a frame update, an absence carries its remainder over: 90 - 60 leaves 30, and 40 - 30
    // = 10 goes to the cooldown, 480 - 10 = 470.
    game->refreshTimer(40);  // 30 s of fever left: 10 s of the cooldown pass
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestTime(), 470.f);

    game->receiveMoiveRewardStamp();
    EXPECT_EQ(game->getStampCount(), 6);
    EXPECT_EQ(ui->getShownStampAdded(), 6);
    // The item gift and the stamps count; the two fever rewards do not.
    EXPECT_EQ(game->getMovieRewardCount(), 2);
    // Restarting 20 minutes later rebuilds the cooldowns from the stored times.
    game->receiveMoiveRewardSellAll();
    // 1200 seconds come off both cooldowns: 1800 - 1200 = 600 for selling everything and 3600 -
    // 1200 = 2400 for stamps.
    setClock(clock + 1200);
    restart();
    game->refreshTimer();
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardSellAllTime(), 600.f);
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardStampTime(), 2400.f);
}

// A card holds 20 stamps: 15 + 12 = 27 fills one and leaves 7. The list returned by addStamp()
// covers the stamps already on the card plus the new ones, so adding 0 lists the 7 present.
TEST_F(GameManagerTest, StampsFillCards) {
    start();
    game->addStamp(15);
    EXPECT_EQ(game->addStamp(12).size(), 27u);
    EXPECT_EQ(game->getStampCount(), 7);
    EXPECT_EQ(game->getStampCardCount(), 1);
    EXPECT_EQ(game->addStamp(0).size(), 7u);
}

TEST_F(GameManagerTest, TownShopPurchaseEffects) {
    start();
    setCoins(100000);
    // Tools 14-15 raise farm 3 to levels 2 and 3.
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_TOOL, 15, false, true, 1));
    // Tool 14 was not bought: the higher tool sets its level without the lower one.
    EXPECT_EQ(game->getCurrFarmLevel(static_cast<GameConstant::ItemType>(3)), 3);
    EXPECT_TRUE(game->achievementManager->getAchievement(6)->isUnlocked());
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_FARM));
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_TOOL, 7, true, true, 1));  // shop level 3, discount 80
    EXPECT_EQ(game->shopBranchManager->getCurrShopLevel(), 3);
    // Level 3 raises the main shop from 20 places to 60; no branch is owned in this test.
    EXPECT_EQ(ui->getHeaderProductTotalValue(), 60);
    EXPECT_TRUE(game->achievementManager->getAchievement(13)->isUnlocked());
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_TOOL, 1, false, true, 1));  // cook method 2
    EXPECT_TRUE(game->isOwnedCookMethod(static_cast<GameConstant::CookMethodType>(2)));
    EXPECT_EQ(game->getCoin(), 100000 - 100 - 80 - 100);
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_ITEM, 4, true, true, 3));
    EXPECT_EQ(game->itemManager->getItem(4)->getQuantity(), 3);
    // The discounted price of item 4 is 8, so three cost 24 on top of the 280 spent on tools.
    EXPECT_EQ(game->getCoin(), 100000 - 280 - 24);
    ASSERT_TRUE(game->buy(GameConstant::SHOP_TYPE_BOOK, 2, false, true, 1));
    EXPECT_TRUE(game->bookManager->hasBought(2));

    // After a restart the tools still give their levels.
    restart();
    // The levels have to come back from the tools owned, as nothing sets them again after the
    // rebuild.
    EXPECT_EQ(game->shopBranchManager->getCurrShopLevel(), 3);
    EXPECT_EQ(game->getCurrFarmLevel(static_cast<GameConstant::ItemType>(3)), 3);
}

TEST_F(GameManagerTest, TutorialEndStartsSavingAndTheDailyBonusOnce) {
    start(false);
    game->addCoin(100);
    game->saveData();
    // saveData() writes nothing while the tutorial is unfinished, so the default of -1 comes back.
    EXPECT_EQ(data().loadData("KEY_COIN", -1, true), -1);
    EXPECT_FALSE(game->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_15));
    game->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_15);
    EXPECT_TRUE(game->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_15));
    game->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
    // Finishing twice must not pay the daily bonus twice.
    game->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
    EXPECT_EQ(ui->getDailyBonusShownCount(), 1);
    EXPECT_EQ(game->getLoginDayCount(), 1);
    EXPECT_EQ(game->getStampCount(), 12);
    // Finishing the tutorial saved by itself, with no saveData() call in between: 2000 + 100
    // coins.
    EXPECT_EQ(data().loadData("KEY_COIN", -1, true), 2100);
    // The day's bonus was already given, so the login count stays at 1.
    game->processDailyBonus();
    EXPECT_EQ(game->getLoginDayCount(), 1);
    EXPECT_TRUE(ui->isHeaderAutoHideEnabled());
}

TEST_F(GameManagerTest, ShareSaleAndAdBreak) {
    start();
    game->shareSale(GameConstant::SHOP_TYPE_TOOL);
    EXPECT_EQ(game->getIsSaleShopType(), 2);
    // While a sale is running no other is offered; asking 100 times would also expose an offer
    // that appears just occasionally.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(game->getCanSaleShopType(), -1);
    game->update(301.f);
    EXPECT_EQ(game->getIsSaleShopType(), -1);
    // Without a ready interstitial the ad break is skipped.
    int pushed = 0;
    game->pushCommercialSceneHook = [&pushed] { ++pushed; };
    game->showInterstitialAds(false);
    // A skipped break must leave the flag clear, because a set flag keeps later breaks from
    // pushing their scene.
    EXPECT_FALSE(game->isShowingCommercial);
    EXPECT_EQ(pushed, 0);
}
