// The recipe page as the header's recipe button opens it on a gameplay scene.
#include "RecipePageFixture.h"
#include "engine/base/RefPtr.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UIHintPage.h"

// Reaches the recipe page through the HUD on a real gameplay scene instead of building it in the
// test. The page belongs to the HUD, so the tests ask hud() for it and the fixture's own page_
// stays null. enterOffice() has to come first, as the header button needs a scene to put the page
// on; tapHeaderRecipe() then opens it and lets the clock run until it is in place.
class RecipeHudTest : public RecipePageTest {
protected:
    UIManager* hud() { return Game::getInstance()->getUIManager(); }
    void enterOffice() {
        hud()->jumpToScene(GameConstant::TopMenuType(4));  // the office: no opening story over it
        clock.step(2);
        ASSERT_NE(hud()->getParentNode(), nullptr);
    }
    void tapHeaderRecipe() {
        touch.tap(hud()->getHeaderRecipeBtnPosition());
        clock.advance(0.4f);
    }
    size_t tutorialNodesOn(engine::Node* scene) {
        size_t n = 0;
        // Tutorial nodes hang on the scene beside the page, not inside it, so one left behind
        // would outlive the page and shows up here by its depth of 3600.
        for (engine::Node* c : scene->getChildren()) n += c->getLocalZOrder() == 3600 ? 1 : 0;
        return n;
    }
};

TEST_F(RecipeHudTest, AHeaderCloseLeavesNoTutorialNodeAndALanguageChangeBringsANewPage) {
    books()->buy(1);
    books()->buy(2);
    enterOffice();
    engine::Node* office = hud()->getParentNode();
    tapHeaderRecipe();
    // Holding a reference keeps the first page alive after the HUD lets it go, so its state can
    // still be read and its address cannot be reused by the second page.
    engine::RefPtr<UIRecipePage> first(hud()->getRecipePage());
    ASSERT_TRUE(first);
    ASSERT_EQ(first->getParent(), office);
    ASSERT_NE(first->getTutorialNode(), nullptr) << "the book tutorial runs on the first visit";

    // Through the tutorial to its close pointer, then off through the header.
    tap(first->getTutorialTapButton());
    settle(8);
    tap(first->getTutorialTapButton());
    ASSERT_NE(first->getTutorialNode(), nullptr);
    hud()->recipeCloseBtnCallback();  // what the header's button does while the page is up
    clock.advance(0.4f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getTutorialNode(), nullptr) << "no finger kept for the next visit";
    EXPECT_EQ(tutorialNodesOn(office), 0u);

    // A language change rebuilds the HUD, which lets the page go before the managers go.
    LocaleManager::getInstance()->setLanguage(10);
    hud()->reloadNodeImages(GameConstant::TOP_MENU_TYPE_SHOP);
    EXPECT_EQ(hud()->getRecipePage(), nullptr);
    Game::getInstance()->reloadData();
    clock.step(3);
    enterOffice();
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", true, true);
    tapHeaderRecipe();
    UIRecipePage* second = hud()->getRecipePage();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(second->getParent(), hud()->getParentNode());
    EXPECT_EQ(second->getList(0).size(), game()->productManager->getAllRecipeList(true).size());
    // With the search flag stored another tutorial may still come up, and it is tapped away before
    // the tab is used.
    if (second->getTutorialNode()) tap(second->getTutorialTapButton());
    tap(second->getTabButton(1));
    EXPECT_NE(second->getTableView(1), nullptr);
}

TEST_F(RecipeHudTest, AnUnlockedAnswersQuickCookGoesToTheKitchenWithTheProduct) {
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", true, true);
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SCROLL_RECIPE", true, true);
    books()->buy(1);
    books()->buy(2);
    game()->setSelectAllBookRecipe(kRecipe, true);
    const std::vector<Product*> known = game()->productManager->getAllRecipeList(true);
    // Finds the first recipe whose cook method is owned, since the test needs one that can be
    // cooked at once. If there is none, row ends at known.size() and the assertion stops the test
    // before the index is used.
    size_t row = 0;
    while (row < known.size() && !game()->isOwnedCookMethod(known[row]->getProductData()->getCookMethodType())) ++row;
    ASSERT_LT(row, known.size());
    const int product = known[row]->getProductData()->getIndex();
    DataManager::getInstance()->saveData(hintKey(product), true, true);
    ownIngredientsOf(product, 1);
    enterOffice();
    tapHeaderRecipe();
    UIRecipePage* page = hud()->getRecipePage();
    ASSERT_NE(page, nullptr);
    engine::TableView* table = page->getTableView(0);
    // View height minus content height shows the first row at the top, and each row is 180 high,
    // so row 2 moves the list by 360.
    table->setContentOffset(engine::Vec2(0, table->getViewSize().height - table->getInnerContainerSize().height + 180.f * row));
    clock.step(1);
    engine::TableViewCell* cell = table->cellAtIndex(static_cast<ssize_t>(row));
    ASSERT_NE(cell, nullptr);
    tap(cell->getChildByTag(1)->getChildByTag(2));  // the row's hint button
    clock.advance(0.4f);
    ASSERT_NE(page->getHintPage(), nullptr) << "an unlocked hint opens its answer at once";
    auto quick = buttons(page->getHintPage(), "btn_quick_cook.png");
    ASSERT_EQ(quick.size(), 1u);
    tap(quick[0]);
    EXPECT_EQ(page->getParent(), nullptr) << "the page does not follow into the kitchen";
    EXPECT_EQ(hud()->getLastJumpedScene(), 1);
    EXPECT_EQ(hud()->getCreateProductIndex(true), product);
    EXPECT_EQ(game()->getRecipeHintCreateCount(), 1);
}
