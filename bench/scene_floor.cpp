#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "scenes/MainScene.h"
#include "support/ShippedStore.h"
#include "support/TestPaths.h"

namespace {

// The game started in-process on the shipped content with a finished tutorial, all five
// branches open at shop level 3 and the falling-flower decoration, so that the floor carries
// 360 product sprites, 60 slot templates and 30 particles. No Java side: the device clock
// reads 0, which the catch-ups only use as "now".
struct FullFloor {
    FullFloor() {
        testsupport::openShippedStoreWithFinishedTutorial(dir.path());
        Game::getInstance()->initInstance();
        gm = Game::getInstance()->getGameManager();
        ShopBranchManager* shops = gm->shopBranchManager;
        for (int id = 1; id <= ShopBranchManager::BRANCH_COUNT; ++id) shops->buy(id);
        shops->setCurrShopLevel(3);
        gm->shopDesignManager->buy(14);
        gm->shopDesignManager->setSelect(14, true);
        fill();
    }
    ~FullFloor() {
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
        engine::KeyValueStore::resetInstance();
    }
    // Every shop filled to its capacity.
    void fill() {
        ShopBranchManager* shops = gm->shopBranchManager;
        shops->resetData();
        for (int shop = 0; shop < ShopBranchManager::SHOP_COUNT; ++shop) {
            shops->setSelectedBranchIndex(shop);
            for (int i = 0; i < shops->getShopDisplayAmount(shop); ++i) shops->addProduct(1 + (i % 40));
        }
        shops->setSelectedBranchIndex(0);
    }
    // The floor running as the only scene.
    MainScene* enter() {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = MainScene::scene();
        director->runWithScene(scene);
        director->mainLoop(1.f / 60);
        return dynamic_cast<MainScene*>(scene->getChildren().front());
    }
    // Fills the shops again and rebuilds the floor's sprites as a new product would.
    void refill(MainScene* floor) {
        fill();
        for (engine::Node* front : floor->getBranchNodes()) floor->createProductCallback(front->getTag(), 1);
    }

    testsupport::TempDir dir;
    GameManager* gm = nullptr;
};

}  // namespace

// Building the floor: six full fronts, the templates, the particles.
static void BM_BuildFloorSixFullShops(benchmark::State& state) {
    FullFloor floor;
    for (auto _ : state) {
        engine::RefPtr<engine::Scene> scene(MainScene::scene());
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene = nullptr;
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildFloorSixFullShops)->Unit(benchmark::kMillisecond);

// One headless frame of the floor with every shop selling: the model, the hooks, the actions.
static void BM_FloorFrameSelling(benchmark::State& state) {
    FullFloor full;
    MainScene* floor = full.enter();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        if (floor->getShownProductCount() < 300) {
            state.PauseTiming();
            full.refill(floor);
            state.ResumeTiming();
        }
        director->mainLoop(1.f / 60);
    }
}
BENCHMARK(BM_FloorFrameSelling)->Unit(benchmark::kMicrosecond);

// The return after 30 days with every shop full and the floor up: 360 sell hooks, then the
// frame that follows.
static void BM_ThirtyDayReturnWithTheFloorUp(benchmark::State& state) {
    FullFloor full;
    MainScene* floor = full.enter();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        full.refill(floor);
        director->mainLoop(1.f / 60);
        state.ResumeTiming();
        full.gm->refreshTimer(30 * 24 * 3600);
        director->mainLoop(1.f / 60);
    }
}
BENCHMARK(BM_ThirtyDayReturnWithTheFloorUp)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
