// The produce tab on a small list of known recipes: rows, the create tap, the filters that
// rebuild or keep the list, and the tutorial's hold on the create buttons.
#include <algorithm>
#include <vector>

#include "KitchenPageFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "ui/pages/kitchen/UIProductSortCategoryPage.h"
#include "ui/pages/kitchen/UIProductSortItemPage.h"

namespace {
// The stored flag that says the scroll hint has been shown. SetUp writes it true; the two tests
// that need the hint write it false again before they open the tab.
const char* const kScrollShown = "KEY_TUTORIAL_IS_SHOWN_SCROLL_PRODUCE";
}

// Tests call knowProducts first and open the tab after it, so that the page is built from a recipe
// list that is already settled. The page talks back through the fixture's callbacks: a create tap
// ends in produce(), which records the id in `produced`, and a develop request ends in develop(),
// which clears `page`.
class ProduceTabTest : public KitchenPageTest {
protected:
    // The one-time scroll hint covers the screen; only its own tests want it.
    void SetUp() override {
        KitchenPageTest::SetUp();
        // Must be written before a page opens: the hint lies over the whole page, so taps on the
        // tab, the filters and the create buttons would not reach them.
        DataManager::getInstance()->saveData(kScrollShown, true, true);
    }

    // Develops the first `count` products of the methods the player owns and gives the
    // ingredients for `makings` makings of each; returns their ids in id order.
    std::vector<int> knowProducts(size_t count, int makings) {
        // Walks the product list from its start on each call, so a later call with a larger count
        // takes in the same products again and adds the next ones. The result is shorter than
        // `count` when too few products qualify.
        std::vector<int> ids;
        for (Product* product : products()->getProductList()) {
            ProductData* data = product->getProductData();
            if (ids.size() == count) break;
            // Products without a book, or whose method the player does not own, are passed over
            // and do not count towards `count`.
            if (!product->getBook() || !game()->isOwnedCookMethod(data->getCookMethodType())) continue;
            products()->develop(data->getIndex());
            ids.push_back(data->getIndex());
        }
        // Raises each ingredient to at least 3 * makings and never lowers it: with makings = 2, an
        // owned 1 becomes 6 and an owned 9 stays 9. An ingredient shared by several recipes is not
        // added up, so it too ends at 6.
        for (int id : ids)
            for (int item : products()->getProduct(id)->getProductData()->getRecipeItemIdList())
                own(item, std::max(items()->getItem(item)->getQuantity(), 3 * makings));
        // Comes after the develops and the stock changes, so the sorting list is rebuilt from
        // both.
        products()->refreshProductSortingList();
        return ids;
    }

    // Ids in the order in which the page lists them, built afresh on each call.
    std::vector<int> listIds() const {
        std::vector<int> ids;
        for (Product* p : page->getProductList()) ids.push_back(p->getProductData()->getIndex());
        return ids;
    }

    // openCookPage overwrites `page` without removing the page before it, so a test that opens the
    // tab twice removes the old page itself. A failed ASSERT in here ends only this helper, not
    // the calling test.
    void openProduceTab() {
        openCookPage();
        tap(page->getPageMenuBtn(1));
        ASSERT_TRUE(page->isShowingProducePage());
    }

    // Drags the list by `dy` in small steps, then lets it settle.
    void drag(float dy) {
        // The move is spread over ten frames, so drag(300) goes 30 units per frame and the table
        // sees a drag rather than a tap. The closing wait lets the list come to rest, so that
        // offsets read afterwards no longer change.
        engine::ui::TableView* table = page->getTable();
        const engine::Vec2 start = table->convertToWorldSpace(engine::Vec2(100, 285));
        touch.down(start);
        for (int i = 1; i <= 10; ++i) {
            touch.move(start + engine::Vec2(0, dy * i / 10));
            clock.step(1);
        }
        touch.up(start + engine::Vec2(0, dy));
        wait(2.f);
    }

    // Taps every create button built now; returns the products the owner was asked for.
    std::vector<int> tapEveryCreateButton() {
        // Cleared so that the answer covers this round of taps only.
        produced.clear();
        std::vector<int> buttons;
        // Only rows with a built cell count; cellAtIndex gives null for the others. The cell's tag
        // serves as the product id for the button lookup.
        for (size_t i = 0; i < page->getProductList().size(); ++i)
            if (engine::ui::TableViewCell* cell = page->getTable()->cellAtIndex(static_cast<ssize_t>(i)))
                buttons.push_back(cell->getTag());
        // The ids are collected before the first tap because a tap can change the list and rebuild
        // its cells. Each button is therefore looked up by id just before its own tap, and a
        // product whose button has gone by then is skipped.
        for (int id : buttons) {
            engine::ui::Button* button = page->getProductCreateBtn(id);
            if (!button) continue;
            touch.tapNode(button);
            clock.step(1);
        }
        return produced;
    }

    // Number of products in the shop; tests compare it before and after a tap, so the starting
    // stock does not matter.
    size_t stock() const { return game()->shopBranchManager->getInShockProductIndexList().size(); }
};

TEST_F(ProduceTabTest, ACreateTapAddsOneToTheShopAndKeepsTheScroll) {
    const std::vector<int> ids = knowProducts(10, 2);
    openProduceTab();
    EXPECT_EQ(listIds(), ids);
    drag(300);
    const engine::Vec2 offset = page->getTable()->getContentOffset();
    // Guards the last check of the test: if the list still rested at its starting offset, a reload
    // that threw the scroll away would leave the same offset and go unnoticed.
    ASSERT_NE(offset, page->getTable()->minContainerOffset()) << "the drag did not move the list";
    int target = -1;
    for (int id : ids) {
        engine::ui::Button* button = page->getProductCreateBtn(id);
        // Takes the first product whose button is built and accepts a touch at its centre, since
        // after the drag some rows are out of view. The first id is left out on purpose, so the
        // tap lands further down the list.
        if (target < 0 && button && button->isTouchableAt(testsupport::TouchInjector::centreOf(button)) && id != ids[0])
            target = id;
    }
    ASSERT_GT(target, 0);
    const size_t before = stock();
    tap(page->getProductCreateBtn(target));
    EXPECT_EQ(produced, std::vector<int>{target});
    EXPECT_EQ(stock(), before + 1);
    EXPECT_EQ(page->getTable()->getContentOffset(), offset);
}

TEST_F(ProduceTabTest, CanProduceOnlyDropsARowWhoseIngredientsRanOut) {
    const std::vector<int> ids = knowProducts(3, 1);
    // The first product can be made once more, the others are short of nothing.
    for (int item : products()->getProduct(ids[0])->getProductData()->getRecipeItemIdList()) own(item, 0);
    std::vector<int> recipe = products()->getProduct(ids[0])->getProductData()->getRecipeItemIdList();
    // Adds one per entry of the recipe, so an ingredient listed twice ends at 2 and one listed
    // once at 1. That is why the loop before it first sets all of them to 0: zeroing inside this
    // loop would lose the repeats.
    for (int item : recipe) own(item, items()->getItem(item)->getQuantity() + 1);
    openProduceTab();
    tap(page->getCanProduceToggle());
    EXPECT_TRUE(products()->isShownCanProduceOnly());
    ASSERT_NE(std::find(listIds().begin(), listIds().end(), ids[0]), listIds().end());
    // This tap uses up the single making, and the row must leave the filtered list at once,
    // without the toggle being touched again.
    tap(page->getProductCreateBtn(ids[0]));
    EXPECT_EQ(produced, std::vector<int>{ids[0]});
    const std::vector<int> after = listIds();
    EXPECT_EQ(std::find(after.begin(), after.end(), ids[0]), after.end());
    // Back on the develop tab the slots start empty and the picker is built anew.
    tap(page->getPageMenuBtn(0));
    EXPECT_EQ(page->getUIItemPage(), nullptr);
    EXPECT_EQ(page->getSelectItemCount(), 0);
}

TEST_F(ProduceTabTest, AnUnchangedSearchKeepsTheCells) {
    knowProducts(4, 1);
    openProduceTab();
    const std::string name = page->getProductList()[1]->getProductData()->getName();
    // The cases run on one page and each starts from the search the previous one left: blanks
    // count as the empty search already in force, the name reloads once, the same name again does
    // not, and clearing reloads. The last case must stay last, because the checks after the loop
    // need its empty list.
    struct Case {
        std::string typed;
        std::string searched;
        bool reloads;
    } cases[] = {
        {"   ", "", false},
        {name, name, true},
        {name, name, false},
        {"", "", true},
        {"zzzz nothing", "zzzz nothing", true},
    };
    for (const Case& c : cases) {
        const int before = page->getTableReloadCount();
        // The box is filled first, as typing would do. The check on its text then shows that
        // applySearchText writes the cleaned text back: three blanks turn into an empty box.
        page->getEditBox()->setText(c.typed);
        page->applySearchText(c.typed);
        EXPECT_EQ(page->getSearchText(), c.searched);
        EXPECT_EQ(page->getEditBox()->getText(), c.searched);
        EXPECT_EQ(page->getTableReloadCount() != before, c.reloads) << "'" << c.typed << "'";
    }
    EXPECT_TRUE(page->getProductList().empty());
    EXPECT_TRUE(page->getNoProductImage()->isVisible());
}

TEST_F(ProduceTabTest, CategoryTabsNameTheChoiceAndShowTheRightImage) {
    knowProducts(4, 1);
    openProduceTab();
    // The second argument picks the button of the selected state (true) or of the unselected one
    // (false). With all five selected at the start, the taps below go to the true buttons and the
    // later ones, which select again, to the false ones.
    for (int c = 1; c <= 5; ++c) ASSERT_TRUE(page->getCategoryTabBtn(c, true)->isVisible()) << c;
    // Deselect every main category by touch: the select-a-tab image, never the no-product one.
    for (int c = 1; c <= 5; ++c) tap(page->getCategoryTabBtn(c, true));
    EXPECT_TRUE(page->getProductList().empty());
    EXPECT_TRUE(page->getSelectTabImage()->isVisible());
    EXPECT_FALSE(page->getNoProductImage()->isVisible());
    EXPECT_EQ(page->getCategoryNamesLabel()->getString(), "");
    for (int c = 1; c <= 5; ++c) EXPECT_FALSE(products()->isProductSelectedCategoryTab(c));
    tap(page->getCategoryTabBtn(2, false));
    tap(page->getCategoryTabBtn(4, false));
    EXPECT_FALSE(page->getSelectTabImage()->isVisible());
    const std::string names = page->getCategoryNamesLabel()->getString();
    // Two selected categories are joined by a single slash, hence exactly one in the label.
    EXPECT_EQ(std::count(names.begin(), names.end(), '/'), 1) << names;
}

TEST_F(ProduceTabTest, FilterMarksFollowTheStoredSelections) {
    knowProducts(2, 1);
    // `partial` and `full` are the expected visibility of the two marks on filter button `button`.
    // Both are false when nothing at all is selected. A method the player does not own has no say:
    // switching it off still leaves the full mark.
    struct Case {
        const char* what;
        std::function<void(ProductManager*)> change;
        int button;
        bool partial, full;
    } cases[] = {
        {"everything", [](ProductManager*) {}, 0, false, true},
        {"one sub-category off", [](ProductManager* p) { p->setProductIsSelectedCategory(2, 3, false); }, 0, true, false},
        {"every sub-category off",
         [](ProductManager* p) {
             // Categories and sub-categories count from 1 while the array of totals counts from 0,
             // hence m - 1.
             for (int m = 1; m <= 5; ++m)
                 for (int s = 1; s <= GameConstant::GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY[m - 1]; ++s)
                     p->setProductIsSelectedCategory(m, s, false);
         },
         0, false, false},
        {"an owned method off", [](ProductManager* p) { p->setProductIsSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_1, false); },
         1, true, false},
        {"a method not owned off", [](ProductManager* p) { p->setProductIsSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_5, false); },
         1, false, true},
    };
    for (const Case& c : cases) {
        // Undoes the changes of the earlier cases so that each begins with everything selected.
        // COOK_METHOD_TYPE_5 is not restored here, which works because the case that switches it
        // off is the last one.
        products()->setProductIsSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_1, true);
        for (int m = 1; m <= 5; ++m)
            for (int s = 1; s <= GameConstant::GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY[m - 1]; ++s)
                products()->setProductIsSelectedCategory(m, s, true);
        // Changed in the manager before the page exists, so the marks show what a newly opened tab
        // reads from the stored selections.
        c.change(products());
        openProduceTab();
        EXPECT_EQ(page->getFilterMark(c.button, false)->isVisible(), c.partial) << c.what;
        EXPECT_EQ(page->getFilterMark(c.button, true)->isVisible(), c.full) << c.what;
        scene->removeChild(page);
        page = nullptr;
    }
}

TEST_F(ProduceTabTest, TheTutorialProductAloneTakesATapAfterScrollAndReload) {
    // Three makings match the three rounds of the first case, each of which makes the held product
    // once.
    const std::vector<int> ids = knowProducts(10, 3);
    const int held = ids[0];
    openProduceTab();
    // With a product id only that product's button answers; with -1 none does. The second case is
    // set on the same page, so it also covers the change from one hold to the next.
    struct Case {
        int tutorialProduct;
        std::vector<int> expectTapped;
    } cases[] = {{held, {held}}, {-1, {}}};
    for (const Case& c : cases) {
        page->setTutorialProduce(c.tutorialProduct);
        EXPECT_EQ(tapEveryCreateButton(), c.expectTapped);
        // Far more than the list's height in both directions, so the rows leave the view and come
        // back as cells that are filled again. The hold has to survive that.
        drag(2000);
        drag(-2000);
        EXPECT_EQ(tapEveryCreateButton(), c.expectTapped) << "after a scroll, product " << c.tutorialProduct;
        // Switching the filter reloads the table. The same call at the end of the loop switches it
        // back, so the next case starts from the same list.
        page->selectCanProduceBtnCallback(page->getCanProduceCheck());
        EXPECT_EQ(tapEveryCreateButton(), c.expectTapped) << "after a reload, product " << c.tutorialProduct;
        page->selectCanProduceBtnCallback(page->getCanProduceCheck());
    }
    const size_t before = stock();
    // Ends the hold: more than one product can be made again, and the shop's stock grows with it.
    page->setEnabledAllButton(true);
    EXPECT_GE(tapEveryCreateButton().size(), 2u);
    EXPECT_GT(stock(), before);
}

TEST_F(ProduceTabTest, ScrollHintShowsOnceEverForAListTallerThanItsView) {
    DataManager* data = DataManager::getInstance();
    data->saveData(kScrollShown, false, true);
    knowProducts(2, 1);
    openProduceTab();
    // Two rows fit the view, so there is no hint, and the flag stays false. A short list must not
    // use up the one showing.
    EXPECT_EQ(page->getScrollTutorialOverlay(), nullptr);
    EXPECT_FALSE(data->loadData(kScrollShown, false, true));
    scene->removeChild(page);
    page = nullptr;

    // Counts from the start of the list again, so this makes three known products in all, not
    // five.
    knowProducts(3, 1);
    openProduceTab();
    ASSERT_NE(page->getScrollTutorialOverlay(), nullptr);
    // The overlay hangs on the scene and not on the page, so removing the page alone would not
    // take it away.
    EXPECT_EQ(page->getScrollTutorialOverlay()->getParent(), scene);
    // The flag is already set while the hint is still on screen, before the tap that closes it.
    EXPECT_TRUE(data->loadData(kScrollShown, false, true));
    touch.tap(Game::SCREEN_CENTER);
    clock.step(2);
    EXPECT_EQ(page->getScrollTutorialOverlay(), nullptr);
    EXPECT_EQ(page->getScrollTopBtn()->getOpacity(), 0);
    scene->removeChild(page);
    page = nullptr;

    // The same three rows as before, so only the stored flag keeps the hint away.
    openProduceTab();
    EXPECT_EQ(page->getScrollTutorialOverlay(), nullptr);
}

TEST_F(ProduceTabTest, AfterADevelopNothingInTheSceneCallsTheFreedPage) {
    // The hint has to be up when the page goes, because it is a child of the scene that could
    // outlive the page.
    DataManager::getInstance()->saveData(kScrollShown, false, true);
    const std::vector<int> ids = knowProducts(4, 2);
    openProduceTab();
    ASSERT_NE(page->getScrollTutorialOverlay(), nullptr);
    // The hint lies over everything, so the steps are called as the kitchen tutorial would.
    page->menuBtnCallback(0, false);
    page->selectItemBtnCallback();
    wait(0.4f);
    page->chooseItemBtnCallback(products()->getProduct(ids[0])->getProductData()->getRecipeItemIdList()[0]);
    page->selectItemConfirmBtnCallback();
    page->cookMethodBtnCallback(GameConstant::COOK_METHOD_TYPE_1);
    // Leads into the fixture's develop(), which removes the page and sets `page` to null. From
    // here on `page` must not be used; `resultPage` takes its place.
    page->developBtnCallback();
    wait(0.5f);
    // Only the result page is left: no blocker, picker or hint overlay of the old page.
    ASSERT_NE(resultPage, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // A touch and two more frames give anything left over from the old page the chance to call
    // into it.
    touch.tap(Game::SCREEN_CENTER);
    clock.step(2);
}


TEST_F(ProduceTabTest, TutorialHooksHearTheFilterPagesAndTheCategoryOverlay) {
    const std::vector<int> ids = knowProducts(2, 1);
    openCookPage();
    std::vector<std::string> heard;
    // The hook is set before the tab is tapped, since the overlay is expected right after that
    // tap. All five hooks hold `heard` by reference, so it must outlive their last call.
    page->setCookCategoryTutorialCallback([&] { heard.push_back("overlay"); });
    page->setCookCategoryProduceOpenCallback([&] { heard.push_back("category open"); });
    page->setCookCategoryProduceCloseCallback([&] { heard.push_back("category close"); });
    page->setCookCategoryItemOpenCallback([&] { heard.push_back("item open"); });
    page->setCookCategoryItemCloseCallback([&] { heard.push_back("item close"); });
    tap(page->getPageMenuBtn(1));
    ASSERT_NE(page->getCategoryTutorialOverlay(), nullptr);
    // The overlay lies over the filter row and the category tabs: taps there go to the hook.
    touch.tap(page->getCookSortCategoryBtnPosition());
    touch.tap(page->getCookCategoryProducePosition(3));
    clock.step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"overlay", "overlay"}));
    EXPECT_EQ(page->getSortCategoryPage(), nullptr);
    // Clearing the hook is what takes the overlay away, by the next frame.
    page->setCookCategoryTutorialCallback(nullptr);
    clock.step(1);
    EXPECT_EQ(page->getCategoryTutorialOverlay(), nullptr);
    heard.clear();

    tap(page->getFilterBtn(0));
    wait(0.4f);
    tap(page->getSortCategoryPage()->getConfirmBtn());
    wait(0.4f);
    tap(page->getFilterBtn(1));
    wait(0.4f);
    tap(page->getSortItemPage()->getConfirmBtn());
    wait(0.4f);
    EXPECT_EQ(heard, (std::vector<std::string>{"category open", "category close", "item open", "item close"}));

    // Switched off, the filter buttons take no tap until switched on one by one.
    page->setEnabledAllButton(false);
    EXPECT_FALSE(page->getEditBox()->isVisible());
    page->setEnabledCookSortItemBtn(true);
    tap(page->getFilterBtn(0));
    // The category page is kept after its first opening, so the check is on visibility and not on
    // null. The ingredient page is made anew for each opening, so there a non-null pointer is
    // proof enough.
    EXPECT_FALSE(page->getSortCategoryPage()->isVisible());
    tap(page->getFilterBtn(1));
    EXPECT_NE(page->getSortItemPage(), nullptr);
    // An id without a row gives the zero vector, which callers have to tell apart from a real
    // position.
    EXPECT_EQ(page->getProductCreateBtnPosition(99999), engine::Vec2());
    EXPECT_NE(page->getProductCreateBtnPosition(ids[0]), engine::Vec2());
}
