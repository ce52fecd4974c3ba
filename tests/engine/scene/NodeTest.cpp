/*
 * Checks the node tree: child order, transforms, cascading colour and opacity, life-cycle calls,
 * and what happens to timers and actions when nodes are detached. The fixture runs an empty scene
 * under the Director and moves time on with the test clock, so timers and actions advance only as
 * a test steps it. Probe nodes write their life-cycle calls to a shared list and count their
 * updates, which lets the tests compare exact sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by the probes of a test; SetUp empties it, and a test empties it again between two phases
// it wants to compare apart.
std::vector<std::string> gCalls;

// Records its life-cycle calls.
class Probe : public Node {
public:
    // The probe is autoreleased, so it needs a parent or a RefPtr to outlive the pool. Tests that
    // step the clock while a node is detached hold it in a RefPtr.
    static Probe* create(const std::string& name) {
        Probe* p = newAutoreleased<Probe>();
        p->setName(name);
        return p;
    }
    void onEnter() override {
        Node::onEnter();
        gCalls.push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        gCalls.push_back(getName() + ".finished");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        gCalls.push_back(getName() + ".exitStart");
    }
    void onExit() override {
        Node::onExit();
        gCalls.push_back(getName() + ".exit");
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

class NodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // One frame is run so that the scene is live before a test body starts. Nodes added to it
        // then receive their enter calls within addChild itself.
        clock.step();
    }
    Scene* scene = nullptr;
};

std::vector<std::string> namesInOrder(Node* parent) {
    // Sorting is asked for here, so the result does not depend on when a node would sort its
    // children by itself.
    parent->sortAllChildren();
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

TEST_F(NodeTest, ChildrenSortByZWithInsertionOrderBreakingTies) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> adds;
        std::vector<std::string> expected;
    };
    // In the last case b and d share z 0 and a and c share z 1; each pair keeps the order in which
    // it was added, giving b, d, a, c.
    const Case cases[] = {
        {"all equal keep insertion", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {"lower z first", {{"a", 2}, {"b", -1}, {"c", 0}}, {"b", "c", "a"}},
        {"ties among mixed", {{"a", 1}, {"b", 0}, {"c", 1}, {"d", 0}}, {"b", "d", "a", "c"}},
    };
    for (const auto& c : cases) {
        RefPtr<Node> parent(Node::create());
        for (const auto& add : c.adds) {
            Node* n = Node::create();
            n->setName(add.first);
            parent->addChild(n, add.second);
        }
        EXPECT_EQ(namesInOrder(parent.get()), c.expected) << c.name;
    }
    // A reorder counts as the latest arrival among equals.
    RefPtr<Node> parent(Node::create());
    Node* a = Node::create();
    a->setName("a");
    Node* b = Node::create();
    b->setName("b");
    parent->addChild(a);
    parent->addChild(b);
    // The value is the same as before, yet the call still moves a behind b. Skipping the work for
    // an unchanged z would break this.
    a->setLocalZOrder(0);
    EXPECT_EQ(namesInOrder(parent.get()), (std::vector<std::string>{"b", "a"}));
}

TEST_F(NodeTest, TransformsConvertBetweenWorldAndNodeSpace) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.f);
    scene->addChild(parent);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);

    // The child's centre sits at its position in the parent: (10,10) scaled by 2 from (100,200).
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(5, 10)).fuzzyEquals(Vec2(120, 220), 1e-3f));
    EXPECT_TRUE(child->convertToNodeSpace(Vec2(120, 220)).fuzzyEquals(Vec2(5, 10), 1e-3f));
    // The AR variants measure from the anchor point instead of the lower left corner, so the
    // centre (5, 10) becomes (0, 0).
    EXPECT_TRUE(child->convertToNodeSpaceAR(Vec2(120, 220)).fuzzyEquals(Vec2(0, 0), 1e-3f));
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(0, 0)).fuzzyEquals(Vec2(120, 220), 1e-3f));
    // The box is in the parent's space, so the parent's scale of 2 plays no part: (10, 10) minus
    // half of 10 x 20 gives the corner (5, 0).
    EXPECT_EQ(child->getBoundingBox(), Rect(5, 0, 10, 20));

    child->setRotation(90);
    // A quarter turn swaps width and height around the anchor, which is the centre here. The
    // comparison is loose because the sides come from a sine and cosine.
    const Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20, 1e-3);
    EXPECT_NEAR(turned.size.height, 10, 1e-3);
    EXPECT_TRUE(turned.getCenter().fuzzyEquals(Vec2(10, 10), 1e-3f));

    child->setScale(2.f, 0.5f);
    child->setRotation(0);
    // Scaled to 20 x 10 around (10, 10), the corner is (10 - 10, 10 - 5) = (0, 5).
    EXPECT_EQ(child->getBoundingBox(), Rect(0, 5, 20, 10));
}

TEST_F(NodeTest, SceneAndLayerFillTheVisibleArea) {
    // The frame and design sizes are set before the layer is created, since its size is expected
    // to match right after create. The frame's shape differs a little from the design's, 1.778
    // against 1.775.
    Director::getInstance()->setFrameSize(Size(1080, 1920));
    Director::getInstance()->setDesignResolutionSize(640, 1136, ResolutionPolicy::FixedWidth);
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getVisibleSize());
    layer->setPosition(0, 0);
    // The layer's box starts at its position, so the anchor must not shift it.
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(0, 0));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade yet";
    // Turning the cascade on reaches children that are already there, without another setOpacity:
    // 128 * 128 / 255 is about 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    // The cascade changes only the displayed value. The child's own opacity survives a parent at 0
    // and can come back.
    EXPECT_EQ(child->getOpacity(), 128);
    parent->removeChild(child);

    Node* p2 = Node::create();
    p2->setCascadeColorEnabled(true);
    p2->setColor(Color3B(255, 0, 128));
    Node* c2 = Node::create();
    c2->setColor(Color3B(255, 255, 255));
    p2->addChild(c2);
    EXPECT_EQ(c2->getDisplayedColor(), Color3B(255, 0, 128));
    p2->setCascadeColorEnabled(false);
    // Turning the cascade off takes effect at once as well, and the child shows its own white
    // again.
    EXPECT_EQ(c2->getDisplayedColor(), Color3B::white());
}

TEST_F(NodeTest, LifeCycleCallsReachTheSubtreeInOrder) {
    Probe* a = Probe::create("a");
    // The child is attached before the parent enters the scene, so a single addChild has to carry
    // the calls down to both.
    a->addChild(Probe::create("b"));
    scene->addChild(a);
    // Probes record after the base call, so a child's entry shows before its parent's.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.enter", "a.enter", "b.finished", "a.finished"}));
    EXPECT_TRUE(a->isRunning());
    gCalls.clear();
    a->removeFromParent();
    // The whole subtree hears that the exit starts before any node in it exits.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.exitStart", "a.exitStart", "b.exit", "a.exit"}));
    EXPECT_FALSE(a->isRunning());
}

TEST_F(NodeTest, AddChildRefusesASecondParentAndCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    Node* other = Node::create();
    // The refusal is silent and b stays with a. Adding a below its own child b would close a loop
    // and is refused likewise; null is ignored, so the count remains 1.
    other->addChild(b);
    EXPECT_EQ(b->getParent(), a);
    b->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTest, FindsChildrenByTagAndName) {
    Node* a = Node::create();
    scene->addChild(a, 0, 7);
    scene->addChild(Node::create(), 0, "named");
    EXPECT_EQ(scene->getChildByTag(7), a);
    ASSERT_NE(scene->getChildByName("named"), nullptr);
    scene->removeChildByName("named");
    scene->removeChildByTag(7);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Removal also cuts the link upwards, so the node no longer finds a scene.
    EXPECT_EQ(a->getScene(), nullptr);
}

// Everything a node runs holds while it is detached and goes on when it is attached again;
// removal with cleanup drops it, without cleanup keeps it.
TEST_F(NodeTest, TimersUpdateAndActionsPauseWhileDetached) {
    struct Case {
        const char* name;
        bool cleanup;
        int firesAfterReattach;
    };
    for (const Case c : {Case{"detach keeps", false, 1}, Case{"cleanup drops", true, 0}}) {
        Probe* node = Probe::create("n");
        // Keeps the probe alive through the frames in which it has no parent.
        RefPtr<Probe> hold(node);
        scene->addChild(node);
        int fires = 0;
        // An interval of 0 fires once in every frame.
        node->schedule([&](float) { ++fires; }, 0.f, "tick");
        node->scheduleUpdate();
        node->runAction(MoveBy::create(1.f, Vec2(60, 0)));
        clock.step(2);
        EXPECT_EQ(fires, 2) << c.name << ": an every-frame timer added between frames runs in both";
        const int updatesBefore = node->updates;
        const Vec2 posBefore = node->getPosition();

        node->removeFromParent(c.cleanup);
        clock.step(5);
        EXPECT_EQ(fires, 2) << c.name;
        EXPECT_EQ(node->updates, updatesBefore) << c.name;
        EXPECT_EQ(node->getPosition(), posBefore) << c.name;

        // Counting restarts here. One frame after the node is back, a kept timer has fired once:
        // the five frames spent detached are not made up for.
        fires = 0;
        scene->addChild(node);
        clock.step();
        EXPECT_EQ(fires, c.firesAfterReattach) << c.name;
        // The position moves only if the MoveBy survived, which is the case without cleanup.
        EXPECT_EQ(node->getPosition() != posBefore, !c.cleanup) << c.name;
        node->removeFromParent();
    }
}

TEST_F(NodeTest, NodeCreatedDetachedStartsItsWorkWhenAttached) {
    Node* node = Node::create();
    RefPtr<Node> hold(node);
    int fires = 0;
    // Scheduled with no parent, the timer waits through three frames, fires in the first one after
    // attaching, and is then gone.
    node->scheduleOnce([&](float) { ++fires; }, 0.f, "once");
    clock.step(3);
    EXPECT_EQ(fires, 0);
    scene->addChild(node);
    clock.step();
    EXPECT_EQ(fires, 1);
    clock.step(3);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(NodeTest, RemovingASiblingDuringExitIsSafe) {
    struct Remover : Node {
        Node* sibling = nullptr;
        void onExit() override {
            Node::onExit();
            // This changes the group's child list while the group is passing onExit along it, so
            // that walk must cope with a list that shrinks under it. The remover is added first so
            // that its sibling is still ahead.
            if (sibling) sibling->removeFromParent();
        }
    };
    Node* group = Node::create();
    auto* remover = newAutoreleased<Remover>();
    Node* sibling = Node::create();
    remover->sibling = sibling;
    group->addChild(remover);
    group->addChild(sibling);
    scene->addChild(group);
    group->removeFromParent();
    // Only the sibling has left; the remover is still a child of the detached group.
    EXPECT_EQ(group->getChildrenCount(), 1u);
    clock.step();
}

}  // namespace
