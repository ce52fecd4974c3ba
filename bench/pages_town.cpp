/*
 * Times how long pages take to open in a game that has reached its fullest state. The benchmarks
 * share the game returned by game() and hand its measure method a function that builds their page;
 * measure adds the page, runs one frame and removes it again off the clock. What the building
 * function does is therefore part of the figure, including tabs it opens or animations it starts.
 * Since the game is shared, a change a page makes to it would carry over to the benchmarks that
 * follow.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "model/data/TownRequestData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "support/FreshStore.h"
#include "support/JvmTestEnvironment.h"
#include "ui/pages/office/UIDebtPage.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "ui/pages/office/UIPostBoxPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/pages/town/UIStampCardPage.h"
#include "ui/pages/town/UITownMemoPage.h"
#include "ui/pages/town/UITownShopPage.h"

namespace {

// The started game on the shipped content at its fullest: all 69 requests arrived (every
// second one done), the debt repaid and every branch open so that the whole book offer shows,
// and a scene to put the pages on.
struct FullGame {
    // The store is made once the Java environment runs, and the tutorial index is saved before
    // initInstance, so that the game starts with it. Only then is the game brought to its full
    // state, and the scene is opened last.
    FullGame() {
        engine::setLogQuiet(true);
        testsupport::JvmTestEnvironment::start();
        store = std::make_unique<testsupport::FreshStore>();
        engine::FileUtils::getInstance().setSearchPaths({testsupport::binDir() + "/assets"});
        LocaleManager::resetInstance();
        DataManager::getInstance()->saveData("KEY_TUTORIAL_INDEX", 2, true);
        Game::getInstance()->initInstance();
        GameManager* gm = Game::getInstance()->getGameManager();
        // Twice the debt is granted before anything is spent: one half matches the repayment in
        // the next line, the other is there for the branches.
        gm->addCoin(GameManager::DEBT_TOTAL * 2);
        gm->addDebtRepayCoin(gm->getRemainDebtCoin());
        for (int id = 1; id <= ShopBranchManager::BRANCH_COUNT; ++id) gm->buyShopBranch(id);
        TownVoiceManager* town = gm->townVoiceManager;
        for (int id = 1; id <= TownVoiceManager::TOWN_REQUEST_COUNT; ++id) {
            town->addRequest(id);
            TownRequest* request = town->getTownRequest(id);
            // The test for an even id sits in the loop condition, so request 3 is added but gets
            // no products, while request 4 has its product list counted round after round until it
            // is complete. The limit of 500 rounds ends the loop for a request that does not
            // complete, and the null check must stand before isCompleted.
            for (int round = 0; id % 2 == 0 && round < 500 && request != nullptr && !request->isCompleted(); ++round)
                for (int product : request->getTownRequestData()->getRequestProductList()) town->addProductCount(product);
        }
        gm->addStamp(19);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(1.f / 60);
    }
    // The scene and its pages go before the game they show, and the store goes last.
    ~FullGame() {
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
        store.reset();
    }

    // One opening: built, added, its first frame drawn; then taken away again (not timed).
    void measure(benchmark::State& state, const std::function<UICustomPage*()>& make) {
        // The page is built inside the timed part, so make should do only work that belongs to an
        // opening. The extra frame after the removal lets leftover work finish while the timer is
        // paused, so that it does not count towards the next page.
        for (auto _ : state) {
            UICustomPage* page = make();
            page->setPosition(Game::SCREEN_CENTER);
            scene->addChild(page, 3020);
            page->showByScale(false, 0.3f);
            engine::Director::getInstance()->mainLoop(1.f / 60);
            state.PauseTiming();
            page->removeFromParent();
            engine::Director::getInstance()->mainLoop(1.f / 60);
            state.ResumeTiming();
        }
    }

    // A pointer, so that the store can be built inside the constructor's body, after the Java
    // environment; a plain member would come before it.
    std::unique_ptr<testsupport::FreshStore> store;
    engine::Scene* scene = nullptr;
};

// Built on the first call and then kept. Its callers reach it before the timed loop in measure
// begins, so the long start is not part of the first benchmark's figure.
FullGame& game() {
    static FullGame full;
    return full;
}

// A constant at namespace scope, so the building lambdas below can use it without capturing it.
const auto kNone = [] {};

}  // namespace

static void BM_OfferItem(benchmark::State& state) {
    game().measure(state, [] { return UIBirdMovieRewardPage::createItem(kNone, kNone); });
}
BENCHMARK(BM_OfferItem)->Unit(benchmark::kMillisecond);

static void BM_TownShopBooks(benchmark::State& state) {
    game().measure(state, [] {
        return UITownShopPage::create(GameConstant::SHOP_TYPE_BOOK, true, true, [](int, int) {}, kNone, kNone);
    });
}
BENCHMARK(BM_TownShopBooks)->Unit(benchmark::kMillisecond);

// The ingredient shop with all five tabs filled, as after the player looked at each.
static void BM_TownShopFiveIngredientTabs(benchmark::State& state) {
    game().measure(state, [] {
        UITownShopPage* page =
            UITownShopPage::create(GameConstant::SHOP_TYPE_ITEM, false, false, [](int, int) {}, kNone, kNone);
        // With five tabs the calls go to 1 to 4; tab 0 gets none and is left as create made it.
        // The filling is timed, since it happens while the page is built.
        for (int tab = 1; tab < GameConstant::ITEM_TYPE_COUNT; ++tab) page->itemMenuBtnCallback(tab);
        return page;
    });
}
BENCHMARK(BM_TownShopFiveIngredientTabs)->Unit(benchmark::kMillisecond);

static void BM_TownShopTools(benchmark::State& state) {
    game().measure(state, [] {
        return UITownShopPage::create(GameConstant::SHOP_TYPE_TOOL, false, false, [](int, int) {}, kNone, kNone);
    });
}
BENCHMARK(BM_TownShopTools)->Unit(benchmark::kMillisecond);

// The shared game has repaid its debt, so this is the page with nothing left to pay.
static void BM_DebtPage(benchmark::State& state) {
    game().measure(state, [] { return UIDebtPage::create(kNone, [](int) {}); });
}
BENCHMARK(BM_DebtPage)->Unit(benchmark::kMillisecond);

static void BM_DebtCertificate(benchmark::State& state) {
    game().measure(state, [] { return UIDebtRepayCertPage::create(kNone); });
}
BENCHMARK(BM_DebtCertificate)->Unit(benchmark::kMillisecond);

static void BM_StampCardDailyReveal(benchmark::State& state) {
    game().measure(state, [] {
        // This is a copy, so the twelve stamps added below, all of image index 3, do not reach the
        // game's own list and do not pile up over the iterations. The 12 passed to create has to
        // match the number added.
        std::vector<int> stamps = Game::getInstance()->getGameManager()->getStampImgIndexList();
        stamps.insert(stamps.end(), 12, 3);
        UIStampCardPage* page = UIStampCardPage::create(kNone, true, stamps, 12);
        // Started before the page is in the scene; measure then runs a single frame, so the figure
        // holds the start of the reveal and not its full length.
        page->showNewStampAnimation(true);
        return page;
    });
}
BENCHMARK(BM_StampCardDailyReveal)->Unit(benchmark::kMillisecond);

static void BM_StampExchange(benchmark::State& state) {
    game().measure(state, [] { return UIStampCardExchangePage::create(kNone, [](int) {}); });
}
BENCHMARK(BM_StampExchange)->Unit(benchmark::kMillisecond);

static void BM_TownMemo69Requests(benchmark::State& state) {
    game().measure(state, [] {
        UITownMemoPage* page = UITownMemoPage::create(kNone);
        // The tab is switched while the page is being built, so filling it counts towards the
        // opening.
        page->menuBtnCallback(1);
        return page;
    });
}
BENCHMARK(BM_TownMemo69Requests)->Unit(benchmark::kMillisecond);

static void BM_PostBox(benchmark::State& state) {
    game().measure(state, [] { return UIPostBoxPage::create(kNone, [](int) {}, [](int) {}); });
}
BENCHMARK(BM_PostBox)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
