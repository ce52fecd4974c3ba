// The produce page: making one unit on the spot, a full shop, undeveloped rows.
#include "RecipePagesFixture.h"
#include "engine/scene/Label.h"
#include "model/data/ProductData.h"
#include "model/managers/ShopBranchManager.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/kitchen/UIProduceProductPage.h"

namespace {

// Opens the produce page on chosen products and checks what its rows allow: producing a unit,
// refusing when the shop is full, hiding undeveloped products and showing a byproduct bubble.
// products() prepares the game data first, because the page is built from the list it returns, and
// createButtonOf() then finds a row's button by product id. Results are read from the shop stock,
// item quantities and the page's callback, which tell a refused tap from a produced unit.
// dialogsOn() looks only at direct children of the page, where its message dialogs are added.
std::vector<UIDialogNode*> dialogsOn(engine::Node* page) {
    std::vector<UIDialogNode*> out;
    for (engine::Node* c : page->getChildren())
        if (auto* d = dynamic_cast<UIDialogNode*>(c)) out.push_back(d);
    return out;
}

}  // namespace

class ProducePageTest : public RecipePagesTest {
protected:
    // Products 1 to `n`, the first `developed` of them developed with ingredients for `units`.
    std::vector<Product*> products(int n, int developed, int units) {
        std::vector<Product*> list;
        for (int id = 1; id <= n; ++id) {
            // products(3, 1, 0) gives a developed product 1 with nothing to make it from and does
            // not touch 2 and 3.
            if (id <= developed) {
                game()->productManager->develop(id);
                ownIngredientsOf(id, units);
            }
            list.push_back(game()->productManager->getProduct(id));
        }
        return list;
    }
    // Compares cell tags with the product id, as a row's index differs from it. Indices without a
    // cell, such as rows out of view, are skipped. The result is null both when no cell matches
    // and when the row has no create button.
    engine::ui::Button* createButtonOf(UIProduceProductPage* page, int productId) {
        engine::TableViewCell* cell = nullptr;
        for (ssize_t i = 0; i < 40 && !cell; ++i) {
            engine::TableViewCell* c = page->getTableView()->cellAtIndex(i);
            if (c && c->getTag() == productId) cell = c;
        }
        return cell ? dynamic_cast<engine::ui::Button*>(cell->getChildByTag(100)) : nullptr;
    }
    int stock() { return game()->shopBranchManager->getTotalInShockProductCount(); }
};

TEST_F(ProducePageTest, CreateMakesOneUnitCallsOnceAndKeepsTheScrollPosition) {
    std::vector<int> produced;
    UIProduceProductPage* page = open(UIProduceProductPage::create(products(8, 8, 1), false, nullptr,
                                                                    [&](int id) { produced.push_back(id); }));
    engine::TableView* table = page->getTableView();
    // An offset 215 away from the minimum, so that a table which fell back to its minimum after
    // the tap would fail the check below.
    const engine::Vec2 scrolled(0, table->minContainerOffset().y + 215);
    table->setContentOffset(scrolled);
    clock.step(1);
    engine::ui::Button* create = createButtonOf(page, 3);
    ASSERT_NE(create, nullptr) << "row 3 is in view";
    ASSERT_TRUE(create->isEnabled());
    const int before = stock();
    const int coins = game()->getCoin();
    tap(create);
    EXPECT_EQ(produced, (std::vector<int>{3}));
    EXPECT_EQ(stock(), before + 1);
    EXPECT_EQ(game()->getCoin(), coins) << "producing pays nothing at once";
    EXPECT_FLOAT_EQ(table->getContentOffset().y, scrolled.y);
    // The button is looked up afresh because producing may rebuild the cells, which would leave
    // the earlier pointer stale.
    engine::ui::Button* again = createButtonOf(page, 3);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isEnabled()) << "the one set of ingredients is used up";
    EXPECT_FALSE(sprites(again->getParent(), "foodstuff_shortage.png").empty());
    EXPECT_TRUE(shownOnScreen(sprites(again->getParent(), "foodstuff_shortage.png").front()));
}

TEST_F(ProducePageTest, AFullShopShowsItsTextAndChangesNothingAlsoUnderTwoFingers) {
    // The text depends on the level: a full shop at level 3 shows the no-space text, at level 2
    // the one about buying a shop level.
    struct Case {
        int level;
        const char* key;
    } cases[] = {{3, "GAME_TXT_CREATE_PRODUCT_NO_SPACE"}, {2, "GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL"}};
    std::vector<Product*> list = products(2, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ShopBranchManager* shops = game()->shopBranchManager;
        // The level is set before the shop is filled, so that it is full at the level under test.
        // Stock from the first pass is not removed, and the loop adds only what is missing, if
        // anything.
        shops->setCurrShopLevel(c.level);
        while (shops->haveSpaceToCreateProduct()) shops->addProduct(1);
        const int before = stock();
        // Quantity of the first ingredient of product 1, compared again after the refusal to show
        // that none was used.
        const int owned = game()->itemManager->getItem(list[0]->getProductData()->getRecipeItemIdList()[0])->getQuantity();
        int produced = 0;
        UIProduceProductPage* page = open(UIProduceProductPage::create(list, false, nullptr, [&](int) { ++produced; }));
        engine::ui::Button* first = createButtonOf(page, 1);
        engine::ui::Button* second = createButtonOf(page, 2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // Both fingers go down before either lifts, so two create buttons are pressed at once and
        // each could open a dialog of its own.
        const engine::Vec2 a = testsupport::TouchInjector::centreOf(first), b = testsupport::TouchInjector::centreOf(second);
        touch.down(a, 0);
        touch.down(b, 1);
        touch.up(a, 0);
        touch.up(b, 1);
        clock.step(1);
        ASSERT_EQ(dialogsOn(page).size(), 1u) << "one dialog, whatever the fingers";
        EXPECT_EQ(dialogsOn(page)[0]->getContentTxtLabel()->getString(), LocaleManager::getInstance()->getString(c.key, ""));
        EXPECT_EQ(produced, 0);
        EXPECT_EQ(stock(), before);
        EXPECT_EQ(game()->itemManager->getItem(list[0]->getProductData()->getRecipeItemIdList()[0])->getQuantity(), owned);
        settle();
        tap(buttons(dialogsOn(page)[0], "btn_yes_off.png").at(0));
        settle();
        EXPECT_TRUE(dialogsOn(page).empty()) << "its button closes it";
        page->removeFromParent();
    }
}

TEST_F(ProducePageTest, UndevelopedRowsShowNoCreateAndHideTheNameUnlessAsked) {
    for (bool names : {false, true}) {
        SCOPED_TRACE(names);
        UIProduceProductPage* page = open(UIProduceProductPage::create(products(3, 1, 0), names, nullptr, nullptr));
        // Rows follow the list, so index 2 is product 3.
        engine::TableViewCell* undeveloped = page->getTableView()->cellAtIndex(2);
        ASSERT_NE(undeveloped, nullptr);
        EXPECT_EQ(undeveloped->getTag(), 3);
        EXPECT_EQ(undeveloped->getChildByTag(100), nullptr) << "no create button";
        EXPECT_EQ(sprites(undeveloped, "unknown_product.png").size(), 1u);
        const std::string name = game()->productManager->getProduct(3)->getProductData()->getName();
        auto shown = findAll(undeveloped, [&](engine::Node* n) {
            auto* l = dynamic_cast<engine::Label*>(n);
            return l && l->getString() == (names ? name : "???");
        });
        EXPECT_EQ(shown.size(), 1u);
        engine::TableViewCell* developed = page->getTableView()->cellAtIndex(0);
        ASSERT_NE(developed->getChildByTag(100), nullptr);
        EXPECT_FALSE(static_cast<engine::ui::Button*>(developed->getChildByTag(100))->isEnabled()) << "nothing owned";
        auto zero = findAll(developed, [](engine::Node* n) {
            auto* l = dynamic_cast<engine::Label*>(n);
            // rfind with position 0 tests for a prefix, so "x 00" matches whatever follows the
            // count.
            return l && l->getString().rfind("x 00", 0) == 0;
        });
        EXPECT_EQ(zero.size(), 1u) << "never-owned ingredients count 0 with two digits";
        page->removeFromParent();
    }
    // An empty product list is valid input and gives a table without cells.
    UIProduceProductPage* empty = open(UIProduceProductPage::create({}, false, nullptr, nullptr));
    EXPECT_EQ(empty->getTableView()->usedCellCount(), 0u);
}

TEST_F(ProducePageTest, TheByproductButtonShowsItsBubbleWithTheLanguagesColon) {
    int id = -1;
    // Prefers a product that has both a byproduct and an item id, with -1 meaning none. The second
    // search settles for any product with a byproduct, so the assertion after it fails only if
    // there is none.
    for (Product* p : game()->productManager->getProductList())
        if (p->getProductData()->getByproductItemId() != -1 && p->getProductData()->getItemId() != -1) {
            id = p->getProductData()->getIndex();
            break;
        }
    if (id == -1)
        for (Product* p : game()->productManager->getProductList())
            if (p->getProductData()->getByproductItemId() != -1) {
                id = p->getProductData()->getIndex();
                break;
            }
    ASSERT_NE(id, -1);
    game()->productManager->develop(id);
    UIProduceProductPage* page = open(UIProduceProductPage::create({game()->productManager->getProduct(id)}, false, nullptr, nullptr));
    engine::TableViewCell* cell = page->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    engine::Node* bubble = cell->getChildByName("bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    auto labels = findAll(bubble, [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; });
    ASSERT_EQ(labels.size(), 1u);
    const std::string text = static_cast<engine::Label*>(labels[0])->getString();
    const std::string byproduct = LocaleManager::getInstance()->getString("GAME_TXT_BYPRODUCT", "");
    // Only the start is compared: the byproduct word, a colon and a line break; the rest of the
    // text is free.
    EXPECT_EQ(text.rfind(byproduct + ":\n", 0), 0u) << text;
    auto info = buttons(cell, "icon_byproduct_small.png");
    ASSERT_EQ(info.size(), 1u);
    tap(info[0]);
    EXPECT_TRUE(bubble->isVisible());
    tap(info[0]);
    EXPECT_FALSE(bubble->isVisible());
}
