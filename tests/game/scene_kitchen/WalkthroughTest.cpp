// The kitchen's share of the first-run tutorial, played by taps on the pointer alone, from any
// state of the cook page it may find.
#include <functional>
#include <string>

#include "KitchenFixture.h"

using namespace kitchentest;

namespace {
// The name is more than a trace label: the test compares it to pick out one state, so renaming a
// row means changing that comparison too.
struct StartState {
    const char* name;
    std::function<void(UICookDevelopPage*)> prepare;
};
// The rows are reached by index from the test parameter, so a row added here runs only if the
// range at the end of the file grows with it.
const StartState kStartStates[] = {
        {"nothing chosen", [](UICookDevelopPage*) {}},
        {"ingredient page open", [](UICookDevelopPage* p) { p->selectItemBtnCallback(); }},
        {"one chosen on tab 0",
         [](UICookDevelopPage* p) {
             p->selectItemBtnCallback();
             p->chooseItemBtnCallback(kItem6);
         }},
        {"three chosen, no method",
         [](UICookDevelopPage* p) {
             // Chooses the three ingredients without opening the ingredient page first, which
             // leaves only the method to be picked.
             for (int id : {kItem6, kItem41, kItem5}) p->chooseItemBtnCallback(id);
         }},
};

class WalkthroughTest : public KitchenTest, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(WalkthroughTest, TheFirstRecipeIsLedByThePointerFromThisPageState) {
    {
        // The parameter is an index into the table, not the state itself.
        const StartState& c = kStartStates[GetParam()];
        SCOPED_TRACE(c.name);
        atKitchenTutorialSteps();
        enterKitchen();
        ASSERT_NE(page(), nullptr);
        c.prepare(page());
        clock.advance(0.4f);
        // Wrapped in a string so that the characters are compared and not two pointers.
        if (std::string(c.name) == "one chosen on tab 0") {
            ASSERT_EQ(page()->getUIItemPage()->getCurrItemType(), GameConstant::ITEM_TYPE_FLOUR);
        }
        EXPECT_TRUE(ui()->getTouchBlocker()->isVisible()) << "the kitchen is held for the guide";
        EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 9);
        tapMessage();
        clock.advance(kBoxHide);

        // Every step from here on is a tap where the pointer shows, until the result page.
        int steps = 0;
        // The number of taps depends on how much the start state has already chosen, so it is not
        // checked. The limit of 12 ends a guide that never reaches the result; the assertion after
        // the loop then fails instead of the test hanging.
        while (!result() && steps < 12) {
            ASSERT_TRUE(pointerShown()) << "step " << steps;
            ASSERT_NE(ui()->getPointerTapBtn(), nullptr);
            EXPECT_TRUE(ui()->getPointerTapBtn()->isVisible()) << "step " << steps << " has its own tap area";
            tapAt(pointerAt());
            clock.advance(0.5f);
            ++steps;
        }
        ASSERT_NE(result(), nullptr);
        EXPECT_EQ(result()->getProductId(), kFirstProduct);
        EXPECT_TRUE(products()->getProduct(kFirstProduct)->hasCooked());
        // One of each ingredient is left after developing, and creating the product further down
        // uses up exactly these, taking each count from 1 to 0.
        for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(quantity(id), 1) << id;

        // Messages 10 and 11 over the result, then the plain pointer on its confirm button.
        clock.advance(1.2f);
        EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 10);
        // The first tap goes from message 10 to 11 and the second closes 11. The index keeps its
        // last value after that, so it still reads 11.
        tapMessage();
        tapMessage();
        EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 11);
        clock.advance(kBoxHide);
        ASSERT_TRUE(pointerShown());
        // Unlike in the steps before, no separate tap area lies under the pointer here.
        EXPECT_FALSE(ui()->getPointerTapBtn()->isVisible()) << "the confirm button itself takes the tap";
        EXPECT_EQ(pointerAt(), result()->getConfirmBtnPosition());
        tapAt(pointerAt());  // where the pointer shows: the confirm button's centre
        clock.advance(0.5f);
        ASSERT_EQ(result(), nullptr);
        ASSERT_NE(page(), nullptr);

        // The produce tab, with only the new product's create button alive.
        ASSERT_TRUE(pointerShown());
        EXPECT_EQ(pointerAt(), page()->getPageMenuBtnPosition(1));
        tapAt(pointerAt());
        clock.advance(0.3f);
        EXPECT_TRUE(page()->isShowingProducePage());
        // With an empty list the loop below would check nothing and still pass.
        ASSERT_FALSE(page()->getProductList().empty());
        for (Product* product : page()->getProductList()) {
            const int id = product->getProductData()->getIndex();
            engine::ui::Button* create = page()->getProductCreateBtn(id);
            ASSERT_NE(create, nullptr) << id;
            // The buttons of other products must exist but refuse touches, so the player can
            // create only the new product.
            EXPECT_EQ(create->isTouchEnabled(), id == kFirstProduct) << id;
        }
        EXPECT_FALSE(page()->getPageMenuBtn(0)->isTouchEnabled()) << "the develop tab waits";
        ASSERT_TRUE(pointerShown());
        EXPECT_EQ(pointerAt(), page()->getProductCreateBtnPosition(kFirstProduct));
        tapAt(pointerAt());
        // Checked with no clock advance after the tap: the creation, the ingredients used and the
        // shop's stock are all counted at once.
        EXPECT_EQ(products()->getProduct(kFirstProduct)->getCreateCount(), 1);
        for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(quantity(id), 0) << id;
        EXPECT_EQ(shops()->getTotalInShockProductCount(), 1);
        EXPECT_FALSE(pointerShown());

        // The footer points back to the shop.
        clock.advance(0.4f);
        EXPECT_TRUE(ui()->isFooterTutorialMode());
        EXPECT_TRUE(footer()->getFinger()->isVisible());
        // Shop is touchable and kitchen is not, so the player is led out of this scene.
        EXPECT_TRUE(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_SHOP)->isTouchEnabled());
        EXPECT_FALSE(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_KITCHEN)->isTouchEnabled());
    }
}

// The end of the range is left out: 0 to 3, one for each row of the table.
INSTANTIATE_TEST_SUITE_P(PageStates, WalkthroughTest, ::testing::Range(0, 4));
