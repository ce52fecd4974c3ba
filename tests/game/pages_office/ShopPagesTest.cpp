/*
 * Drives the branch and design shop pages with injected touches and stepped frames, and checks
 * what they show against the game's managers. A purchase starts with a tap, goes through a
 * question dialog, and reaches the game only in the callback given to the page. There the test
 * plays the owner: it changes the manager first and then calls refresh, so that the rebuilt rows
 * read the new state. Tests that change the coins while a page is open use openWithUpdate and step
 * the clock before looking at the buttons again.
 */
#include <string>

#include "PagesFixture.h"
#include "app/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ShopBranchData.h"
#include "model/data/ShopDesignData.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/ShopBranch.h"
#include "model/objects/ShopDesign.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/office/UIShopBranchPage.h"
#include "ui/pages/office/UIShopDesignPage.h"
#include "widgets/SmartButton.h"

using engine::Vec2;

class ShopPagesTest : public PagesTest {
protected:
    // Coins to exactly `amount`.
    void setCoins(int amount) { gm()->addCoin(amount - gm()->getCoin()); }
    // The owner's frame forwarding, as the office does.
    template <class P> P* openWithUpdate(P* page) {
        open(page);
        // Button states follow the coins from a per-frame update, so a page whose buttons are
        // checked after a coin change needs this; tests with fixed coins can use plain open.
        page->scheduleUpdate();
        return page;
    }
    // Taps the yes (0) or no (1) of an open question.
    void answer(UIDialogNode* dialog, int which) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_NE(dialog, nullptr);
        settle();
        // The buttons are looked up after settling, and the count is checked before indexing, so
        // both values of `which` stay in range.
        std::vector<engine::ui::Widget*> buttons = buttonsBelow(dialog->getBaseNode());
        ASSERT_EQ(buttons.size(), 2u);
        tap(buttons[which]);
    }
    // Adds one for each direct child that is a dialog; a dialog nested deeper in the page would
    // not be counted.
    int dialogsOn(engine::Node* page) {
        int n = 0;
        for (engine::Node* c : page->getChildren()) n += dynamic_cast<UIDialogNode*>(c) != nullptr;
        return n;
    }
    // Ids in the order in which the callbacks reported them. Each test gets a fresh fixture, so
    // the lists start empty.
    std::vector<int> bought, selected, deselected;
    int closed = 0;
};

TEST_F(ShopPagesTest, BranchBuyButtonsFollowTheCoinsWithinAFrame) {
    // One coin short of the first price: 29,999 must leave the button disabled, while exactly
    // 30,000 enables it after one frame.
    setCoins(29999);
    UIShopBranchPage* page = openWithUpdate(UIShopBranchPage::create([] {}, [](int) {}, [](int) {}));
    ASSERT_EQ(page->getBuyButtons().size(), 5u);
    EXPECT_EQ(page->getList()->getTag(), 5);
    EXPECT_FLOAT_EQ(page->getList()->getInnerContainerSize().height, 1075.f);
    EXPECT_TRUE(page->getList()->isTouchEnabled());
    engine::ui::Button* first = page->getBuyButtons()[0];
    EXPECT_FALSE(first->isEnabled());
    setCoins(30000);
    clock.step(1);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(page->getBuyButtons()[1]->isEnabled());
    // The update has to work downwards too: a button that was enabled must be disabled again when
    // the coins drop below its price.
    setCoins(100);
    clock.step(1);
    EXPECT_FALSE(first->isEnabled());
    // The branch's price, grouped; the widest fits 110.
    EXPECT_EQ(labelsWithText(page, "1,000,000").size(), 1u);
    EXPECT_LE(labelsWithText(page, "1,000,000")[0]->getBoundingBox().size.width, 110.5f);
    snapshot("shop_branch");
}

TEST_F(ShopPagesTest, BranchBuyAsksOnceThenTheOwnerBuysAndRefreshKeepsTheScroll) {
    setCoins(200000);
    // Declared before the page is made because the buy callback captures it by reference; the
    // callback runs only on a later tap, when the pointer is set.
    UIShopBranchPage* page = nullptr;
    page = openWithUpdate(UIShopBranchPage::create([] {}, [&](int id) {
        bought.push_back(id);
        gm()->buyShopBranch(id);
        page->refresh();
    }, [](int) {}));
    // Two fingers on one buy button open one question.
    const Vec2 at = testsupport::TouchInjector::centreOf(page->getBuyButtons()[1]);
    // Both fingers go down before either lifts, so the second release arrives when the first may
    // already have opened a question.
    touch.down(at, 1);
    touch.down(at, 2);
    touch.up(at, 1);
    touch.up(at, 2);
    clock.step(1);
    EXPECT_EQ(dialogsOn(page), 1);
    ASSERT_NE(page->getDialog(), nullptr);
    // The dialog's tag carries the branch id. Ids start at 1 and the button list at 0, so button 1
    // stands for branch 2.
    EXPECT_EQ(page->getDialog()->getTag(), 2);
    EXPECT_EQ(page->getDialog()->getContentTxtLabel()->getString(),
              localizedFormat("GAME_TXT_SHOP_BUY_ASK", {gm()->shopBranchManager->getShopBranch(2)->getShopBranchData()->getName()}));
    answer(page->getDialog(), 1);
    EXPECT_TRUE(bought.empty());
    settle();

    page->getList()->setInnerContainerPosition(Vec2(0, -200));
    // Taken from the list itself, so the later comparison uses the position it really had before
    // the refresh.
    const Vec2 scrolled = page->getList()->getInnerContainerPosition();
    tap(page->getBuyButtons()[1]);
    answer(page->getDialog(), 0);
    EXPECT_EQ(bought, std::vector<int>{2});
    EXPECT_EQ(page->getDialog(), nullptr);
    EXPECT_TRUE(gm()->shopBranchManager->isUnlocked(2));
    // Branch 2 has moved from one list to the other: one view button and four buy buttons still
    // make the five rows in the list's tag.
    EXPECT_EQ(page->getViewButtons().size(), 1u);
    EXPECT_EQ(page->getBuyButtons().size(), 4u);
    EXPECT_EQ(page->getList()->getInnerContainerPosition(), scrolled);
    EXPECT_EQ(page->getList()->getTag(), 5);
}

TEST_F(ShopPagesTest, BranchTutorialLocksAllButTheFirstViewButtonOrNothingWithoutOne) {
    UIShopBranchPage* none = open(UIShopBranchPage::create([] {}, [](int) {}, [](int) {}));
    // With no branch bought there is no view button to point at, so the result is a default Vec2
    // and nothing gets locked.
    EXPECT_EQ(none->setChangeBranchTutorial(), Vec2());
    EXPECT_TRUE(none->getCloseButton()->isTouchEnabled());
    for (auto* b : none->getBuyButtons()) EXPECT_TRUE(b->isTouchEnabled());
    none->hide(true);
    clock.step(2);

    setCoins(2000000);
    // Bought before the page is made, so its view buttons stand for branches 1 and 3, in that
    // order.
    gm()->buyShopBranch(1);
    gm()->buyShopBranch(3);
    std::vector<int> chosen;
    UIShopBranchPage* page = open(UIShopBranchPage::create([] {}, [](int) {}, [&](int id) { chosen.push_back(id); }));
    ASSERT_EQ(page->getViewButtons().size(), 2u);
    const Vec2 pointer = page->setChangeBranchTutorial();
    EXPECT_EQ(pointer, testsupport::TouchInjector::centreOf(page->getViewButtons()[0]));
    EXPECT_FALSE(page->getCloseButton()->isTouchEnabled());
    for (auto* b : page->getBuyButtons()) EXPECT_FALSE(b->isTouchEnabled());
    EXPECT_FALSE(page->getViewButtons()[1]->isTouchEnabled());
    // The locked button is tapped first: if the lock failed, the list below would read 3, 1
    // instead of just 1.
    tap(page->getViewButtons()[1]);
    tap(page->getViewButtons()[0]);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(ShopPagesTest, BranchNewMarksAreThoseOfTheBuildAndGoneAfterARebuild) {
    UIShopBranchPage* page = open(UIShopBranchPage::create([] {}, [](int) {}, [](int) {}));
    EXPECT_TRUE(showsImage(page->getList(), "new.png"));
    // Clearing the flag does not reach rows that are already built; the mark goes only when
    // refresh builds them again.
    gm()->shopBranchManager->setHasNewShopBranch(false);
    EXPECT_TRUE(showsImage(page->getList(), "new.png"));
    page->refresh();
    EXPECT_FALSE(showsImage(page->getList(), "new.png"));
}

TEST_F(ShopPagesTest, DesignTabsBuiltOnFirstVisitMarksStayForTheVisitAndHiddenTabsFollowTheCoins) {
    setCoins(0);
    UIShopDesignPage* page = openWithUpdate(UIShopDesignPage::create([] {}, [](int) {}, [](int) {}, [](int) {}));
    EXPECT_NE(page->getContent(0), nullptr);
    EXPECT_EQ(page->getContent(1), nullptr);
    // The button of the open tab is disabled, the other can be tapped.
    EXPECT_FALSE(page->getTabButton(0)->isEnabled());
    EXPECT_TRUE(page->getTabButton(1)->isEnabled());
    EXPECT_TRUE(showsImage(page->getList(0), "new.png"));
    tap(page->getTabButton(1));
    ASSERT_NE(page->getContent(1), nullptr);
    EXPECT_FALSE(shown(page->getList(0)));
    EXPECT_TRUE(shown(page->getList(1)));
    tap(page->getTabButton(0));
    EXPECT_TRUE(showsImage(page->getList(0), "new.png"));

    // Design 21 (group 1, 6,000) in the hidden tab follows the coins too.
    engine::ui::Button* d21 = page->getDesignButton(21);
    // Design 21 can be found while tab 0 is showing because the earlier visit built tab 1.
    ASSERT_NE(d21, nullptr);
    EXPECT_FALSE(d21->isEnabled());
    setCoins(6000);
    clock.step(1);
    EXPECT_TRUE(d21->isEnabled());
    EXPECT_EQ(d21->getTag(), 6000);
    EXPECT_FALSE(page->getDesignButton(12)->isEnabled());
    EXPECT_EQ(labelsWithText(page->getList(0), "12,000").size(), 1u);
    snapshot("shop_design");
}

TEST_F(ShopPagesTest, DesignBuyWearAndTakeOffGoThroughTheOwner) {
    setCoins(100000);
    UIShopDesignPage* page = nullptr;
    page = openWithUpdate(UIShopDesignPage::create(
        [] {},
        [&](int id) {
            bought.push_back(id);
            gm()->buyShopDesign(id);
            // Refresh rebuilds rows, so a button pointer taken before a tap may be stale after it;
            // the test asks for the button by id each time.
            page->refresh(id);
        },
        [&](int id) {
            selected.push_back(id);
            gm()->shopDesignManager->setSelect(id, true);
            page->refresh(id);
        },
        [&](int id) {
            deselected.push_back(id);
            gm()->shopDesignManager->setSelect(id, false);
            page->refresh(id);
        }));
    tap(page->getDesignButton(7));
    ASSERT_NE(page->getDialog(), nullptr);
    const std::string name = gm()->shopDesignManager->getShopDesign(7)->getShopDesignData()->getName();
    EXPECT_EQ(page->getDialog()->getContentTxtLabel()->getString(), localizedFormat("GAME_TXT_SHOP_BUY_ASK", {name + " "}));
    // Another buy while the question is open asks nothing more.
    tap(page->getDesignButton(8));
    EXPECT_EQ(page->getDialog()->getTag(), 7);
    answer(page->getDialog(), 0);
    EXPECT_EQ(bought, std::vector<int>{7});
    // Bought and worn: the wearing mark, removable, takes it off.
    engine::ui::Button* wearing = page->getDesignButton(7);
    // The buy callback calls only buyShopDesign, yet the design is worn at once. The select
    // callback plays no part, which is why `selected` holds a single 7 after the later tap.
    EXPECT_EQ(wearing->getNormalTextureName(), "wearing.png");
    EXPECT_TRUE(wearing->isEnabled());
    // The rebuilt rows show no new marks.
    EXPECT_FALSE(showsImage(page->getList(0), "new.png"));
    tap(wearing);
    EXPECT_EQ(deselected, std::vector<int>{7});
    engine::ui::Button* wear = page->getDesignButton(7);
    EXPECT_EQ(wear->getNormalTextureName(), "btn_equipment_off.png");
    tap(wear);
    EXPECT_EQ(selected, std::vector<int>{7});

    // A worn design that cannot be removed keeps a disabled mark.
    tap(page->getTabButton(1));
    // The tab has to be opened first, since the buttons of its designs do not exist before its
    // first visit.
    engine::ui::Button* fixed = page->getDesignButton(1);
    ASSERT_NE(fixed, nullptr);
    ASSERT_TRUE(gm()->shopDesignManager->getShopDesign(1)->isSelected());
    EXPECT_EQ(fixed->getNormalTextureName(), "wearing.png");
    EXPECT_FALSE(fixed->isEnabled());
    tap(fixed);
    // Still one entry: the tap on the disabled mark did not reach the take-off callback.
    EXPECT_EQ(deselected, std::vector<int>{7});
}
