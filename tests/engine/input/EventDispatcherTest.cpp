/*
 * Sends injected touches and keys through the Director's EventDispatcher and compares the order in
 * which listeners hear them with an expected log. Most tests place 100x100 buttons in a running
 * scene; each button's listener writes its name and the phase to the shared log. A touch goes to
 * listeners one after another until one claims and swallows it, and its later phases go to those
 * that claimed it. The remaining tests change listeners, nodes or scenes in the middle of that
 * path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class EventDispatcherTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // The step lets the Director carry out the scene change; the tests that push or pop a
        // scene step for the same reason before they touch again.
        clock.step();
    }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A 100x100 node at `pos` whose listener logs "<name>.<phase>" and claims touches inside.
    EventListenerTouchOneByOne* button(const std::string& name, Node* parent, const Vec2& pos, int z = 0,
                                       bool swallow = true) {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(Size(100, 100));
        n->setPosition(pos);
        parent->addChild(n, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name is logged before the hit test, so "began" in the log means that the listener
        // was asked, not that it claimed the touch. The location is converted to the node's own
        // space, so the test holds for moved and scaled parents.
        l->onTouchBegan = [this, name, n](Touch* t, Event*) {
            log.push_back(name + ".began");
            return Rect(Vec2(0, 0), n->getContentSize()).containsPoint(n->convertToNodeSpace(t->getLocation()));
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventDispatcherTest, FrontMostClaimsAndSwallowsTable) {
    struct Case {
        const char* name;
        int zBack, zFront;
        bool swallowFront;
        Vec2 point;
        Log expected;
    };
    // "front" is added second; with equal z it is drawn later, so it hears first.
    const Case cases[] = {
        {"overlap, front swallows", 0, 0, true, {50, 50}, {"front.began", "front.ended"}},
        {"overlap, front lets through", 0, 0, false, {50, 50},
         {"front.began", "back.began", "front.ended", "back.ended"}},
        {"z puts back in front", 1, 0, true, {50, 50}, {"back.began", "back.ended"}},
        {"miss on front reaches back", 0, 0, true, {10, 10}, {"front.began", "back.began", "back.ended"}},
        {"miss on both", 0, 0, true, {500, 500}, {"front.began", "back.began"}},
    };
    // "back" covers 0..100 on both axes and "front" 40..140. So (50, 50) lies in both, (10, 10)
    // only in "back" and (500, 500) in neither, where both are still asked.
    for (const auto& c : cases) {
        Node* root = Node::create();
        scene->addChild(root);
        button("back", root, {0, 0}, c.zBack);
        button("front", root, {40, 40}, c.zFront, c.swallowFront);
        log.clear();
        touch.tap(c.point);
        EXPECT_EQ(log, c.expected) << c.name;
        // Takes both buttons and their listeners away, so the next row's touch meets only its own
        // pair.
        root->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, OnlyTheClaimingListenerGetsMovedAndEnded) {
    button("a", scene, {0, 0}, 0, false);
    button("b", scene, {200, 0}, 0, false);
    touch.down({50, 50});
    touch.move({250, 50});
    touch.up({250, 50});
    // "b" was added later and is asked first, but it covers x from 200 to 300 and refuses the
    // touch at 50. "a" claims it and keeps it even when the finger moves to 250, over "b".
    EXPECT_EQ(log, (Log{"b.began", "a.began", "a.moved", "a.ended"}));
    log.clear();
    touch.down({50, 50}, 1);
    touch.cancel({50, 50}, 1);
    EXPECT_EQ(log, (Log{"b.began", "a.began", "a.cancelled"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundSceneGraphListeners) {
    button("node", scene, {0, 0}, 0, false);
    // Registered out of order on purpose: they are heard by rising number, negative ones before
    // the scene graph listeners and positive ones after. All of them return false and the button
    // does not swallow, so nobody cuts the round short.
    for (int p : {5, -3, -10, 1}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, p](Touch*, Event*) {
            log.push_back("fixed" + std::to_string(p));
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, p);
    }
    touch.down({50, 50});
    EXPECT_EQ(log, (Log{"fixed-10", "fixed-3", "node.began", "fixed1", "fixed5"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedOrAddedDuringDispatchAreHandledSafely) {
    struct Case {
        const char* name;
        bool removeNode;  // else only the listener
    };
    for (const auto& c : {Case{"listener removed", false}, Case{"node removed and freed", true}}) {
        Node* root = Node::create();
        scene->addChild(root);
        EventListenerTouchOneByOne* back = button("back", root, {0, 0}, 0, false);
        Node* backNode = root->getChildByName("back");
        auto* remover = EventListenerTouchOneByOne::create();
        EventListenerTouchOneByOne* added = nullptr;
        // `back` and `backNode` are copied as plain pointers, while `added` and `c` are used by
        // reference. That works because the remover is unregistered before this round's variables
        // go out of scope.
        remover->onTouchBegan = [&, backNode, back](Touch*, Event*) {
            log.push_back("remover.began");
            if (c.removeNode) {
                backNode->removeFromParent();  // its last reference goes with it
            } else {
                dispatcher()->removeEventListener(back);
            }
            added = EventListenerTouchOneByOne::create();
            added->onTouchBegan = [this](Touch*, Event*) {
                log.push_back("added.began");
                return false;
            };
            // Priority 1 comes after the scene graph, so the new listener's turn would still lie
            // ahead in this very dispatch. Its absence from the first log shows that additions
            // wait for the next event.
            dispatcher()->addEventListenerWithFixedPriority(added, 1);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(remover, -1);
        log.clear();
        touch.tap({50, 50});
        EXPECT_EQ(log, (Log{"remover.began"})) << c.name << ": the removed one is skipped, the added one waits";
        // With the remover gone too, the second tap can reach only the added listener.
        dispatcher()->removeEventListener(remover);
        log.clear();
        touch.tap({50, 50});
        EXPECT_EQ(log, (Log{"added.began"})) << c.name;
        dispatcher()->removeEventListener(added);
        root->removeFromParent();
        clock.step();
    }
}

// A listener taken out while it holds a touch, or while claiming one, and registered again
// (a widget brought back) hears nothing more of that touch; the next touch reaches it as usual.
TEST_F(EventDispatcherTest, ListenerRegisteredAgainForgetsTouchesClaimedBefore) {
    struct Case {
        const char* name;
        bool removeInsideBegan;
    };
    for (const auto& c : {Case{"removed between down and up", false}, Case{"removed by its own began", true}}) {
        log.clear();
        EventListenerTouchOneByOne* l = button("b", scene, {0, 0});
        Node* b = scene->getChildByName("b");
        // Unregistering drops the dispatcher's hold on the listener; this reference keeps it alive
        // so that it can be registered again.
        RefPtr<EventListenerTouchOneByOne> hold(l);
        if (c.removeInsideBegan) {
            // The original handler is copied out before the member is overwritten, and the wrapper
            // calls it. The wrapper still returns true after unregistering, and that answer must
            // not be recorded as a claim.
            auto began = l->onTouchBegan;
            l->onTouchBegan = [this, l, began](Touch* t, Event* e) {
                const bool claimed = began(t, e);
                dispatcher()->removeEventListener(l);
                return claimed;
            };
        }
        touch.down({50, 50});
        if (!c.removeInsideBegan) dispatcher()->removeEventListener(l);
        EXPECT_FALSE(l->isClaimed(0)) << c.name;
        dispatcher()->addEventListenerWithSceneGraphPriority(l, b);
        touch.move({60, 60});
        touch.up({60, 60});
        // The listener is registered again before the move and the lift, yet it hears neither,
        // because its claim went with the earlier registration.
        EXPECT_EQ(log, (Log{"b.began"})) << c.name;
        log.clear();
        // The wrapper would unregister the listener on every touch, so it is replaced before the
        // next tap. The listener is taken out first and then added back by the isRegistered check,
        // which also prevents a second registration in the other case.
        if (c.removeInsideBegan) dispatcher()->removeEventListener(l);
        l->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("b.began");
            return true;
        };
        if (!l->isRegistered()) dispatcher()->addEventListenerWithSceneGraphPriority(l, b);
        touch.tap({50, 50});
        EXPECT_EQ(log, (Log{"b.began", "b.ended"})) << c.name;
        b->removeFromParent();
    }
}

// A held touch whose node leaves the screen before the finger lifts: the node hears no moves
// and its end as a cancel, whether the node was detached or its scene covered by a push.
TEST_F(EventDispatcherTest, TouchHeldWhileItsNodeLeavesTheScreenEndsAsACancel) {
    struct Case {
        const char* name;
        bool coverWithPush;
    };
    for (const auto& c : {Case{"node detached", false}, Case{"scene covered by a push", true}}) {
        log.clear();
        button("b", scene, {0, 0});
        // Holds the node through the detached case, where the scene gives up its reference.
        RefPtr<Node> b(scene->getChildByName("b"));
        touch.down({50, 50});
        if (c.coverWithPush) {
            Director::getInstance()->pushScene(Scene::create());
            clock.step();
        } else {
            // Passing false skips the cleanup, so the listener stays registered and works again
            // once the node is back in the scene.
            b->removeFromParent(false);
        }
        touch.move({55, 55});
        touch.up({55, 55});
        // The move leaves no entry, and the lift arrives as "cancelled" rather than "ended".
        EXPECT_EQ(log, (Log{"b.began", "b.cancelled"})) << c.name;
        if (c.coverWithPush) {
            Director::getInstance()->popScene();
            clock.step();
        } else {
            scene->addChild(b.get());
        }
        log.clear();
        touch.tap({50, 50});
        EXPECT_EQ(log, (Log{"b.began", "b.ended"})) << c.name << ": back on screen it works again";
        b->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, NodeRemovingItselfInItsOwnHandlerIsKeptAliveUntilItReturns) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* l = EventListenerTouchOneByOne::create();
    bool sawNodeAfterRemoval = false;
    l->onTouchBegan = [&, n](Touch*, Event* e) {
        n->removeFromParent();
        // Both checks use the node after it has left its parent, so it must still exist while its
        // own handler runs.
        sawNodeAfterRemoval = e->getCurrentTarget() == n && n->getParent() == nullptr;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    touch.down({1, 1});
    EXPECT_TRUE(sawNodeAfterRemoval);
    touch.up({1, 1});
    // Removal with cleanup also took the node's listener out of the dispatcher.
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ListenersOfDetachedOrCoveredNodesAreSilent) {
    Node* holder = Node::create();
    RefPtr<Node> hold(holder);
    button("b", scene, {0, 0});
    Node* b = scene->getChildByName("b");
    RefPtr<Node> holdB(b);
    // Without cleanup the listener stays registered, but it is silent as long as its node is not
    // part of the running scene. Adding the node back is enough to wake it.
    b->removeFromParentAndCleanup(false);
    touch.tap({50, 50});
    EXPECT_TRUE(log.empty()) << "detached";
    scene->addChild(b);
    touch.tap({50, 50});
    EXPECT_EQ(log, (Log{"b.began", "b.ended"}));

    log.clear();
    Director::getInstance()->pushScene(Scene::create());
    clock.step();
    touch.tap({50, 50});
    EXPECT_TRUE(log.empty()) << "covered by a pushed scene";
    Director::getInstance()->popScene();
    clock.step();
    touch.tap({50, 50});
    EXPECT_EQ(log, (Log{"b.began", "b.ended"}));

    log.clear();
    b->removeFromParent();  // with cleanup: the listener is gone for good
    scene->addChild(b);
    touch.tap({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, BackKeyReachesKeyboardListenersUntilOneStopsIt) {
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [this](KeyCode k, Event* e) {
        log.push_back(k == KeyCode::Back ? "first.back" : "first.other");
        e->stopPropagation();
    };
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [this](KeyCode, Event*) { log.push_back("second"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(second, scene);
    // Priority -1 puts `first` ahead of the scene graph, although it is registered last.
    dispatcher()->addEventListenerWithFixedPriority(first, -1);
    // Neither listener sets a handler for presses, so only the release below adds to the log.
    dispatcher()->keyPressed(KeyCode::Back);
    dispatcher()->keyReleased(KeyCode::Back);
    EXPECT_EQ(log, (Log{"first.back"}));
    // A disabled listener is passed over and cannot stop the event, so the second release gets
    // through. The log is not cleared in between and so holds both entries.
    first->setEnabled(false);
    dispatcher()->keyReleased(KeyCode::Back);
    EXPECT_EQ(log, (Log{"first.back", "second"}));
}

TEST_F(EventDispatcherTest, TouchInjectorHitsANodeAtItsCentre) {
    Node* parent = Node::create();
    parent->setPosition(300, 400);
    parent->setScale(0.5f);
    scene->addChild(parent);
    button("target", parent, {100, 100});
    touch.tapNode(parent->getChildByName("target"));
    EXPECT_EQ(log, (Log{"target.began", "target.ended"}));
    // The target's centre is (150, 150) in its parent's space. Scaled by 0.5 that is (75, 75), and
    // the parent's position (300, 400) makes it (375, 475).
    EXPECT_TRUE(testsupport::TouchInjector::centreOf(parent->getChildByName("target")).fuzzyEquals(Vec2(375, 475), 1e-3f));
}

}  // namespace
