#include <vector>

#include "OfficeFixture.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Product.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/office/UIAchievementPage.h"
#include "ui/pages/office/UIDiaryPage.h"
#include "ui/pages/office/UIHelpPage.h"
#include "ui/pages/office/UISoundPage.h"
#include "ui/pages/town/UIStampCardPage.h"

namespace {
using B = OfficeScene::GridButton;
}

// The third cell of the first row is the debt button while debt is left, else the branch
// store; every other cell is fixed, 175 apart across and 170 down from the background's centre.
TEST_F(OfficeTest, TheGridFollowsTheRemainingDebt) {
    struct Cell {
        B button;
        float x, y;
    } cells[] = {
        {B::BTN_PRODUCT_ALBUM, -175, 290}, {B::BTN_HELP, 0, 290},         {B::BTN_SHOP_DESIGN, -175, 120},
        {B::BTN_STAMP, 0, 120},            {B::BTN_ACHIEVEMENT, 175, 120}, {B::BTN_SOUND, -175, -50},
        {B::BTN_POST_BOX, 0, -50},         {B::BTN_DIARY, 175, -50},       {B::BTN_LANGUAGE, -175, -220},
        {B::BTN_CLOUD_SAVE, 0, -220},
    };
    enterOffice();
    for (bool repaid : {false, true}) {
        SCOPED_TRACE(repaid ? "debt repaid" : "in debt");
        if (repaid) {
            repayAllDebt();
            reenterOffice();
        }
        for (const Cell& c : cells) {
            SmartButton* button = office()->getGridButton(c.button);
            ASSERT_NE(button, nullptr) << c.button;
            EXPECT_TRUE(button->isVisible()) << c.button;
            EXPECT_EQ(button->getPosition(), Game::SCREEN_CENTER + engine::Vec2(c.x, c.y)) << c.button;
        }
        SmartButton* debt = office()->getGridButton(B::BTN_DEBT);
        SmartButton* branch = office()->getGridButton(B::BTN_SHOP_BRANCH);
        EXPECT_EQ(debt->isVisible(), !repaid);
        EXPECT_EQ(branch->isVisible(), repaid);
        EXPECT_EQ(debt->getPosition(), Game::SCREEN_CENTER + engine::Vec2(175, 290));
        EXPECT_EQ(branch->getPosition(), debt->getPosition());
        EXPECT_EQ(office()->getGridButton(B::BTN_SOCIAL), nullptr);
    }
}

// Two fingers on two page buttons open one page, and so do two on the stamp card; while a
// page is open the other buttons open nothing, the stamp card excepted.
TEST_F(OfficeTest, ASecondTapOpensNothing) {
    enterOffice();
    touch.down(touch.centreOf(office()->getGridButton(B::BTN_HELP)), 0);
    touch.down(touch.centreOf(office()->getGridButton(B::BTN_SOUND)), 1);
    touch.up(touch.centreOf(office()->getGridButton(B::BTN_HELP)), 0);
    touch.up(touch.centreOf(office()->getGridButton(B::BTN_SOUND)), 1);
    clock.advance(0.5f);
    EXPECT_NE(dynamic_cast<UIHelpPage*>(office()->getOpenPage()), nullptr);
    EXPECT_EQ(openChildren<UICustomPage>(), 1);

    // Buttons reached while the page stands (the page's own blocker aside).
    office()->diaryBtnCallback();
    office()->achievementBtnCallback();
    EXPECT_NE(dynamic_cast<UIHelpPage*>(office()->getOpenPage()), nullptr);
    EXPECT_EQ(openChildren<UIDiaryPage>() + openChildren<UIAchievementPage>(), 0);

    office()->stampBtnCallback();
    office()->stampBtnCallback();
    clock.advance(0.5f);
    EXPECT_EQ(openChildren<UIStampCardPage>(), 1) << "a second card would orphan the first";
    UIStampCardPage* card = office()->getStampCardPage();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getStamps(), gm()->getStampImgIndexList());
    EXPECT_FALSE(card->isDailyLogin());
    EXPECT_EQ(card->getNewStampCount(), 0);

    office()->stampCloseBtnCallback();
    office()->pageCloseBtnCallback();
    clock.advance(0.5f);
    EXPECT_EQ(openChildren<UICustomPage>(), 0);
    EXPECT_EQ(office()->getOpenPage(), nullptr);
    tapButton(B::BTN_SOUND);
    EXPECT_NE(dynamic_cast<UISoundPage*>(office()->getOpenPage()), nullptr);
}

// Closing a page shows what became new meanwhile; the branch badge is not among the badges a
// close refreshes, and opening the branch store clears it for good.
TEST_F(OfficeTest, BadgesAfterAClose) {
    launchToUi();
    finishTutorial();
    repayAllDebt();
    gm()->shopBranchManager->setHasNewShopBranch(true);
    enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
    EXPECT_TRUE(badgeShown(OfficeScene::BADGE_SHOP_BRANCH));
    EXPECT_FALSE(badgeShown(OfficeScene::BADGE_PRODUCT_ALBUM));

    tapButton(B::BTN_ACHIEVEMENT);
    ui()->hideTutorialMsg();
    gm()->productManager->getProduct(1)->setData(true, 0);
    gm()->shopBranchManager->setHasNewShopBranch(false);
    EXPECT_FALSE(badgeShown(OfficeScene::BADGE_PRODUCT_ALBUM));
    office()->pageCloseBtnCallback();
    EXPECT_TRUE(badgeShown(OfficeScene::BADGE_PRODUCT_ALBUM));
    EXPECT_TRUE(badgeShown(OfficeScene::BADGE_SHOP_BRANCH)) << "a close leaves the branch badge";
    clock.advance(0.5f);

    gm()->shopBranchManager->setHasNewShopBranch(true);
    tapButton(B::BTN_SHOP_BRANCH);
    ui()->hideTutorialMsg();
    EXPECT_FALSE(badgeShown(OfficeScene::BADGE_SHOP_BRANCH));
    EXPECT_FALSE(gm()->shopBranchManager->hasNewBranch());
    office()->pageCloseBtnCallback();
    clock.advance(0.5f);
    reenterOffice();
    EXPECT_FALSE(badgeShown(OfficeScene::BADGE_SHOP_BRANCH));
}

// A page's hint shows until its message is tapped; the branch store's two-image hint counts
// as read only at its second image.
TEST_F(OfficeTest, HintsShowUntilRead) {
    struct Case {
        B button;
        int hint;
        int tapped;
        bool read;
    } cases[] = {
        {B::BTN_DIARY, 19, 19, true},      {B::BTN_ACHIEVEMENT, 20, 20, true},
        {B::BTN_POST_BOX, 21, 21, true},   {B::BTN_SHOP_DESIGN, 22, 22, true},
        {B::BTN_SHOP_BRANCH, 25, 101, false}, {B::BTN_SHOP_BRANCH, 25, 102, true},
    };
    launchToUi();
    finishTutorial();
    repayAllDebt();
    enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        const auto hint = static_cast<GameConstant::TutorialMsgIndex>(c.hint);
        ASSERT_FALSE(gm()->hasReadTutorialMsg(hint));
        tapButton(c.button);
        EXPECT_TRUE(ui()->getTutorialDialog()->isVisible());
        office()->tutorialTapBtnCallback(c.tapped);
        EXPECT_EQ(gm()->hasReadTutorialMsg(hint), c.read);
        EXPECT_EQ(ui()->getTutorialDialog()->isVisible(), !c.read);
        ui()->hideTutorialMsg();
        office()->pageCloseBtnCallback();
        clock.advance(0.5f);
    }
    tapButton(B::BTN_DIARY);
    EXPECT_FALSE(ui()->getTutorialDialog()->isVisible()) << "a read hint stays away";
}

// The daily bonus granted while the office's card is open replaces it with a fresh card
// showing the new stamps, at once and in the same place.
TEST_F(OfficeTest, TheDailyBonusReplacesTheOpenStampCard) {
    enterOffice();
    tapButton(B::BTN_STAMP);
    engine::RefPtr<UIStampCardPage> first = office()->getStampCardPage();
    ASSERT_TRUE(first);
    const std::vector<int> stamps = gm()->addStamp(1);
    ui()->showDailyBonus(stamps, 1);
    UIStampCardPage* fresh = office()->getStampCardPage();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first.get());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->getStamps(), gm()->getStampImgIndexList());
    EXPECT_EQ(fresh->getLocalZOrder(), OfficeScene::kZPage);
    EXPECT_EQ(fresh->getPosition(), Game::SCREEN_CENTER);
    clock.step(2);
    EXPECT_EQ(first->getParent(), nullptr) << "the old card goes at the end of the frame";
    EXPECT_EQ(openChildren<UIStampCardPage>(), 2) << "the office's card and the HUD's bonus card";

    // Without an office card, the bonus opens none.
    office()->stampCloseBtnCallback();
    clock.advance(0.5f);
    ui()->showDailyBonus(gm()->getStampImgIndexList(), 0);
    EXPECT_EQ(office()->getStampCardPage(), nullptr);
}

// Of a burst of messages only the first is shown; once it is closed the next one shows.
TEST_F(OfficeTest, OneMessageAtATime) {
    enterOffice();
    office()->showDialog("first");
    office()->showDialog("second");
    clock.advance(0.5f);
    EXPECT_EQ(dialogText(), "first");
    EXPECT_EQ(openChildren<UIDialogNode>(), 1);
    EXPECT_EQ(office()->getDialog()->getLocalZOrder(), OfficeScene::kZDialog);
    office()->dialogCloseBtnCallback();
    clock.advance(0.5f);
    EXPECT_EQ(openChildren<UIDialogNode>(), 0);
    office()->showDialog("third");
    EXPECT_EQ(dialogText(), "third");
}
