/*
 * Times two pages of a running game: the diary while a long absence is caught up, and the
 * photobook from its building to the end of a swipe. Both benchmarks share one game, built on the
 * first call of game() and kept until the program ends, so what one of them changes in it is still
 * there for the other. Time in the game moves only through explicit refreshTimer and mainLoop
 * calls. Taking a page away again is kept off the clock.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopBranchManager.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "support/FreshStore.h"
#include "support/JvmTestEnvironment.h"
#include "engine/input/EventDispatcher.h"
#include "model/data/PhotoMissionData.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PhotoItemDesignInform.h"
#include "model/objects/PhotoMission.h"
#include "ui/pages/office/UIDiaryPage.h"
#include "ui/pages/town/UIPhotobookPage.h"

namespace {

// The started game on the shipped content with every branch open, and a scene for the pages.
struct OfficeGame {
    // The order matters: the store must stand before anything is saved, and the tutorial index is
    // saved before initInstance, so that the game starts with it already in place. The scene comes
    // last, when there is a game for its pages to read.
    OfficeGame() {
        engine::setLogQuiet(true);
        testsupport::JvmTestEnvironment::start();
        store = std::make_unique<testsupport::FreshStore>();
        engine::FileUtils::getInstance().setSearchPaths({testsupport::binDir() + "/assets"});
        LocaleManager::resetInstance();
        DataManager::getInstance()->saveData("KEY_TUTORIAL_INDEX", 2, true);
        Game::getInstance()->initInstance();
        gm = Game::getInstance()->getGameManager();
        // The coins come before the purchases in the next line, which are paid from them.
        gm->addCoin(GameManager::DEBT_TOTAL * 2);
        for (int id = 1; id <= ShopBranchManager::BRANCH_COUNT; ++id) gm->buyShopBranch(id);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(1.f / 60);
    }
    // Taken down in the opposite order: first the scene with its pages, then the game, then the
    // store beneath both.
    ~OfficeGame() {
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
        store.reset();
    }

    // Every shop filled to its display capacity; gives the units on display.
    int fillShops() {
        ShopBranchManager* shops = gm->shopBranchManager;
        // The counter runs on from shop to shop, so neighbouring shops do not start with the same
        // product. The remainder keeps the index within 1 to 1176: a counter of 1 gives product 2,
        // 1175 gives 1176, and 1176 wraps to 1. The loop below ends only because added products
        // use up the space.
        int product = 1;
        for (int shop = 0; shop < ShopBranchManager::SHOP_COUNT; ++shop) {
            shops->setSelectedBranchIndex(shop);
            while (shops->haveSpaceToCreateProduct()) shops->addProduct(product++ % 1176 + 1);
        }
        shops->setSelectedBranchIndex(0);
        return static_cast<int>(shops->getInShockProductIndexList().size());
    }

    // Held by pointer because a plain member would be built before the constructor's body, and so
    // before the Java environment is started there.
    std::unique_ptr<testsupport::FreshStore> store;
    GameManager* gm = nullptr;
    engine::Scene* scene = nullptr;
};

// The local static is built on the first call, which both benchmarks make ahead of their timed
// loop, so starting the game is not measured.
OfficeGame& game() {
    static OfficeGame office;
    return office;
}

// Thirty days away with the diary's sales tab shown: every sale of the catch-up reaches the
// page's hook, and the page's picture is current at the end of the frame that follows.
void BM_DiarySalesDuringThirtyDayCatchUp(benchmark::State& state) {
    OfficeGame& g = game();
    int units = 0;
    int builds = 0;
    for (auto _ : state) {
        // The catch-up sells stock, so the shops are filled again for each iteration, off the
        // clock.
        state.PauseTiming();
        units = g.fillShops();
        UIDiaryPage* page = UIDiaryPage::create([] {});
        page->setPosition(Game::SCREEN_CENTER);
        g.scene->addChild(page, 3020);
        page->menuBtnCallback(1);
        // Read after the sales tab is opened, so the difference taken later leaves out the build
        // that opening caused and counts only those of the catch-up and its one frame.
        const int before = page->getSalesBuildCount();
        state.ResumeTiming();
        g.gm->refreshTimer(30 * 24 * 3600);
        engine::Director::getInstance()->mainLoop(1.f / 60);
        state.PauseTiming();
        builds = page->getSalesBuildCount() - before;
        page->removeFromParent();
        engine::Director::getInstance()->mainLoop(1.f / 60);
        // The timer has to be running again here, since the next iteration begins by pausing it.
        state.ResumeTiming();
    }
    // Both figures are overwritten in each iteration, so the counters report the last one and not
    // a sum.
    state.counters["units"] = units;
    state.counters["rebuilds"] = builds;
}
BENCHMARK(BM_DiarySalesDuringThirtyDayCatchUp)->Unit(benchmark::kMillisecond);

// The photobook with the nine shipped photo missions shot: built with its first frame, then
// one swipe to the next page played to its end.
void BM_PhotobookNineShotBuildAndSwipe(benchmark::State& state) {
    OfficeGame& g = game();
    PhotoMissionManager* photos = g.gm->photoMissionManager;
    // A mission is shot with the first item of each type it offers; types without items are passed
    // over.
    for (PhotoMission* mission : photos->getPhotoMissionList()) {
        std::vector<PhotoItemDesignInform> informs;
        for (int t = 0; t < GameConstant::PHOTO_ITEM_TYPE_COUNT; ++t) {
            std::vector<PhotoItem*> items = mission->getPhotoItemList(static_cast<GameConstant::PhotoItemType>(t));
            if (!items.empty()) informs.emplace_back(items.front()->getPhotoItemData());
        }
        // The pointers are collected only once informs is complete: a growing vector may move its
        // elements, which would leave earlier pointers dangling. Both vectors live until shoot has
        // returned.
        std::vector<PhotoItemDesignInform*> pointers;
        for (PhotoItemDesignInform& inform : informs) pointers.push_back(&inform);
        photos->shoot(mission->getPhotoMissionData()->getIndex(), pointers);
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        UIPhotobookPage* book = UIPhotobookPage::create([] {});
        book->setPosition(Game::SCREEN_CENTER);
        g.scene->addChild(book, 3025);
        director->mainLoop(1.f / 60);
        engine::EventDispatcher* touches = director->getEventDispatcher();
        // The finger goes 250 points to the left in two moves and is lifted where it stopped. The
        // 30 frames after it give the page half a second to glide to its place, and they are part
        // of the measured time.
        const engine::Vec2 from = Game::SCREEN_CENTER;
        touches->touchBegan(0, from);
        touches->touchMoved(0, from + engine::Vec2(-100, 0));
        touches->touchMoved(0, from + engine::Vec2(-250, 0));
        touches->touchEnded(0, from + engine::Vec2(-250, 0));
        for (int frame = 0; frame < 30; ++frame) director->mainLoop(1.f / 60);
        state.PauseTiming();
        book->removeFromParent();
        director->mainLoop(1.f / 60);
        state.ResumeTiming();
    }
    state.counters["missions"] = photos->getTotalPhotoMission();
}
BENCHMARK(BM_PhotobookNineShotBuildAndSwipe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
