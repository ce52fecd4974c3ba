// The produce list's filter pages, opened from the produce tab: what each confirm writes, what
// an unconfirmed change leaves, the book selection's rows, and the filters after a reload.
#include <vector>

#include "KitchenPageFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/managers/BookManager.h"
#include "model/objects/Book.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/kitchen/UIProductSortCategoryPage.h"
#include "ui/pages/kitchen/UIProductSortItemPage.h"
#include "ui/pages/kitchen/UIRecipeSelectPage.h"

using GameConstant::COOK_METHOD_TYPE_1;
using GameConstant::COOK_METHOD_TYPE_2;
using GameConstant::COOK_METHOD_TYPE_5;

// Each test starts on the open produce tab with up to six known recipes. Choices pass through two
// stages: a filter page keeps them to itself, and its confirm writes them to the managers, from
// which the list is built. The tests therefore look at the page and at the managers separately.
class SortPagesTest : public KitchenPageTest {
protected:
    void SetUp() override {
        KitchenPageTest::SetUp();
        DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SCROLL_PRODUCE", true, true);
        for (Product* p : products()->getProductList()) {
            if (known_.size() == 6) break;
            if (p->getBook() && game()->isOwnedCookMethod(p->getProductData()->getCookMethodType())) {
                products()->develop(p->getProductData()->getIndex());
                known_.push_back(p->getProductData()->getIndex());
            }
        }
        // Gives items 5, 6 and 41 four pieces each. The ingredient tests mark 5 and 6, and one of
        // them relies on item 7 not being among those given.
        for (int id : {5, 6, 41}) own(id, 4);
        products()->refreshProductSortingList();
        openCookPage();
        tap(page->getPageMenuBtn(1));
    }

    // Returns the same page on each opening, so a pointer from an earlier opening still fits. The
    // wait lets the entrance end before buttons are tapped.
    UIProductSortCategoryPage* openCategoryPage() {
        tap(page->getFilterBtn(0));
        wait(0.4f);
        return page->getSortCategoryPage();
    }
    // Returns a new page on each opening; a pointer kept from before a confirm must not be used
    // again.
    UIProductSortItemPage* openItemPage() {
        tap(page->getFilterBtn(1));
        wait(0.4f);
        return page->getSortItemPage();
    }

    std::vector<int> listIds() const {
        std::vector<int> ids;
        for (Product* p : page->getProductList()) ids.push_back(p->getProductData()->getIndex());
        return ids;
    }

    std::vector<int> known_;
};

TEST_F(SortPagesTest, CategoryConfirmWritesOrderDirectionAndSubCategories) {
    UIProductSortCategoryPage* sort = openCategoryPage();
    ASSERT_NE(sort, nullptr);
    ASSERT_EQ(products()->getProductSortType(), GameConstant::PRODUCT_SORT_TYPE_ID);
    tap(sort->getTypeBtn(GameConstant::PRODUCT_SORT_TYPE_PRICE));
    // The direction keeps its choice and takes the price order's pictures.
    EXPECT_EQ(sort->getDirectionBtn(true)->getNormalTextureName(), "btn_low_order_off.png");
    // A disabled button marks the choice in force: ascending is still chosen after the change to
    // the price order.
    EXPECT_FALSE(sort->getDirectionBtn(true)->isEnabled());
    tap(sort->getDirectionBtn(false));
    // The true button belongs to the selected state, so the tap takes sub-category 1 of category 1
    // out. One missing sub-category is enough to change the category's icon and to hide the global
    // check.
    tap(sort->getSubBtn(1, 1, true));
    EXPECT_TRUE(sort->getCategoryIcon(1, false)->isVisible());
    EXPECT_FALSE(sort->getCategoryIcon(1, true)->isVisible());
    EXPECT_FALSE(sort->getGlobalCheck()->isVisible());
    EXPECT_TRUE(products()->isProductSelectedCategory(1, 1)) << "written before OK";
    tap(sort->getConfirmBtn());
    EXPECT_EQ(products()->getProductSortType(), GameConstant::PRODUCT_SORT_TYPE_PRICE);
    EXPECT_FALSE(products()->isProductSortAscending());
    EXPECT_FALSE(products()->isProductSelectedCategory(1, 1));
    EXPECT_TRUE(products()->isProductSelectedCategory(1, 2));
    // The page's list must equal what the manager returns for an empty search, in content and in
    // order.
    EXPECT_EQ(page->getProductList(), products()->getProductSortList(""));
}

TEST_F(SortPagesTest, CategoryChoicesNotConfirmedAreDroppedOnTheNextOpening) {
    UIProductSortCategoryPage* sort = openCategoryPage();
    // Stored by the confirm below: sub-category (1, 2) off and the price order. These are the
    // values resetUI has to bring back.
    tap(sort->getSubBtn(1, 2, true));
    tap(sort->getTypeBtn(GameConstant::PRODUCT_SORT_TYPE_PRICE));
    sort->confirmBtnCallback();
    wait(0.4f);
    // Changed again but left with the stored values written back into the buttons.
    sort->categorySubBtnCallback(true, 1, 2);
    // With (1, 2) back on everything is selected, so this call clears it all. Before resetUI (1,
    // 3) is therefore off, and finding it on afterwards proves that the stored values were read
    // again.
    sort->selectAllCategoryCallback();
    sort->resetUI();
    EXPECT_FALSE(sort->isSubSelected(1, 2));
    EXPECT_TRUE(sort->isSubSelected(1, 3));
    EXPECT_FALSE(sort->getTypeBtn(GameConstant::PRODUCT_SORT_TYPE_PRICE)->isEnabled());
    EXPECT_EQ(openCategoryPage(), sort) << "the category page is made once";
}

TEST_F(SortPagesTest, SelectAllClearsWhenAllAreSelectedAndFillsOtherwise) {
    UIProductSortCategoryPage* sort = openCategoryPage();
    // Each step builds on the one before, starting with everything selected. Step 2 clears
    // category 1 alone, step 3 brings back only (1, 3), so the global check stays hidden. Step 4
    // then meets a partial selection and must fill it, not clear it.
    struct Step {
        std::function<void()> act;
        bool sub13, sub21, global;
    } steps[] = {
        {[&] { sort->selectAllCategoryCallback(); }, false, false, false},
        {[&] { sort->selectAllCategoryCallback(); }, true, true, true},
        {[&] { sort->selectAllSubCategoryCallback(1); }, false, true, false},
        {[&] { sort->categorySubBtnCallback(true, 1, 3); }, true, true, false},
        {[&] { sort->selectAllCategoryCallback(); }, true, true, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(sort->isSubSelected(1, 3), s.sub13) << "step " << n;
        EXPECT_EQ(sort->isSubSelected(2, 1), s.sub21) << "step " << n;
        EXPECT_EQ(sort->getGlobalCheck()->isVisible(), s.global) << "step " << n;
        ++n;
    }
}

TEST_F(SortPagesTest, ClosingACategoryMovesTheOnesBelowUpByTheDifference) {
    UIProductSortCategoryPage* sort = openCategoryPage();
    const float below = sort->getExpandedSection(2)->getPositionY();
    // The tags of the section and of the header carry their heights. If they were 300 and 100,
    // closing category 1 would raise category 2 by 200, as y grows upwards.
    const int open = sort->getExpandedSection(1)->getTag();
    const int closed = sort->getCollapsedHeader(1)->getTag();
    tap(sort->getCategoryHeaderBtn(1, false));
    EXPECT_TRUE(sort->getCollapsedHeader(1)->isVisible());
    EXPECT_FLOAT_EQ(sort->getExpandedSection(2)->getPositionY(), below + (open - closed));
    const float height = sort->getScrollView()->getInnerContainerSize().height;
    // The container's y plus its height is its top edge. Category 1 may change the height in the
    // next call, so y has to move by the opposite amount or the view would jump.
    const float top = sort->getScrollView()->getInnerContainerPosition().y + height;
    sort->categoryBtnCallback(true, 1);
    const float heightAfter = sort->getScrollView()->getInnerContainerSize().height;
    EXPECT_FLOAT_EQ(sort->getScrollView()->getInnerContainerPosition().y + heightAfter, top);
}

TEST_F(SortPagesTest, AMethodNotOwnedKeepsItsStoredSelectionThroughAConfirm) {
    // Stored as selected before the page opens, so that the confirm has a value it could wrongly
    // overwrite.
    products()->setProductIsSelectedCookMethod(COOK_METHOD_TYPE_5, true);
    UIProductSortItemPage* sort = openItemPage();
    ASSERT_NE(sort, nullptr);
    // The page addresses methods by slot, and the sort array says which method number sits in
    // which slot. The slots are looked up so that the test does not depend on that order.
    int slotOf1 = -1, slotOf5 = -1;
    for (int k = 0; k < 7; ++k) {
        if (GameConstant::GAME_COOK_METHOD_SORT_ARRAY[k] == 1) slotOf1 = k;
        if (GameConstant::GAME_COOK_METHOD_SORT_ARRAY[k] == 5) slotOf5 = k;
    }
    EXPECT_FALSE(sort->getMethodLayout(slotOf5)->isVisible());
    EXPECT_TRUE(sort->getMethodCheck()->isVisible());
    tap(sort->getMethodBtn(slotOf1, true));
    EXPECT_FALSE(sort->getMethodCheck()->isVisible());
    // Method 1 is off, so the first call fills the selection and the second clears it. All methods
    // the player owns are off afterwards.
    sort->selectAllCookMethodBtnCallback();
    sort->selectAllCookMethodBtnCallback();
    // On the page the method not owned reads as unselected although its stored value is true. The
    // confirm must leave that value alone and not copy this one.
    EXPECT_FALSE(sort->isMethodSelected(slotOf5));
    int slotOf2 = -1;
    for (int k = 0; k < 7; ++k)
        if (GameConstant::GAME_COOK_METHOD_SORT_ARRAY[k] == 2) slotOf2 = k;
    // Turns one method back on, so that the confirm has to write an "off" for method 1 as well as
    // an "on" for method 2.
    tap(sort->getMethodBtn(slotOf2, false));
    tap(sort->getConfirmBtn());
    EXPECT_FALSE(products()->isProductSelectedCookMethod(COOK_METHOD_TYPE_1));
    EXPECT_TRUE(products()->isProductSelectedCookMethod(COOK_METHOD_TYPE_2));
    EXPECT_TRUE(products()->isProductSelectedCookMethod(COOK_METHOD_TYPE_5));
    EXPECT_EQ(page->getSortItemPage(), nullptr) << "each opening makes a new page";
    wait(0.5f);
}

TEST_F(SortPagesTest, IngredientChoicesAndOrderAreWrittenOnlyByTheConfirm) {
    UIProductSortItemPage* sort = openItemPage();
    tap(sort->getItemListBtn());
    wait(0.4f);
    UIItemPage* ingredients = sort->getItemPage();
    ASSERT_TRUE(ingredients->hasItem(6));
    EXPECT_FALSE(ingredients->hasItem(7)) << "an item never owned has no cell";
    // The cell is reached through the tab of its item type, so that tab is opened first.
    tap(ingredients->getItemTypeBtn(items()->getItem(6)->getItemData()->getItemType()));
    tap(ingredients->getItemBtn(6));
    EXPECT_FALSE(ingredients->isSelectedItem(6));
    EXPECT_FALSE(ingredients->getSelectAllCheck()->isVisible());
    tap(ingredients->getSortBtn(0));
    EXPECT_EQ(ingredients->getItemSortType(), GameConstant::ITEM_SORT_TYPE_QUANTITY_DESCENDING);
    EXPECT_FALSE(ingredients->isSelectedItem(6)) << "the new order keeps the unsaved mark";
    // Closing the ingredient list writes nothing. The mark and the order stay with the filter
    // page, whose icon already shows them, while the managers keep their old values until the
    // confirm below.
    tap(ingredients->getCloseBtn());
    wait(0.4f);
    EXPECT_TRUE(sort->getItemIcon(false)->isVisible());
    EXPECT_TRUE(products()->isProductSelectedItem(6));
    EXPECT_EQ(items()->getPrductItemSortType(), -1);
    tap(sort->getConfirmBtn());
    EXPECT_FALSE(products()->isProductSelectedItem(6));
    EXPECT_EQ(items()->getPrductItemSortType(), GameConstant::ITEM_SORT_TYPE_QUANTITY_DESCENDING);
    wait(0.5f);
}

TEST_F(SortPagesTest, IngredientSelectAllDropsUnsavedMarks) {
    UIProductSortItemPage* sort = openItemPage();
    UIItemPage* before = sort->getItemPage();
    before->itemMenuBtnCallback(items()->getItem(6)->getItemData()->getItemType());
    before->itemBtnCallback(6);
    // The mark was made by calling the list directly, without closing it, so the filter page has
    // to be told to look at it again.
    sort->refreshSelectUI();
    EXPECT_FALSE(sort->getItemCheck()->isVisible());
    sort->selectAllItemBtnCallback();
    // Select-all replaces the ingredient page. `before` is good only for this comparison, and the
    // page is fetched anew for each check that follows.
    EXPECT_NE(sort->getItemPage(), before);
    EXPECT_TRUE(sort->getItemPage()->isSelectedItem(6));
    EXPECT_TRUE(sort->getItemCheck()->isVisible());
    // Everything is selected now, so the second call clears the selection.
    sort->selectAllItemBtnCallback();
    EXPECT_FALSE(sort->getItemPage()->isSelectedItem(5));
    EXPECT_FALSE(sort->getItemIcon(true)->isVisible());
}

TEST_F(SortPagesTest, IngredientOrderButtonsCycleThroughTheThreeOrders) {
    UIProductSortItemPage* sort = openItemPage();
    UIItemPage* ingredients = sort->getItemPage();
    // Pressing the order in force goes back to -1, and pressing the other one switches straight
    // over: from -1, many gives 0, many again gives -1, few gives 1, many gives 0, few gives 1,
    // and few again gives -1.
    struct Step {
        bool many;
        int order;
    } steps[] = {{true, 0}, {true, -1}, {false, 1}, {true, 0}, {false, 1}, {false, -1}};
    for (const Step& s : steps) {
        ingredients->sortItemBtnCallback(s.many);
        EXPECT_EQ(ingredients->getItemSortType(), s.order);
        // Exactly one of the two buttons is visible at a time, whatever the order.
        EXPECT_NE(ingredients->getSortBtn(0)->isVisible(), ingredients->getSortBtn(1)->isVisible());
    }
}

TEST_F(SortPagesTest, BookRowsHoldTwoBooksInTheChosenOrder) {
    BookManager* books = game()->bookManager;
    for (int id : {1, 2, 3}) books->buy(id);
    tap(page->getFilterBtn(2));
    wait(0.4f);
    UIRecipeSelectPage* select = page->getRecipeSelectPage();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->getBooks().size(), 3u);
    // The lone book of the last row: the newest when oldest-first, the oldest when newest-first.
    struct Case {
        bool ascending;
        // An index into getBooks(), not a book id. With two books per row, oldest-first gives the
        // rows (0, 1) and (2), and newest-first gives (2, 1) and (0).
        int loneBook;
    } cases[] = {{true, 2}, {false, 0}};
    for (const Case& c : cases) {
        select->sortAscendingBtnCallback(c.ascending);
        clock.step(1);
        engine::ui::TableViewCell* last = select->getTable()->cellAtIndex(1);
        ASSERT_NE(last, nullptr);
        ASSERT_EQ(last->getChildrenCount(), 1u);
        const bool before = select->isPendingSelected(c.loneBook);
        tap(last->getChildren().front());
        EXPECT_NE(select->isPendingSelected(c.loneBook), before) << (c.ascending ? "oldest first" : "newest first");
    }
    // A drag across a book toggles nothing.
    engine::ui::TableViewCell* first = select->getTable()->cellAtIndex(0);
    const engine::Vec2 at = testsupport::TouchInjector::centreOf(first->getChildren().front());
    // The last case left the list newest-first, so the first row holds indexes 2 and 1; these are
    // the two a drag could toggle.
    const bool pending0 = select->isPendingSelected(2), pending1 = select->isPendingSelected(1);
    touch.down(at);
    for (int i = 1; i <= 6; ++i) {
        touch.move(at + engine::Vec2(0, 10.f * i));
        clock.step(1);
    }
    touch.up(at + engine::Vec2(0, 60));
    clock.step(1);
    EXPECT_EQ(select->isPendingSelected(2), pending0);
    EXPECT_EQ(select->isPendingSelected(1), pending1);
    // OK writes the choices and the order.
    select->selectAllCallback();
    // Whether select-all fills or clears depends on what the taps above left, so the outcome is
    // read from the check and then compared with the stored flags.
    const bool all = select->getSelectAllCheck()->isVisible();
    tap(select->getConfirmBtn());
    for (int id : {1, 2, 3}) EXPECT_EQ(books->getBook(id)->isSelected(GameConstant::BOOK_SELECT_TYPE_COOK), all) << id;
    // Newest-first comes from the last case of the loop and is stored by the confirm together with
    // the selection.
    EXPECT_FALSE(books->isSortAscending(GameConstant::BOOK_SELECT_TYPE_COOK));
    EXPECT_EQ(page->getRecipeSelectPage(), nullptr);
    wait(0.5f);
}

TEST_F(SortPagesTest, TheFiltersComeBackAfterASaveAndAReload) {
    game()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
    UIProductSortCategoryPage* sort = openCategoryPage();
    tap(sort->getTypeBtn(GameConstant::PRODUCT_SORT_TYPE_PRICE));
    tap(sort->getSubBtn(1, 1, true));
    tap(sort->getConfirmBtn());
    wait(0.4f);
    tap(page->getCategoryTabBtn(3, true));
    page->selectCanProduceBtnCallback(page->getCanProduceCheck());
    // Kept as ids and not as Product pointers, because the comparison comes after the data has
    // been loaded again.
    const std::vector<int> shown = listIds();
    const bool partial = page->getFilterMark(0, false)->isVisible();
    const bool full = page->getFilterMark(0, true)->isVisible();
    game()->saveData();
    // The page goes before the reload, since its list is made of Product pointers from the model
    // that is about to be loaded again.
    scene->removeChild(page);
    page = nullptr;
    Game::getInstance()->reloadData();
    openCookPage();
    tap(page->getPageMenuBtn(1));
    EXPECT_EQ(listIds(), shown);
    EXPECT_EQ(page->getFilterMark(0, false)->isVisible(), partial);
    EXPECT_EQ(page->getFilterMark(0, true)->isVisible(), full);
    EXPECT_TRUE(page->getCanProduceCheck()->isVisible());
    EXPECT_TRUE(page->getCategoryTabBtn(3, false)->isVisible());
    EXPECT_EQ(products()->getProductSortType(), GameConstant::PRODUCT_SORT_TYPE_PRICE);
}


// The two sort pages show their one-shot hint while it is unread; the page does not mark it
// read (the kitchen's tutorial does), and the hint's end only hides the box.
TEST_F(SortPagesTest, SortPagesShowTheirHintWhileItIsUnread) {
    UIManager* hud = Game::getInstance()->getUIManager();
    hud->init();
    // The box has to sit in the test's own scene to be shown and touched. The parent is taken away
    // again at the end, so the HUD does not keep hold of that scene.
    hud->setParentNode(scene);
    clock.step(1);
    UITutorialDialogNode* box = hud->getTutorialDialog();
    ASSERT_NE(box, nullptr);
    // The third case repeats the second one's filter with the hint marked as read by the test.
    // That only works because showing the hint leaves it unread.
    struct Case {
        int filter;
        GameConstant::TutorialMsgIndex hint;
        bool read;
    } cases[] = {{0, GameConstant::TUTORIAL_MSG_INDEX_23, false},
                 {1, GameConstant::TUTORIAL_MSG_INDEX_24, false},
                 {1, GameConstant::TUTORIAL_MSG_INDEX_24, true}};
    for (const Case& c : cases) {
        if (c.read) game()->setTutorialMsgHasRead(c.hint);
        // Reset so that the index left by the previous case cannot pass for a hint shown by this
        // one.
        box->setIndex(0, 0);
        tap(page->getFilterBtn(c.filter));
        wait(0.4f);
        EXPECT_EQ(box->getCurrIndex() == c.hint, !c.read) << c.hint << (c.read ? " read" : " unread");
        EXPECT_EQ(game()->hasReadTutorialMsg(c.hint), c.read);
        // A tap on the box ends the hint, which only hides the box.
        if (!c.read) {
            wait(1.5f);
            touch.tap(Game::SCREEN_CENTER);
            wait(0.5f);
            EXPECT_FALSE(box->isVisible()) << c.hint;
        }
        // Closes the filter page through its confirm, so that the next case can tap a filter
        // button on the produce tab.
        if (c.filter == 0) page->cookSortCategoryConfirmCallback();
        else page->cookSortItemConfirmCallback();
        wait(0.5f);
    }
    hud->setParentNode(nullptr);
}
