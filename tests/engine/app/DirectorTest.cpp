/*
 * Checks how the Director changes scenes, runs fades, orders the work inside a frame and maps the
 * design size to the screen. Scene calls are queued and take effect at the next clock.step, so the
 * tests make their calls, step, then look at the stack. NamedScene writes its life-cycle calls and
 * its destruction into two globals, from which the tests read the order of events and who is still
 * alive.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/app/Director.h"
#include "engine/app/TransitionFade.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Global because scenes write here from callbacks and destructors, which can run after the test
// body that created them has returned.
std::vector<std::string> gEvents;
std::map<std::string, bool> gAlive;

// A scene that records its life-cycle calls and whether it still exists.
class NamedScene : public Scene {
public:
    // The name is set before the scene is handed out because the map and the log both use it as
    // their key. autorelease gives up the creator's reference, so a scene that nobody retains goes
    // away when the pool is drained.
    static NamedScene* create(const std::string& name) {
        auto* s = new NamedScene();
        s->init();
        s->setName(name);
        gAlive[name] = true;
        s->autorelease();
        return s;
    }
    // getName still works here, as the base class part is destroyed after this body.
    ~NamedScene() override { gAlive[getName()] = false; }
    // The base class goes first in these three overrides, so an event is logged once the engine's
    // own handling of it is done.
    void onEnter() override {
        Scene::onEnter();
        gEvents.push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        gEvents.push_back(getName() + ".finished");
    }
    void onExit() override {
        Scene::onExit();
        gEvents.push_back(getName() + ".exit");
    }
};

class DirectorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so nothing that scenes record during it counts towards
        // the test.
        gEvents.clear();
        gAlive.clear();
    }
    Director* director() { return Director::getInstance(); }
    // Lists the stack from the bottom up; the running scene is the last name.
    std::vector<std::string> stackNames() {
        std::vector<std::string> out;
        for (Scene* s : director()->getSceneStack()) out.push_back(s->getName());
        return out;
    }
};

// Each case starts from the stack [A, B] (B on top), then makes its calls within one frame.
TEST_F(DirectorTest, SceneOperationsApplyInCallOrderAtTheFrameBoundary) {
    enum Op { Replace, Push, Pop };
    struct Case {
        const char* name;
        std::vector<std::pair<Op, const char*>> ops;
        std::vector<std::string> expectedStack;
    };
    // Each operation works on the stack left by the one before. Push P then replace N goes [A, B,
    // P] and then [A, B, N], so it is P that is replaced. A pop with one scene left is ignored,
    // while a replace at that point still works: [A] becomes [N].
    const Case cases[] = {
        {"replace then push", {{Replace, "N"}, {Push, "P"}}, {"A", "N", "P"}},
        {"push then replace", {{Push, "P"}, {Replace, "N"}}, {"A", "B", "N"}},
        {"pop then push", {{Pop, nullptr}, {Push, "P"}}, {"A", "P"}},
        {"push then pop", {{Push, "P"}, {Pop, nullptr}}, {"A", "B"}},
        {"pop twice keeps the last scene", {{Pop, nullptr}, {Pop, nullptr}}, {"A"}},
        {"pop then replace", {{Pop, nullptr}, {Replace, "N"}}, {"N"}},
    };
    for (const auto& c : cases) {
        director()->reset();
        director()->runWithScene(NamedScene::create("A"));
        director()->pushScene(NamedScene::create("B"));
        // The run and the push are both still queued here; one step applies the two in order.
        clock.step();
        ASSERT_EQ(stackNames(), (std::vector<std::string>{"A", "B"})) << c.name;
        for (const auto& op : c.ops) {
            if (op.first == Replace) director()->replaceScene(NamedScene::create(op.second));
            if (op.first == Push) director()->pushScene(NamedScene::create(op.second));
            if (op.first == Pop) director()->popScene();
        }
        EXPECT_EQ(stackNames(), (std::vector<std::string>{"A", "B"})) << c.name << ": nothing before the boundary";
        clock.step();
        EXPECT_EQ(stackNames(), c.expectedStack) << c.name;
        EXPECT_TRUE(director()->getRunningScene()->isRunning()) << c.name;
        // Covered scenes stay on the stack but must not be running; the top one alone is.
        for (Scene* s : director()->getSceneStack()) {
            EXPECT_EQ(s->isRunning(), s == director()->getRunningScene()) << c.name << " " << s->getName();
        }
    }
}

TEST_F(DirectorTest, PushExitsTheCoveredScenePopEntersItAgainReplaceDestroys) {
    director()->runWithScene(NamedScene::create("A"));
    clock.step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.enter", "A.finished"}));
    gEvents.clear();

    director()->pushScene(NamedScene::create("B"));
    clock.step();
    // The old scene exits before the new one enters, and the "finished" call comes even without a
    // transition. A keeps its place on the stack, which keeps it alive.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.exit", "B.enter", "B.finished"}));
    EXPECT_TRUE(gAlive["A"]);
    gEvents.clear();

    director()->popScene();
    // The pop is applied at the frame's start and the pool is drained at its end, so B is already
    // destroyed when step returns.
    clock.step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"B.exit", "A.enter", "A.finished"}));
    EXPECT_FALSE(gAlive["B"]);
    gEvents.clear();

    director()->replaceScene(NamedScene::create("C"));
    clock.step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.exit", "C.enter", "C.finished"}));
    EXPECT_FALSE(gAlive["A"]);
}

TEST_F(DirectorTest, CoveredSceneTimersHoldUntilItIsUncovered) {
    Scene* a = NamedScene::create("A");
    director()->runWithScene(a);
    clock.step();
    int fires = 0;
    a->schedule([&](float) { ++fires; }, 0.f, "tick");
    clock.step();
    EXPECT_EQ(fires, 1);
    director()->pushScene(NamedScene::create("B"));
    // Frames spent covered are not saved up: after the pop, one step adds a single call, not six.
    clock.step(5);
    EXPECT_EQ(fires, 1);
    director()->popScene();
    clock.step();
    EXPECT_EQ(fires, 2);
}

TEST_F(DirectorTest, FadeTransitionsTableKeepTouchesOffAndFinishAtTheEnd) {
    enum Op { Replace, Push, Pop };
    struct Case {
        const char* name;
        Op op;
        float fade;
        int frames;  // 1/60 s frames the fade lasts
        std::string entered;
        bool oldSceneSurvives;
    };
    // The frame count is the fade time times 60, so 0.3 s gives 18. Only a push keeps the old
    // scene, since it stays on the stack below the new one; a pop goes back to A and drops B.
    const Case cases[] = {
        {"replace", Replace, 0.3f, 18, "N", false},
        {"push", Push, 0.5f, 30, "N", true},
        {"pop", Pop, 0.3f, 18, "A", false},
    };
    for (const auto& c : cases) {
        director()->reset();
        gEvents.clear();
        director()->runWithScene(NamedScene::create("A"));
        if (c.op == Pop) director()->pushScene(NamedScene::create("B"));
        clock.step();
        const std::string leaving = c.op == Pop ? "B" : "A";
        if (c.op == Replace) director()->replaceScene(NamedScene::create("N"), c.fade);
        if (c.op == Push) director()->pushScene(NamedScene::create("N"), c.fade);
        if (c.op == Pop) director()->popScene(c.fade);
        // Drops the events of the set-up. The operation itself is still queued, so none of its
        // events are lost.
        gEvents.clear();
        // This step starts the fade and counts as its first frame: 1 + 16 + 1 makes the 18 frames
        // of a 0.3 s fade. The new scene enters now, but the old one is still shown and exits at
        // the end.
        clock.step();
        ASSERT_NE(director()->getTransition(), nullptr) << c.name;
        EXPECT_FALSE(director()->getEventDispatcher()->isTouchEnabled()) << c.name;
        EXPECT_EQ(gEvents, (std::vector<std::string>{c.entered + ".enter"})) << c.name;
        EXPECT_EQ(director()->getTransition()->getVisibleScene()->getName(), leaving) << c.name;

        clock.step(c.frames - 2);
        EXPECT_NE(director()->getTransition(), nullptr) << c.name << ": one frame left";
        // The picture has changed over to the new scene by now, although the old one has not
        // exited yet.
        EXPECT_EQ(director()->getTransition()->getVisibleScene()->getName(), c.entered) << c.name;
        clock.step();
        EXPECT_EQ(director()->getTransition(), nullptr) << c.name;
        EXPECT_TRUE(director()->getEventDispatcher()->isTouchEnabled()) << c.name;
        EXPECT_EQ(gEvents, (std::vector<std::string>{c.entered + ".enter", leaving + ".exit", c.entered + ".finished"}))
            << c.name;
        // The old scene may be released after the frame that ends the fade, so its fate is read
        // one frame later.
        clock.step();
        EXPECT_EQ(gAlive[leaving], c.oldSceneSurvives) << c.name;
    }
}

TEST_F(DirectorTest, OperationsAskedDuringAFadeWaitForItsEnd) {
    director()->runWithScene(NamedScene::create("A"));
    clock.step();
    director()->replaceScene(NamedScene::create("B"), 0.1f);
    director()->pushScene(NamedScene::create("C"));
    clock.step();
    // The stack already holds B while the fade is running; the push waits in the queue.
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(director()->pendingSceneOperations(), 1u);
    // A fade of 0.1 s lasts 6 frames, so it is over after these steps. The push is then applied at
    // the next frame boundary.
    clock.step(6);
    clock.step();
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(DirectorTest, TouchHeldWhenAFadeStartsIsCancelled) {
    Scene* a = NamedScene::create("A");
    director()->runWithScene(a);
    clock.step();
    int cancelled = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch, and only a listener that claimed it is told of the cancel.
    // Without that call it would wait for an end that does not come.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchCancelled = [&](Touch*, Event*) { ++cancelled; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
    touch.down(Vec2(10, 10));
    director()->replaceScene(NamedScene::create("B"), 0.2f);
    clock.step();
    EXPECT_EQ(cancelled, 1);
    touch.down(Vec2(10, 10));
    // Zero shows two things: the held touch was dropped and the new one was not taken.
    EXPECT_EQ(director()->getEventDispatcher()->activeTouchCount(), 0u) << "touches are off during the fade";
}

TEST_F(DirectorTest, OneFrameRunsUpdatesTimersActionsQueueThenPool) {
    Scene* s = NamedScene::create("A");
    director()->runWithScene(s);
    clock.step();
    std::vector<std::string> order;
    // Its update is called once a frame after scheduleUpdate. The pointer leads to the test's
    // local list, so it must be set before the first step.
    struct Updater : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    auto* u = newAutoreleased<Updater>();
    u->order = &order;
    s->addChild(u);
    u->scheduleUpdate();
    u->schedule([&](float) { order.push_back("timer"); }, 0.f, "t");
    u->runAction(CallFunc::create([&] {
        order.push_back("action");
        // Posted during the action phase, this still runs in the same frame because the queue
        // comes after the actions. It lands behind the entry posted before the step, hence "queue"
        // is last.
        MainThreadQueue::getInstance().post([&] { order.push_back("queue"); });
    }));
    MainThreadQueue::getInstance().post([&] {
        // Looks at the pool from inside the queue phase: a pool that is not empty proves that
        // draining comes later.
        order.push_back(AutoreleasePool::getInstance().size() > 0 ? "pool not yet drained" : "pool drained");
    });
    Node::create();  // waits in the pool
    clock.step();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "timer", "action", "pool not yet drained", "queue"}));
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(DirectorTest, StoppedLoopRunsNothingUntilStarted) {
    Scene* s = NamedScene::create("A");
    director()->runWithScene(s);
    clock.step();
    int fires = 0;
    s->schedule([&](float) { ++fires; }, 0.f, "t");
    director()->stopAnimation();
    // Steps on a stopped loop do not reach the timer, and they are not made up for later: the
    // first step after the start gives one call.
    clock.step(5);
    EXPECT_EQ(fires, 0);
    director()->startAnimation();
    clock.step();
    EXPECT_EQ(fires, 1);
}

TEST_F(DirectorTest, DesignResolutionPoliciesTable) {
    struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        Size win;
        float scale;
    };
    // Fixed width takes the scale from the width, 1080 / 640 = 1.6875, and the height follows:
    // 2340 / 1.6875 = 1386.67, a whole 1387. Fixed height does the reverse: 2048 / 1136 is the
    // scale and 1536 divided by it gives 852.
    const Case cases[] = {
        {"tall phone, fixed width", {1080, 2340}, ResolutionPolicy::FixedWidth, {640, 1387}, 1.6875f},
        {"exact shape", {1280, 2272}, ResolutionPolicy::FixedWidth, {640, 1136}, 2.f},
        {"wide tablet, fixed height", {1536, 2048}, ResolutionPolicy::FixedHeight, {852, 1136}, 2048.f / 1136.f},
        {"fixed height on exact shape", {640, 1136}, ResolutionPolicy::FixedHeight, {640, 1136}, 1.f},
    };
    for (const auto& c : cases) {
        director()->setFrameSize(c.frame);
        director()->setDesignResolutionSize(640, 1136, c.policy);
        EXPECT_EQ(director()->getVisibleSize(), c.win) << c.name;
        EXPECT_NEAR(director()->getContentScale(), c.scale, 1e-4) << c.name;
        EXPECT_EQ(director()->getVisibleOrigin(), Vec2(0, 0)) << c.name;
        // With no safe area set, the whole visible area stands in for it.
        EXPECT_EQ(director()->getSafeAreaRect(), Rect(Vec2(0, 0), c.win)) << c.name;
    }
    director()->setSafeAreaRect(Rect(0, 40, 640, 1300));
    EXPECT_EQ(director()->getSafeAreaRect(), Rect(0, 40, 640, 1300));
    director()->setFrameSize(Size(1280, 2272));
    director()->setDesignResolutionSize(640, 1136, ResolutionPolicy::FixedWidth);
    // Screen points have y going down and are in pixels, so the conversion divides by the scale,
    // here 2, and flips y: the top left corner becomes (0, 1136) and the bottom right (640, 0).
    EXPECT_TRUE(director()->convertToGL(Vec2(0, 0)).fuzzyEquals(Vec2(0, 1136), 1e-3f));
    EXPECT_TRUE(director()->convertToGL(Vec2(1280, 2272)).fuzzyEquals(Vec2(640, 0), 1e-3f));
    // A refused size leaves the previous one in force.
    director()->setDesignResolutionSize(0, 1136, ResolutionPolicy::FixedWidth);
    EXPECT_EQ(director()->getDesignResolutionSize(), Size(640, 1136)) << "a zero design size is refused";
}

}  // namespace
