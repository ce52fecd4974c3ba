#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "model/data/MasterDataFile.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopBranchManager.h"
#include "support/ShippedStore.h"
#include "support/TestPaths.h"
#include "ui/core/UIManager.h"

namespace {

// A store in a temporary folder and the shipped content; the tutorial is finished so that the
// game saves and sells. Without a Java side the device clock reads 0, which the catch-ups only
// use as "now".
struct ShippedGame {
    ShippedGame() {
        testsupport::openShippedStoreWithFinishedTutorial(dir.path());
    }
    ~ShippedGame() {
        game.reset();
        engine::KeyValueStore::resetInstance();
    }
    void build() {
        game = std::make_unique<GameManager>(&ui);
        game->init();
    }
    // Opens every branch, raises the shop level to 3 and fills all six shops.
    void fillEveryShop() {
        ShopBranchManager* shops = game->shopBranchManager;
        for (int id = 1; id <= ShopBranchManager::BRANCH_COUNT; ++id) shops->buy(id);
        shops->setCurrShopLevel(3);
        shops->resetData();
        for (int shop = 0; shop < ShopBranchManager::SHOP_COUNT; ++shop) {
            shops->setSelectedBranchIndex(shop);
            for (int i = 0; i < shops->getShopDisplayAmount(shop); ++i) shops->addProduct(1 + (i % 40));
        }
        shops->setSelectedBranchIndex(0);
    }

    testsupport::TempDir dir;
    UIManager ui;
    std::unique_ptr<GameManager> game;
};

}  // namespace

// Start-up: the game manager with its twelve managers from the shipped content.
static void BM_StartUpGameManager(benchmark::State& state) {
    ShippedGame shipped;
    for (auto _ : state) {
        shipped.build();
        benchmark::DoNotOptimize(shipped.game.get());
    }
}
BENCHMARK(BM_StartUpGameManager)->Unit(benchmark::kMillisecond);

// Twelve bare parses of the same master-data file, the cost of one parse per manager.
static void BM_TwelveBareParses(benchmark::State& state) {
    ShippedGame shipped;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            MasterDataFile file;
            benchmark::DoNotOptimize(file.isValid());
        }
    }
}
BENCHMARK(BM_TwelveBareParses)->Unit(benchmark::kMillisecond);

// Catch-up after an absence with every shop full: bounded by the stock, not by the seconds.
static void BM_CatchUpAway(benchmark::State& state) {
    ShippedGame shipped;
    shipped.build();
    for (auto _ : state) {
        state.PauseTiming();
        shipped.fillEveryShop();
        state.ResumeTiming();
        shipped.game->refreshTimer(static_cast<int>(state.range(0)));
    }
}
BENCHMARK(BM_CatchUpAway)->Arg(60)->Arg(30 * 24 * 3600)->Unit(benchmark::kMicrosecond);

// The autosave with every manager changed, including the store's flush.
static void BM_AutoSaveEverythingDirty(benchmark::State& state) {
    ShippedGame shipped;
    shipped.build();
    shipped.fillEveryShop();
    GameManager* game = shipped.game.get();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        game->addCoin(1);
        game->addPoint(1);
        game->addStamp(1);
        game->itemManager->addItemQuantity(1 + round % 137, 1, false);
        game->achievementManager->unlock(static_cast<GameConstant::AchievementIndex>(1 + round % 39));
        for (const char* key : {"KEY_SELECTED_BRANCH_INDEX", "KEY_SELL_COUNT", "KEY_SELL_DURATION", "KEY_SELL_START_TIME",
                                "KEY_PRODUCT_IN_STOCK", "KEY_SELL_HISTORY_PRICE", "KEY_SELL_HISTORY_PRODUCT",
                                "KEY_SHOP_BRANCH_DATA"}) {
            game->shopBranchManager->queueSaveData(key);
        }
        game->queueSaveData("KEY_FARM_HARVEST_VISIBLE_%d_%d");
        game->queueSaveData("KEY_FARM_HARVEST_LAST_TIME_%d");
        state.ResumeTiming();
        game->saveData();
        benchmark::DoNotOptimize(engine::KeyValueStore::getInstance().flush());
    }
}
BENCHMARK(BM_AutoSaveEverythingDirty)->Unit(benchmark::kMicrosecond);

// One frame of the game manager with every shop selling.
static void BM_UpdateFrameEveryShopSelling(benchmark::State& state) {
    ShippedGame shipped;
    shipped.build();
    shipped.fillEveryShop();
    GameManager* game = shipped.game.get();
    for (auto _ : state) {
        if (game->shopBranchManager->getTotalInShockProductCount() < 60) {
            state.PauseTiming();
            shipped.fillEveryShop();
            state.ResumeTiming();
        }
        game->update(1.f / 60);
    }
}
BENCHMARK(BM_UpdateFrameEveryShopSelling)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
