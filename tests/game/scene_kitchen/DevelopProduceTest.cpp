// The kitchen's two requests from the cook page: a development with its result page and a
// production into the selected shop, with the full-shop message and what they leave alone.
#include <vector>

#include "KitchenFixture.h"
#include "engine/scene/Label.h"
#include "services/LocaleManager.h"

using namespace kitchentest;

namespace {
// Counts the visible dialogs among the scene's direct children. getDialog() hands out one pointer,
// so a second dialog stacked on the scene would show only in this count.
int dialogsIn(engine::Node* scene) {
    int n = 0;
    for (engine::Node* child : scene->getChildren())
        if (dynamic_cast<UIDialogNode*>(child) && child->isVisible()) ++n;
    return n;
}
std::string text(const char* key) { return LocaleManager::getInstance()->getString(key, ""); }
}  // namespace

TEST_F(KitchenTest, AFailedDevelopmentShowsTheFailurePageAloneAndASecondRequestIsIgnored) {
    finishedPlayer();
    // Every follow-up of a success would apply: the review prompt and the photo-studio hint.
    developOthers(100);
    markUnread(GameConstant::TUTORIAL_MSG_INDEX_26);
    AdsManager::getInstance()->setHasDialogAds(true);
    // own() sets the quantity rather than adding to it, so each starts at exactly 3. One use of
    // item 6 must then leave 2, while 5 and 41 stay at 3.
    for (int id : {kItem5, kItem6, kItem41}) own(id, 3);
    // Guards the premise of the test: item 6 alone by method 1 must match no recipe (-1). If the
    // recipe data changed, the run would stop here instead of failing further down for an unclear
    // reason.
    ASSERT_EQ(products()->getProductIndex({kItem6}, GameConstant::COOK_METHOD_TYPE_1), -1);
    enterKitchen();

    developByTouches({kItem6}, GameConstant::COOK_METHOD_TYPE_1);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->getProductId(), -1);
    EXPECT_EQ(page(), nullptr) << "the cook page gives way to the result";
    EXPECT_EQ(quantity(kItem6), 2) << "a failure uses the ingredients up";
    EXPECT_EQ(kitchen->getLastDevelopResult(), -1);

    // A request while the result is up (a second finger on the old page) changes nothing.
    UICookDevelopResultPage* shown = result();
    // Goes straight to the scene because page() is null by now and has no button to tap. The
    // request is the valid first recipe on purpose: if it were carried out, items 5 and 41 would
    // fall to 2 and product 74 would count as cooked.
    kitchen->developBtnCallback({kItem5, kItem6, kItem41}, kFirstMethod);
    EXPECT_EQ(result(), shown);
    for (int id : {kItem5, kItem41}) EXPECT_EQ(quantity(id), 3) << id;
    EXPECT_FALSE(products()->getProduct(kFirstProduct)->hasCooked());

    // Two seconds lie beyond the 1.5 s after which the review prompt comes, so a prompt wrongly
    // scheduled by the failure would be up by now.
    clock.advance(2.f);
    EXPECT_EQ(kitchen->getReviewDialog(), nullptr);
    EXPECT_FALSE(ui()->getTutorialDialog()->isVisible()) << "no photo-studio hint after a failure";
    EXPECT_FALSE(footer()->getFooterBlocker()->isVisible()) << "the HUD stays usable";
    EXPECT_FALSE(DataManager::getInstance()->loadData(CookScene::KEY_HAS_SHOWN_REVIEW, false, true));

    closeResult();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getSelectItemCount(), 0) << "a fresh cook page";
    EXPECT_FALSE(page()->hasSelectedCookMethod());
}

TEST_F(KitchenTest, AKnownRecipeInAFullShopTellsAsAProductionWouldAndUsesNothing) {
    finishedPlayer();
    AdsManager::getInstance()->setHasDialogAds(true);
    // Makes the recipe a known one without producing it. The create count of 1 checked below
    // therefore comes from the kitchen's own run.
    products()->develop(kFirstProduct);
    for (int id : {kItem5, kItem6, kItem41}) own(id, 3);
    enterKitchen();
    developFirstRecipe();
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(kitchen->getLastDevelopResult(), kFirstProduct) << "a known recipe with room is produced";
    EXPECT_EQ(products()->getProduct(kFirstProduct)->getCreateCount(), 1);
    closeResult();

    // Now every prompt and hint a success could bring would apply.
    developOthers(100);
    // Armed only after the first, successful production. Earlier, the hint could have followed
    // that result and held the HUD in the middle of the set-up.
    markUnread(GameConstant::TUTORIAL_MSG_INDEX_26);
    fillShop();
    // Read after fillShop(), so it is the full shop's stock and one product more would show.
    const int stock = shops()->getTotalInShockProductCount();
    developFirstRecipe();
    EXPECT_EQ(result(), nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getSelectItemCount(), 0) << "a fresh cook page to start again";
    ASSERT_NE(kitchen->getDialog(), nullptr);
    EXPECT_EQ(kitchen->getDialog()->getContentTxtLabel()->getString(), text("GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL"));
    // 3 were owned and the first production took one of each, so 2 must be left. A refusal that
    // still used ingredients would leave 1.
    for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(quantity(id), 2) << id;
    EXPECT_EQ(products()->getProduct(kFirstProduct)->getCreateCount(), 1);
    EXPECT_EQ(shops()->getTotalInShockProductCount(), stock);
    EXPECT_EQ(kitchen->getLastDevelopResult(), kFirstProduct) << "the last result is kept";

    clock.advance(2.f);
    EXPECT_EQ(kitchen->getReviewDialog(), nullptr);
    EXPECT_FALSE(ui()->getTutorialDialog()->isVisible());
    EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
    closeDialog();
    // Both checks are needed: the scene has let go of its pointer, and no visible dialog is left
    // among its children.
    EXPECT_EQ(kitchen->getDialog(), nullptr);
    EXPECT_EQ(dialogsIn(kitchen), 0);
}

TEST_F(KitchenTest, AFullShopGivesItsLevelsTextAndOneDialogAtATime) {
    struct Case {
        int level;
        const char* key;
    } cases[] = {{1, "GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL"},
                 {2, "GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL"},
                 {3, "GAME_TXT_CREATE_PRODUCT_NO_SPACE"}};
    finishedPlayer();
    products()->develop(kFirstProduct);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        shops()->setCurrShopLevel(c.level);
        // Has to follow the level change, because it adds products until the shop reports no
        // space. That way the shop is full at the level under test.
        fillShop();
        for (int id : {kItem5, kItem6, kItem41}) own(id, 2);
        const int stock = shops()->getTotalInShockProductCount();
        enterKitchen();
        tap(page()->getPageMenuBtn(1));
        clock.advance(0.3f);
        tap(page()->getProductCreateBtn(kFirstProduct));
        ASSERT_NE(kitchen->getDialog(), nullptr);
        EXPECT_EQ(kitchen->getDialog()->getContentTxtLabel()->getString(), text(c.key));
        // A second finger on the create button: the open message stays the only one.
        UIDialogNode* first = kitchen->getDialog();
        // Stands for the second finger without a touch. A dialog replaced by a new one would fail
        // the pointer comparison, and one stacked on top would fail the count of 1.
        kitchen->produceBtnCallback(kFirstProduct);
        EXPECT_EQ(kitchen->getDialog(), first);
        EXPECT_EQ(dialogsIn(kitchen), 1);
        EXPECT_EQ(shops()->getTotalInShockProductCount(), stock);
        for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(quantity(id), 2) << id;
        closeDialog();
        EXPECT_EQ(dialogsIn(kitchen), 0) << "the one dialog closed, none is left behind";
        leaveKitchen();
        // Empties the stock so that the next level starts its own filling and takes its own stock
        // figure, with nothing carried over from this round.
        gm()->resetInStockProductList();
    }
}

TEST_F(KitchenTest, AProductionNeedsTheIngredientsStillOwned) {
    finishedPlayer();
    products()->develop(kFirstProduct);
    // Exactly enough for one production: the tap below brings each from 1 to 0, and the second
    // request then meets 0 of everything.
    for (int id : {kItem5, kItem6, kItem41}) own(id, 1);
    enterKitchen();
    tap(page()->getPageMenuBtn(1));
    clock.advance(0.3f);
    tap(page()->getProductCreateBtn(kFirstProduct));
    EXPECT_EQ(products()->getProduct(kFirstProduct)->getCreateCount(), 1);
    EXPECT_EQ(shops()->getTotalInShockProductCount(), 1);
    // A second tap that comes before the list catches up finds nothing to make it from.
    page()->produceBtnCallback(kFirstProduct);
    EXPECT_EQ(products()->getProduct(kFirstProduct)->getCreateCount(), 1);
    EXPECT_EQ(shops()->getTotalInShockProductCount(), 1);
    for (int id : {kItem5, kItem6, kItem41}) EXPECT_EQ(quantity(id), 0) << id;
    // The refusal for missing ingredients is silent, unlike the one for a full shop, which opens a
    // message.
    EXPECT_EQ(kitchen->getDialog(), nullptr);
}
