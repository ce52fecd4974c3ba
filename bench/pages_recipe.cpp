// The recipe page and the catalogue at their fullest: every one of the 1,176 recipes known.
// The recipe page is built, refreshed and scrolled from its first row to its last; the
// catalogue flips through all 131 pages by its arrow and drags its knob across the bar.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/PageView.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/TestPaths.h"
#include "support/TouchInjector.h"
#include "ui/pages/kitchen/UIProductAlbumPage.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "widgets/SmartButton.h"

namespace {

const float kFrame = 1.f / 60.f;

// The game on the shipped content with a store in a temporary folder, every product developed
// and every book bought and chosen, its tutorials behind it, and a plain scene running.
struct FullGame {
    // Everything the game reads at its start is put in place before initInstance: the store in the
    // temporary folder, the asset root, the locale and the tutorial flags. Data saved after that
    // call could come too late for a game already built from the store.
    FullGame() {
        engine::setLogQuiet(true);
        engine::KeyValueStore::openInstance(dir.path());
        engine::FileUtils::getInstance().setWritablePath(dir.path() + "/writable");
        engine::FileUtils::getInstance().setSearchPaths({""});
        engine::FileUtils::getInstance().setDefaultResourceRootPath(testsupport::sourceDir() + "/assets");
        Settings::getInstance()->reset();
        DataManager::getInstance()->resetForTest();
        // The fixed locale keeps the texts, and with them the layout work, from depending on the
        // machine. It is set before the locale manager is reset, so that the new instance finds
        // it.
        DeviceLocale::setOverride("en", "US");
        LocaleManager::resetInstance();
        DataManager* store = DataManager::getInstance();
        store->saveData("KEY_TUTORIAL_INDEX", 2, true);
        for (const char* key : {"KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", "KEY_TUTORIAL_IS_SHOWN_SCROLL_RECIPE",
                                "KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM"})
            store->saveData(key, true, true);
        // The centre is written out by hand as half the size, 640 / 2 and 1136 / 2, so the two
        // lines have to change together.
        Game::SCREEN_SIZE = engine::Size(640, 1136);
        Game::SCREEN_CENTER = engine::Vec2(320, 568);
        engine::Director::getInstance()->reset();
        Game::getInstance()->initInstance();
        GameManager* game = Game::getInstance()->getGameManager();
        for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) game->bookManager->buy(id);
        for (int id = 1; id <= 1176; ++id) game->productManager->develop(id);
        game->setSelectAllBookRecipe(GameConstant::BookSelectType(0), true);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(kFrame);
    }
    // The scene goes first, then the game, then the store. The temporary folder is a member and is
    // removed only after this body, when the store no longer needs it.
    ~FullGame() {
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
        engine::KeyValueStore::resetInstance();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }
    // As a member it exists before the constructor's body runs, which needs its path at once to
    // open the store.
    testsupport::TempDir dir;
    engine::Scene* scene = nullptr;
};

// Nothing is paused here: the figure covers building the page, adding it, its first frame and its
// removal.
void BM_RecipePageCreate(benchmark::State& state) {
    FullGame full;
    for (auto _ : state) {
        UIRecipePage* page = UIRecipePage::create(nullptr, nullptr);
        page->setPosition(Game::SCREEN_CENTER);
        full.scene->addChild(page, 3450);
        full.frames(1);
        page->removeFromParent();
    }
}
BENCHMARK(BM_RecipePageCreate)->Unit(benchmark::kMillisecond);

// One page is kept for the whole run, so its building is not measured. A frame follows each
// refresh so that work the refresh puts off until drawing is counted too.
void BM_RecipePageRefresh(benchmark::State& state) {
    FullGame full;
    UIRecipePage* page = UIRecipePage::create(nullptr, nullptr);
    full.scene->addChild(page, 3450);
    full.frames(1);
    for (auto _ : state) {
        page->refresh(false, false);
        full.frames(1);
    }
    // A shorter list would make the refresh look faster than it is, so the result is then reported
    // as an error.
    if (page->getList(0).size() != 1176) state.SkipWithError("not every recipe is listed");
}
BENCHMARK(BM_RecipePageRefresh)->Unit(benchmark::kMicrosecond);

void BM_RecipePageScrollTopToBottom(benchmark::State& state) {
    FullGame full;
    UIRecipePage* page = UIRecipePage::create(nullptr, nullptr);
    full.scene->addChild(page, 3450);
    full.frames(1);
    engine::TableView* table = page->getTableView(0);
    // The offset is negative at the top and 0 at the bottom. With a view of 800 and a content
    // height of 2,000 it would start at -1,200 and go -1,020, -840 and so on to -120: seven
    // frames, the last one less than a step short of the end.
    const float top = table->getViewSize().height - table->getInnerContainerSize().height;
    for (auto _ : state) {
        for (float y = top; y < 0.f; y += 180.f) {
            table->setContentOffset(engine::Vec2(0, y));
            full.frames(1);
        }
        // Back to the first row, so that the next iteration scrolls the same distance.
        table->setContentOffset(engine::Vec2(0, top));
    }
    state.SetItemsProcessed(state.iterations() * 1176);
}
BENCHMARK(BM_RecipePageScrollTopToBottom)->Unit(benchmark::kMillisecond);

void BM_AlbumFlipEveryPage(benchmark::State& state) {
    FullGame full;
    UIProductAlbumPage* album = UIProductAlbumPage::create(nullptr);
    full.scene->addChild(album, 3020);
    full.frames(1);
    for (auto _ : state) {
        // The first page needs no press, so 131 pages take 130. After a press 20 frames are run, a
        // third of a second, so that the glide has ended before the next press; that makes 2,600
        // frames per iteration.
        for (int p = 1; p < album->getPageCount(); ++p) {
            album->arrowBtnCallback(album->getPageArrow(true));
            full.frames(20);  // the 0.3 s glide
        }
        // Catches a press that did not turn the page, which would leave less work in the figure
        // than its name promises.
        if (album->getCurrentPage() != album->getPageCount() - 1) state.SkipWithError("the flip stopped short");
        album->getPageView()->setCurrentPageIndex(0);
        // The page view is set to the first page directly, without a glide, so the album's handler
        // is called by hand with the event that ends one. The next iteration then starts from page
        // 0.
        album->scrollViewCallback(album->getPageView(), engine::ui::ScrollView::EventType::AUTOSCROLL_ENDED);
    }
}
BENCHMARK(BM_AlbumFlipEveryPage)->Unit(benchmark::kMillisecond);

void BM_AlbumKnobAcrossTheBar(benchmark::State& state) {
    FullGame full;
    UIProductAlbumPage* album = UIProductAlbumPage::create(nullptr);
    full.scene->addChild(album, 3020);
    full.frames(1);
    testsupport::TouchInjector touch;
    for (auto _ : state) {
        // Measured anew in each iteration, because the drag has to begin on the knob itself.
        const engine::Vec2 from = testsupport::TouchInjector::centreOf(album->getKnob());
        touch.down(from);
        // The moves are 0.9 of a segment apart, counted from the starting point and not from the
        // last move. With 131 pages the last move lies 117.9 segments out, and the release below
        // goes on to 131, so the check for the last page has to come after the release.
        for (int step = 1; step <= album->getPageCount(); ++step) {
            touch.move(from + engine::Vec2(album->getSegment() * 0.9f * step, 0));
            full.frames(1);
        }
        touch.up(from + engine::Vec2(album->getSegment() * album->getPageCount(), 0));
        if (album->getCurrentPage() != album->getPageCount() - 1) state.SkipWithError("the knob stopped short");
        state.PauseTiming();
        // The knob is caught where it now stands and dragged far beyond the left edge, off the
        // clock, to bring it back to the start for the next iteration.
        touch.down(testsupport::TouchInjector::centreOf(album->getKnob()));
        touch.move(engine::Vec2(-1000, from.y));
        touch.up(engine::Vec2(-1000, from.y));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlbumKnobAcrossTheBar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
