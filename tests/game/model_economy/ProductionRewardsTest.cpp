#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EconomyFixture.h"
#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/base/MainThreadQueue.h"
#include "model/data/ProductData.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Item.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/Product.h"
#include "model/objects/ShopDesign.h"

using Jvm = testsupport::JvmTestEnvironment;

namespace {
const int DEBT_COINS = GameManager::DEBT_TOTAL;
}  // namespace

class ProductionRewardsTest : public EconomyTest {
protected:
    void TearDown() override {
        Jvm::awaitJavaIdle();
        engine::MainThreadQueue::getInstance().clear();
        AdsManager::resetInstance();
        EconomyTest::TearDown();
    }

    bool unlocked(int id) { return game->achievementManager->getAchievement(id)->isUnlocked(); }
    int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

    // Develops a product through the kitchen with the ingredients of its recipe given first.
    int develop(int productId) {
        ProductData* data = game->productManager->getProduct(productId)->getProductData();
        for (int itemId : data->getRecipeItemIdList()) game->itemManager->addItemQuantity(itemId, 1, false);
        return game->developProduct(data->getRecipeItemIdList(), data->getCookMethodType());
    }

    // Every item grows on its farm (types 1-5 over ids 1-30), so harvests draw something.
    void growingItems() {
        for (int id = 1; id <= 30; ++id) {
            builder.setRow("ITEM_DATA", id,
                           "[" + std::to_string(id) + "," + std::to_string((id - 1) % 5 + 1) + ",1,10,8,1,1,1,0,0]");
        }
    }

    void settleJava() {
        for (int i = 0; i < 50; ++i) {
            Jvm::awaitJavaIdle();
            engine::MainThreadQueue::getInstance().drain();
            if (engine::MainThreadQueue::getInstance().pending() == 0) return;
        }
    }
};

// Rewards received one by one hand coins back to the caller; all at once they are merged: the
// coins paid in one step, each ingredient in one pair.
TEST_F(ProductionRewardsTest, MissionRewardsOneByOneAndMerged) {
    builder.setRow("MISSION_DATA", 1, "[1,0,[1],[],[[1,0,500],[2,12,3]]]");
    builder.setRow("MISSION_DATA", 2, "[2,0,[1],[],[[1,0,500],[2,12,3]]]");
    builder.setRow("MISSION_DATA", 3, "[3,0,[1],[],[[5,5,1000],[0,0,2],[2,14,1]]]");
    builder.setRow("MISSION_DATA", 150, "[150,0,[999],[],[[1,0,500],[2,12,3]]]");
    start();
    int posts = 0;
    game->postLeaderboardScoreHook = [&posts](const std::string&, long) { ++posts; };
    game->shopDesignManager->buy(5);  // owned: its reward turns into coins
    game->missionManager->processNextDay(false);
    game->missionManager->receiveMission(1, 1);

    std::vector<GameManager::RewardItem> single = game->receiveMissionReward(2, false);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].first, nullptr);
    EXPECT_EQ(single[0].second, 500);
    EXPECT_EQ(single[1].first, game->itemManager->getItem(12));
    EXPECT_EQ(single[1].second, 3);
    EXPECT_EQ(game->getCoin(), 2000);
    EXPECT_EQ(game->itemManager->getItem(12)->getQuantity(), 3);

    std::vector<GameManager::RewardItem> all = game->receiveMissionRewardAll();
    ASSERT_EQ(all.size(), 2u);  // ingredients only, 12 merged
    auto pairOf = [&all](Item* item) {
        for (const auto& pair : all) if (pair.first == item) return pair.second;
        return -1;
    };
    EXPECT_EQ(pairOf(game->itemManager->getItem(12)), 6);
    EXPECT_EQ(pairOf(game->itemManager->getItem(14)), 1);
    EXPECT_EQ(game->getCoin(), 2000 + 500 + 500 + 1000);
    EXPECT_EQ(posts, 1);  // one coin step for all of them
    EXPECT_EQ(game->getStampCardCount(), 2);
    EXPECT_EQ(game->itemManager->getItem(12)->getQuantity(), 9);
    EXPECT_TRUE(game->receiveMissionRewardAll().empty());
    EXPECT_EQ(game->getCoin(), 4000);
}

TEST_F(ProductionRewardsTest, CoinGainsPostTheTotalAndUnlockByLifetime) {
    start();
    std::vector<long> posted;
    game->postLeaderboardScoreHook = [&posted](const std::string& name, long score) {
        EXPECT_EQ(name, "zandoria_total_money_acquired_ranking");
        posted.push_back(score);
    };
    game->addCoin(60000);
    EXPECT_EQ(posted, std::vector<long>{60000});
    EXPECT_TRUE(unlocked(3));
    EXPECT_FALSE(unlocked(16));
    game->addCoin(50000);
    EXPECT_TRUE(unlocked(16));
    EXPECT_FALSE(unlocked(28));
    game->addCoin(-(game->getCoin() - 300));
    game->addCoin(-500);  // a spend never leaves a debt behind
    EXPECT_EQ(game->getCoin(), 0);
    EXPECT_EQ(game->getCoinTotal(), 110000);
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(ui->getHeaderCoin(), 0);
}

// The attribution event of developed recipes comes at 10, 20, 30, 40 and every 50.
TEST_F(ProductionRewardsTest, RecipeMilestonesAndMethodAchievements) {
    start();
    // Products 412-460 are method 3 (ids 3 x 137 + item); developing 20 of them unlocks 32.
    for (int id = 412; id < 412 + 9; ++id) ASSERT_EQ(develop(id), id);
    EXPECT_EQ(count("recipe_9"), 0);
    ASSERT_EQ(develop(421), 421);
    EXPECT_EQ(count("recipe_10"), 1);
    for (int id = 422; id < 431; ++id) develop(id);
    EXPECT_FALSE(unlocked(32));
    develop(431);  // the 20th of method 3
    EXPECT_TRUE(unlocked(32));
    EXPECT_EQ(count("recipe_20"), 1);
    for (int id = 1; id <= 28; ++id) game->productManager->develop(id);  // 48 developed
    develop(432);
    EXPECT_EQ(count("recipe_49"), 0);
    develop(433);
    EXPECT_EQ(count("recipe_50"), 1);
    develop(434);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(game->productManager->getFinishedRecipeCount(), 51);
}

// Producing counts, stocks priced products, counts the tea and strawberry ingredients and tells
// the scene; the ingredient test counts an ingredient listed twice twice.
TEST_F(ProductionRewardsTest, ProduceCountsStockAndHook) {
    builder.setRow("PRODUCT_DATA", 5, "[5,[20,20],4,-1,100,-1,[[1,1]]]");
    builder.setRow("PRODUCT_DATA", 6, "[6,[28,28],0,-1,0,-1,[[1,1]]]");
    builder.setRow("PRODUCT_DATA", 7, "[7,[3,3,9],0,-1,100,40,[[1,1]]]");
    start();
    std::vector<std::pair<int, int>> hooked;
    game->setCreateProductCallback([&hooked](int shop, int id) { hooked.emplace_back(shop, id); });
    game->itemManager->addItemQuantity(20, 2, false);
    game->createProduct(5);
    EXPECT_EQ(game->getProductCreateTeaCount(), 2);
    EXPECT_EQ(game->itemManager->getItem(20)->getQuantity(), 0);
    game->itemManager->addItemQuantity(28, 2, false);
    game->createProduct(6);
    EXPECT_EQ(game->getProductCreateSberryCount(), 1);
    EXPECT_EQ(game->shopBranchManager->getInShockProductIndexList(0), std::vector<int>{5});  // price 0 stays out
    EXPECT_EQ(game->getProductCreateCount(), 2);
    EXPECT_TRUE(unlocked(1));
    EXPECT_EQ(ui->getHeaderProductCurrentValue(), 1);
    EXPECT_EQ((hooked), (std::vector<std::pair<int, int>>{{0, 5}, {0, 6}}));

    game->itemManager->addItemQuantity(3, 1, false);
    game->itemManager->addItemQuantity(9, 1, false);
    EXPECT_FALSE(game->haveItemsToCreateProduct(7));
    game->itemManager->addItemQuantity(3, 1, false);
    EXPECT_TRUE(game->haveItemsToCreateProduct(7));
    game->createProduct(7);
    EXPECT_EQ(game->itemManager->getItem(40)->getQuantity(), 1);  // the product's own ingredient
    EXPECT_FALSE(game->haveItemsToCreateProduct(7));
}

// Picking a full farm restarts its growth clock; picking while a slot is still missing leaves it.
// A fever doubles the draw; the tutorial adds its gift.
TEST_F(ProductionRewardsTest, HarvestClockFeverAndTutorialGift) {
    growingItems();
    start();
    auto farm = static_cast<GameConstant::ItemType>(0);
    game->setCurrFarmLevel(farm, 2);
    std::vector<int> shown;
    game->setShowFarmHarvestCallback([&shown](GameConstant::ItemType f, int slot) {
        if (f == 0) shown.push_back(slot);
    });
    game->refreshTimer();
    game->update(0.1f);
    game->update(0.1f);  // a new game's farm fills one slot per frame
    ASSERT_EQ(game->getFarmHarvestReadyCount(farm), 2);
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    auto storedLast = [this] {
        game->saveData();
        return stored("KEY_FARM_HARVEST_LAST_TIME_0");
    };
    setClock(clock + 100);
    std::vector<Item*> first = game->farmHarvest(farm, 1);
    EXPECT_EQ(storedLast(), std::to_string(clock));
    EXPECT_GE(first.size(), 4u);  // level 2 draws 4 to 6
    EXPECT_LE(first.size(), 6u);
    setClock(clock + 10);
    game->receiveMoiveRewardFeverHarvest();
    std::vector<Item*> second = game->farmHarvest(farm, 0);
    EXPECT_EQ(storedLast(), std::to_string(clock - 10));  // not full: the clock runs on
    EXPECT_GE(second.size(), 8u);  // two draws
    EXPECT_EQ(game->getFarmHarvestCount(), 2);
}

TEST_F(ProductionRewardsTest, LongFrameFillsOneSlotPerFrame) {
    start();
    auto farm = static_cast<GameConstant::ItemType>(0);
    game->setCurrFarmLevel(farm, 3);
    game->refreshTimer();
    game->update(0.1f);
    game->farmHarvest(farm, 0);  // the clock restarts with nothing ready
    game->update(100.f);  // level 3 needs 20, 30 and 35 s
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm), 1);
    game->update(0.f);
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm), 2);
    game->update(0.f);
    EXPECT_EQ(game->getFarmHarvestReadyCount(farm), 3);
    EXPECT_FLOAT_EQ(game->getFarmHarvestTime(farm), 0.f);  // a full farm sums nothing
}

TEST_F(ProductionRewardsTest, TutorialHarvestGifts) {
    start(false);
    game->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
    game->refreshTimer();
    game->update(0.1f);
    struct Case {
        int farm;
        int gift;
    } cases[] = {{4, 5}, {1, 41}, {0, 6}, {2, -1}, {3, -1}};
    for (const Case& c : cases) {
        auto farm = static_cast<GameConstant::ItemType>(c.farm);
        ASSERT_EQ(game->getFarmHarvestReadyCount(farm), 1) << c.farm;
        std::vector<Item*> items = game->farmHarvest(farm, 0);
        if (c.gift == -1) {
            EXPECT_TRUE(items.empty()) << c.farm;  // neutral items grow nowhere
        } else {
            ASSERT_EQ(items.size(), 1u) << c.farm;
            EXPECT_EQ(items[0], game->itemManager->getItem(c.gift));
            EXPECT_EQ(items[0]->getQuantity(), 2) << c.farm;
        }
    }
}

TEST_F(ProductionRewardsTest, ShareRewardBranchSelectionAndStockReset) {
    start();
    game->receiveShareProductReward();
    EXPECT_EQ(game->getCoin(), 4000);
    EXPECT_FALSE(game->canRecieveShareProductReward());
    EXPECT_FALSE(ui->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));

    ASSERT_TRUE(game->buyShopBranch(2));
    game->setSelectedShopBranch(2);
    EXPECT_EQ(game->shopBranchManager->getSelectedBranchIndex(), 2);
    EXPECT_EQ(ui->getBranchName(), game->shopBranchManager->getSelectedBranchName());
    game->shopBranchManager->addProduct(1);
    game->setSelectedShopBranch(0);
    EXPECT_EQ(ui->getBranchName(), "");
    game->shopBranchManager->addProduct(2);
    game->resetInStockProductList();
    EXPECT_EQ(game->shopBranchManager->getTotalInShockProductCount(), 0);
    EXPECT_EQ(ui->getHeaderProductCurrentValue(), 0);
    EXPECT_FLOAT_EQ(game->shopBranchManager->getSellTimer(2), 0.f);
}

// With a ready interstitial an ad break pushes its scene once until it ends; forced, the
// interstitial shows at once without the scene.
TEST_F(ProductionRewardsTest, AdBreakWithAReadyInterstitial) {
    start();
    std::ifstream shipped(testsupport::sourceDir() + "/assets/config/config_ad.json", std::ios::binary);
    ASSERT_TRUE(shipped.good());
    std::stringstream text;
    text << shipped.rdbuf();
    std::filesystem::create_directories(assets() + "/config");
    std::ofstream(assets() + "/config/config_ad.json", std::ios::binary) << text.str();
    AdsManager::resetInstance();
    AdsManager* ads = AdsManager::getInstance();
    ads->setGameManagerSource([this] { return game.get(); });
    Jvm::setAdLoadDelayMillis(0);
    ASSERT_TRUE(ads->loadConfigFile("config/config_ad.json"));
    ads->createInterstitialAnyThink("default", false);
    settleJava();
    ASSERT_TRUE(ads->isInterstitialReady());

    int pushed = 0;
    game->pushCommercialSceneHook = [&pushed] { ++pushed; };
    game->showInterstitialAds(false);
    game->showInterstitialAds(false);
    EXPECT_EQ(pushed, 1);
    EXPECT_TRUE(game->isShowingCommercial);
    game->isShowingCommercial = false;  // the break ended
    game->showInterstitialAds(false);
    EXPECT_EQ(pushed, 2);

    game->isShowingCommercial = false;
    Jvm::clearCallLog();
    game->showInterstitialAds(true);
    EXPECT_EQ(pushed, 2);
    EXPECT_TRUE(Jvm::drainUntil([] { return Jvm::countCalls("showAnyThinkInterstitial") == 1; }));
    settleJava();
}

// A language change rebuilds the managers; the replaced ones stay readable, unchanged, for the
// pages that still point at them until they are released.
TEST_F(ProductionRewardsTest, ReplacedManagersOutliveTheReload) {
    start();
    game->productManager->develop(3);
    ProductManager* old = game->productManager;
    ASSERT_TRUE(game->reloadData());
    EXPECT_NE(game->productManager, old);
    EXPECT_TRUE(old->getProduct(3)->hasCooked());
    EXPECT_TRUE(game->productManager->getProduct(3)->hasCooked());  // saved before the rebuild
    game->releaseRetiredManagers();
    ASSERT_TRUE(game->reloadData());
    EXPECT_EQ(game->productManager->getFinishedRecipeCount(), 1);
}

// A clock set back gives no daily bonus even on a new date; once it has passed the last bonus
// the day counts.
TEST_F(ProductionRewardsTest, DailyBonusWaitsForAClockSetBack) {
    data().saveData("KEY_LAST_LOGIN_DATE", std::string("2000/01/01"), true);
    data().saveData("KEY_LAST_LOGIN_TIME", std::to_string(T0 + 1000), true);
    start();
    game->processDailyBonus();
    EXPECT_EQ(game->getLoginDayCount(), 0);
    EXPECT_EQ(game->getStampCount(), 0);
    EXPECT_EQ(ui->getDailyBonusShownCount(), 0);
    setClock(T0 + 2000);
    game->processDailyBonus();
    EXPECT_EQ(game->getLoginDayCount(), 1);
    EXPECT_EQ(game->getStampCount(), 12);
    EXPECT_EQ(game->getLastLoginTime(), T0 + 2000);
    EXPECT_TRUE(ui->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
}

// After the HUD exists: the branch name, the one-time achievement catch-up and the office
// badges follow the stored state.
TEST_F(ProductionRewardsTest, AfterTheHudCatchesUpAchievementsAndBadges) {
    start();
    for (int id = 412; id < 432; ++id) game->productManager->develop(id);  // 20 of method 3
    for (int id = 1; id <= 35; ++id) game->shopDesignManager->buy(id);
    game->addCoin(DEBT_COINS);
    ASSERT_TRUE(game->addDebtRepayCoin(DEBT_COINS));
    ASSERT_TRUE(game->buyShopBranch(1));
    game->setSelectedShopBranch(1);
    restart();
    ui->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, false);
    game->initAfterUI();
    EXPECT_EQ(ui->getBranchName(), game->shopBranchManager->getSelectedBranchName());
    EXPECT_TRUE(unlocked(32));
    EXPECT_TRUE(unlocked(27));
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));  // debt paid, message unread
    EXPECT_TRUE(ui->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    EXPECT_TRUE(data().loadData("KEY_IS_UPDATED_ACHIEVEMENT", false, true));

    // The catch-up runs once; a read debt message shows no badge.
    game->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_25);
    game->receiveShareProductReward();
    restart();
    game->initAfterUI();
    EXPECT_FALSE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    EXPECT_FALSE(ui->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
}

// The recipe buttons of a mission and a town request list the products they ask for.
TEST_F(ProductionRewardsTest, ProductsOfAMissionAndARequest) {
    builder.setRow("MISSION_DATA", 1, "[1,0,[1],[[0,57,2],[6,0,1,30,10],[9,1,1]],[]]");
    builder.setRow("TOWN_REQUEST_DATA", 4, "[4,[0],0,0,100,[0,0],[[12,1],[5,2]]]");
    builder.setRow("TOWN_REQUEST_DATA", 5, "[5,[0],0,0,100,[1,3],[30,7,900]]");
    start();
    auto ids = [](const std::vector<Product*>& products) {
        std::vector<int> list;
        for (Product* p : products) list.push_back(p->getProductData()->getIndex());
        return list;
    };
    EXPECT_EQ(ids(game->getProductListByMission(1)), (std::vector<int>{10, 30, 57}));  // id order, unknown kind marks none
    EXPECT_TRUE(game->getProductListByMission(999).empty());
    EXPECT_EQ(ids(game->getProductListByTownRequest(4)), (std::vector<int>{12, 5}));  // the request's order
    EXPECT_EQ(ids(game->getProductListByTownRequest(5)), (std::vector<int>{30, 7, 900}));
    EXPECT_TRUE(game->getProductListByTownRequest(70).empty());
}

// With a premium event open, each sale may draw a ticket: selling everything returns the tickets
// the sales drew and pays the stock's price in one step; the tickets buy the event's rewards.
TEST_F(ProductionRewardsTest, PremiumTicketsFromSalesAndTheirRewards) {
    auto date = [](int offsetDays) {  // the event's form of a local date
        std::string text = Game::getDateTxt(offsetDays);
        text.erase(std::remove(text.begin(), text.end(), '/'), text.end());
        return text;
    };
    growingItems();
    builder.setRow("PREMIUM_SHOP_DATA", 1,
                   "[[1,\"" + date(-1) + "\",\"" + date(1) + "\"],[0,10,1,[[0,0,500]]],"
                   "[0,2,1,[[1,0,2],[2,0,3,4],[3,12,0]]]]");
    start();
    PremiumEvent* event = game->premiumShopManager->getAvailablePremiumEvent();
    ASSERT_NE(event, nullptr);
    event->setIsShownNoticeDialog(true);  // tickets come once the player has seen the event
    event->setIsShownHelpDialog(true);
    int hookTickets = 0;
    int hookSales = 0;
    game->setSellProductCallback([&](int, int, bool ticket) {
        ++hookSales;
        hookTickets += ticket ? 1 : 0;
    });
    for (int i = 0; i < 40; ++i) game->shopBranchManager->addProduct(1 + i);
    int posts = 0;
    game->postLeaderboardScoreHook = [&posts](const std::string&, long) { ++posts; };
    int tickets = game->receiveMoiveRewardSellAll();
    EXPECT_EQ(hookSales, 40);
    EXPECT_EQ(tickets, hookTickets);
    EXPECT_EQ(event->getPremiumTicket(), tickets);
    EXPECT_EQ(game->getCoin(), 2000 + 40 * 100);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(game->shopBranchManager->getTotalInShockProductCount(), 0);
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardSellAllTime(), 1800.f);

    game->premiumShopManager->addTicket(1, 12, -1);
    game->buyPremiumItem(1, 1);
    EXPECT_EQ(game->getCoin(), 6000 + 500);
    std::vector<GameManager::RewardItem> items = game->buyPremiumItem(1, 2);
    EXPECT_EQ(game->getStampCardCount(), 2);
    ASSERT_EQ(items.size(), 4u);
    for (const auto& pair : items) EXPECT_EQ(pair.second, 3);
    EXPECT_TRUE(game->shopDesignManager->getShopDesign(12)->hasBought());
    std::deque<GameConstant::NoticeType> notices = ui->getNoticeQueue();
    EXPECT_NE(std::find(notices.begin(), notices.end(), GameConstant::NOTICE_TYPE_SHOP_DESIGN_ADDED), notices.end());
}
