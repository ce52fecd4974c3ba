/*
 * Shapes the shops and designs through the game's managers, enters the shop floor and checks its
 * fronts, paging and decorations through the scene's getters. Manager state outlives a floor,
 * while leave() ends one visit, so purchases build up over the cases of a loop and selections are
 * put back by hand. Paging is driven by tapped arrows, drags and direct callbacks, and the clock
 * is advanced by hand to look at a move midway and after its end. A front's position in the list
 * and its branch index are different numbers, and the paging tests check both.
 */
#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "services/DataManager.h"
#include "widgets/SmartButton.h"

namespace {

// Whether some child of `parent` shows the image `name`.
int countShowing(const engine::Node* parent, const std::string& name) {
    // Looks at direct children only. The count lets a test demand exactly one picture, so one
    // drawn twice is noticed too.
    int n = 0;
    for (const engine::Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->isShowing(name)) ++n;
    }
    return n;
}

}  // namespace

// Purchases stay from case to case: the third case buys 2 and 5 again and still expects a single
// front for each. The tag is the branch index and the z-order is 2050 minus it, so branch 5 lies
// at 2045 and the main shop, tag 0, lies on top.
TEST_F(FloorTest, TheFrontsFollowTheBoughtBranchesInIndexOrder) {
    struct Case {
        std::vector<int> bought;
        std::vector<int> tags;
        std::vector<int> zOrders;
    } cases[] = {
        {{}, {0}, {2050}},
        {{5, 2}, {0, 2, 5}, {2050, 2048, 2045}},
        {{1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {2050, 2049, 2048, 2047, 2046, 2045}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tags.size());
        buyBranches(c.bought);
        MainScene* floor = enterFloor();
        ASSERT_NE(floor, nullptr);
        std::vector<int> tags, zOrders;
        for (const engine::Node* front : floor->getBranchNodes()) {
            tags.push_back(front->getTag());
            zOrders.push_back(front->getLocalZOrder());
        }
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(zOrders, c.zOrders);
        EXPECT_EQ(floor->getDisplayParents().size(), c.tags.size());
        EXPECT_EQ(floor->getDisplayParents()[0], floor->getMainClippingNode());
        EXPECT_EQ(floor->getBranchNodes()[0]->getContentSize(), engine::Size(640, 1320));
        EXPECT_EQ(floor->getShopCenter(), engine::Vec2(320, 660));
        // With the main shop alone there is nothing to page to: the left arrow and the touch
        // listener are then null, so the arrows may be used only when this holds.
        const bool paged = c.tags.size() > 1;
        EXPECT_EQ(floor->getLeftArrowButton() != nullptr, paged);
        EXPECT_EQ(floor->getTouchListener() != nullptr, paged);
        EXPECT_EQ(floor->getCurrentPosition(), 0);
        // Here p is a place in the list, not a branch index; only the front at the current
        // position is visible while nothing moves.
        for (size_t p = 0; p < floor->getBranchNodes().size(); ++p) {
            EXPECT_EQ(floor->getBranchNodes()[p]->isVisible(), p == 0) << "front " << p;
        }
        if (paged) {
            EXPECT_FALSE(floor->getLeftArrowButton()->isVisible());
            EXPECT_TRUE(floor->getRightArrowButton()->isVisible());
        }
        leave();
    }
}

TEST_F(FloorTest, TheSelectedBranchIsShownAndAnUnshownOneFallsBackToTheMainShop) {
    buyBranches({2, 5});
    shops()->setSelectedBranchIndex(5);
    MainScene* floor = enterFloor();
    // Branch 5 stands third among the fronts 0, 2 and 5, so its position is 2. Being the last, it
    // offers the left arrow only.
    EXPECT_EQ(floor->getCurrentPosition(), 2);
    EXPECT_TRUE(floor->getBranchNodes()[2]->isVisible());
    EXPECT_FALSE(floor->getBranchNodes()[0]->isVisible());
    EXPECT_TRUE(floor->getLeftArrowButton()->isVisible());
    EXPECT_FALSE(floor->getRightArrowButton()->isVisible());
}

// The callback's flag is true for back and false for forward. Position and selected shop change
// right at the tap, but the old front is hidden and the buttons come back only when the slide has
// ended.
TEST_F(FloorTest, ArrowsPageOneFrontAtATimeAndSelectTheShownShop) {
    buyBranches({2, 5});
    MainScene* floor = enterFloor();
    touch.tapNode(floor->getRightArrowButton());
    EXPECT_EQ(floor->getCurrentPosition(), 1);
    EXPECT_EQ(shops()->getSelectedBranchIndex(), 2);
    EXPECT_TRUE(floor->isBranchMoving());
    EXPECT_FALSE(floor->getButtonLayer()->isVisible());
    // A second tap during the move does nothing.
    floor->arrowBtnCallback(false);
    // A third front exists, so a tap let through during the move would have made this 2.
    EXPECT_EQ(floor->getCurrentPosition(), 1);
    clock.advance(0.85f);
    EXPECT_FALSE(floor->isBranchMoving());
    EXPECT_TRUE(floor->getButtonLayer()->isVisible());
    EXPECT_FALSE(floor->getBranchNodes()[0]->isVisible()) << "the front paged away is hidden once it is off";
    EXPECT_TRUE(floor->getBranchNodes()[1]->isVisible());
    EXPECT_EQ(floor->getBranchNodes()[1]->getPosition(), engine::Vec2(0, 0));

    // Back: the front comes in from the left over the one shown, which stays until the end.
    touch.tapNode(floor->getLeftArrowButton());
    EXPECT_EQ(floor->getCurrentPosition(), 0);
    EXPECT_EQ(shops()->getSelectedBranchIndex(), 0);
    // Midway through the slide, with front 0 still left of its place at x = 0. Together with the
    // 0.45 s below this makes 0.85 s, enough for a whole move.
    clock.advance(0.4f);
    EXPECT_TRUE(floor->getBranchNodes()[1]->isVisible());
    EXPECT_LT(floor->getBranchNodes()[0]->getPositionX(), 0.f);
    clock.advance(0.45f);
    EXPECT_FALSE(floor->getBranchNodes()[1]->isVisible());
    EXPECT_EQ(floor->getBranchNodes()[0]->getPosition(), engine::Vec2(0, 0));
    // At the first front there is nothing further back.
    floor->arrowBtnCallback(true);
    EXPECT_FALSE(floor->isBranchMoving());
}

// The cases lie around the threshold of 100 points. In 3 steps, -99 goes by -33, -66 and -99 and
// never reaches it; in 2 steps, -100 is reached by the last move, before the release. The slow
// drag covers 50 points a move and crosses at the second of eight, leaving 300 points that must
// not page on to position 2.
TEST_F(FloorTest, OneDragOfAtLeastAHundredPointsPagesOnce) {
    struct Case {
        const char* what;
        float dx;
        int steps;
        int framesPerStep;
        int expectedPosition;
    } cases[] = {
        {"99 to the left", -99, 3, 1, 0},
        {"100 to the left, paged on the move", -100, 2, 1, 1},
        {"100 to the left in one release", -100, 0, 0, 1},
        // The same finger keeps dragging past the move's end: still one page.
        {"a slow drag past 0.8 s", -400, 8, 15, 1},
        {"to the right at the first front", 300, 3, 1, 0},
    };
    buyBranches({2, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainScene* floor = enterFloor();
        const engine::Vec2 from(400, 500);
        // Without steps there is no move event, so the floor learns the distance only from the
        // release and has to page there.
        if (c.steps == 0) {
            touch.down(from);
            touch.up(from + engine::Vec2(c.dx, 0));
        } else {
            drag(from, c.dx, c.steps, c.framesPerStep);
        }
        EXPECT_EQ(floor->getCurrentPosition(), c.expectedPosition);
        // Longer than a move, so a second page set off late would show in the repeated check.
        clock.advance(1.0f);
        EXPECT_EQ(floor->getCurrentPosition(), c.expectedPosition);
        leave();
        // The floor opens on the selected shop and a paged case leaves branch 2 selected; without
        // this line the next case would start at position 1.
        shops()->setSelectedBranchIndex(0);
    }
}

// Two branches are bought so that the second swipe has a front left to go to. It comes 0.3 s into
// the move and is ignored; the third comes 0.9 s after the first, when the move is over.
TEST_F(FloorTest, ASecondSwipeDuringTheMoveDoesNothing) {
    buyBranches({2, 5});
    MainScene* floor = enterFloor();
    drag(engine::Vec2(500, 500), -150);
    EXPECT_EQ(floor->getCurrentPosition(), 1);
    clock.advance(0.3f);
    drag(engine::Vec2(500, 500), -150);
    EXPECT_EQ(floor->getCurrentPosition(), 1);
    clock.advance(0.6f);
    drag(engine::Vec2(500, 500), -150);
    EXPECT_EQ(floor->getCurrentPosition(), 2) << "after the move a new touch pages again";
}

// Level 1 shows the lid and the broken glass, level 2 the lid alone, level 3 neither. The level is
// set before each entry, so a newly built floor is checked every time.
TEST_F(FloorTest, TheShopLevelDecidesTheLidAndTheBrokenGlass) {
    struct Case {
        int level;
        int lids;
        int glasses;
    } cases[] = {{1, 1, 1}, {2, 1, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        shops()->setCurrShopLevel(c.level);
        MainScene* floor = enterFloor();
        EXPECT_EQ(countShowing(floor->getMainClippingNode(), "Game/1_Shop/showwindow_lid.png"), c.lids);
        EXPECT_EQ(countShowing(floor->getMainClippingNode(), "Game/1_Shop/showwindow_broke_glass.png"), c.glasses);
        leave();
    }
}

TEST_F(FloorTest, DecorationsDrawByIdAndSomeMove) {
    struct Case {
        int design;
        int particles;
        bool blinks;
    } cases[] = {{14, 30, false}, {16, 20, false}, {17, 30, false}, {20, 0, true}, {7, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        gm()->shopDesignManager->buy(c.design);
        gm()->shopDesignManager->setSelect(c.design, true);
        MainScene* floor = enterFloor();
        engine::ClippingNode* clip = floor->getMainClippingNode();
        char image[48];
        // The number is padded to two digits, so design 7 gives bg_shop_07.png. The path's 26
        // characters and the terminator fit the 48 bytes.
        std::snprintf(image, sizeof image, "Game/1_Shop/bg_shop_%02d.png", c.design);
        EXPECT_EQ(countShowing(clip, image), 1);
        // Particles are told from the pictures in the same clipping node by their z-order of 3000
        // alone.
        int particles = 0;
        for (const engine::Node* child : clip->getChildren()) {
            if (child->getLocalZOrder() == 3000) ++particles;
        }
        EXPECT_EQ(particles, c.particles);
        // The images of the shop's own picture and the decoration: a blink keeps an action.
        int animated = 0;
        for (const engine::Node* child : clip->getChildren()) {
            if (child->getLocalZOrder() == 5 && child->getNumberOfRunningActions() > 0) ++animated;
        }
        EXPECT_EQ(animated, c.blinks ? 1 : 0);
        if (c.particles > 0) {
            // A particle stays invisible during its wait, so visibility stands for having started;
            // 9 s outlasts the longest wait.
            clock.advance(9.f);
            int falling = 0;
            for (const engine::Node* child : clip->getChildren()) {
                if (child->getLocalZOrder() == 3000 && child->isVisible()) ++falling;
            }
            EXPECT_EQ(falling, c.particles) << "every particle has started falling after its wait";
        }
        // The selection outlives the floor, so a decoration left selected could add its particles
        // to the next case's count.
        gm()->shopDesignManager->setSelect(c.design, false);
        leave();
    }
}

// Picture 01 is drawn although the list of selected designs of type 0 is empty, so it does not
// depend on a selection there.
TEST_F(FloorTest, ANewGameShowsTheShopPictureOnly) {
    MainScene* floor = enterFloor();
    EXPECT_EQ(countShowing(floor->getMainClippingNode(), "Game/1_Shop/bg_shop_01.png"), 1);
    EXPECT_TRUE(gm()->shopDesignManager->getSelectedIndexList(GameConstant::SHOP_DESIGN_ITEM_TYPE_0).empty());
}
