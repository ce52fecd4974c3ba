/*
 * Checks what the shop floor draws for its stock: where the product sprites stand, and how sales,
 * catch-up time and new products change them. The tests fill the stock first and enter the floor
 * afterwards, then read the sprites back as product ids and compare them with a literal list or
 * with the shop's own in-shock list. Sales arrive through the shop, through the floor's callback
 * or through a timer catch-up. The test clock has to be advanced wherever an animation or a
 * re-layout is to be seen.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

// Pads the id to three digits, so product 7 gives sweets_s_007.png. Even the longest int fits the
// 32 bytes: 9 + 11 + 4 characters and the terminator.
std::string frameOf(int product) {
    char name[32];
    std::snprintf(name, sizeof name, "sweets_s_%03d.png", product);
    return name;
}

// The product ids the sprites of display position `p` show, in list order.
std::vector<int> shownProducts(const MainScene* floor, size_t p, int maxId = 40) {
    std::vector<int> ids;
    for (const engine::Sprite* sprite : floor->getProductSprites()[p]) {
        // The frame is found by trying ids from 1 up to maxId. A sprite that matches none of them
        // stays -1, so it shows up in the comparison instead of shortening the list.
        int id = -1;
        for (int n = 1; n <= maxId && id < 0; ++n) {
            if (sprite->isShowing(frameOf(n))) id = n;
        }
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

TEST_F(FloorTest, ProductsStandOnTheShelfSlotsInStockOrder) {
    stock(0, 8);
    MainScene* floor = enterFloor();
    // An assertion that stops the test, because slot 59 is indexed further down.
    ASSERT_EQ(floor->getSlotTemplates().size(), 60u);
    const auto& sprites = floor->getProductSprites()[0];
    ASSERT_EQ(sprites.size(), 8u);
    EXPECT_EQ(shownProducts(floor, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Slots 0 to 6 run leftwards 80 apart (560 - 6 * 80 = 80). Slot 7 starts the line behind them,
    // 20 further left, 23 higher and slightly smaller. The z order is 2200 minus the index, so
    // earlier slots draw in front.
    struct Slot {
        int index;
        float x, y, scale;
        int z;
    } slots[] = {{0, 560, 850, 1.f, 2200}, {6, 80, 850, 1.f, 2194}, {7, 540, 873, 0.95f, 2193}};
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.index);
        const engine::Sprite* sprite = sprites[s.index];
        EXPECT_EQ(sprite->getParent(), static_cast<engine::Node*>(floor->getMainClippingNode()));
        EXPECT_FLOAT_EQ(sprite->getPositionX(), s.x);
        EXPECT_FLOAT_EQ(sprite->getPositionY(), s.y);
        EXPECT_FLOAT_EQ(sprite->getScale(), s.scale);
        EXPECT_EQ(sprite->getLocalZOrder(), s.z);
    }
    // The last slot: the back line of the lowest shelf.
    const engine::Sprite* last = floor->getSlotTemplates()[59];
    // This works out to x 180 and y 456.
    EXPECT_FLOAT_EQ(last->getPositionX(), 320 + 240 - 68 * 5 - 40);
    EXPECT_FLOAT_EQ(last->getPositionY(), 850 + 46 - 440);
    // With eight products in stock the last template has nothing to show.
    EXPECT_FALSE(last->isVisible());
}

TEST_F(FloorTest, ASoldProductLeavesAndTheGapClosesAtTheNextRelayout) {
    finishTutorial();
    stock(0, 5);
    MainScene* floor = enterFloor();
    engine::Sprite* sold = floor->getProductSprites()[0][2];
    // A copy of where product 4 stands before the sale. After the sale that sprite has moved up to
    // list index 2 but must still be at this place.
    const engine::Vec2 third = floor->getProductSprites()[0][3]->getPosition();
    shops()->sellProduct(0, 2, true);
    EXPECT_EQ(shownProducts(floor, 0), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(floor->getProductSprites()[0][2]->getPosition(), third) << "the gap stays until the re-layout";
    // Holds the sprite past its removal, so that its parent can still be read once the floor has
    // let go of it.
    engine::RefPtr<engine::Sprite> watch(sold);
    clock.advance(0.4f);
    EXPECT_GT(sold->getPositionY(), 850.f) << "the sold product rises";
    clock.advance(0.5f);
    EXPECT_EQ(sold->getParent(), nullptr) << "and goes";
    // The re-layout every 9 s of frames closes the gap.
    const float waited = floor->getProductRefreshTimer();
    // Stops 0.1 s short of the re-layout, and the 0.2 s step below crosses it. Had the timer stood
    // at 0.9, this would advance 8.0 s.
    clock.advance(9.f - waited - 0.1f);
    EXPECT_EQ(floor->getProductSprites()[0][2]->getPosition(), third);
    clock.advance(0.2f);
    // Index 2 of the front line, two steps of 80 from the right end.
    EXPECT_FLOAT_EQ(floor->getProductSprites()[0][2]->getPositionX(), 560 - 160);
}

TEST_F(FloorTest, ASaleWithATicketShowsPlusOneRising) {
    finishTutorial();
    stock(0, 3);
    MainScene* floor = enterFloor();
    floor->sellProductCallback(0, 0, true);
    engine::Label* plusOne = nullptr;
    engine::Node* ticket = nullptr;
    for (engine::Node* child : floor->getMainClippingNode()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->isShowing("img_premium_ticket.png")) ticket = sprite;
    }
    ASSERT_NE(ticket, nullptr);
    // The last child decides the result: a label followed by another kind of node would leave null
    // here.
    for (engine::Node* child : ticket->getChildren()) plusOne = dynamic_cast<engine::Label*>(child);
    ASSERT_NE(plusOne, nullptr);
    EXPECT_EQ(plusOne->getString(), "+1");
    const float start = ticket->getPositionY();
    clock.advance(0.85f);
    EXPECT_NEAR(ticket->getPositionY() - start, 50.f, 1.f);
    EXPECT_EQ(floor->getProductSprites()[0].size(), 2u);
    // A position beyond the list and an unknown shop change nothing on the main shop but that.
    floor->sellProductCallback(0, 7, false);
    // Index 7 removed nothing, so two sprites are left, and this call takes one of them from the
    // main shop.
    floor->sellProductCallback(4, 1, false);
    EXPECT_EQ(floor->getProductSprites()[0].size(), 1u) << "an unknown shop acts on the main shop";
}

TEST_F(FloorTest, ACatchUpTakesTheSpritesOfTheProductsItSold) {
    finishTutorial();
    buyBranches({2});
    stock(0, 12);
    stock(2, 6);
    MainScene* floor = enterFloor();
    gm()->refreshTimer(200);
    clock.step(1);
    for (size_t p = 0; p < 2; ++p) {
        // The node's tag carries the shop id, which differs from the position: position 1 is shop
        // 2 here.
        const int branch = floor->getBranchNodes()[p]->getTag();
        std::vector<int> expected = shops()->getInShockProductIndexList(branch);
        EXPECT_EQ(shownProducts(floor, p), expected) << "front " << p;
    }
    // Without this the comparison above would also pass if the catch-up had sold nothing.
    EXPECT_LT(floor->getProductSprites()[0].size(), 12u) << "the catch-up sold something";
}

TEST_F(FloorTest, ANewProductRebuildsItsFrontAndTheSellHookComesBack) {
    finishTutorial();
    buyBranches({2, 5});
    stock(5, 3, 5);
    MainScene* floor = enterFloor();
    ASSERT_EQ(floor->getCurrentPosition(), 2);
    floor->videoRewardCallback();  // no page open: nothing happens
    // Clears the hook by hand, so the sale below can reach the sprites only if creating a product
    // has set it again.
    gm()->setSellProductCallback(nullptr);
    gm()->createProduct(1);
    EXPECT_EQ(shownProducts(floor, 2).size(), shops()->getInShockProductIndexList(5).size());
    shops()->sellProduct(5, 0, true);
    EXPECT_EQ(shownProducts(floor, 2), shops()->getInShockProductIndexList(5)) << "the sell hook is back";
}

TEST_F(FloorTest, SalesAfterTheFloorWasLeftReachNoScene) {
    finishTutorial();
    stock(0, 6);
    enterFloor();
    leave();
    const size_t before = shops()->getInShockProductIndexList(0).size();
    shops()->sellProduct(0, 0, true);
    gm()->refreshTimer(600);
    gm()->createProduct(1);
    clock.step(2);
    // The count is at most what it was before the sale. The calls above must also run through with
    // the floor gone.
    EXPECT_LT(shops()->getInShockProductIndexList(0).size(), before + 1);
}
