/*
 * Tests reference counting, the autorelease pool and the geometry types. Counted nodes add to a
 * global counter when destroyed, and clock.step() ends a frame, at which the pool gives up the
 * references it holds. The lifetime tests therefore step the clock and compare the counter with
 * the owners that remain.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

int gDestroyed = 0;

class Counted : public Node {
public:
    static Counted* create() { return newAutoreleased<Counted>(); }
    ~Counted() override { ++gDestroyed; }
};

class RefTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gDestroyed = 0;
    }
};

TEST_F(RefTest, CreatedObjectLivesUntilTheFrameEndsUnlessHeld) {
    Counted* loose = Counted::create();
    RefPtr<Counted> held(Counted::create());
    Node* parent = Node::create();
    RefPtr<Node> parentHold(parent);
    parent->addChild(Counted::create());
    // The single reference belongs to the pool, so `loose` dies at the next frame end, while
    // `held` has a second one from its RefPtr.
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(loose));

    clock.step();
    EXPECT_EQ(gDestroyed, 1) << "only the object nobody holds goes at the frame end";
    EXPECT_EQ(held->getReferenceCount(), 1u);

    held.reset();
    EXPECT_EQ(gDestroyed, 2);
    // The child was kept alive by its parent alone, so removing it destroys it at once. The parent
    // is a plain Node and never adds to the counter.
    parent->removeAllChildren();
    EXPECT_EQ(gDestroyed, 3);
}

TEST_F(RefTest, RefPtrCopiesMovesAndSelfAssignmentKeepCountsRight) {
    RefPtr<Counted> a(Counted::create());
    // The pool lets go here, leaving `a` as the only owner, so the counts below come from RefPtrs
    // alone.
    clock.step();
    {
        RefPtr<Counted> b = a;
        EXPECT_EQ(a->getReferenceCount(), 2u);
        // A move hands the reference over: `b` becomes empty and the count stays at 2.
        RefPtr<Counted> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        c = c;  // NOLINT: self-assignment must not free the object
        c.reset(c.get());
        EXPECT_EQ(a->getReferenceCount(), 2u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(gDestroyed, 0);
}

TEST_F(RefTest, ObjectAutoreleasedWhileThePoolDrainsWaitsForTheNextFrame) {
    struct Reviver : Node {
        Node* other = nullptr;
        ~Reviver() override { other->autorelease(); }  // hands its reference to the pool
    };
    auto* other = Counted::create();
    // Two references now, the pool's and this one; the step takes the first away.
    other->retain();
    clock.step();  // `other` now has one reference, which the reviver takes over
    auto* reviver = new Reviver();
    reviver->other = other;
    reviver->autorelease();
    // The pool destroys the reviver, whose destructor puts `other` into the pool in the middle of
    // the drain. That entry belongs to the next frame, so `other` goes only at the second step.
    clock.step();
    EXPECT_EQ(gDestroyed, 0);
    clock.step();
    EXPECT_EQ(gDestroyed, 1);
}

struct TransformCase {
    const char* name;
    AffineTransform t;
    Vec2 in, out;
};

TEST(AffineTransformTest, MapsPointsAndInvertsTable) {
    // Products apply the right factor first: in the last row (1, 0) turned by 180 degrees is (-1,
    // 0), and moving it by (5, 5) gives (4, 5).
    const TransformCase cases[] = {
        {"identity", AffineTransform::identity(), {3, 4}, {3, 4}},
        {"translation", AffineTransform::translation(10, -5), {1, 1}, {11, -4}},
        {"scaling", AffineTransform::scaling(2, 3), {1, 1}, {2, 3}},
        {"clockwise 90", AffineTransform::rotationClockwise(90), {1, 0}, {0, -1}},
        {"translate after rotate",
         AffineTransform::translation(5, 5) * AffineTransform::rotationClockwise(180), {1, 0}, {4, 5}},
    };
    for (const auto& c : cases) {
        const Vec2 mapped = c.t.apply(c.in);
        EXPECT_TRUE(mapped.fuzzyEquals(c.out, 1e-4f)) << c.name << ": " << mapped.x << "," << mapped.y;
        EXPECT_TRUE(c.t.inverse().apply(mapped).fuzzyEquals(c.in, 1e-4f)) << c.name;
    }
    // A zero scale has no inverse; the identity is a safe answer.
    EXPECT_EQ(AffineTransform::scaling(0, 1).inverse(), AffineTransform::identity());
}

TEST(RectTest, ContainmentIntersectionUnionAndMappedBounds) {
    const Rect r(0, 0, 10, 20);
    // Edges belong to the rectangle, so the far corner is inside, and two rectangles that merely
    // touch at a corner intersect.
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 20, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 5, 5)));
    // The union spans x from -5 to 10 and y from 0 to 20, hence a width of 15 and a height of 20.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 5, 1, 1)), Rect(-5, 0, 15, 20));
    // Mapping a rectangle gives the upright box around the turned corners, so a quarter turn swaps
    // width and height.
    const Rect turned = AffineTransform::rotationClockwise(90).apply(r);
    EXPECT_NEAR(turned.size.width, 20, 1e-4);
    EXPECT_NEAR(turned.size.height, 10, 1e-4);
}

}  // namespace
