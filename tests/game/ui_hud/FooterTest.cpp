/*
 * Exercises the footer bar through the manager that owns it and through taps at tab positions. A
 * chosen tab either navigates at once or, when a question text is set, opens a dialog whose answer
 * decides. The tests also follow the new and reward badges from the manager to the footer and into
 * storage, and the tutorial mode that leaves one tab usable. Most of them begin with start(),
 * which leaves the shop as the current tab; one builds a manager with no footer to see what it
 * keeps.
 */
#include <string>

#include "HudFixture.h"
#include "engine/base/RefPtr.h"
#include "scenes/FarmScene.h"
#include "scenes/MainScene.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/widgets/RewardCoinIconImage.h"

namespace {
// Button positions are given in the space of the dialog's base node, while taps need world
// coordinates.
engine::Vec2 worldOfDialogButton(UIDialogNode* dialog, const engine::Vec2& inBase) {
    return dialog->getBaseNode()->convertToWorldSpace(inBase);
}
bool storedBadge(int tab) {
    // The key ends in the tab's number, so the kitchen, tab 1, is read from the key ending in 1.
    return DataManager::getInstance()->loadData("KEY_FOOTER_NEW_VISIBLE_" + std::to_string(tab), false, true);
}
}  // namespace

TEST_F(HudTest, AFreshBarHasTheShopRaisedSilentlyAndAPressMovesTheRaiseWithASound) {
    start();
    SmartButton* shop = footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_SHOP);
    SmartButton* farm = footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_FARM);
    // The current tab is both raised and disabled. The two go together and move to the other tab
    // on a press.
    EXPECT_FALSE(shop->isEnabled());
    EXPECT_FLOAT_EQ(shop->getPositionY() - farm->getPositionY(), 15.f);
    forgetSounds();
    footer()->pressBtn(GameConstant::TOP_MENU_TYPE_FARM);
    EXPECT_EQ(played("sfx_btn_normal"), 1);
    EXPECT_TRUE(shop->isEnabled());
    EXPECT_FALSE(farm->isEnabled());
    // The 15 units have changed sides: the farm is now as far above the shop as the shop was above
    // the farm.
    EXPECT_FLOAT_EQ(farm->getPositionY() - shop->getPositionY(), 15.f);
}

TEST_F(HudTest, TheLeaveQuestionOpensOnceAndAnswersYesOrNo) {
    start();
    // A text that is not empty makes the next choice of a tab ask first instead of leaving.
    ui()->setFooterAskTxt("Leave the shop?");
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_FARM));
    // The reference outlives the dialog's removal, so its parent can still be read after the
    // answer.
    engine::RefPtr<UIDialogNode> first = footer()->getAskDialog();
    ASSERT_TRUE(first);
    // The question hangs in the scene the HUD is attached to, not in the footer.
    EXPECT_EQ(first->getParent(), ui()->getParentNode());
    EXPECT_EQ(first->getLocalZOrder(), 3025);
    clock.advance(0.4f);
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_TOWN));
    EXPECT_EQ(footer()->getAskDialog(), first.get()) << "one question at a time";

    // No: the question shrinks away, the scene stays and the next choice asks again.
    touch.tap(worldOfDialogButton(first.get(), first->getCancelBtnPosition()));
    // The footer forgets the dialog at once, though the node stays in the scene until it has
    // shrunk. A new question can therefore be asked without waiting for the old one to disappear.
    EXPECT_EQ(footer()->getAskDialog(), nullptr);
    clock.advance(0.5f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(dynamic_cast<MainScene*>(runningLayer()));
    EXPECT_EQ(footer()->getAskText(), "Leave the shop?");

    // Yes: the tab chosen is pressed and entered, and the question is not asked any more.
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_FARM));
    engine::RefPtr<UIDialogNode> second = footer()->getAskDialog();
    ASSERT_TRUE(second);
    clock.advance(0.4f);
    touch.tap(worldOfDialogButton(second.get(), second->getConfirmBtnPosition()));
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<FarmScene*>(runningLayer()));
    // Yes clears the text, while No above left it in place. That is why only No leads to another
    // question.
    EXPECT_EQ(footer()->getAskText(), "");
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(HudTest, BadgesFollowTheTabsAndTheRewardBadgeStepsAside) {
    start();
    // The current tab takes no new badge; pressing a tab takes its badge away.
    ui()->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_SHOP, true);
    // A request for the tab the player is already on is dropped, not kept for later.
    EXPECT_FALSE(ui()->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_SHOP));
    const auto town = GameConstant::TOP_MENU_TYPE_TOWN;
    ui()->setFooterRewardCoinIconVisible(town, true);
    const float newBadgeY = footer()->getNewBadge(town)->getPositionY();
    // With no new badge on the tab, the reward badge takes that badge's own height. It moves 50
    // down only while both are shown.
    EXPECT_FLOAT_EQ(footer()->getRewardBadge(town)->getPositionY(), newBadgeY);
    ui()->setFooterNewIconVisible(town, true);
    EXPECT_TRUE(ui()->isFooterNewIconVisible(town));
    EXPECT_FLOAT_EQ(footer()->getRewardBadge(town)->getPositionY(), newBadgeY - 50) << "out of the new badge's way";
    EXPECT_TRUE(footer()->hasUnsavedBadges());
    footer()->saveData();
    EXPECT_FALSE(footer()->hasUnsavedBadges());
    enterTab(GameConstant::TOP_MENU_TYPE_TOWN);
    EXPECT_FALSE(ui()->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_TOWN));
    // Entering the tab removed its new badge, which is a change since the last save, so the footer
    // counts as unsaved again. The reward badge is not cleared by entering.
    EXPECT_TRUE(footer()->hasUnsavedBadges());
    EXPECT_TRUE(ui()->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_TOWN));
    EXPECT_FLOAT_EQ(footer()->getRewardBadge(town)->getPositionY(), newBadgeY) << "back once the badge went";
}

// The badges are written by the game manager's save, which runs only after the tutorial; a
// fresh HUD and one rebuilt after a cloud restore read them back.
TEST_F(HudTest, NewBadgesAreSavedOnlyAfterTheTutorialAndComeBackInAFreshHud) {
    start();
    ui()->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_KITCHEN, true);
    gm()->saveData();
    EXPECT_FALSE(storedBadge(1)) << "nothing is written during the tutorial";
    finishTutorial();
    gm()->saveData();
    EXPECT_TRUE(storedBadge(1));

    // A second manager built by hand shares only the stored data with the first, so the badge it
    // shows must have come from storage.
    UIManager fresh;
    fresh.init();
    EXPECT_TRUE(fresh.isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_KITCHEN));
    EXPECT_FALSE(fresh.isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_FARM));

    // Reloading rebuilds the running game's own HUD, so ui() is asked again here for its badge.
    Game::getInstance()->reloadData();
    EXPECT_TRUE(ui()->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_KITCHEN));
}

// A manager whose footer does not exist yet keeps what the game model told it and hands it to
// the footer it builds.
TEST_F(HudTest, BadgesSetBeforeTheHudIsBuiltReachItsFooter) {
    Game::getInstance()->initInstance();
    // init() has not run, so there is no footer. Each call up to init() must work without one, and
    // even a null parent is accepted.
    UIManager bare;
    bare.setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE, true);
    bare.setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_FARM, true);
    bare.showFooterPremiumTicket(3);
    bare.jumpToScene(GameConstant::TOP_MENU_TYPE_TOWN);
    bare.showDailyBonus({1, 2}, 1);
    bare.setParentNode(nullptr);
    EXPECT_TRUE(bare.isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    // The jump and the daily bonus have no scene to act on, but they are still recorded and can be
    // read back.
    EXPECT_EQ(bare.getLastJumpedScene(), GameConstant::TOP_MENU_TYPE_TOWN);
    EXPECT_EQ(bare.getDailyBonusShownCount(), 1);
    bare.init();
    ASSERT_NE(bare.getFooter(), nullptr);
    EXPECT_TRUE(bare.getFooter()->isNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    EXPECT_TRUE(bare.getFooter()->isRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_FARM));
    // Badges handed over at building time have not been written yet, so the new footer must report
    // them as unsaved.
    EXPECT_TRUE(bare.getFooter()->hasUnsavedBadges());
}

TEST_F(HudTest, TheFooterTutorialTargetIsTheOnlyTabThatLeaves) {
    start();
    ui()->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_FARM);
    // One call sets up the whole mode: the blocker covers the scene, the finger points at the tab
    // and the header is locked.
    EXPECT_TRUE(ui()->getTouchBlocker()->isVisible());
    EXPECT_TRUE(footer()->getFinger()->isVisible());
    EXPECT_FALSE(header()->isTouchEnabledAllButtons());
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_KITCHEN));
    touch.tap(Game::SCREEN_CENTER);  // the scene below is blocked
    // Two frames give a navigation wrongly started by either tap time to show itself.
    clock.step(2);
    EXPECT_TRUE(dynamic_cast<MainScene*>(runningLayer()));
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_FARM));
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<FarmScene*>(runningLayer()));
    // The farm locks the bars for its own tutorial step. That lock is lifted first, so the checks
    // below see only what the footer's mode left behind.
    callOffFarmTutorial();
    EXPECT_FALSE(ui()->isFooterTutorialMode());
    EXPECT_FALSE(ui()->getTouchBlocker()->isVisible());
    EXPECT_FALSE(footer()->getFinger()->isVisible());
    EXPECT_TRUE(header()->isTouchEnabledAllButtons());
    // Each tab is checked, since the mode had closed all but one of them.
    for (int tab = 0; tab < GameConstant::TOP_MENU_TYPE_COUNT; ++tab) {
        EXPECT_TRUE(footer()->getMenuBtn(static_cast<GameConstant::TopMenuType>(tab))->isTouchEnabled());
    }
}

TEST_F(HudTest, TicketsInOneFrameMakeOneSoundAndALaterOneRestartsTheBubble) {
    start();
    forgetSounds();
    ui()->showFooterPremiumTicket(3);
    // No frame passes between the two calls, so they share one sound, and the label shows the
    // later number.
    ui()->showFooterPremiumTicket(4);
    EXPECT_EQ(played("sfx_get_premium_ticket"), 1);
    EXPECT_EQ(footer()->getTicketLabel()->getString(), "4");
    EXPECT_TRUE(footer()->getTicketBubble()->isVisible());
    // The resting place is read before the clock moves, while the hop is still at its start.
    const engine::Vec2 rest = footer()->getTicketBubble()->getPosition();
    clock.advance(0.05f);
    EXPECT_NE(footer()->getTicketBubble()->getPosition(), rest) << "hopping";
    ui()->showFooterPremiumTicket(5);
    EXPECT_EQ(played("sfx_get_premium_ticket"), 2);
    // The later ticket puts the bubble back at rest before hopping again. Without that, a hop cut
    // off halfway would become the new starting point and the bubble would drift.
    EXPECT_EQ(footer()->getTicketBubble()->getPosition(), rest);
    // 1.5 s covers the whole life of the restarted bubble, counted from the last ticket.
    clock.advance(1.5f);
    EXPECT_FALSE(footer()->getTicketBubble()->isVisible());
}

TEST_F(HudTest, AnEmptyBranchNameHidesTheTag) {
    start();
    ui()->setBranchName("Harbour street");
    EXPECT_TRUE(footer()->getBranchTag()->isVisible());
    ui()->setBranchName("");
    EXPECT_FALSE(footer()->getBranchTag()->isVisible());
}
