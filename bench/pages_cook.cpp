// The cook page on the whole catalogue: every one of the 1,176 products developed and every
// ingredient at hand, so each row of the produce list is live.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "support/FreshStore.h"
#include "support/TestPaths.h"
#include "support/TouchInjector.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"
#include "ui/pages/kitchen/UIItemPage.h"

namespace {

struct Kitchen {
    Kitchen() {
        engine::setLogQuiet(true);
        // The fresh store's own asset root is empty; the shipped assets are searched instead.
        engine::FileUtils::getInstance().setDefaultResourceRootPath(testsupport::sourceDir() + "/assets");
        LocaleManager::resetInstance();
        DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SCROLL_PRODUCE", true, true);
        Game::getInstance()->resetForTest();
        Game::getInstance()->initInstance();
        game = Game::getInstance()->getGameManager();
        for (Product* p : game->productManager->getProductList()) game->productManager->develop(p->getProductData()->getIndex());
        for (int id = 1; id <= ItemManager::ITEM_COUNT; ++id) game->itemManager->addItemQuantity(id, 999, false);
        for (int m = 0; m < GameConstant::COOK_METHOD_TYPE_COUNT; ++m) {
            // Every method counts for the filter: the list is the whole catalogue.
            game->productManager->setProductIsSelectedCookMethod(static_cast<GameConstant::CookMethodType>(m), true);
        }
        game->productManager->refreshProductSortingList();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step();
    }
    ~Kitchen() {
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.f / 60.f);
    }
    UICookDevelopPage* open(int tab) {
        if (page) scene->removeChild(page);
        page = UICookDevelopPage::create([](std::vector<int>, GameConstant::CookMethodType) {},
                                         [this](int id) { produce(id); });
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, 3000);
        page->menuBtnCallback(tab, false);
        step();
        return page;
    }
    void produce(int id) {
        const int byproduct = game->createProduct(id);
        page->createProduct(id, byproduct);
        ++made;
    }

    testsupport::FreshStore store;
    GameManager* game = nullptr;
    engine::Scene* scene = nullptr;
    UICookDevelopPage* page = nullptr;
    int made = 0;
};

}  // namespace

// The list rebuilt after an order change, in both orders (the category tab's refresh).
static void BM_ProduceListReorder(benchmark::State& state) {
    Kitchen k;
    k.open(1);
    ProductManager* products = k.game->productManager;
    bool byPrice = false;
    for (auto _ : state) {
        byPrice = !byPrice;
        products->setProductSortType(byPrice ? GameConstant::PRODUCT_SORT_TYPE_PRICE : GameConstant::PRODUCT_SORT_TYPE_ID);
        k.page->cookCategoryMenuBtnCallback(0, true);
    }
    state.counters["rows"] = static_cast<double>(k.page->getProductList().size());
}
BENCHMARK(BM_ProduceListReorder)->Unit(benchmark::kMillisecond);

// A search that changes the list and its clearing.
static void BM_ProduceListSearch(benchmark::State& state) {
    Kitchen k;
    k.open(1);
    bool searching = false;
    for (auto _ : state) {
        searching = !searching;
        k.page->applySearchText(searching ? "a" : "");
    }
}
BENCHMARK(BM_ProduceListSearch)->Unit(benchmark::kMillisecond);

// One create tap through the touch dispatch: the product made, the list reloaded at its
// offset, the icons flown and the list compared.
static void BM_CreateTap(benchmark::State& state) {
    Kitchen k;
    k.open(1);
    testsupport::TouchInjector touch;
    const int first = k.page->getProductList().front()->getProductData()->getIndex();
    for (auto _ : state) {
        state.PauseTiming();
        k.game->resetInStockProductList();
        engine::ui::Button* button = k.page->getProductCreateBtn(first);
        state.ResumeTiming();
        touch.tapNode(button);
    }
    state.counters["made"] = k.made;
}
BENCHMARK(BM_CreateTap)->Unit(benchmark::kMillisecond);

// The ingredient picker built with all 137 ingredients and slid open.
static void BM_OpenPicker(benchmark::State& state) {
    Kitchen k;
    for (auto _ : state) {
        state.PauseTiming();
        k.open(0);
        state.ResumeTiming();
        k.page->selectItemBtnCallback();
    }
}
BENCHMARK(BM_OpenPicker)->Unit(benchmark::kMillisecond);

// An order change on the ingredient filter page: every list built again, marks kept.
static void BM_IngredientOrderChange(benchmark::State& state) {
    Kitchen k;
    UIItemPage* ingredients = UIItemPage::createWithProductSortPage([] {});
    k.scene->addChild(ingredients);
    for (auto _ : state) ingredients->sortItemBtnCallback(true);
}
BENCHMARK(BM_IngredientOrderChange)->Unit(benchmark::kMillisecond);

// The produce table scrolled from top to bottom, one frame per 20 points.
static void BM_ScrollProduceTable(benchmark::State& state) {
    Kitchen k;
    k.open(1);
    engine::ui::TableView* table = k.page->getTable();
    const float lowest = table->minContainerOffset().y;
    int frames = 0;
    for (auto _ : state) {
        for (float y = lowest; y <= 0; y += 20.f) {
            table->setContentOffset(engine::Vec2(0, y), false);
            Kitchen::step();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScrollProduceTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
