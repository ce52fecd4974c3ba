#include "OfficeFixture.h"
#include "engine/base/RefPtr.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Achievement.h"
#include "ui/pages/office/UIAchievementPage.h"
#include "model/data/ShopDesignData.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/ShopDesign.h"
#include "scenes/MainScene.h"
#include "services/DataManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITopHeaderNode.h"
#include "ui/pages/office/UIDebtPage.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "ui/pages/office/UILanguagePage.h"
#include "ui/pages/office/UIShopBranchPage.h"

namespace {
using B = OfficeScene::GridButton;
}

// A part repayment closes the page with its message; the last one closes it with the
// certificate instead, and the branch store takes the debt button's cell with its badge. A
// refused repayment closes the page with no message.
TEST_F(OfficeTest, PartAndFullRepayment) {
    enterOffice();
    const int debt = gm()->getRemainDebtCoin();
    gm()->addCoin(debt);

    tapButton(B::BTN_DEBT);
    engine::RefPtr<UICustomPage> page = office()->getOpenPage();
    ASSERT_NE(dynamic_cast<UIDebtPage*>(page.get()), nullptr);
    office()->debtRepayBtnCallback(1000);
    EXPECT_EQ(gm()->getRemainDebtCoin(), debt - 1000);
    EXPECT_EQ(office()->getOpenPage(), nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(dialogText(), localized("GAME_TXT_MSG_DEBT_REPAY_DONE"));
    clock.advance(0.5f);
    EXPECT_EQ(page->getParent(), nullptr);
    office()->dialogCloseBtnCallback();
    clock.advance(0.5f);

    // More than the debt: refused, the page goes, nothing is said.
    tapButton(B::BTN_DEBT);
    office()->debtRepayBtnCallback(debt);
    EXPECT_EQ(gm()->getRemainDebtCoin(), debt - 1000);
    EXPECT_EQ(office()->getOpenPage(), nullptr);
    EXPECT_EQ(office()->getDialog(), nullptr);
    clock.advance(0.5f);

    tapButton(B::BTN_DEBT);
    office()->debtRepayBtnCallback(debt - 1000);
    EXPECT_EQ(gm()->getRemainDebtCoin(), 0);
    EXPECT_EQ(office()->getDialog(), nullptr) << "no repayment message on the last one";
    EXPECT_NE(ui()->getDebtRepayCertPage(), nullptr);
    EXPECT_FALSE(office()->getGridButton(B::BTN_DEBT)->isVisible());
    EXPECT_TRUE(office()->getGridButton(B::BTN_SHOP_BRANCH)->isVisible());
    EXPECT_TRUE(badgeShown(OfficeScene::BADGE_SHOP_BRANCH));
    clock.advance(0.5f);

    // A repayment with no page open (a late second call) is ignored.
    office()->debtRepayBtnCallback(1);
    EXPECT_EQ(office()->getDialog(), nullptr);
    office()->debtBtnCallback();
    EXPECT_EQ(office()->getOpenPage(), nullptr);
    EXPECT_EQ(dialogText(), localized("GAME_TXT_MSG_DEBT_REPAY_CLEAR"));
}

// The first branch bought while the change tutorial was never shown locks the bars and points
// at the list; choosing a branch then goes to the shop floor and leaves the selection to it.
// A purchase refused starts nothing.
TEST_F(OfficeTest, ABranchBoughtWithTheTutorialUnseenGoesToTheFloorUnchanged) {
    launchToUi();
    finishTutorial();
    repayAllDebt();
    enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
    ASSERT_FALSE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_CHANGE_BRANCH", false, true));
    const int selected = gm()->shopBranchManager->getSelectedBranchIndex();
    tapButton(B::BTN_SHOP_BRANCH);
    ui()->hideTutorialMsg();

    // A question answered yes after the coins fell short: refused.
    office()->shopBranchBuyBtnCallback(1);
    EXPECT_FALSE(gm()->shopBranchManager->isUnlocked(1)) << "no coins for it";
    EXPECT_FALSE(office()->isShowingChangeBranchTutorial());
    EXPECT_TRUE(header()->isTouchEnabledAllButtons());

    gm()->addCoin(100000000);
    clock.step(1);
    auto* page = dynamic_cast<UIShopBranchPage*>(office()->getOpenPage());
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->getBuyButtons().empty());
    touch.tapNode(page->getBuyButtons().front());
    clock.step(1);
    answer(page->getDialog(), 0);
    ASSERT_TRUE(gm()->shopBranchManager->isUnlocked(1));
    EXPECT_TRUE(office()->isShowingChangeBranchTutorial());
    EXPECT_TRUE(ui()->getPointerNode()->isVisible());
    EXPECT_FALSE(header()->isTouchEnabledAllButtons());
    touch.tapNode(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_TOWN));
    clock.step(3);
    ASSERT_NE(office(), nullptr) << "the footer is locked";

    // The pointer stands on the one view button left touchable.
    clock.advance(0.5f);
    touch.tap(ui()->getPointerNode()->getPosition());
    clock.step(3);
    EXPECT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
    EXPECT_EQ(gm()->shopBranchManager->getSelectedBranchIndex(), selected);
    EXPECT_FALSE(ui()->getPointerNode()->isVisible());
}

// The list of the change tutorial also closes on a tap outside it: then the pointer goes and
// the bars work again, so the player can leave the office.
TEST_F(OfficeTest, ClosingTheBranchListInItsTutorialLeavesTheHudEnabled) {
    launchToUi();
    finishTutorial();
    repayAllDebt();
    gm()->addCoin(100000000);
    enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
    tapButton(B::BTN_SHOP_BRANCH);
    ui()->hideTutorialMsg();
    office()->shopBranchBuyBtnCallback(1);
    ASSERT_TRUE(office()->isShowingChangeBranchTutorial());

    touch.tap(outside());
    clock.advance(0.5f);
    EXPECT_EQ(office()->getOpenPage(), nullptr);
    EXPECT_FALSE(office()->isShowingChangeBranchTutorial());
    EXPECT_FALSE(ui()->getPointerNode()->isVisible());
    EXPECT_TRUE(header()->isTouchEnabledAllButtons());
    touch.tapNode(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_SHOP));
    clock.step(3);
    EXPECT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
}

// The design message is shown only for a change that happened.
TEST_F(OfficeTest, ADesignMessageOnlyForAPurchaseMade) {
    enterOffice();
    int id = 1;
    while (ShopDesign* design = gm()->shopDesignManager->getShopDesign(id)) {
        if (!design->hasBought() && design->getShopDesignData()->getPrice() > gm()->getCoin()) break;
        ++id;
    }
    ASSERT_NE(gm()->shopDesignManager->getShopDesign(id), nullptr);
    tapButton(B::BTN_SHOP_DESIGN);
    ui()->hideTutorialMsg();
    office()->shopDesignBuyBtnCallback(id);
    EXPECT_EQ(office()->getDialog(), nullptr) << "no coins for it";
    gm()->addCoin(100000000);
    office()->shopDesignBuyBtnCallback(id);
    EXPECT_EQ(dialogText(), localized("GAME_TXT_SHOP_DESIGN_CHANGE"));
    office()->dialogCloseBtnCallback();
    clock.advance(0.5f);
    office()->shopDesignBuyBtnCallback(id);
    EXPECT_EQ(office()->getDialog(), nullptr) << "owned already";
}

// A language change builds the HUD again and enters a fresh office; the replaced managers go
// once the new office has run a frame. Tapping the language already shown only hides the page.
TEST_F(OfficeTest, ALanguageChangeGivesANewHudAndOffice) {
    // A start after the language choice, which stored English.
    DataManager::getInstance()->saveData("KEY_LANGUAGE", static_cast<int>(LocaleManager::ENGLISH), true);
    LocaleManager::resetInstance();
    enterOffice();
    tapButton(B::BTN_LANGUAGE);
    auto* page = dynamic_cast<UILanguagePage*>(office()->getOpenPage());
    ASSERT_NE(page, nullptr);
    touch.tapNode(page->getLanguageButton(LocaleManager::ENGLISH));
    clock.step(1);
    EXPECT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::ENGLISH);
    EXPECT_EQ(office()->getOpenPage(), nullptr);
    EXPECT_FALSE(page->isVisible());

    tapButton(B::BTN_LANGUAGE);
    page = dynamic_cast<UILanguagePage*>(office()->getOpenPage());
    ASSERT_NE(page, nullptr);
    OfficeScene* before = office();
    engine::RefPtr<UITopHeaderNode> oldHeader(header());
    touch.tapNode(page->getLanguageButton(LocaleManager::JAPANESE));
    EXPECT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::JAPANESE);
    EXPECT_EQ(gm()->getRetiredManagerSetCount(), 1u);
    clock.step(2);
    ASSERT_NE(office(), nullptr);
    EXPECT_NE(office(), before);
    EXPECT_NE(header(), oldHeader.get());
    EXPECT_EQ(ui()->getParentNode(), office());
    clock.step(1);
    EXPECT_EQ(gm()->getRetiredManagerSetCount(), 0u);
    tapButton(B::BTN_HELP);
    EXPECT_NE(office()->getOpenPage(), nullptr);
}

// An unlocked achievement's reward is paid by the page's receive button with its message, the
// list redrawn and the badge gone after the close; a refused second receive says nothing.
TEST_F(OfficeTest, AnAchievementRewardIsReceivedOnce) {
    launchToUi();
    finishTutorial();
    int id = 1;
    while (Achievement* a = gm()->achievementManager->getAchievement(id)) {
        if (!a->isUnlocked()) break;
        ++id;
    }
    ASSERT_TRUE(gm()->achievementManager->unlock(static_cast<GameConstant::AchievementIndex>(id)));
    enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
    EXPECT_TRUE(badgeShown(OfficeScene::BADGE_ACHIEVEMENT));
    tapButton(B::BTN_ACHIEVEMENT);
    ui()->hideTutorialMsg();
    auto* page = dynamic_cast<UIAchievementPage*>(office()->getOpenPage());
    ASSERT_NE(page, nullptr);
    const int coins = gm()->getCoin();
    const int stampCards = gm()->getStampCardCount();
    touch.tapNode(page->getReceiveButton(id));
    clock.step(1);
    EXPECT_TRUE(gm()->achievementManager->getAchievement(id)->hasReceived());
    EXPECT_TRUE(gm()->getCoin() > coins || gm()->getStampCardCount() > stampCards);
    EXPECT_EQ(dialogText(), localized("GAME_TXT_RECEIVED_REWARD"));
    office()->dialogCloseBtnCallback();
    clock.advance(0.5f);

    office()->achievementReceiveBtnCallback(id);
    EXPECT_EQ(office()->getDialog(), nullptr);
    office()->pageCloseBtnCallback();
    EXPECT_FALSE(badgeShown(OfficeScene::BADGE_ACHIEVEMENT));
}
