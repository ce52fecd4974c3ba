/*
 * Taps and steps the game with its HUD and checks what follows: scene changes, ad breaks, the
 * sliding header and the recipe page. Each test calls start() first, then alternates touches with
 * clock steps, because a tap takes effect partly at once and partly on later frames. The
 * table-driven tests, and the one that loops over the search hint, call TearDown() and SetUp() per
 * row, so no row inherits the navigation count, timer or saved flags of the row before.
 */
#include <functional>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "ads/AdsManager.h"
#include "model/managers/BookManager.h"
#include "model/objects/Book.h"
#include "scenes/CookScene.h"
#include "scenes/FarmScene.h"
#include "scenes/MainScene.h"
#include "scenes/OfficeScene.h"
#include "scenes/TownScene.h"
#include "services/DataManager.h"
#include "ui/pages/kitchen/UIRecipePage.h"

using testsupport::JvmTestEnvironment;

namespace {
// Succeeds only on the scene class that belongs to the tab number. Any number outside 0 to 3 is
// compared with OfficeScene, and a null layer gives false for every tab, since dynamic_cast of
// null is null.
bool isSceneOfTab(engine::Node* layer, int tab) {
    switch (tab) {
        case 0: return dynamic_cast<MainScene*>(layer) != nullptr;
        case 1: return dynamic_cast<CookScene*>(layer) != nullptr;
        case 2: return dynamic_cast<FarmScene*>(layer) != nullptr;
        case 3: return dynamic_cast<TownScene*>(layer) != nullptr;
        default: return dynamic_cast<OfficeScene*>(layer) != nullptr;
    }
}
}  // namespace

TEST_F(HudTest, ATabTapEntersItsSceneOnTheNextFrameWithTheHud) {
    start();
    ASSERT_TRUE(isSceneOfTab(runningLayer(), 0));
    // Begins away from tab 0, which is current after start(), and never names the same tab twice
    // running, so each tap is a real change. The last 2 enters the farm a second time.
    for (int tab : {1, 2, 3, 4, 0, 2}) {
        engine::Node* before = runningLayer();
        touch.tap(tabPoint(static_cast<GameConstant::TopMenuType>(tab)));
        // Between the tap and the next frame the old layer still runs but no longer holds the HUD;
        // the two checks here pin that gap before the clock moves.
        EXPECT_EQ(ui()->getParentNode(), nullptr) << "the HUD left the old scene at once";
        EXPECT_EQ(runningLayer(), before);
        clock.step(1);
        callOffFarmTutorial();
        engine::Node* layer = runningLayer();
        EXPECT_TRUE(isSceneOfTab(layer, tab)) << "tab " << tab;
        EXPECT_EQ(ui()->getParentNode(), layer);
        EXPECT_EQ(header()->getParent(), layer);
        EXPECT_EQ(footer()->getParent(), layer);
        EXPECT_FALSE(footer()->getMenuBtn(static_cast<GameConstant::TopMenuType>(tab))->isEnabled())
            << "the chosen tab is the current one";
        // The kitchen's and the town's first-run guides hold the HUD; they are not what this
        // test looks at.
        if (tab == GameConstant::TOP_MENU_TYPE_KITCHEN || tab == GameConstant::TOP_MENU_TYPE_TOWN) {
            // The next pass taps the footer again, so the buttons and the main touch must both be
            // live before the loop goes on.
            ui()->hideTutorialMsg();
            ui()->setEnabledAllButtons(true);
            ui()->setEnabledMainTouch(true);
        }
    }
}

// Every 50th navigation after the tutorial asks for one interstitial; navigations during the
// tutorial or in the China release do not count, and a rebuilt manager counts from 0.
TEST_F(HudTest, FiftyNavigationsAfterTheTutorialPushOneAdBreak) {
    struct Case {
        const char* name;
        bool finished;
        bool china;
        // Splits 50 navigations into 25 before and 25 after the rebuild. Neither half reaches 50,
        // so an ad break here would mean the count had survived.
        bool rebuildAfter25;
        int navigations;
        int adBreaks;
    } cases[] = {
        {"after the tutorial", true, false, false, 50, 1},
        {"49 are not enough", true, false, false, 49, 0},
        {"during the tutorial", false, false, false, 50, 0},
        {"China release", true, true, false, 50, 0},
        {"rebuilt manager", true, false, true, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp() once for this test, so each row tears that game
        // down before building its own; the last one is left to the framework.
        TearDown();
        SetUp();
        JvmTestEnvironment::setAdReady("anythink", true);
        JvmTestEnvironment::setChinaRelease(c.china);
        start();
        // Without this wait, a row expecting 0 could pass merely because no interstitial had
        // loaded yet.
        ASSERT_TRUE(runFramesUntil([] { return AdsManager::getInstance()->isInterstitialReady(); }));
        if (c.finished) finishTutorial();
        int pushed = 0;
        // The hook is stored in the object gm() returns, so it has to be installed again after
        // reloadData(). The counter lives outside it and keeps its value.
        auto count = [&pushed] {
            gm()->pushCommercialSceneHook = [&pushed] { ++pushed; };
        };
        count();
        for (int i = 0; i < c.navigations; ++i) {
            if (c.rebuildAfter25 && i == 25) {
                Game::getInstance()->reloadData();
                count();
                if (c.finished) finishTutorial();
                enterTab(GameConstant::TOP_MENU_TYPE_SHOP);
            }
            // Even passes go to tab 2 and odd ones to tab 4, so the target is never the tab just
            // entered. After the rebuild at i = 25 the shop is current and the jump goes to 4.
            ui()->jumpToScene(static_cast<GameConstant::TopMenuType>(i % 2 == 0 ? 2 : 4));
            clock.step(1);
            // The hook only counts, so the flag is cleared by hand and each navigation starts with
            // no commercial showing.
            gm()->isShowingCommercial = false;
        }
        EXPECT_EQ(pushed, c.adBreaks);
    }
}

TEST_F(HudTest, TheHeaderHidesAfterTenSecondsAndComesBackOnAnyTap) {
    start();
    finishTutorial();
    ASSERT_TRUE(ui()->isHeaderAutoHideEnabled());
    const engine::Vec2 shown = ui()->getHeaderShownPosition();
    const engine::Vec2 hidden = ui()->getHeaderHiddenPosition();
    touch.tap(Game::SCREEN_CENTER);  // restarts the 10 s
    // Measured from the tap: at 9.5 s the header still rests in place, and at 10.5 s both the 10 s
    // wait and the 0.3 s slide (10.3 s together) are over.
    clock.advance(9.5f);
    EXPECT_EQ(header()->getPosition(), shown);
    clock.advance(1.0f);
    EXPECT_EQ(header()->getPosition(), hidden) << "slid away in 0.3 s after 10 s";

    touch.tap(Game::SCREEN_CENTER);
    clock.advance(0.35f);
    EXPECT_EQ(header()->getPosition(), shown);
    // The countdown runs from the tap and not from the end of the slide, so 9.65 s remain; the
    // tolerance leaves room for whole frames.
    EXPECT_NEAR(ui()->getHeaderHideTimer(), 10.f - 0.35f, 0.05f);

    // A tap on the header itself restarts the timer first and then hides the header.
    touch.tap(header()->convertToWorldSpace(engine::Vec2(40, 60)));
    clock.advance(0.35f);
    EXPECT_EQ(header()->getPosition(), hidden);
    // The restart made by this same tap does not outlast the hiding: the timer reads 0, not 9.65.
    EXPECT_EQ(ui()->getHeaderHideTimer(), 0.f);
}

TEST_F(HudTest, LeavingForTheTownSendsTheHeaderUpOnlyWithAutoHide) {
    struct Case {
        bool finished;
        GameConstant::TopMenuType tab;
        bool hidden;
    } cases[] = {
        {true, GameConstant::TOP_MENU_TYPE_TOWN, true},
        {true, GameConstant::TOP_MENU_TYPE_FARM, false},
        {false, GameConstant::TOP_MENU_TYPE_TOWN, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        start();
        if (c.finished) finishTutorial();
        touch.tap(Game::SCREEN_CENTER);
        enterTab(c.tab);
        // Long enough for the slide yet far below the 10 s timeout that the centre tap restarted,
        // so a hidden header can only come from the scene change.
        clock.advance(0.4f);
        EXPECT_EQ(header()->getPosition(), c.hidden ? ui()->getHeaderHiddenPosition() : ui()->getHeaderShownPosition())
            << "tab " << c.tab << " finished " << c.finished;
    }
}

TEST_F(HudTest, TheRecipeButtonTogglesOnePageThatIsReused) {
    start();
    // The recipe page's book tutorial veils the whole scene, the header too, until its own
    // taps end it; this toggle is looked at without it.
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", true, true);
    int opened = 0, closed = 0;
    ui()->setHeaderRecipeBtnCallback([&] { ++opened; }, [&] { ++closed; });
    const engine::Vec2 recipe = ui()->getHeaderRecipeBtnPosition();
    touch.tap(recipe);
    UIRecipePage* page = ui()->getRecipePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), ui()->getParentNode());
    EXPECT_EQ(page->getLocalZOrder(), UIManager::kZRecipePage);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(header()->isTouchEnabledAllButtons()) << "locked while the page slides in";
    // The header buttons are locked during the slide, so the wait must come before the next tap on
    // the recipe button.
    clock.advance(0.4f);
    EXPECT_TRUE(header()->isTouchEnabledAllButtons());
    EXPECT_TRUE(footer()->getFooterBlocker()->isVisible()) << "the footer stays locked during the tutorial";

    touch.tap(recipe);
    clock.advance(0.4f);
    // Closing only detaches the page. The pointer is compared again below, where reopening must
    // attach this same object.
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
    ui()->recipeCloseBtnCallback();  // closed already: nothing to do, the header stays usable
    EXPECT_TRUE(header()->isTouchEnabledAllButtons());

    touch.tap(recipe);
    EXPECT_EQ(ui()->getRecipePage(), page) << "the same page again";
    EXPECT_EQ(page->getParent(), ui()->getParentNode());
    EXPECT_EQ(opened, 2);
}

TEST_F(HudTest, OpeningTheRecipePageClearsTheBookFilterOnlyWhileTheSearchHintIsUnread) {
    for (bool hintRead : {false, true}) {
        TearDown();
        SetUp();
        start();
        DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", hintRead, true);
        const auto filter = static_cast<GameConstant::BookSelectType>(0);
        // Every book is selected first, so 0 after the tap proves the filter was cleared and
        // BOOK_COUNT proves it was left alone.
        gm()->setSelectAllBookRecipe(filter, true);
        touch.tap(ui()->getHeaderRecipeBtnPosition());
        int selected = 0;
        // Book ids start at 1, so BOOK_COUNT itself is a valid id and the bound is inclusive.
        for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) {
            if (gm()->bookManager->getBook(id)->isSelected(filter)) ++selected;
        }
        EXPECT_EQ(selected, hintRead ? BookManager::BOOK_COUNT : 0) << "hint read " << hintRead;
    }
}

TEST_F(HudTest, TheRecipePagesCreateButtonGoesToTheKitchenWithTheProductOnce) {
    start();
    touch.tap(ui()->getHeaderRecipeBtnPosition());
    clock.advance(0.4f);
    UIRecipePage* page = ui()->getRecipePage();
    ASSERT_NE(page, nullptr);
    // What the page's create button of a recipe runs.
    const int product = 17;
    ui()->recipeCreateProductBtnCallback(product);
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<CookScene*>(runningLayer()));
    EXPECT_EQ(page->getParent(), nullptr) << "the page does not follow into the kitchen";
    // Reading with true also consumes the value: the first call gives 17 and the second gives -1,
    // so the product is handed over once.
    EXPECT_EQ(ui()->getCreateProductIndex(true), product);
    EXPECT_EQ(ui()->getCreateProductIndex(true), -1);
}
