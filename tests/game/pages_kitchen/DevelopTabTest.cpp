// The develop tab by touches: the slots, the ingredient picker, the methods and the develop
// request, with the result page that follows.
#include <vector>

#include "KitchenPageFixture.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/objects/Product.h"

namespace {
const int kItem5 = 5, kItem6 = 6, kItem41 = 41;  // the first recipe's ingredients
// What the three ingredients give with COOK_METHOD_TYPE_2, in either slot order used below.
const int kFirstProduct = 74;
}  // namespace

// Drives the page through its buttons. pick() opens the picker when needed, and closePicker()
// comes before the method and develop taps.
class DevelopTabTest : public KitchenPageTest {
protected:
    void openPicker() {
        // Tapped only while the picker is closed, so picks can follow one another; the wait lets
        // it settle before a cell is touched.
        if (!page->isSelectingItem()) tap(page->getSelectItemBtn());
        wait(0.4f);
    }
    // Opens the ingredient's kind in the picker and taps its cell.
    void pick(int itemId) {
        openPicker();
        UIItemPage* picker = page->getUIItemPage();
        // A failed ASSERT leaves just this helper, and the test goes on.
        ASSERT_NE(picker, nullptr);
        const auto type = items()->getItem(itemId)->getItemData()->getItemType();
        if (picker->getCurrItemType() != type) tap(picker->getItemTypeBtn(type));
        tap(picker->getItemBtn(itemId));
    }
    void closePicker() {
        tap(page->getItemPageConfirmBtn());
        wait(0.4f);
    }
    // -1 stands for an empty slot.
    std::vector<int> slots() const {
        return {page->getSlotItemId(0), page->getSlotItemId(1), page->getSlotItemId(2)};
    }
};

TEST_F(DevelopTabTest, FirstRecipeDevelopedByTouchesUsesOneOfEachIngredient) {
    // Picking takes a unit from the picker's count and developing takes it from the stock: 3 owned
    // show as 2 after one pick, and 2 are left at the end.
    for (int id : {kItem5, kItem6, kItem41}) own(id, 3);
    openCookPage();
    pick(kItem6);
    pick(kItem41);
    pick(kItem5);
    EXPECT_EQ(slots(), (std::vector<int>{kItem6, kItem41, kItem5}));
    EXPECT_EQ(page->getUIItemPage()->getShownQuantity(kItem6), 2);
    closePicker();
    tap(page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_2));
    EXPECT_TRUE(page->hasSelectedCookMethod());
    tap(page->getDevelopBtn());

    EXPECT_EQ(developedIds, (std::vector<int>{kItem6, kItem41, kItem5}));
    EXPECT_EQ(developedMethod, GameConstant::COOK_METHOD_TYPE_2);
    EXPECT_EQ(lastResult, kFirstProduct);
    EXPECT_TRUE(products()->getProduct(kFirstProduct)->hasCooked());
    for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(items()->getItem(id)->getQuantity(), 2) << id;
    ASSERT_NE(resultPage, nullptr);
    EXPECT_EQ(resultPage->getProductId(), kFirstProduct);
}

// Empty slots are left out of the request rather than sent as -1, and a refill goes into the
// emptied slot, not to the end: with 6, 41, 5 picked, emptying slot 0 and choosing 41 gives 41,
// 41, 5.
TEST_F(DevelopTabTest, SlotOrdersGiveTheIdsInSlotOrder) {
    struct Case {
        int emptied;              // the slot emptied after filling three, -1 none
        int refill;               // the ingredient chosen afterwards, -1 none
        std::vector<int> expect;  // the ids the develop request gets
    } cases[] = {
        {-1, -1, {kItem6, kItem41, kItem5}},
        {0, -1, {kItem41, kItem5}},
        {1, -1, {kItem6, kItem5}},
        {0, kItem41, {kItem41, kItem41, kItem5}},
        {2, kItem6, {kItem6, kItem41, kItem6}},
    };
    for (const Case& c : cases) {
        for (int id : {kItem5, kItem6, kItem41}) own(id, 5);
        openCookPage();
        pick(kItem6);
        pick(kItem41);
        pick(kItem5);
        if (c.emptied >= 0) tap(page->getSlotBtn(c.emptied));
        if (c.refill >= 0) pick(c.refill);
        closePicker();
        tap(page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_1));
        tap(page->getDevelopBtn());
        EXPECT_EQ(developedIds, c.expect) << "emptied " << c.emptied << " refill " << c.refill;
        // The result page is given time to appear before its button is tapped.
        wait(1.2f);
        tap(resultPage->getConfirmBtn());
        wait(0.1f);
        ASSERT_NE(page, nullptr);
        // Each case needs a page with empty slots; the pointer is cleared because the scene has
        // let the page go.
        scene->removeChild(page);
        page = nullptr;
        clock.step(1);
    }
}

TEST_F(DevelopTabTest, APickedUnitComesBackToThePickerWhenItsSlotEmpties) {
    own(kItem6, 2);
    openCookPage();
    pick(kItem6);
    pick(kItem6);
    UIItemPage* picker = page->getUIItemPage();
    // The picker shows what is owned less what the slots hold: 2 - 2 = 0 here, then 2 - 1 = 1 once
    // slot 1 is emptied.
    EXPECT_EQ(picker->getShownQuantity(kItem6), 0);
    EXPECT_EQ(picker->getQuantityLabel(kItem6)->getString(), "x 00");
    tap(page->getSlotBtn(1));
    EXPECT_EQ(picker->getShownQuantity(kItem6), 1);
    EXPECT_EQ(page->getSelectItemCount(), 1);
    EXPECT_EQ(slots(), (std::vector<int>{kItem6, -1, -1}));
}

TEST_F(DevelopTabTest, NeverMoreInTheSlotsThanOwned) {
    own(kItem6, 1);
    openCookPage();
    pick(kItem6);
    UIItemPage* picker = page->getUIItemPage();
    // The empty cell is greyed to its images, and a second tap fills nothing.
    engine::ui::Button* cell = picker->getItemBtn(kItem6);
    EXPECT_EQ(cell->getRendererNormal()->getColor(), engine::Color3B(128, 128, 128));
    tap(cell);
    EXPECT_EQ(page->getSelectItemCount(), 1);
    // A recipe pre-fill asks for it again, and for an ingredient never owned: neither fills.
    page->chooseItemBtnCallback(kItem6);
    // Calling the callback skips the greyed button, so the refusal has to come from the callback
    // itself.
    page->chooseItemBtnCallback(kItem41);
    EXPECT_EQ(slots(), (std::vector<int>{kItem6, -1, -1}));
}

TEST_F(DevelopTabTest, PreFillTakesOnlyWhatThePickerShows) {
    struct Case {
        int milk, spice, flour;
        std::vector<int> expect;
    } cases[] = {
        {1, 1, 1, {kItem5, kItem6, kItem41}},
        {1, 0, 1, {kItem5, kItem6, -1}},
        {0, 0, 0, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        // own() sets the stock instead of adding to it, or the third case would still hold the
        // units of the first.
        own(kItem6, c.milk);
        own(kItem41, c.spice);
        own(kItem5, c.flour);
        openCookPage();
        // The recipe lists 5, 6, 41 and each id takes the next free slot: without spice, 41 has no
        // unit to take and slot 2 stays -1.
        for (int id : products()->getProduct(kFirstProduct)->getProductData()->getRecipeItemIdList())
            page->chooseItemBtnCallback(id);
        page->cookMethodBtnCallback(GameConstant::COOK_METHOD_TYPE_2);
        EXPECT_EQ(slots(), c.expect);
        scene->removeChild(page);
        page = nullptr;
    }
}

TEST_F(DevelopTabTest, DevelopWithoutMethodHopsTheHintFromItsRestingPlace) {
    own(kItem6, 1);
    openCookPage();
    engine::Sprite* hint = page->getDevelopHint();
    // Read before any tap, as the hop moves the hint. The second tap follows soon after the first,
    // and the hint must still end at this height.
    const float rest = hint->getPositionY();
    tap(page->getDevelopBtn(), 3);
    EXPECT_TRUE(hint->isVisible());
    tap(page->getDevelopBtn(), 3);
    wait(0.5f);
    EXPECT_FLOAT_EQ(hint->getPositionY(), rest);
    EXPECT_TRUE(developedIds.empty());
    // Choosing a method hides the hint at once; developing with no ingredient asks nothing.
    tap(page->getDevelopBtn());
    tap(page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_1));
    EXPECT_FALSE(hint->isVisible());
    // A method is chosen now, but no slot is filled, so no result page follows.
    tap(page->getDevelopBtn());
    EXPECT_EQ(resultPage, nullptr);
}

TEST_F(DevelopTabTest, MethodsNotOwnedLeaveTheirPlacesEmpty) {
    openCookPage();
    // A method not owned has no button, so callers must expect null; its position reads as the
    // zero vector.
    EXPECT_EQ(page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_0), nullptr);
    ASSERT_NE(page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_1), nullptr);
    // Display slots 0 and 1 of the top row hold methods 1 and 2.
    const float x1 = page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_1)->getPositionX();
    const float x2 = page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_2)->getPositionX();
    EXPECT_FLOAT_EQ(x2 - x1, 142.f);
    EXPECT_EQ(page->getCookMethodPosition(GameConstant::COOK_METHOD_TYPE_0), engine::Vec2());
}

TEST_F(DevelopTabTest, AKnownRecipeInAFullShopGetsNoResultPage) {
    // Developed beforehand so that the recipe is known; the loop below then fills the shop until
    // no place is left.
    products()->develop(kFirstProduct);
    for (int id : {kItem5, kItem6, kItem41}) own(id, 2);
    ShopBranchManager* shops = game()->shopBranchManager;
    while (shops->haveSpaceToCreateProduct()) shops->addProduct(kFirstProduct);
    openCookPage();
    for (int id : {kItem5, kItem6, kItem41}) pick(id);
    closePicker();
    tap(page->getCookMethodBtn(GameConstant::COOK_METHOD_TYPE_2));
    tap(page->getDevelopBtn());
    // The result is a code in place of a product id, and the ingredients stay as they were.
    EXPECT_EQ(lastResult, GameManager::DEVELOP_RESULT_SHOP_FULL);
    EXPECT_EQ(resultPage, nullptr);
    for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(items()->getItem(id)->getQuantity(), 2) << id;
}
