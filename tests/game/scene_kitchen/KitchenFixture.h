#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "game/ui_base/UiBaseFixture.h"
#include "game/ui_hud/HudFixture.h"
#include "model/managers/BookManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "scenes/CookScene.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIReviewDialogNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"
#include "ui/pages/kitchen/UICookDevelopResultPage.h"
#include "ui/pages/kitchen/UIItemPage.h"

namespace kitchentest {
// The first recipe: ingredients 6, 41 and 5 by method 2 make product 74.
const int kItem5 = 5, kItem6 = 6, kItem41 = 41;
const int kFirstProduct = 74;
const auto kFirstMethod = GameConstant::COOK_METHOD_TYPE_2;
// Long enough for the message box to drop in, fade in and take a tap.
const float kUntilPrompt = 2.f;
// The box's fade-out, after which it reports that it is hidden.
const float kBoxHide = 1.2f;
}  // namespace kitchentest

// The game launched in-process with its HUD, brought to the state a test asks for, and the
// kitchen entered through the footer as a tab tap would.
class KitchenTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        launchToUi();
    }

    // Where the first-run tutorial reaches the kitchen: stage 1, the first book bought and the
    // farm's first harvest (two of each ingredient of the first recipe).
    void atKitchenTutorialSteps() {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
        gm()->bookManager->buy(1);
        for (int id : {kitchentest::kItem5, kitchentest::kItem6, kitchentest::kItem41}) own(id, 2);
    }

    // A finished player who has seen the kitchen's one-time hints (a test that looks at a hint
    // marks it unread again) and the shop floor's create-product hint.
    void finishedPlayer() {
        finishTutorial();
        DataManager::getInstance()->saveData(CookScene::KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT, true, true);
        for (auto hint : {GameConstant::TUTORIAL_MSG_INDEX_23, GameConstant::TUTORIAL_MSG_INDEX_24,
                          GameConstant::TUTORIAL_MSG_INDEX_26})
            gm()->setTutorialMsgHasRead(hint);
    }

    static void markUnread(GameConstant::TutorialMsgIndex hint) {
        DataManager::getInstance()->saveData("KEY_TUTORIAL_MSG_HAS_READ_" + std::to_string(static_cast<int>(hint)), false,
                                             true);
    }

    CookScene* enterKitchen() {
        enterTab(GameConstant::TOP_MENU_TYPE_KITCHEN);
        kitchen = dynamic_cast<CookScene*>(runningLayer());
        EXPECT_NE(kitchen, nullptr) << "the kitchen tab did not bring the kitchen";
        return kitchen;
    }

    // Leaves the kitchen for the shop floor (the HUD comes along).
    void leaveKitchen() {
        kitchen = nullptr;
        ui()->footerMenuBtnCallback(GameConstant::TOP_MENU_TYPE_SHOP);
        clock.step(2);
    }

    static ItemManager* items() { return gm()->itemManager; }
    static ProductManager* products() { return gm()->productManager; }
    static ShopBranchManager* shops() { return gm()->shopBranchManager; }
    static int quantity(int itemId) { return items()->getItem(itemId)->getQuantity(); }
    static void own(int itemId, int count) { items()->addItemQuantity(itemId, count - quantity(itemId), false); }
    // Developed products, counted as the review prompt counts them.
    static void developOthers(int finished) {
        for (int id = 1; products()->getFinishedRecipeCount() < finished; ++id)
            if (id != kitchentest::kFirstProduct) products()->develop(id);
    }
    static void fillShop() {
        while (shops()->haveSpaceToCreateProduct()) shops()->addProduct(1);
    }

    UICookDevelopPage* page() const { return kitchen ? kitchen->getDevelopPage() : nullptr; }
    UICookDevelopResultPage* result() const { return kitchen ? kitchen->getResultPage() : nullptr; }

    // Taps a node through the dispatcher and lets a frame run.
    void tap(const engine::Node* node, int frames = 1) {
        ASSERT_NE(node, nullptr);
        touch.tapNode(node);
        clock.step(frames);
    }
    void tapAt(const engine::Vec2& world, int frames = 1) {
        touch.tap(world);
        clock.step(frames);
    }
    // Taps the upper part of a button: the result page's share button has its lower part
    // under the office tab, which takes the taps there whether the HUD is enabled or not.
    void tapShownPart(const engine::Node* button) {
        ASSERT_NE(button, nullptr);
        tapAt(testsupport::TouchInjector::centreOf(button) + engine::Vec2(0, button->getContentSize().height * 0.4f));
    }
    // Taps the message box once it takes a tap.
    void tapMessage() {
        clock.advance(kitchentest::kUntilPrompt);
        tapAt(Game::SCREEN_CENTER);
    }
    bool pointerShown() const { return ui()->getPointerNode() && ui()->getPointerNode()->isVisible(); }
    engine::Vec2 pointerAt() const { return ui()->getPointerNode()->getPosition(); }

    // Picks the ingredients and the method with the page's own buttons and taps develop.
    void developByTouches(const std::vector<int>& ids, GameConstant::CookMethodType method) {
        ASSERT_NE(page(), nullptr);
        tap(page()->getSelectItemBtn());
        clock.advance(0.4f);
        for (int id : ids) {
            UIItemPage* picker = page()->getUIItemPage();
            ASSERT_NE(picker, nullptr);
            const auto type = items()->getItem(id)->getItemData()->getItemType();
            if (picker->getCurrItemType() != type) tap(picker->getItemTypeBtn(type));
            tap(picker->getItemBtn(id));
        }
        tap(page()->getItemPageConfirmBtn());
        clock.advance(0.4f);
        tap(page()->getCookMethodBtn(method));
        tap(page()->getDevelopBtn());
    }
    void developFirstRecipe() {
        developByTouches({kitchentest::kItem6, kitchentest::kItem41, kitchentest::kItem5}, kitchentest::kFirstMethod);
    }
    // Closes the result page by its confirm button, once it is awake.
    void closeResult() {
        clock.advance(1.2f);
        ASSERT_NE(result(), nullptr);
        tap(result()->getConfirmBtn());
        clock.advance(0.4f);
    }
    // Taps the open message dialog's button.
    void closeDialog() {
        ASSERT_NE(kitchen->getDialog(), nullptr);
        clock.advance(0.4f);
        tap(findButton(kitchen->getDialog(), "btn_yes_off.png"));
        clock.advance(0.4f);
    }

    CookScene* kitchen = nullptr;
};
