// What the kitchen is entered with (the recipe page's product, the cook mission's produce tab)
// and its one-time hints: the create-product hint from the shop floor, the cook-sort hint and
// the photo-studio hint.
#include <functional>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/scene/Sprite.h"
#include "model/managers/PremiumShopManager.h"
#include "model/objects/PremiumEvent.h"
#include "scenes/TownScene.h"
#include "ui/pages/kitchen/UIProductSortCategoryPage.h"

using namespace kitchentest;

namespace {
// Whether a sprite below `root` shows the image.
bool shows(const engine::Node* root, const std::string& image) {
    // A null root counts as not showing the image, so a missing box or overlay turns into a failed
    // expectation and not a crash.
    if (!root) return false;
    // Searches depth first and stops at the first hit. The root's own image is not looked at, and
    // the search also goes on below children that are not sprites, since images may hang under
    // plain nodes.
    for (engine::Node* child : root->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->isVisible() && sprite->isShowing(image)) return true;
        if (shows(child, image)) return true;
    }
    return false;
}
// The three slots from first to last, with -1 for an empty one. Comparing whole vectors checks the
// order along with the contents.
std::vector<int> slots(UICookDevelopPage* page) {
    return {page->getSlotItemId(0), page->getSlotItemId(1), page->getSlotItemId(2)};
}
}  // namespace

TEST_F(KitchenTest, TheRecipePagesProductFillsTheDevelopTabOnce) {
    finishedPlayer();
    for (int id : {kItem5, kItem6, kItem41}) own(id, 1);
    ui()->recipeCreateProductBtnCallback(kFirstProduct);
    clock.step(2);
    // This arrival does not go through enterKitchen(), so the pointer is set by hand. page() and
    // result() return null until it is.
    kitchen = dynamic_cast<CookScene*>(runningLayer());
    ASSERT_NE(kitchen, nullptr) << "the recipe page's create goes to the kitchen";
    const std::vector<int> recipe = products()->getProduct(kFirstProduct)->getProductData()->getRecipeItemIdList();
    // slots() gives back three entries in any case, so the recipe must have three too for the
    // comparison below to be meaningful.
    ASSERT_EQ(recipe.size(), 3u);
    EXPECT_EQ(slots(page()), recipe) << "in recipe order";
    EXPECT_TRUE(page()->hasSelectedCookMethod());
    EXPECT_EQ(ui()->getCreateProductIndex(false), -1) << "the choice is used up";
    EXPECT_FALSE(page()->isShowingProducePage());

    leaveKitchen();
    enterKitchen();
    // The second visit finds nothing waiting, so all three slots are empty and no method is
    // chosen.
    EXPECT_EQ(slots(page()), (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(page()->hasSelectedCookMethod());
}

TEST_F(KitchenTest, TheCookMissionsRequestOpensTheProduceTabOnce) {
    finishedPlayer();
    // Set before entering because the kitchen picks its tab on entry. That visit clears the flag,
    // which is why the next one opens on the develop tab.
    gm()->isJumpToProduceTab = true;
    enterKitchen();
    EXPECT_TRUE(page()->isShowingProducePage());
    EXPECT_FALSE(gm()->isJumpToProduceTab);
    leaveKitchen();
    enterKitchen();
    EXPECT_FALSE(page()->isShowingProducePage());

    // A recipe page's product waiting too: it wins, and the request stays for a later visit.
    gm()->isJumpToProduceTab = true;
    ui()->recipeCreateProductBtnCallback(kFirstProduct);
    clock.step(2);
    kitchen = dynamic_cast<CookScene*>(runningLayer());
    ASSERT_NE(kitchen, nullptr);
    EXPECT_FALSE(page()->isShowingProducePage());
    // The flag is cleared only by a visit that acts on it. Here the waiting product decided the
    // tab, so it is still set.
    EXPECT_TRUE(gm()->isJumpToProduceTab);
}

TEST_F(KitchenTest, TheCreateProductHintLightsTheProduceTabUntilItIsOpened) {
    finishedPlayer();
    // The request has to stand before the kitchen is entered, as the overlay is expected right
    // after entry with no further step.
    Game::getInstance()->isShowingCreateProductTutorial = true;
    enterKitchen();
    engine::Node* overlay = kitchen->getTutorialOverlay();
    ASSERT_NE(overlay, nullptr);
    for (const char* image : {"tab_produce_light_01.png", "tab_produce_light_02.png", "icon_surprisedmark.png"})
        EXPECT_TRUE(shows(overlay, image)) << image;
    EXPECT_TRUE(ui()->getTouchBlocker()->isVisible());
    EXPECT_TRUE(footer()->getFooterBlocker()->isVisible());
    ASSERT_TRUE(pointerShown());
    // The pointer must sit on the produce tab's button, because the next step taps wherever the
    // pointer is. That tap also proves the spot answers while both blockers are up.
    EXPECT_EQ(pointerAt(), page()->getPageMenuBtnPosition(1));

    tapAt(pointerAt());
    EXPECT_TRUE(page()->isShowingProducePage());
    EXPECT_EQ(kitchen->getTutorialOverlay(), nullptr);
    EXPECT_TRUE(DataManager::getInstance()->loadData(CookScene::KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT, false, true));
    EXPECT_FALSE(Game::getInstance()->isShowingCreateProductTutorial);
    EXPECT_FALSE(ui()->getTouchBlocker()->isVisible());
    EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
    EXPECT_FALSE(pointerShown());
    // The HUD answers again: a footer tab leaves the kitchen.
    tap(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_FARM), 2);
    EXPECT_EQ(dynamic_cast<CookScene*>(runningLayer()), nullptr);
}

TEST_F(KitchenTest, TheCookSortHintRunsFromItsButtonToTheIngredientFilter) {
    for (bool newUser : {true, false}) {
        SCOPED_TRACE(newUser ? "new user" : "earlier user");
        finishedPlayer();
        // Must come after finishedPlayer(), which marks hints 23, 24 and 26 as read. The second
        // round needs this again because the first one ends with both read.
        markUnread(GameConstant::TUTORIAL_MSG_INDEX_23);
        markUnread(GameConstant::TUTORIAL_MSG_INDEX_24);
        DataManager::getInstance()->saveData("KEY_IS_NEW_USER_V1", newUser, true);
        products()->develop(kFirstProduct);
        enterKitchen();
        tap(page()->getPageMenuBtn(1));
        clock.advance(0.3f);
        engine::Node* button = page()->getCategoryTutorialOverlay();
        ASSERT_NE(button, nullptr) << "the page shows its hint button while the hint is armed";
        // The node to tap is the overlay's first child. The check keeps front() from being called
        // on an empty list, which would be undefined behaviour.
        ASSERT_FALSE(button->getChildren().empty());
        tap(button->getChildren().front());  // tap id 100
        EXPECT_EQ(page()->getCategoryTutorialOverlay(), nullptr);
        EXPECT_TRUE(ui()->getTouchBlocker()->isVisible());
        // The create button is locked from the first step of the hint and must come back at its
        // end, which the checks after the last tap confirm.
        EXPECT_FALSE(page()->getProductCreateBtn(kFirstProduct)->isTouchEnabled()) << "no create during the hint";
        clock.advance(kUntilPrompt);
        UITutorialDialogNode* box = ui()->getTutorialDialog();
        EXPECT_TRUE(shows(box, newUser ? "tx_ctg_tu_01_01_firstuser.png" : "tx_ctg_tu_01_01_nowuser.png"));

        tapAt(Game::SCREEN_CENTER);  // 101: an arrow over each of the five categories
        ASSERT_NE(kitchen->getTutorialOverlay(), nullptr);
        EXPECT_EQ(kitchen->getTutorialOverlay()->getChildrenCount(), 5u);
        tapMessage();  // 102
        // The arrows go but the overlay node itself stays, now empty. It is null only once the
        // whole hint is over.
        EXPECT_EQ(kitchen->getTutorialOverlay()->getChildrenCount(), 0u);
        // The pointer step follows the box reporting itself hidden, so the fade-out has to run to
        // its end first.
        clock.advance(kBoxHide);

        // The plain pointer: the player opens and closes the sort and category page.
        ASSERT_TRUE(pointerShown());
        EXPECT_EQ(pointerAt(), page()->getCookSortCategoryBtnPosition());
        // From here the player works the page's own buttons, so the screen-wide blocker is lifted.
        // Single buttons are locked instead, as filter 0 is once its step is done.
        EXPECT_FALSE(ui()->getTouchBlocker()->isVisible());
        tap(page()->getFilterBtn(0));  // 201
        clock.advance(0.5f);
        EXPECT_FALSE(pointerShown());
        ASSERT_NE(page()->getSortCategoryPage(), nullptr);
        tapMessage();  // the sort page's own first-time note
        clock.advance(kBoxHide);
        // Confirming closes the sort page, and the pointer moves on from filter 0 to filter 1.
        tap(page()->getSortCategoryPage()->getConfirmBtn());  // 202
        clock.advance(0.5f);
        ASSERT_TRUE(pointerShown());
        EXPECT_EQ(pointerAt(), page()->getCookSortItemBtnPosition());
        EXPECT_FALSE(page()->getFilterBtn(0)->isTouchEnabled());
        EXPECT_TRUE(page()->getFilterBtn(1)->isTouchEnabled());
        tap(page()->getFilterBtn(1));  // 203
        clock.advance(0.5f);

        EXPECT_FALSE(pointerShown());
        EXPECT_TRUE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_23));
        EXPECT_TRUE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_24));
        EXPECT_EQ(kitchen->getTutorialOverlay(), nullptr);
        // Filter 0 was seen locked a step earlier. All three filters, the develop tab and the
        // create button must answer again.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(page()->getFilterBtn(i)->isTouchEnabled()) << "filter " << i;
        EXPECT_TRUE(page()->getPageMenuBtn(0)->isTouchEnabled());
        EXPECT_TRUE(page()->getProductCreateBtn(kFirstProduct)->isTouchEnabled());
        EXPECT_FALSE(ui()->getTouchBlocker()->isVisible());
        EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
        leaveKitchen();
        enterKitchen();
        tap(page()->getPageMenuBtn(1));
        EXPECT_EQ(page()->getCategoryTutorialOverlay(), nullptr) << "read hints are not armed again";
        leaveKitchen();
    }
}

TEST_F(KitchenTest, ThePhotoStudioHintFollowsADevelopmentAndGoesToTheTown) {
    finishedPlayer();
    // The town holds the HUD for the notice of a premium event running on today's date; that
    // notice is not what this test looks at.
    if (PremiumEvent* event = gm()->premiumShopManager->getAvailablePremiumEvent()) event->setIsShownNoticeDialog(true);
    // developOthers() skips product 74, so the first recipe is left for the kitchen to develop
    // below.
    developOthers(GameManager::PHOTO_STUDIO_RECIPE_COUNT);
    markUnread(GameConstant::TUTORIAL_MSG_INDEX_26);
    for (int id : {kItem5, kItem6, kItem41}) own(id, 1);
    enterKitchen();
    developFirstRecipe();
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->getProductId(), kFirstProduct);
    EXPECT_TRUE(footer()->getFooterBlocker()->isVisible()) << "the HUD is held at once";
    // Two waits in a row: 1.6 s for the delay after the result, then the time the message box
    // needs to drop in and take a tap.
    clock.advance(1.6f);
    clock.advance(kUntilPrompt);
    EXPECT_TRUE(shows(ui()->getTutorialDialog(), "tx_tu_photostudio_01.png"));
    tapAt(Game::SCREEN_CENTER);  // 301
    // The first tap only moves the message on. The read mark comes with the second, which also
    // leads to the town.
    EXPECT_FALSE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_26));
    tapMessage();  // 302
    clock.step(2);
    EXPECT_TRUE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_26));
    EXPECT_NE(dynamic_cast<TownScene*>(runningLayer()), nullptr) << "the hint ends in the town";
    EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
}

TEST_F(KitchenTest, LeavingBeforeTheDelayRunsNoDelayedStep) {
    finishedPlayer();
    // Together with the dialog ads this meets the prompt's conditions, so a step really is pending
    // when the player leaves.
    developOthers(CookScene::kReviewRecipeCount);
    AdsManager::getInstance()->setHasDialogAds(true);
    for (int id : {kItem5, kItem6, kItem41}) own(id, 1);
    enterKitchen();
    developFirstRecipe();
    ASSERT_NE(result(), nullptr);
    // Leaves at 1.0 s, before the prompt's 1.5 s are up. The 3 s that follow carry the clock well
    // past that moment.
    clock.advance(1.0f);
    tap(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_SHOP), 2);
    // Cleared because the scene is being left, and the helpers must not reach into it any more.
    // The saved key is the trace that can still be checked afterwards.
    kitchen = nullptr;
    ASSERT_EQ(dynamic_cast<CookScene*>(runningLayer()), nullptr);
    clock.advance(3.f);
    EXPECT_FALSE(DataManager::getInstance()->loadData(CookScene::KEY_HAS_SHOWN_REVIEW, false, true))
        << "the prompt's step went with the kitchen";
}

TEST_F(KitchenTest, ACookSortHintLeftUnfinishedIsOfferedAgainOnTheNextVisit) {
    finishedPlayer();
    // Hint 23 stays read, so this also shows that 24 alone is enough to arm the hint button.
    markUnread(GameConstant::TUTORIAL_MSG_INDEX_24);
    enterKitchen();
    tap(page()->getPageMenuBtn(1));
    ASSERT_NE(page()->getCategoryTutorialOverlay(), nullptr);
    tap(page()->getCategoryTutorialOverlay()->getChildren().front());
    clock.advance(kUntilPrompt);
    // The HUD is held by the hint; the game leaves as a jump would.
    ui()->hideTutorialMsg();
    // The hint is cut off before the step that would give the buttons and touches back, so the
    // test does it by hand and the next visit starts with them enabled.
    ui()->setEnabledAllButtons(true);
    ui()->setEnabledMainTouch(true);
    leaveKitchen();
    EXPECT_FALSE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_24));
    enterKitchen();
    tap(page()->getPageMenuBtn(1));
    EXPECT_NE(page()->getCategoryTutorialOverlay(), nullptr);
}
