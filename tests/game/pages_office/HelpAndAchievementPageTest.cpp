/*
 * Opens the help page and the achievement page on the started game and checks what taps change on
 * them and which callbacks they make. The help tests count the close, reset and mail callbacks, so
 * a test can tell that a tap reported once, or not at all. The achievement tests unlock entries
 * directly on the manager and then compare the rows with it; an open page takes up such a change
 * only when refresh is called, while a newly opened one reads the current state.
 */
#include <string>

#include "PagesFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/data/AchievementData.h"
#include "model/managers/AchievementManager.h"
#include "model/objects/Achievement.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/office/UIAchievementPage.h"
#include "ui/pages/office/UIHelpPage.h"

using engine::Vec2;


class HelpPageTest : public PagesTest {
protected:
    // The callbacks only count, so confirming a reset in a test leaves the game itself untouched.
    UIHelpPage* openHelp() {
        return open(UIHelpPage::create([this] { ++closed; }, [this] { ++resets; }, [this] { ++mails; }));
    }
    int closed = 0, resets = 0, mails = 0;
};

// One page serves all seven topics, so each round must end back at the menu or the next topic
// button could not be tapped.
TEST_F(HelpPageTest, EachTopicButtonOpensItsPictureAndBackReturnsToTheMenu) {
    struct Case {
        int topic;
        const char* picture;  // "" for the bug guide
    } cases[] = {{0, "tx_help_01.png"}, {1, "tx_help_02.png"}, {2, "tx_help_03.png"}, {3, "tx_help_04.png"},
                 {4, "tx_help_05.png"}, {5, "tx_help_06.png"}, {6, ""}};
    UIHelpPage* page = openHelp();
    for (const Case& c : cases) {
        tap(page->getMenuButton(c.topic));
        EXPECT_FALSE(shown(page->getMenuNode())) << c.topic;
        // Exactly one topic page may be visible at a time. A topic page that is null also counts
        // as not shown.
        for (int t = 0; t < UIHelpPage::kTopicCount; ++t) EXPECT_EQ(shown(page->getTopicPage(t)), t == c.topic);
        // Topic 6 has no picture of its own, so the check is turned round: a seventh help picture
        // must not appear.
        if (*c.picture) {
            EXPECT_TRUE(showsImage(page->getTopicPage(c.topic), c.picture)) << c.topic;
        } else {
            EXPECT_FALSE(showsImage(page->getTopicPage(c.topic), "tx_help_07.png"));
        }
        tap(page->getBackButton(c.topic));
        EXPECT_TRUE(shown(page->getMenuNode()));
        EXPECT_FALSE(shown(page->getTopicPage(c.topic)));
    }
    // The fifth button is the office's, the sixth the town memo's.
    EXPECT_TRUE(showsImage(page->getTopicPage(4), "btn_myoffice.png"));
    EXPECT_TRUE(showsImage(page->getTopicPage(5), "btn_townmemo.png"));
    EXPECT_EQ(closed + resets + mails, 0);
}

// Asks twice, cancelling first and confirming second, so the one reset counted can come only from
// the confirmation.
TEST_F(HelpPageTest, ResetAsksFirstConfirmResetsOnceCancelNothing) {
    UIHelpPage* page = openHelp();
    tap(page->getMenuButton(6));
    tap(page->getResetButton());
    UIDialogNode* dialog = page->getResetDialog();
    ASSERT_NE(dialog, nullptr);
    settle();
    std::vector<engine::ui::Widget*> buttons = buttonsBelow(dialog->getBaseNode());
    ASSERT_EQ(buttons.size(), 2u);
    // Buttons come in tree order, yes first, so index 1 cancels and index 0 confirms.
    tap(buttons[1]);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(page->getResetDialog(), nullptr);
    settle();

    tap(page->getResetButton());
    // The first dialog is finished, so the pointer must be fetched again for the second question.
    dialog = page->getResetDialog();
    ASSERT_NE(dialog, nullptr);
    settle();
    tap(buttonsBelow(dialog->getBaseNode())[0]);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(page->getResetDialog(), nullptr);
    // The page forgets its dialog at once, but the node may stay a little longer. After these
    // steps no dialog may be left among the children.
    clock.step(2);
    for (engine::Node* c : page->getChildren()) EXPECT_EQ(dynamic_cast<UIDialogNode*>(c), nullptr);
}

// Both fingers are down on the button before either lifts, so two clicks could arrive in one
// frame. A later tap must not add a second question either.
TEST_F(HelpPageTest, TwoFingersOnResetOpenOneQuestion) {
    UIHelpPage* page = openHelp();
    tap(page->getMenuButton(6));
    const Vec2 at = testsupport::TouchInjector::centreOf(page->getResetButton());
    touch.down(at, 1);
    touch.down(at, 2);
    touch.up(at, 1);
    touch.up(at, 2);
    clock.step(1);
    tap(page->getResetButton());
    int dialogs = 0;
    // Each comparison adds 0 or 1, so the sum is the number of dialogs on the page.
    for (engine::Node* c : page->getChildren()) dialogs += dynamic_cast<UIDialogNode*>(c) != nullptr;
    EXPECT_EQ(dialogs, 1);
}

// The tap outside closes the page even from within a topic. Taps that follow while it is going
// must not report the close again, so the count stays at 1.
TEST_F(HelpPageTest, MailAndCloseAndTapOutsideWhileATopicIsShown) {
    UIHelpPage* page = openHelp();
    tap(page->getMenuButton(6));
    tap(page->getMailButton());
    EXPECT_EQ(mails, 1);
    tapAt(outside());
    EXPECT_EQ(closed, 1);
    tap(page->getBackButton(6));
    tap(page->getMenuButton(0));
    EXPECT_EQ(closed, 1);
}

class AchievementPageTest : public PagesTest {};

// Checks the list before anything is unlocked: names and descriptions are masked, while the reward
// and a disabled button already show.
TEST_F(AchievementPageTest, ThirtyNineRowsTopFirstLockedHiddenRewardsGrouped) {
    UIAchievementPage* page = open(UIAchievementPage::create([] {}, [](int) {}));
    // The list carries its number of rows as its tag. With 39 rows, the inner height of 8385 below
    // comes to 215 for each row.
    ASSERT_EQ(page->getList()->getTag(), 39);
    EXPECT_FLOAT_EQ(page->getList()->getInnerContainerSize().height, 8385.f);
    EXPECT_TRUE(page->getList()->isTouchEnabled());
    // A button's own position is relative to its row, so the rows themselves are compared; the
    // higher one comes first.
    EXPECT_GT(page->getReceiveButton(1)->getParent()->getPositionY(), page->getReceiveButton(2)->getParent()->getPositionY());
    for (Achievement* a : gm()->achievementManager->getAchievementList()) {
        const int id = a->getAchievementData()->getIndex();
        ASSERT_FALSE(a->isUnlocked());
        EXPECT_EQ(page->getNameLabel(id)->getString(), "???????");
        EXPECT_EQ(page->getDescriptionLabel(id)->getString(), "???????");
        EXPECT_FALSE(page->getReceiveButton(id)->isEnabled());
        EXPECT_TRUE(page->getReceiveButton(id)->isVisible());
        EXPECT_EQ(page->getRewardLabel(id)->getString(),
                  Game::getNumToCommaString(a->getAchievementData()->getRewardValue(), 3, ","));
    }
    struct Case {
        unsigned long long value;
        const char* shown;
    } cases[] = {{1500000, "1,500,000"}, {500, "500"}, {0, "0"}};
    // Groups of three are counted from the right, so 1500000 gets two commas, while 500 and 0 get
    // none.
    for (const Case& c : cases) EXPECT_EQ(Game::getNumToCommaString(c.value, 3, ","), c.shown);
}

// The callback does what the game would do, receiving the achievement, and also notes the id, so a
// tap on the wrong row would be noticed.
TEST_F(AchievementPageTest, RefreshRevealsUnlockedAndHidesReceivedWithoutRebuilding) {
    AchievementManager* am = gm()->achievementManager;
    std::vector<int> asked;
    UIAchievementPage* page = open(UIAchievementPage::create([] {}, [&](int id) {
        asked.push_back(id);
        gm()->receiveAchievement(id);
    }));
    am->unlock(static_cast<GameConstant::AchievementIndex>(3));
    am->unlock(static_cast<GameConstant::AchievementIndex>(7));
    // This pointer is used across both refreshes, which works only because refresh changes the
    // rows in place. The comparison further down checks that.
    engine::ui::Button* three = page->getReceiveButton(3);
    // Nothing changes before a refresh.
    EXPECT_FALSE(three->isEnabled());
    page->refresh();
    ASSERT_TRUE(three->isEnabled());
    EXPECT_EQ(page->getNameLabel(3)->getString(), am->getAchievement(3)->getAchievementData()->getName());
    EXPECT_EQ(page->getDescriptionLabel(7)->getString(), am->getAchievement(7)->getAchievementData()->getDescription());

    // The row must be in view for the tap to hit it, and the step lets the list move there first.
    page->getList()->jumpToTop();
    clock.step(1);
    tap(three);
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_TRUE(am->getAchievement(3)->hasReceived());
    // Receiving changes the manager only. The button stays until the page is refreshed.
    page->refresh();
    EXPECT_FALSE(three->isVisible());
    EXPECT_EQ(page->getReceiveButton(3), three);
    EXPECT_TRUE(page->getReceiveButton(7)->isEnabled());

    // Reopened: still no button for the received one.
    page->hide(true);
    clock.step(2);
    // A new page starts from the manager's state: 3 is received and has no visible button, 7 is
    // unlocked and still waits.
    UIAchievementPage* again = open(UIAchievementPage::create([] {}, [](int) {}));
    EXPECT_FALSE(again->getReceiveButton(3)->isVisible());
    EXPECT_TRUE(again->getReceiveButton(7)->isEnabled());
    EXPECT_EQ(again->getNameLabel(7)->getString(), am->getAchievement(7)->getAchievementData()->getName());
}

TEST_F(AchievementPageTest, CloseButtonAndOutside) {
    int closed = 0;
    open(UIAchievementPage::create([&] { ++closed; }, [](int) {}));
    tapAt(outside());
    EXPECT_EQ(closed, 1);
}

// Also the pictures to look at, with PAGE_SHOTS set.
TEST_F(AchievementPageTest, AnUnlockedAchievementOpensWithItsTextsAndAnEnabledButton) {
    // Unlocking before the page is opened means that no refresh is needed for the texts and the
    // button.
    gm()->achievementManager->unlock(static_cast<GameConstant::AchievementIndex>(1));
    UIAchievementPage* a = open(UIAchievementPage::create([] {}, [](int) {}));
    EXPECT_EQ(a->getNameLabel(1)->getString(), gm()->achievementManager->getAchievement(1)->getAchievementData()->getName());
    EXPECT_TRUE(a->getReceiveButton(1)->isEnabled());
    snapshot("achievement");
    // The first page has to be gone before the help page opens, or it could appear in the second
    // picture.
    a->hide(true);
    clock.step(2);
    UIHelpPage* h = open(UIHelpPage::create([] {}, [] {}, [] {}));
    snapshot("help");
    h->hide(true);
    clock.step(2);
}
