// The recipe page's book filter, its tutorials and the jump areas.
#include "RecipePageFixture.h"

// Three steps are checked with two taps, because the first step's state is there as soon as the
// page opens. With book 1 alone the switch follows that book: on, off, on. With books 1 to 3 the
// switch starts off although book 1 is selected, the first tap turns both on, and the second turns
// both off.
TEST_F(RecipePageTest, TheBookTutorialOnTheTownPathEndsOnTheClosePointer) {
    struct Case {
        const char* what;
        std::vector<int> books;
        // Book 1's selection and the switch after steps 3, 4 and 5.
        bool first[3];
        bool all[3];
    } cases[] = {
        {"book 1 only", {1}, {true, false, true}, {true, false, true}},
        {"several books", {1, 2, 3}, {true, true, false}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // closed_ is compared with 1 in both cases, so the count has to start from zero again for
        // each.
        resetPage();
        for (int id : c.books) books()->buy(id);
        // The index decides how the tutorial ends. At 2 there is no close pointer and the flag is
        // stored, as a later test checks, so this path needs another value.
        ASSERT_NE(game()->getTutorialIndex(), 2);
        openRecipes();
        ASSERT_NE(page_->getTutorialNode(), nullptr);
        // The node hangs on the scene and not on the page, so a search below page_ does not find
        // it. That is why it is counted separately with tutorialNodesOnScene().
        EXPECT_EQ(page_->getTutorialNode()->getParent(), scene_);
        EXPECT_FALSE(page_->getBookListButton()->isTouchEnabled());
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step + 3);
            if (step > 0) tap(page_->getTutorialTapButton());
            EXPECT_EQ(books()->getBook(1)->isSelected(kRecipe), c.first[step]);
            EXPECT_EQ(page_->getSelectAllSwitch()->isBtnOn(), c.all[step]);
            settle(8);  // the switch's tap area is back after 0.1 s
        }
        EXPECT_EQ(tutorialNodesOnScene(), 0u);
        ASSERT_NE(page_->getTutorialNode(), nullptr) << "the close pointer";
        // The pointer is a second tutorial node with a different owner: it sits inside the page,
        // while the book tutorial's node sat on the scene.
        EXPECT_EQ(page_->getTutorialNode()->getParent(), page_->getBaseNode());
        EXPECT_TRUE(page_->getBookListButton()->isTouchEnabled());
        // Reaching the pointer does not store the flag on this path.
        EXPECT_FALSE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", false, true));
        tap(page_->getCloseButton());
        EXPECT_EQ(closed_, 1);
        EXPECT_EQ(page_->getTutorialNode(), nullptr);
        EXPECT_TRUE(sprites(page_, "finger_b_00.png").empty());
        takeOff();
    }
}

// Leaves at two different moments, because the tutorial's nodes live in two places: first during
// the book tutorial, whose node is on the scene, then at the close pointer, whose finger is below
// the page. page_ is still read after takeOff(), so leaving must not destroy the page.
TEST_F(RecipePageTest, LeavingThroughTheHudLeavesNoTutorialAndTheNextVisitStartsAfresh) {
    books()->buy(1);
    openRecipes();
    ASSERT_EQ(tutorialNodesOnScene(), 1u);
    takeOff();  // the header's recipe button or a footer tab
    EXPECT_EQ(tutorialNodesOnScene(), 0u);
    EXPECT_EQ(page_->getTutorialNode(), nullptr);

    openRecipes();
    tap(page_->getTutorialTapButton());
    tap(page_->getTutorialTapButton());
    ASSERT_FALSE(sprites(page_, "finger_b_00.png").empty());
    takeOff();
    EXPECT_TRUE(sprites(page_, "finger_b_00.png").empty()) << "no orphan finger";
    openRecipes();
    EXPECT_EQ(tutorialNodesOnScene(), 1u) << "one book tutorial, its node the only one";
    EXPECT_TRUE(sprites(page_, "finger_b_00.png").empty());
}

// Covers two visits with the index at 2: the first runs the book tutorial to its end, and the next
// brings the scroll hint, which must not come back on the visit after that.
TEST_F(RecipePageTest, AfterTheGameTutorialTheBookTutorialStoresItsFlagAndTheScrollHintShowsOnce) {
    books()->buy(1);
    books()->buy(2);
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", false, true);
    game()->setTutorialIndex(GameConstant::TutorialIndex(2));
    // Written again after the index change, so the visit starts with the flag false whatever that
    // change did to it.
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", false, true);
    openRecipes();
    tap(page_->getTutorialTapButton());
    settle(8);
    tap(page_->getTutorialTapButton());
    EXPECT_EQ(page_->getTutorialNode(), nullptr) << "no close pointer after the game's tutorial";
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", false, true));
    takeOff();

    // With several books the tutorial's last step leaves the selection off, so everything is
    // selected again to get a list long enough for the hint.
    game()->setSelectAllBookRecipe(kRecipe, true);
    openRecipes();
    ASSERT_GT(page_->getList(0).size(), 4u) << "the list is taller than its view";
    ASSERT_NE(page_->getTutorialNode(), nullptr) << "the scroll hint";
    EXPECT_EQ(page_->getTutorialTapButton()->getTag(), -1);
    EXPECT_EQ(page_->getScrollTopButton()->getOpacity(), 255);
    // The flag is already stored while the hint is still up, so a player who leaves without
    // dismissing it has used it up.
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SCROLL_RECIPE", false, true));
    // The hint goes on a touch at the screen centre, not just on a button, and the jump area's
    // image fades out with it.
    touch.tap(Game::SCREEN_CENTER);
    clock.step(1);
    EXPECT_EQ(page_->getTutorialNode(), nullptr);
    EXPECT_EQ(page_->getScrollTopButton()->getOpacity(), 0);
    takeOff();
    openRecipes();
    EXPECT_EQ(page_->getTutorialNode(), nullptr) << "shown once";

    // The jump areas move a list that does not fit.
    engine::TableView* table = page_->getTableView(0);
    // Offset 0 shows the end of the list, and the start is at view height minus content height,
    // which is negative for a list that overflows. A view of 400 with 1000 of content would have
    // its top at -600.
    const float top = table->getViewSize().height - table->getInnerContainerSize().height;
    tap(page_->getScrollBottomButton());
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0.f);
    tap(page_->getScrollTopButton());
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top);
}

TEST_F(RecipePageTest, TheBookFilterRebuildsTheListsOnlyWhenTheSelectionChanged) {
    books()->buy(1);
    books()->buy(2);
    game()->setTutorialIndex(GameConstant::TutorialIndex(2));
    openRecipes();
    // Any tutorial node that is up on this visit is tapped first, before the filter is used.
    if (page_->getTutorialNode()) tap(page_->getTutorialTapButton());
    const size_t both = page_->getList(0).size();
    ASSERT_GT(both, 0u);
    // A mark on the table: a rebuilt one lacks it, whatever address it gets.
    page_->getTableView(0)->setName("before");

    // The book list: closed without a change, the tables stay.
    tap(page_->getBookListButton());
    ASSERT_NE(page_->getSelectPage(), nullptr);
    // The button is tapped a second time with the list page already open. One close callback must
    // still leave no select page behind.
    tap(page_->getBookListButton());
    settle();
    page_->recipeSelectPageCloseBtnCallback();
    settle();
    EXPECT_EQ(page_->getSelectPage(), nullptr);
    EXPECT_EQ(page_->getTableView(0)->getName(), "before") << "an unchanged selection keeps the tables";

    // Book 2 taken off in the list page: the lists are rebuilt without it.
    tap(page_->getBookListButton());
    // The selection is changed through the book manager and not through the page's own controls,
    // so closing has to notice the difference by itself.
    books()->setIsSelected(kRecipe, 2, false);
    page_->recipeSelectPageCloseBtnCallback();
    settle();
    EXPECT_NE(page_->getTableView(0)->getName(), "before") << "a new selection rebuilds them";
    EXPECT_LT(page_->getList(0).size(), both);
    // One of two books is selected here; the switch is on just when all of them are.
    EXPECT_FALSE(page_->getSelectAllSwitch()->isBtnOn());

    // The switch selects every book again; off empties both lists.
    tap(page_->getSelectAllTapArea());
    EXPECT_EQ(page_->getList(0).size(), both);
    settle(8);
    tap(page_->getSelectAllTapArea());
    EXPECT_TRUE(page_->getList(0).empty());
    tap(page_->getTabButton(1));
    EXPECT_TRUE(page_->getList(1).empty());
    EXPECT_FALSE(page_->getAllCreatedImage()->isVisible()) << "no book selected: not 'all created'";

    // Every recipe of the chosen books cooked: the not-yet-cooked tab says so.
    settle(8);
    tap(page_->getSelectAllTapArea());
    // Cooking everything in tab 0's list is what empties tab 1. The lists are refreshed after the
    // loop, not while it walks them.
    for (Product* p : page_->getList(0)) game()->productManager->develop(p->getProductData()->getIndex());
    page_->refresh(false, false);
    // Tab 1 is the current one already, so going through tab 0 makes the next tap a real change of
    // tab.
    tap(page_->getTabButton(0));
    tap(page_->getTabButton(1));
    EXPECT_TRUE(page_->getList(1).empty());
    EXPECT_TRUE(page_->getAllCreatedImage()->isVisible());
    tap(page_->getTabButton(0));
    settle(8);
    tap(page_->getSelectAllTapArea());

    // A new book grows the list on the next visit.
    settle(8);
    // The switch is turned on again before leaving, so the longer list on the next visit comes
    // from book 3 and not from a changed selection.
    tap(page_->getSelectAllTapArea());
    takeOff();
    books()->buy(3);
    openRecipes();
    EXPECT_EQ(page_->getBookMarkCount(), 3);
    EXPECT_GT(page_->getList(0).size(), both);
}
