// The ingredient page in its browse, select and probability uses: lists per kind, cells,
// quantities, details and the odds.
#include <string>
#include <vector>

#include "KitchenPageFixture.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ItemData.h"

using GameConstant::ITEM_TYPE_FLOUR;
using GameConstant::ITEM_TYPE_SPICE;

// The tests create the page through one of three factories (browse, pick, odds), each with its own
// callback, and show() puts it on the scene.
class ItemPageTest : public KitchenPageTest {
protected:
    // The ids of the kind's ingredients in id order.
    std::vector<int> kindIds(GameConstant::ItemType type) {
        std::vector<int> ids;
        for (Item* item : items()->getItemList())
            if (item->getItemData()->getItemType() == type) ids.push_back(item->getItemData()->getIndex());
        return ids;
    }
    // A count beyond the kind's size stops at the last ingredient. Stock from an earlier call
    // stays.
    void ownFirst(GameConstant::ItemType type, size_t count, int quantity) {
        std::vector<int> ids = kindIds(type);
        for (size_t i = 0; i < count && i < ids.size(); ++i) own(ids[i], quantity);
    }
    UIItemPage* show(UIItemPage* itemPage) {
        itemPage->setPosition(Game::SCREEN_CENTER);
        scene->addChild(itemPage, 3020);
        itemPage->showByScale(false, 0.3f);
        // Outlasts the 0.3 s scaling, so taps meet the cells at rest.
        wait(0.4f);
        return itemPage;
    }
    int closes = 0;
};

// The limits fit rows of three cells: in the 490 high view two rows fit and a 7th cell starts a
// third; in the 580 high view three rows fit and a 10th cell starts a fourth.
TEST_F(ItemPageTest, ListsScrollOnlyWhenTheirRowsPassTheView) {
    struct Case {
        bool select;  // the picker's 490 high view, else the food list's 580
        size_t owned;
        bool scrolls;
    } cases[] = {{true, 6, false}, {true, 7, true}, {false, 9, false}, {false, 10, true}};
    for (const Case& c : cases) {
        // The owned counts have to rise from case to case, because ownFirst() takes no stock away.
        ownFirst(ITEM_TYPE_FLOUR, c.owned, 2);
        UIItemPage* itemPage = c.select ? UIItemPage::createWithItemCallback([](int) {})
                                        : UIItemPage::createWithCloseCallback([this] { ++closes; });
        show(itemPage);
        engine::ui::ScrollView* view = itemPage->getScrollView(ITEM_TYPE_FLOUR);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->isTouchEnabled(), c.scrolls) << c.owned << (c.select ? " in the picker" : " in the food list");
        // The first row stands at the top of the view either way.
        const engine::Vec2 first = itemPage->getItemPosition(kindIds(ITEM_TYPE_FLOUR)[0]);
        const engine::Vec2 top = view->convertToWorldSpace(engine::Vec2(0, view->getContentSize().height));
        // Both points are in world space, so the 90 units from the view's top to the first cell's
        // position are scaled by the base node.
        EXPECT_NEAR(top.y - first.y, 90.f * itemPage->getBaseNode()->getScale(), 1.f);
        scene->removeChild(itemPage);
    }
}

TEST_F(ItemPageTest, QuantitiesPrintWithAtLeastTwoDigits) {
    const std::vector<int> ids = kindIds(ITEM_TYPE_FLOUR);
    const int quantities[] = {5, 0, 120};
    // The second ingredient is set to 0 and still gets a cell, which prints x 00.
    for (int i = 0; i < 3; ++i) own(ids[i], quantities[i]);
    UIItemPage* itemPage = show(UIItemPage::createWithCloseCallback([this] { ++closes; }));
    EXPECT_EQ(itemPage->getQuantityLabel(ids[0])->getString(), "x 05");
    EXPECT_EQ(itemPage->getQuantityLabel(ids[1])->getString(), "x 00");
    EXPECT_EQ(itemPage->getQuantityLabel(ids[2])->getString(), "x 120");
}

TEST_F(ItemPageTest, AKindWithoutIngredientsIsBuiltOnceOneArrives) {
    ownFirst(ITEM_TYPE_FLOUR, 1, 1);
    UIItemPage* itemPage = show(UIItemPage::createWithCloseCallback([this] { ++closes; }));
    tap(itemPage->getItemTypeBtn(ITEM_TYPE_SPICE));
    // A kind with nothing to list still becomes the current one but has no scroll view, so
    // getScrollView() can return null.
    EXPECT_EQ(itemPage->getScrollView(ITEM_TYPE_SPICE), nullptr);
    EXPECT_EQ(itemPage->getCurrItemType(), ITEM_TYPE_SPICE);
    ownFirst(ITEM_TYPE_SPICE, 2, 1);
    // Leaving the tab and coming back gives the page a switch on which to build the missing list.
    tap(itemPage->getItemTypeBtn(ITEM_TYPE_FLOUR));
    tap(itemPage->getItemTypeBtn(ITEM_TYPE_SPICE));
    ASSERT_NE(itemPage->getScrollView(ITEM_TYPE_SPICE), nullptr);
    EXPECT_FALSE(itemPage->getScrollView(ITEM_TYPE_FLOUR)->isVisible());
}

TEST_F(ItemPageTest, ATapInTheFoodListShowsTheDetailsAndClearsTheNewMark) {
    const int id = kindIds(ITEM_TYPE_FLOUR)[0];
    items()->addItemQuantity(id, 2, true);
    // The mark is set by hand so that the tap has one to clear, on the item and on its kind.
    items()->setIsNew(id, true);
    UIItemPage* itemPage = show(UIItemPage::createWithCloseCallback([this] { ++closes; }));
    ASSERT_TRUE(items()->hasNewItem(ITEM_TYPE_FLOUR));
    tap(itemPage->getItemBtn(id));
    EXPECT_TRUE(itemPage->getDetailNode()->isVisible());
    EXPECT_FALSE(itemPage->getListNode()->isVisible());
    EXPECT_EQ(itemPage->getDetailNameLabel()->getString(), items()->getItem(id)->getItemData()->getName());
    // The content size is unscaled, so the drawn width needs the factor; the limit is 350, with
    // half a unit for rounding.
    EXPECT_LE(itemPage->getDetailNameLabel()->getContentSize().width * itemPage->getDetailNameLabel()->getScale(), 350.5f);
    EXPECT_FALSE(items()->getItem(id)->isNew());
    EXPECT_FALSE(items()->hasNewItem(ITEM_TYPE_FLOUR));
    // A tab tap returns to the list; the close button reports once.
    tap(itemPage->getItemTypeBtn(ITEM_TYPE_SPICE));
    EXPECT_TRUE(itemPage->getListNode()->isVisible());
    tap(itemPage->getCloseBtn());
    EXPECT_EQ(closes, 1);
}

TEST_F(ItemPageTest, EveryOddsCellShowsTheSameChanceAndTakesNoTap) {
    UIItemPage* itemPage = show(UIItemPage::createWithProbabilityCallback([this] { ++closes; }));
    // The odds are even over the ingredients of all kinds at their current farm levels: a total of
    // 40 would give 100 / 40 = 2.5 percent each.
    size_t total = 0;
    for (int type = 0; type < GameConstant::ITEM_TYPE_COUNT; ++type) {
        auto kind = static_cast<GameConstant::ItemType>(type);
        total += items()->getItemList(kind, game()->getCurrFarmLevel(kind)).size();
    }
    ASSERT_GT(total, 0u);
    EXPECT_DOUBLE_EQ(itemPage->getChancePercent(), 100.0 / static_cast<double>(total));
    const int first = items()->getItemList(ITEM_TYPE_FLOUR, game()->getCurrFarmLevel(ITEM_TYPE_FLOUR))[0]->getItemData()->getIndex();
    EXPECT_FALSE(itemPage->getItemBtn(first)->isTouchEnabled());
    tap(itemPage->getItemBtn(first));
    EXPECT_FALSE(itemPage->getDetailNode()->isVisible());
}

TEST_F(ItemPageTest, ThePickerGreysARunOutCellAndOffersToMakeWhatNoFarmGrows) {
    int made = -1;
    // Level -1 marks an ingredient that no farm grows; the first one found is taken.
    for (Item* item : items()->getItemList())
        if (made < 0 && item->getItemData()->getLevel() == -1) made = item->getItemData()->getIndex();
    ASSERT_GT(made, 0);
    own(made, 1);
    std::vector<int> picked;
    UIItemPage* picker = show(UIItemPage::createWithItemCallback([&](int id) { picked.push_back(id); }));
    // The ingredient may belong to a kind other than the one shown, so its list is opened first.
    picker->itemMenuBtnCallback(items()->getItem(made)->getItemData()->getItemType());
    clock.step(1);
    tap(picker->getItemBtn(made));
    EXPECT_EQ(picked, std::vector<int>{made});
    const float labelY = picker->getQuantityLabel(made)->getPositionY();
    // The tap above left the shown quantity alone: whoever handles the callback lowers it with
    // addQuantity(), here from 1 to 0.
    picker->addQuantity(made, -1);
    EXPECT_EQ(picker->getItemBtn(made)->getRendererNormal()->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_TRUE(picker->getMakeSmallBtn(made)->isVisible());
    EXPECT_FLOAT_EQ(picker->getQuantityLabel(made)->getPositionY(), labelY + 40);
    // The greyed cell reports nothing, so picked stays at one entry.
    tap(picker->getItemBtn(made));
    EXPECT_EQ(picked.size(), 1u);
    picker->addQuantity(made, +1);
    EXPECT_EQ(picker->getItemBtn(made)->getRendererNormal()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(picker->getMakeSmallBtn(made)->isVisible());
    // The make button asks for the kitchen's produce tab.
    picker->addQuantity(made, -1);
    tap(picker->getMakeSmallBtn(made));
    EXPECT_TRUE(game()->isJumpToProduceTab);
}

TEST_F(ItemPageTest, ALongPressInThePickerOpensOneDetailPage) {
    const int id = kindIds(ITEM_TYPE_FLOUR)[0];
    own(id, 3);
    std::vector<int> picked;
    UIItemPage* picker = show(UIItemPage::createWithItemCallback([&](int item) { picked.push_back(item); }));
    const engine::Vec2 at = testsupport::TouchInjector::centreOf(picker->getItemBtn(id));
    // Held for 1.2 s, the touch opens the details, and its release does not count as a choice.
    touch.down(at);
    wait(1.2f);
    touch.up(at);
    clock.step(1);
    UIItemPage* detail = picker->getDetailPage();
    ASSERT_NE(detail, nullptr);
    wait(0.4f);
    // Called directly, so the refusal does not depend on the detail page covering the cell.
    picker->itemBtnCallback(id);
    EXPECT_TRUE(picked.empty()) << "no choice while the detail page is open";
    tap(detail->getCloseBtn());
    EXPECT_EQ(picker->getDetailPage(), nullptr);
    // Gives the closing page time to go before the cell behind it is tapped.
    wait(0.5f);
    tap(picker->getItemBtn(id));
    EXPECT_EQ(picked, std::vector<int>{id});
}
