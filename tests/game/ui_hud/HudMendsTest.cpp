/*
 * Checks what the HUD must let go of, and what it must keep, when a scene changes, a node is
 * replaced or the whole HUD is rebuilt. The manager outlives the scenes, so highlights, dialogs,
 * cards and callbacks given to it for one scene must not act in the next. Unsaved badges and
 * queued banners must survive a rebuild. Several tests hold references to old nodes to see that
 * they were really detached. The rest cover exact coin totals, the area a locked footer blocks,
 * and requests that must be ignored.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include "HudFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/CookScene.h"
#include "scenes/FarmScene.h"
#include "scenes/MainScene.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "ui/pages/town/UIStampCardPage.h"

namespace {
// Counts direct children only, and a class derived from T counts as well.
template <class T> int childrenOfType(engine::Node* parent) {
    int n = 0;
    for (engine::Node* child : parent->getChildren()) {
        if (dynamic_cast<T*>(child)) ++n;
    }
    return n;
}
}  // namespace

// The highlight belongs to the scene that gave it; after a navigation frees that scene, the
// next target tap must touch neither the freed highlight nor the freed scene's callback.
TEST_F(HudTest, APointerLeftUpAcrossANavigationCallsNothingOfTheOldScene) {
    start();
    int taps = 0;
    const engine::Vec2 point = Game::SCREEN_CENTER;
    // Held by a plain pointer on purpose: an extra reference would keep the sprite alive past the
    // navigation and hide the case under test. It must not be used after enterTab.
    engine::Sprite* highlight = engine::Sprite::createWithSpriteFrameName("dimple_frame.png");
    ui()->showTutorialPointerImg(point, [&taps] { ++taps; }, highlight, engine::Size(160, 160));
    EXPECT_EQ(highlight->getParent(), ui()->getParentNode());
    EXPECT_EQ(highlight->getLocalZOrder(), UIManager::kZHighlight);

    enterTab(GameConstant::TOP_MENU_TYPE_FARM);
    clock.step(2);  // the shop floor, and with it anything only it held, is gone
    EXPECT_EQ(ui()->getHighlight(), nullptr);
    // This is the spot where the old pointer took its tap. A callback left behind would raise the
    // count, which the test still holds.
    touch.tap(point);
    clock.step(1);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(dynamic_cast<FarmScene*>(runningLayer()));
}

TEST_F(HudTest, ASecondHighlightTakesThePlaceOfTheFirstAndTheTapTakesItAway) {
    start();
    // The references keep both sprites readable after the HUD drops them.
    engine::RefPtr<engine::Sprite> first = engine::Sprite::createWithSpriteFrameName("dimple_frame.png");
    engine::RefPtr<engine::Sprite> second = engine::Sprite::createWithSpriteFrameName("dimple_frame.png");
    int taps = 0;
    const engine::Vec2 point = Game::SCREEN_CENTER + engine::Vec2(0, -100);
    ui()->showTutorialPointerImg(point, [&taps] { ++taps; }, first.get(), engine::Size(160, 160));
    // The callbacks add different amounts, so the total tells which one ran: 10 means only the
    // second, 1 only the first, and 11 both.
    ui()->showTutorialPointerImg(point, [&taps] { taps += 10; }, second.get(), engine::Size(160, 160));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), ui()->getParentNode());

    // Only the 160 x 160 square takes the tap; the tap does not reach the scene under it.
    touch.tap(point + engine::Vec2(85, 0));
    EXPECT_EQ(taps, 0);
    // Half of 160 is 80, so 85 to the side falls outside the square, while (75, 75) is inside it
    // near a corner.
    touch.tap(point + engine::Vec2(75, 75));
    EXPECT_EQ(taps, 10);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(ui()->getPointerNode()->isVisible());
}

TEST_F(HudTest, AFadeOutReportsOnlyWhenNothingTookTheBoxOverMeanwhile) {
    struct Case {
        const char* name;
        int takeover;  // 0 none, 1 navigation, 2 a new message, 3 hidden at once
        bool reported;
    } cases[] = {{"plain", 0, true}, {"navigation", 1, false}, {"new message", 2, false}, {"hidden", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that a message or callback left by one cannot reach the
        // next.
        TearDown();
        SetUp();
        start();
        // The kitchen's own guide would show its message to a player still in the tutorial.
        finishTutorial();
        ui()->showTutorialMsg(3, 3, false, true, true, nullptr);
        clock.advance(1.f);
        std::vector<int> done;
        // The callback is given the index of the message that faded, 3 here. Collecting the
        // indices in a list also shows a call made twice.
        ui()->hideTutorialMsg([&done](int index) { done.push_back(index); });
        // Half a second in, the fade is still running, so each takeover lands in the middle of it.
        clock.advance(0.5f);
        if (c.takeover == 1) enterTab(GameConstant::TOP_MENU_TYPE_KITCHEN);
        if (c.takeover == 2) ui()->showTutorialMsg(4, 4, false, true, true, nullptr);
        if (c.takeover == 3) ui()->hideTutorialMsg();
        // By now the fade would have ended. In all three takeover cases the list must stay empty,
        // since the fade was no longer the box's last instruction.
        clock.advance(1.5f);
        EXPECT_EQ(done, c.reported ? std::vector<int>{3} : std::vector<int>{});
        EXPECT_EQ(ui()->getTutorialDialog()->isVisible(), c.takeover == 2) << "only a new message stays up";
    }
}

// A float holds each whole number only up to 16777216, so 16777217 would come out wrong if the
// counter ran in float. The last row ends on 2147483647, the largest 32-bit int, so no step on the
// way may go beyond it.
TEST_F(HudTest, TheCoinCounterEndsExactlyOnTotalsAboveTwoToTheTwentyFour) {
    struct Case {
        int from, change, to;
        const char* floating;
        const char* shown;
    } cases[] = {
        {2000, 500, 2500, "+500", "2,500"},
        {2000, -300, 1700, "-300", "1,700"},
        {2500, 0, 2500, "+0", "2,500"},
        {16777216, 1, 16777217, "+1", "16,777,217"},
        {2000000000, 147483647, 2147483647, "+147,483,647", "2,147,483,647"},
    };
    start();
    for (const Case& c : cases) {
        header()->setCoin(c.from);
        EXPECT_EQ(header()->getCoinLabel()->getString(), Game::getNumToCommaString(c.from, 3, ","));
        // The change label is added to the header as its newest child. The count before the call
        // shows both that it appeared and that it left.
        const size_t before = header()->getChildrenCount();
        ui()->addCoin(c.change, c.to);
        ASSERT_EQ(header()->getChildrenCount(), before + 1);
        auto* floating = dynamic_cast<engine::Label*>(header()->getChildren().back());
        ASSERT_NE(floating, nullptr);
        EXPECT_EQ(floating->getString(), c.floating);
        // Slightly more than the half second the count takes, so both the counter and the floating
        // label are done.
        clock.advance(0.55f);
        EXPECT_EQ(header()->getShownCoin(), static_cast<double>(c.to));
        EXPECT_EQ(header()->getCoinLabel()->getString(), c.shown);
        EXPECT_EQ(header()->getChildrenCount(), before) << "the change label removed itself";
    }
}

// A rebuild leaves no old node behind (the old ones were held only by the manager), closes the
// old footer's question, shows the queue's front again and keeps unsaved badges.
TEST_F(HudTest, ARebuildDropsEveryOldNodeAndCarriesTheBannerQueueAndBadgesOver) {
    start();
    finishTutorial();
    // Kept now, because the rebuild clears the manager's parent and the scene must still be
    // searched afterwards.
    engine::Node* scene = ui()->getParentNode();
    ui()->showNoticeMsg(GameConstant::NOTICE_TYPE_TOWN_REQUEST_ARRIVED);
    ui()->showNoticeMsg(static_cast<GameConstant::NoticeType>(4));
    clock.advance(0.5f);
    // Two notices were asked for, but only one banner is on screen; the other waits in the queue.
    ASSERT_EQ(ui()->getNoticeLayer()->getChildrenCount(), 1u);
    ui()->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_FARM, true);
    ui()->setFooterAskTxt("Leave?");
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_TOWN));
    ASSERT_NE(footer()->getAskDialog(), nullptr);
    ASSERT_EQ(childrenOfType<UIDialogNode>(scene), 1);

    // A copy, not a reference, so it can be compared with the queue after the rebuild.
    const std::deque<GameConstant::NoticeType> queued = ui()->getNoticeQueue();
    ASSERT_GE(queued.size(), 2u);
    // Holding each old node keeps it alive through the rebuild, so that its remaining owners can
    // be counted.
    std::vector<engine::RefPtr<engine::Node>> old = {header(), footer(), ui()->getNoticeLayer(),
                                                     ui()->getTutorialDialog(), ui()->getPointerNode(),
                                                     ui()->getTouchBlocker(), ui()->getTapCatcher()};
    ui()->reloadNodeImages(GameConstant::TOP_MENU_TYPE_SHOP);
    // Looping by reference matters: copying the RefPtr would add an owner, and the count would
    // read 2 instead of 1.
    for (auto& node : old) {
        EXPECT_EQ(node->getParent(), nullptr);
        EXPECT_EQ(node->getReferenceCount(), 1u) << "only this test holds " << typeid(*node.get()).name();
        // An action still running on a detached node would keep working on something no longer on
        // screen.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(childrenOfType<UIDialogNode>(scene), 0) << "the old footer's question is gone";
    // The new HUD is not attached to a scene until one takes it, which the later enterTab does.
    EXPECT_EQ(ui()->getParentNode(), nullptr);
    EXPECT_TRUE(ui()->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_FARM));
    ui()->saveData();
    // The farm is tab 2. Its badge was set before the rebuild and not saved until after it, so
    // finding it stored shows it was carried over.
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_FOOTER_NEW_VISIBLE_2", false, true));

    // The banner on screen went with the old layer; the same front shows again, then the next.
    EXPECT_TRUE(ui()->isShowingNotice());
    EXPECT_EQ(ui()->getNoticeLayer()->getChildrenCount(), 1u);
    enterTab(GameConstant::TOP_MENU_TYPE_SHOP);
    // Entering the scene must not use up a notice: the queue still has the same entries in the
    // same order.
    EXPECT_EQ(ui()->getNoticeQueue(), queued);
    clock.advance(2.5f);
    ASSERT_FALSE(ui()->getNoticeQueue().empty());
    // After 2.5 s the first banner has had its time, and the entry that was second is now at the
    // front.
    EXPECT_EQ(ui()->getNoticeQueue().front(), queued[1]);
}

TEST_F(HudTest, EachStampCardsCloseClosesThatCard) {
    start();
    ui()->showDailyBonus({1, 2, 3}, 1);
    // The manager reports the card opened last, so each pointer is fetched straight after its own
    // card opens.
    UIStampCardPage* daily = ui()->getStampCardPage();
    ui()->showMovieRewardStamp({1, 2, 3, 4}, 1);
    UIStampCardPage* video = ui()->getStampCardPage();
    ASSERT_NE(daily, video);
    engine::Node* scene = ui()->getParentNode();
    EXPECT_EQ(childrenOfType<UIStampCardPage>(scene), 2);

    video->closeBtnCallback();  // the card's own close, as its button runs it
    clock.step(2);
    EXPECT_EQ(childrenOfType<UIStampCardPage>(scene), 1);
    // With the video card closed, the daily card under it becomes the current one again. Closing
    // the wrong card would leave the video card here.
    EXPECT_EQ(ui()->getStampCardPage(), daily);
    EXPECT_TRUE(ui()->isShowingDailyBonus());
    daily->closeBtnCallback();
    clock.step(2);
    EXPECT_EQ(childrenOfType<UIStampCardPage>(scene), 0);
    EXPECT_FALSE(ui()->isShowingDailyBonus());

    // A new daily card replaces an open one.
    ui()->showDailyBonus({1}, 1);
    ui()->showDailyBonus({1, 2}, 1);
    clock.step(2);
    EXPECT_EQ(childrenOfType<UIStampCardPage>(scene), 1);
    // The count covers daily cards only: one at the start and two just now, including the one that
    // was replaced. The video card is not in it.
    EXPECT_EQ(ui()->getDailyBonusShownCount(), 3);
}

TEST_F(HudTest, LeavingASceneClosesWhatTheHudOpenedInIt) {
    start();
    ui()->showDailyBonus({1}, 1);
    ui()->showDebtRepayDoneAnimation();
    ui()->setFooterAskTxt("Leave?");
    footer()->menuBtnCallback(GameConstant::TOP_MENU_TYPE_FARM);  // the open pages cover the bar
    // References are needed because the three nodes are about to leave the scene, and their
    // parents are read afterwards.
    engine::RefPtr<engine::Node> card = ui()->getStampCardPage();
    engine::RefPtr<engine::Node> cert = ui()->getDebtRepayCertPage();
    engine::RefPtr<engine::Node> question = footer()->getAskDialog();
    ASSERT_TRUE(card && cert && question);
    ui()->footerMenuBtnCallback(GameConstant::TOP_MENU_TYPE_KITCHEN);
    // Checked before any frame runs: the nodes must go within the navigation call itself, while
    // the old scene is still there.
    for (auto* node : {card.get(), cert.get(), question.get()}) EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(ui()->isShowingDailyBonus());
    EXPECT_EQ(ui()->getDebtRepayCertPage(), nullptr);
    EXPECT_EQ(footer()->getAskDialog(), nullptr);
    clock.step(2);
    EXPECT_TRUE(dynamic_cast<CookScene*>(runningLayer()));
}

// The tabs stand above the bar's top edge; a locked footer must not let any part of them
// through.
TEST_F(HudTest, ALockedFooterTakesNoTapAnywhereOnATab) {
    start();
    const engine::Vec2 farm = tabPoint(GameConstant::TOP_MENU_TYPE_FARM);
    // Half the tab's height, used to aim just inside its edges.
    const float half = footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_FARM)->getContentSize().height / 2;
    ui()->setEnabledFooterButtons(false);
    // The tab's centre, then 4 inside its top edge and 4 inside its bottom edge.
    for (float dy : {0.f, half - 4.f, -half + 4.f}) {
        touch.tap(farm + engine::Vec2(0, dy));
        clock.step(2);
        EXPECT_TRUE(dynamic_cast<MainScene*>(runningLayer())) << "tap at " << dy;
    }
    ui()->setEnabledFooterButtons(true);
    // The same upper point now opens the farm, which proves that it lies on the tab and that the
    // lock alone had stopped it.
    touch.tap(farm + engine::Vec2(0, half - 4.f));
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<FarmScene*>(runningLayer()));
}

// A locked footer holds the bar and its tabs, also the raised one, and nothing else: a page's
// button placed just above the bar, between, beside or over the tabs, still takes its tap.
TEST_F(HudTest, ALockedFooterHoldsItsTabsButNotThePageButtonsAboveTheBar) {
    start();
    // Half the tab's height, used below both upwards and sideways to place points just on or just
    // off a tab.
    const float half = footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_FARM)->getContentSize().height / 2;
    const engine::Vec2 farm = tabPoint(GameConstant::TOP_MENU_TYPE_FARM);  // a lowered tab's centre is the bar's top
    const engine::Vec2 shop = tabPoint(GameConstant::TOP_MENU_TYPE_SHOP);  // the raised tab
    const engine::Vec2 office = tabPoint(GameConstant::TOP_MENU_TYPE_OFFICE);
    // Halfway between the kitchen and farm tabs, where neither tab reaches.
    const float gapX = (tabPoint(GameConstant::TOP_MENU_TYPE_KITCHEN).x + farm.x) / 2;
    ui()->setEnabledFooterButtons(false);

    struct Case {
        const char* where;
        engine::Vec2 at;
        bool pageTakesIt;
    };
    const Case cases[] = {
        {"between two tabs just above the bar", engine::Vec2(gapX, farm.y + 20), true},
        {"beside the last tab", engine::Vec2(office.x + half + 4, farm.y + 20), true},
        {"just over a lowered tab", engine::Vec2(farm.x, farm.y + half + 6), true},
        {"just over the raised tab", engine::Vec2(shop.x, shop.y + half + 4), true},
        {"on a lowered tab's upper part", engine::Vec2(farm.x, farm.y + half - 4), false},
        {"on the raised tab's upper part", engine::Vec2(shop.x, shop.y + half - 4), false},
        {"on the bar between two tabs", engine::Vec2(gapX, farm.y - 20), false},
    };
    for (const Case& c : cases) {
        int taps = 0;
        engine::ui::Button* button =
            engine::ui::Button::create("footer.png", "footer.png", "footer.png", engine::TextureResType::PLIST);
        // Scaled to 8 x 8 whatever the picture's size, so the button reaches 4 each way and tests
        // a spot rather than an area.
        button->setScale(8.f / button->getContentSize().width, 8.f / button->getContentSize().height);
        // The cases are in world coordinates, while a child's position is in its parent's space.
        button->setPosition(runningLayer()->convertToNodeSpace(c.at));
        button->addClickEventListener([&taps](engine::Ref*) { ++taps; });
        runningLayer()->addChild(button, 3450);
        touch.tap(c.at);
        clock.step(2);
        // A blocked tap must reach neither side: the button counts 0, and the next check shows
        // that the footer did not navigate either.
        EXPECT_EQ(taps, c.pageTakesIt ? 1 : 0) << c.where;
        EXPECT_TRUE(dynamic_cast<MainScene*>(runningLayer())) << c.where;
        // Removed before the next case, so that it cannot take a later tap, and before the counter
        // its listener refers to goes out of scope.
        button->removeFromParent();
    }
}

TEST_F(HudTest, AnEmptyImageListChangesNothingInTheBox) {
    start();
    ui()->showTutorialMsg(2, 3, false, true, true, nullptr);
    // An empty list has no image to show. The request is dropped whole, so its start index of 100
    // must not replace the running 2 to 3.
    ui()->showTutorialMsg(std::vector<std::string>{}, 100, false, true, true, nullptr);
    clock.advance(1.f);
    EXPECT_EQ(ui()->getTutorialDialog()->getCurrIndex(), 2);
    EXPECT_EQ(ui()->getTutorialDialog()->getEndIndex(), 3);
}

TEST_F(HudTest, ASecondNavigationBeforeTheFirstSceneEnteredIsIgnored) {
    start();
    finishTutorial();
    ui()->jumpToScene(GameConstant::TOP_MENU_TYPE_KITCHEN);
    ui()->jumpToScene(GameConstant::TOP_MENU_TYPE_KITCHEN);
    ui()->jumpToScene(GameConstant::TOP_MENU_TYPE_FARM);
    // All three requests come before a frame runs, and only the first may queue a scene. The
    // repeat of the same tab is ignored just like the different one.
    EXPECT_EQ(engine::Director::getInstance()->pendingSceneOperations(), 1u);
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<CookScene*>(runningLayer()));
    // Ignored requests are not counted as taps and do not move the raised tab, so the bar matches
    // the scene that was entered.
    EXPECT_EQ(ui()->getFooterTapCount(), 1);
    EXPECT_FALSE(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_KITCHEN)->isEnabled()) << "the tab entered is raised";
    EXPECT_TRUE(footer()->getMenuBtn(GameConstant::TOP_MENU_TYPE_FARM)->isEnabled());
    // Once the kitchen has entered, the manager takes requests again, and the farm that was
    // refused before now opens.
    ui()->jumpToScene(GameConstant::TOP_MENU_TYPE_FARM);
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<FarmScene*>(runningLayer()));
    EXPECT_EQ(ui()->getFooterTapCount(), 2);
}
