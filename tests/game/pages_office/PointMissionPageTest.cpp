/*
 * Drives the point mission page by touch and checks its rows, its balance label and its effects on
 * the game. Missions are first counted up in the game manager, then the page is opened with
 * callbacks that log each request and carry it out through the same manager. The tests compare the
 * row buttons with the mission state after a tap. The video tests also need the photo studio open
 * and run the Java side between frames, since the reward arrives from there.
 */
#include <string>

#include "PagesFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/managers/MissionManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/PointMission.h"
#include "support/JvmTestEnvironment.h"
#include "ui/core/UIManager.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIPointMissionPage.h"

using engine::Vec2;
using GameConstant::PointMissionIndex;

class PointMissionPageTest : public PagesTest {
protected:
    // The index is zero-based and is the same number the page uses for its rows, so mission(i) and
    // row i belong together.
    PointMission* mission(int i) { return gm()->missionManager->getPointMission(static_cast<PointMissionIndex>(i)); }
    // Counts mission `i` up to its target.
    void complete(int i) {
        while (!mission(i)->isCompleted()) mission(i)->addCountByOne();
    }
    // The callbacks both record and pay. A test can thus check what the page asked for separately
    // from the points that were added, and the page has a really changed mission to show
    // afterwards.
    UIPointMissionPage* openPage() {
        return open(UIPointMissionPage::create([] {},
                                               [this](PointMissionIndex i) {
                                                   receivedOne.push_back(i);
                                                   gm()->receivePointMission(i);
                                               },
                                               [this] {
                                                   ++receivedAll;
                                                   gm()->receivePointMissionAll();
                                               }),
                    3025);
    }
    // The state shown for row i: 0 detail, 1 receive, 2 done.
    int rowState(UIPointMissionPage* page, int i) {
        const bool d = page->getDetailButton(i)->isVisible();
        const bool r = page->getReceiveButton(i)->isVisible();
        const bool m = page->getDoneMark(i)->isVisible();
        // Adding the three flags catches a row with no control as well as one with two. EXPECT is
        // used because a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(d + r + m, 1) << "row " << i;
        return d ? 0 : (r ? 1 : 2);
    }
    // The change label is found by its tag next to the balance label. Once it has been removed the
    // lookup gives null, the cast stays null, and the result is an empty string, which tests read
    // as "no change shown".
    std::string changeShown(UIPointMissionPage* page) {
        engine::Node* l = page->getPointsLabel()->getParent()->getChildByTag(UIPointMissionPage::kPointChangeTag);
        auto* label = dynamic_cast<engine::Label*>(l);
        return label ? label->getString() : std::string();
    }
    // Makes the photo studio available: enough recipes developed.
    void openStudio() {
        // Recipe ids start at 1, so the loop includes the count itself. A failing ASSERT below
        // leaves only this helper; the calling test carries on.
        for (int id = 1; id <= GameManager::PHOTO_STUDIO_RECIPE_COUNT; ++id) gm()->productManager->develop(id);
        ASSERT_TRUE(gm()->canShowPhotoStudio());
    }
    std::vector<PointMissionIndex> receivedOne;
    int receivedAll = 0;
};

TEST_F(PointMissionPageTest, RowsShowTheMissionStates) {
    struct Case {
        int index;
        bool completed;
        bool received;
        int state;
    } cases[] = {{0, false, false, 0}, {1, true, false, 1}, {2, true, true, 2}, {3, false, false, 0}};
    for (const Case& c : cases) {
        if (c.completed) complete(c.index);
        // Received directly through the manager before the page exists, so the page has to build
        // the done state from the mission and not from a tap of its own.
        if (c.received) gm()->receivePointMission(static_cast<PointMissionIndex>(c.index));
    }
    UIPointMissionPage* page = openPage();
    for (const Case& c : cases) EXPECT_EQ(rowState(page, c.index), c.state) << c.index;
    EXPECT_TRUE(page->getReceiveAllButton()->isVisible());
    EXPECT_TRUE(page->getList()->isTouchEnabled());
    snapshot("point_missions");
}

TEST_F(PointMissionPageTest, NothingDoneFourDetailButtonsNoReceiveAll) {
    UIPointMissionPage* page = openPage();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rowState(page, i), 0);
    // With no reward waiting there is nothing to collect, so the button is hidden even though all
    // rows are shown.
    EXPECT_FALSE(page->getReceiveAllButton()->isVisible());
}

TEST_F(PointMissionPageTest, ReceivingOneOfTwoLeavesReceiveAllAndShowsThePointsAdded) {
    complete(1);
    complete(2);
    UIPointMissionPage* page = openPage();
    // Read after the missions are completed and just before the tap, so the difference is the
    // reward alone.
    const int before = gm()->getPoint();
    page->getList()->jumpToTop();
    // The frame after the jump lets the list take its new position before the button is tapped.
    clock.step(1);
    tap(page->getReceiveButton(1));
    EXPECT_EQ(receivedOne, std::vector<PointMissionIndex>{GameConstant::POINT_MISSION_INDEX_REPAY_DEBT});
    EXPECT_EQ(rowState(page, 1), 2);
    EXPECT_TRUE(page->getReceiveAllButton()->isVisible());
    const int added = gm()->getPoint() - before;
    // The expected text comes from the real change of balance, so the test holds for whatever
    // reward the master data gives.
    EXPECT_EQ(changeShown(page), "+" + std::to_string(added));
    EXPECT_EQ(page->getPointsLabel()->getString(), Game::getNumToCommaString(gm()->getPoint(), 3, ","));
    // A second tap on the hidden button pays nothing more.
    page->receiveRewardBtnCallback(GameConstant::POINT_MISSION_INDEX_REPAY_DEBT);
    EXPECT_EQ(receivedOne.size(), 1u);
    tap(page->getReceiveButton(2));
    EXPECT_FALSE(page->getReceiveAllButton()->isVisible());
}

TEST_F(PointMissionPageTest, ReceiveAllOfTenAndTwentyShowsPlusThirtyRisingAndBothDone) {
    testsupport::MasterDataBuilder data;
    // In these rows the second value is the target and the third the points. Row keys start at 1
    // while the mission index inside starts at 0, so key 1 describes mission 0. One count
    // completes either mission, and together they pay 10 + 20 = 30.
    data.setRow("POINT_MISSION_DATA", 1, "[0,1,10]").setRow("POINT_MISSION_DATA", 2, "[1,1,20]");
    // The data must be in place before complete() runs, because the loop there counts up to the
    // target currently loaded.
    useMasterData(data);
    complete(0);
    complete(1);
    UIPointMissionPage* page = openPage();
    const int before = gm()->getPoint();
    tap(page->getReceiveAllButton());
    // A single request covers both missions; the page does not ask once per row.
    EXPECT_EQ(receivedAll, 1);
    EXPECT_EQ(gm()->getPoint() - before, 30);
    EXPECT_EQ(rowState(page, 0), 2);
    EXPECT_EQ(rowState(page, 1), 2);
    EXPECT_FALSE(page->getReceiveAllButton()->isVisible());
    EXPECT_EQ(changeShown(page), "+30");
    auto* label = page->getPointsLabel()->getParent()->getChildByTag(UIPointMissionPage::kPointChangeTag);
    // One frame into its rise from 50 below the balance.
    const float startY = label->getPositionY() - page->getPointsLabel()->getPositionY();
    // The offset is taken relative to the balance label, so the layout of the page does not
    // matter. The window from -50 up to -48 allows for the one frame already played.
    EXPECT_GE(startY, -50.f);
    EXPECT_LT(startY, -48.f);
    clock.advance(0.25f);
    EXPECT_GT(label->getPositionY() - page->getPointsLabel()->getPositionY(), -50.f);
    // 0.25 s and 0.4 s make 0.65 s since the tap's frame, by which time the label must be gone.
    clock.advance(0.4f);
    EXPECT_EQ(changeShown(page), "");
}

TEST_F(PointMissionPageTest, TheVideoTurnsRowThreeOnlyWhenItsCountReachesTheTarget) {
    // One watched video adds one count. With target 1 that completes the mission and the row
    // offers its reward; with target 2 the count is 1 of 2, so the row keeps its detail button.
    struct Case {
        int target;
        int state;
        bool receiveAll;
    } cases[] = {{1, 1, true}, {2, 0, false}};
    for (const Case& c : cases) {
        testsupport::MasterDataBuilder data;
        char row[32];
        std::snprintf(row, sizeof row, "[3,%d,10]", c.target);
        data.setRow("POINT_MISSION_DATA", 4, row);
        useMasterData(data);
        // Done again in each pass, after the master data has been replaced.
        openStudio();
        loadRewardedVideo();
        UIPointMissionPage* page = openPage();
        page->getList()->jumpToBottom();
        clock.step(1);
        // The centre is taken after the scroll and its frame, since an earlier position would no
        // longer be where the button is.
        const Vec2 at = testsupport::TouchInjector::centreOf(page->getDetailButton(3));
        // Two fingers on the button open one offer.
        touch.down(at, 1);
        // Both fingers are down before either lifts, so the button gets two releases that each
        // began on it.
        touch.down(at, 2);
        touch.up(at, 1);
        touch.up(at, 2);
        ASSERT_NE(page->getVideoPage(), nullptr);
        EXPECT_EQ(page->getVideoPage()->getMovieRewardType(), 5);
        int offers = 0;
        // getVideoPage() returns a single page and could hide a duplicate, so the offers among the
        // children are counted.
        for (engine::Node* n : page->getChildren()) offers += dynamic_cast<UIBirdMovieRewardPage*>(n) != nullptr;
        EXPECT_EQ(offers, 1);
        // The offer starts the video on its first frame; the Java side plays it to its reward.
        clock.step(1);
        drainJava();
        clock.step(1);
        EXPECT_EQ(page->getVideoPage(), nullptr);
        // Expected to be 1 in both passes, so no count may carry over from the first target to the
        // second.
        EXPECT_EQ(mission(3)->getCount(), 1);
        EXPECT_EQ(rowState(page, 3), c.state) << c.target;
        EXPECT_EQ(page->getReceiveAllButton()->isVisible(), c.receiveAll) << c.target;
        // The page is closed before the next pass opens its own, so touches cannot reach the old
        // one.
        page->hide(true);
        clock.step(2);
    }
}

TEST_F(PointMissionPageTest, AnOfferWithNoVideoToShowClosesAndChangesNothing) {
    openStudio();
    UIPointMissionPage* page = openPage();
    page->getList()->jumpToBottom();
    clock.step(1);
    // No rewarded video was loaded beforehand, unlike in the test above. The offer must then close
    // by itself with the count still at 0.
    tap(page->getDetailButton(3));
    drainJava();
    clock.step(2);
    EXPECT_EQ(page->getVideoPage(), nullptr);
    EXPECT_EQ(rowState(page, 3), 0);
    EXPECT_EQ(mission(3)->getCount(), 0);
    settle();
}

TEST_F(PointMissionPageTest, CookAndMemoButtonsSetTheSceneFlagsAndJump) {
    struct Case {
        int index;
        int scene;
        bool cook, memo;
    } cases[] = {{0, 1, true, false}, {1, 4, false, false}, {2, 0, false, true}};
    for (const Case& c : cases) {
        // Both flags are cleared in each pass; otherwise the cook flag set by row 0 would still be
        // true when row 1 expects false.
        gm()->isJumpToProduceTab = false;
        gm()->isJumpToTownMemo = false;
        UIPointMissionPage* page = openPage();
        page->getList()->jumpToTop();
        clock.step(1);
        tap(page->getDetailButton(c.index));
        EXPECT_EQ(Game::getInstance()->getUIManager()->getLastJumpedScene(), c.scene) << c.index;
        EXPECT_EQ(gm()->isJumpToProduceTab, c.cook) << c.index;
        EXPECT_EQ(gm()->isJumpToTownMemo, c.memo) << c.index;
        page->hide(true);
        clock.step(2);
    }
}
