#include <string>
#include <vector>

#include "TownFixture.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "model/managers/ItemManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UINoticeDialogNode.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "ui/pages/town/UIPhotoStudioPage.h"
#include "ui/pages/town/UIPointMissionPage.h"
#include "ui/pages/town/UIPremiumShopPage.h"

class TownPremiumTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        finishTutorial();
        setPremiumEventRunning(true);
        ASSERT_NE(runningEvent(), nullptr);
    }

    // A town whose premium notice was seen already.
    TownScene* enterTownPastNotice() {
        runningEvent()->setIsShownNoticeDialog(true);
        return enterTown();
    }

    UIPremiumShopPage* openPremiumShop(TownScene* town) {
        touch.tap(at(town->getPremiumShopButton()));
        clock.advance(0.4f);
        return town->getPremiumShopPage();
    }
};

// The notice of a running event comes on every visit until it was closed once, and a relaunch
// remembers that it was.
TEST_F(TownPremiumTest, TheEventNoticeComesUntilClosedOnceAlsoAcrossARelaunch) {
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->getPremiumNotice(), nullptr);
    EXPECT_EQ(town->getPremiumNotice()->getLocalZOrder(), TownScene::Z_DIALOG);
    EXPECT_FALSE(header()->getRecipeBtn()->isTouchEnabled()) << "the HUD waits for the notice";
    leaveTown();

    town = enterTown();
    ASSERT_NE(town->getPremiumNotice(), nullptr) << "not closed yet: it comes again";
    clock.advance(0.5f);
    town->getPremiumNotice()->closeBtnCallback();
    EXPECT_EQ(town->getPremiumNotice(), nullptr);
    EXPECT_TRUE(runningEvent()->isShownNoticeDialog());
    EXPECT_TRUE(header()->getRecipeBtn()->isTouchEnabled());
    leaveTown();

    town = enterTown();
    EXPECT_EQ(town->getPremiumNotice(), nullptr);
    leaveTown();

    gm()->saveData();
    Game::getInstance()->reloadData();
    clock.step(2);
    while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();
    setPremiumEventRunning(true);
    town = enterTown();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getPremiumNotice(), nullptr) << "the relaunched game remembers the notice";
}

// An exchange that gives coins confirms above the shop; one that gives ingredients lists them;
// one the tickets do not cover shows nothing and leaves the tickets.
TEST_F(TownPremiumTest, AnExchangeConfirmsByWhatItGaveAndARefusalShowsNothing) {
    struct Case {
        const char* name;
        int item;
        int tickets;
        bool dialog, itemPage;
    } cases[] = {{"coins", 1, 100, true, false},
                 {"ingredients", 3, 100, false, true},
                 {"refused", 1, 0, false, false}};
    TownScene* town = enterTownPastNotice();
    ASSERT_NE(town, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PremiumEvent* event = runningEvent();
        event->setPremiumTicket(c.tickets);
        event->setIsShownHelpDialog(true);
        UIPremiumShopPage* page = openPremiumShop(town);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getLocalZOrder(), TownScene::Z_PAGE);
        const int coins = gm()->getCoin();
        engine::ui::Button* exchange = page->getExchangeButton(c.item);
        ASSERT_NE(exchange, nullptr);
        if (c.tickets > 0) {
            touch.tap(at(exchange));
        } else {
            // The page holds the button while the tickets fall short; the town refuses as well.
            EXPECT_FALSE(exchange->isEnabled());
            town->premiumShopBuyCallback(event->getIndex(), c.item);
        }
        EXPECT_EQ(event->getPremiumTicket() < c.tickets, c.dialog || c.itemPage);
        EXPECT_EQ(town->getMessageDialog() != nullptr, c.dialog);
        if (c.dialog) {
            EXPECT_EQ(town->getMessageDialog()->getLocalZOrder(), TownScene::Z_REWARD);
            EXPECT_GT(town->getMessageDialog()->getLocalZOrder(), page->getLocalZOrder());
            EXPECT_EQ(town->getMessageDialog()->getContentTxtLabel()->getString().empty(), false);
            EXPECT_GT(gm()->getCoin(), coins);
        }
        EXPECT_EQ(town->getItemRewardPage() != nullptr, c.itemPage);
        if (c.itemPage) {
            EXPECT_EQ(town->getItemRewardPage()->getLocalZOrder(), TownScene::Z_REWARD);
        }
        EXPECT_EQ(town->getPremiumShopPage(), page);
        town->dialogCloseBtnCallback();
        town->itemRewardPageCloseCallback();
        town->premiumShopCloseCallback();
        clock.advance(0.5f);
        EXPECT_EQ(town->getPremiumShopPage(), nullptr);
    }
}

// A new day's stamp card closes the point missions and the premium shop at once; the frames run
// on, the help the premium shop was about to open goes with it, and both open again.
TEST_F(TownPremiumTest, ANewDayWithBothPagesOpenKeepsTheTownRunning) {
    TownScene* town = enterTownPastNotice();
    ASSERT_NE(town, nullptr);
    runningEvent()->setIsShownHelpDialog(false);
    touch.tap(at(town->getPremiumShopButton()));
    ASSERT_NE(town->getPremiumShopPage(), nullptr);
    town->photoStudioBtnCallback();
    town->photoStudioPointMissionCallback();
    ASSERT_NE(town->getPointMissionPage(), nullptr);
    EXPECT_EQ(town->getPointMissionPage()->getLocalZOrder(), TownScene::Z_POINT_MISSION_PAGE);
    clock.step(1);

    ui()->showDailyBonus(std::vector<int>{1, 2, 3}, 1);
    EXPECT_EQ(town->getPremiumShopPage(), nullptr);
    EXPECT_EQ(town->getPointMissionPage(), nullptr);
    EXPECT_NE(town->getPhotoStudioPage(), nullptr) << "the studio stays";
    clock.advance(1.f);
    while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();

    town->photoStudioPointMissionCallback();
    EXPECT_NE(town->getPointMissionPage(), nullptr);
    town->pointMissionCloseCallback();
    town->photoStudioCloseCallback();
    clock.advance(0.5f);
    touch.tap(at(town->getPremiumShopButton()));
    UIPremiumShopPage* page = town->getPremiumShopPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getHelpDialog(), nullptr);
    clock.advance(0.4f);
    EXPECT_NE(page->getHelpDialog(), nullptr) << "an event's first visit opens its help";
    clock.advance(1.f);
}

// Without a running event the button hides on its tap and nothing opens.
TEST_F(TownPremiumTest, NoRunningEventHidesTheButton) {
    TownScene* town = enterTownPastNotice();
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(town->getPremiumShopButton()->isVisible());
    setPremiumEventRunning(false);
    touch.tap(at(town->getPremiumShopButton()));
    EXPECT_EQ(town->getPremiumShopPage(), nullptr);
    EXPECT_FALSE(town->getPremiumShopButton()->isVisible());
}
