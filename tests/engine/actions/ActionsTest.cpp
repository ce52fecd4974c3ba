/*
 * Runs actions on a node in a live scene, advancing time in fixed 1/60 s frames, and checks the
 * state they leave behind. The fixture supplies the scene and node; a test attaches actions with
 * runAction, steps the inherited clock, then reads the node's properties and its count of running
 * actions. Time passes in clock.step alone, so the frame counts in the tests are exact. The easing
 * curves are also called directly as plain functions, with no frames involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Tween.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ActionsTest : public testsupport::EngineTest {
protected:
    // The Director takes up a new scene at a frame boundary, so one step must pass before the
    // scene is running. The node is added after that step, which makes it enter a running scene at
    // once, and the first step in a test body is then the first frame its actions can get.
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        clock.step();
        node = Node::create();
        scene->addChild(node);
    }
    // Neither pointer owns anything: the Director keeps the scene and the scene keeps the node.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// Each action of one second lands exactly on its end state on the 60th frame, not before.
TEST_F(ActionsTest, IntervalActionsReachTheirEndStateOnTheLastFrame) {
    // The action comes from a factory instead of being stored ready-made, so it is created just
    // before runAction takes it. One created together with the table would have to outlive the
    // frames of the rows before it.
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> prepare;
        std::function<bool(Node*)> atEnd;
    };
    const auto none = [](Node*) {};
    // Some end states are worked out from the start value. RotateTo from 10 to 350 would be a turn
    // of 340, so it goes -20 instead and ends at -10. ScaleBy multiplies, so 2 times (2, 3) gives
    // (4, 6). BezierBy adds its last point to the start, (10, 10) + (100, 0). Speed x2 squeezes 2
    // s into 1 s and so fits the same 60 frames.
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(1.f, Vec2(60, -30)); }, none,
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(60, -30), 1e-3f); }},
        {"MoveBy", [] { return MoveBy::create(1.f, Vec2(10, 10)); }, [](Node* n) { n->setPosition(5, 5); },
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(15, 15), 1e-3f); }},
        {"ScaleTo uniform", [] { return ScaleTo::create(1.f, 3.f); }, none,
         [](Node* n) { return n->getScaleX() == 3.f && n->getScaleY() == 3.f; }},
        {"ScaleTo x/y", [] { return ScaleTo::create(1.f, 2.f, 0.5f); }, none,
         [](Node* n) { return n->getScaleX() == 2.f && n->getScaleY() == 0.5f; }},
        {"ScaleBy", [] { return ScaleBy::create(1.f, 2.f, 3.f); }, [](Node* n) { n->setScale(2.f); },
         [](Node* n) { return n->getScaleX() == 4.f && n->getScaleY() == 6.f; }},
        {"RotateTo the short way", [] { return RotateTo::create(1.f, 350.f); }, [](Node* n) { n->setRotation(10); },
         [](Node* n) { return std::abs(n->getRotation() - (-10.f)) < 1e-3f; }},
        {"RotateBy", [] { return RotateBy::create(1.f, 720.f); }, none,
         [](Node* n) { return n->getRotation() == 720.f; }},
        {"FadeOut", [] { return FadeOut::create(1.f); }, none, [](Node* n) { return n->getOpacity() == 0; }},
        {"FadeIn", [] { return FadeIn::create(1.f); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { return n->getOpacity() == 255; }},
        {"FadeTo", [] { return FadeTo::create(1.f, 100); }, none, [](Node* n) { return n->getOpacity() == 100; }},
        {"TintTo", [] { return TintTo::create(1.f, 10, 20, 30); }, none,
         [](Node* n) { return n->getColor() == Color3B(10, 20, 30); }},
        {"BezierTo", [] { return BezierTo::create(1.f, BezierConfig{{0, 100}, {100, 100}, {100, 0}}); }, none,
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(100, 0), 1e-3f); }},
        {"BezierBy", [] { return BezierBy::create(1.f, BezierConfig{{0, 100}, {100, 100}, {100, 0}}); },
         [](Node* n) { n->setPosition(10, 10); },
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(110, 10), 1e-3f); }},
        {"EaseBackIn over MoveTo", [] { return EaseBackIn::create(MoveTo::create(1.f, Vec2(50, 0))); }, none,
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(50, 0), 1e-3f); }},
        {"Speed x2 of a 2 s move", [] { return Speed::create(MoveTo::create(2.f, Vec2(8, 8)), 2.f); }, none,
         [](Node* n) { return n->getPosition().fuzzyEquals(Vec2(8, 8), 1e-3f); }},
    };
    for (const auto& c : cases) {
        // One node serves the whole table, so every property a row can change is put back before
        // prepare sets that row's own start value.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->setScale(1.f);
        node->setRotation(0);
        node->setOpacity(255);
        node->setColor(Color3B::white());
        c.prepare(node);
        node->runAction(c.make());
        // After 59 of 60 frames the values are close but must still differ from the end: FadeTo
        // from 255 to 100 is then near 102.6, and RotateBy is at 708 of 720 degrees.
        clock.step(59);
        EXPECT_FALSE(c.atEnd(node)) << c.name << ": ended early";
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << c.name;
        clock.step();
        EXPECT_TRUE(c.atEnd(node)) << c.name;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name << ": done actions are dropped";
    }
}

TEST_F(ActionsTest, EasingCurvesStartAtZeroAndEndAtOne) {
    using Curve = std::function<float(float)>;
    // Curves that need a rate or period get it fixed in a lambda, so all fit the one-argument
    // type. An eased action uses the result as its progress: a value other than 0 at the start
    // would make the node jump, and one other than 1 at the end would miss the target.
    const std::vector<std::pair<const char*, Curve>> curves = {
        {"in", [](float t) { return tween::easeIn(t, 2.f); }},
        {"out", [](float t) { return tween::easeOut(t, 2.f); }},
        {"inOut", [](float t) { return tween::easeInOut(t, 3.f); }},
        {"expoIn", tween::exponentialIn},       {"expoOut", tween::exponentialOut},
        {"expoInOut", tween::exponentialInOut}, {"sineIn", tween::sineIn},
        {"sineOut", tween::sineOut},            {"sineInOut", tween::sineInOut},
        {"backIn", tween::backIn},              {"backOut", tween::backOut},
        {"backInOut", tween::backInOut},        {"bounceIn", tween::bounceIn},
        {"bounceOut", tween::bounceOut},        {"bounceInOut", tween::bounceInOut},
        {"elasticIn", [](float t) { return tween::elasticIn(t, 0.3f); }},
        {"elasticOut", [](float t) { return tween::elasticOut(t, 0.3f); }},
        {"elasticInOut", [](float t) { return tween::elasticInOut(t, 0.45f); }},
    };
    for (const auto& c : curves) {
        EXPECT_NEAR(c.second(0.f), 0.f, 1e-5) << c.first;
        EXPECT_NEAR(c.second(1.f), 1.f, 1e-5) << c.first;
    }
    EXPECT_LT(tween::backIn(0.2f), 0.f) << "back pulls back first";
    EXPECT_GT(tween::elasticOut(0.1f, 0.3f), 1.f) << "elastic overshoots";
    EXPECT_NEAR(tween::sineInOut(0.5f), 0.5f, 1e-5);
    // At 0.5 the curve is in its second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 +
    // 0.75.
    EXPECT_NEAR(tween::bounceOut(0.5f), 0.765625f, 1e-5);
}

TEST_F(ActionsTest, ActionStartedDuringAFrameTakesItsFirstStepOnTheNextFrame) {
    // Timers run before actions within a frame, so this action is already registered when the
    // action phase of the same frame comes. It must get no time there; otherwise the node would
    // stand at 1, since 60 units in 60 frames is 1 per frame.
    node->scheduleOnce([this](float) { node->runAction(MoveBy::create(1.f, Vec2(60, 0))); }, 0.f, "start");
    clock.step();
    EXPECT_EQ(node->getPosition(), Vec2(0, 0)) << "started by a timer in this frame";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    clock.step();
    EXPECT_NEAR(node->getPositionX(), 1.f, 1e-3);
    // Started between frames (a touch handler): its first step is the next frame.
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    clock.step();
    EXPECT_NEAR(other->getPositionX(), 1.f, 1e-3);
}

TEST_F(ActionsTest, SequenceRunsInTurnWithInstantActionsAndReadsLiveState) {
    std::vector<std::string> log;
    // The CallFunc after Hide reads the visibility when it runs, not when the sequence is built,
    // so "hidden=1" proves that Hide came first. The nullptr ends the argument list.
    node->runAction(Sequence::create(
        CallFunc::create([&] { log.push_back("start"); }), MoveTo::create(0.5f, Vec2(30, 0)),
        Hide::create(), CallFunc::create([&] { log.push_back("hidden=" + std::to_string(!node->isVisible())); }),
        MoveBy::create(0.5f, Vec2(0, 30)), Place::create(Vec2(-1, -1)), Show::create(), nullptr));
    clock.step();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // With the step above this makes 30 frames, the 0.5 s of the MoveTo. Instant actions use no
    // time, so both moves together end on frame 60, and Place then overrides where the MoveBy
    // arrived.
    clock.step(29);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(30, 0), 1e-3f));
    clock.step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "hidden=1"}));
    clock.step(29);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(-1, -1), 1e-3f));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SpawnRepeatRepeatForeverAndTargetedAction) {
    // A Spawn lasts as long as its longest part: the fade is complete at frame 30 while the move
    // is only half way, at 30 of 60.
    node->runAction(Spawn::create(MoveTo::create(1.f, Vec2(60, 0)), FadeOut::create(0.5f)));
    clock.step(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3);
    clock.step(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    int calls = 0;
    // One round is 15 frames, so three are over by frame 45. The remaining 15 frames would show a
    // fourth call.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })), 3));
    clock.step(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    node->setPosition(0, 0);
    Action* forever = node->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))));
    forever->setTag(42);
    // 120 frames hold four rounds of 0.5 s. Each round starts from where the last one ended,
    // giving 4 * 10 = 40.
    clock.step(120);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-2);
    EXPECT_EQ(node->getActionByTag(42), forever);
    node->stopActionByTag(42);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* other = Node::create();
    scene->addChild(other);
    // The action is run by node but moves other, which has no action of its own.
    node->runAction(TargetedAction::create(other, MoveTo::create(0.5f, Vec2(5, 5))));
    clock.step(30);
    EXPECT_TRUE(other->getPosition().fuzzyEquals(Vec2(5, 5), 1e-3f));
}

TEST_F(ActionsTest, RemoveSelfAtTheEndOfASequenceDetachesTheNodeSafely) {
    int destroyed = 0;
    // Reports its destruction through a counter that belongs to the test, so the pointer must be
    // set before the node can be destroyed.
    struct Watched : Node {
        int* counter = nullptr;
        ~Watched() override { ++*counter; }
    };
    auto* w = newAutoreleased<Watched>();
    w->counter = &destroyed;
    scene->addChild(w);
    // RemoveSelf detaches the node while its own actions are being stepped and the rotation below
    // is still unfinished, so the node has to stay alive until that step is over.
    w->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
    w->runAction(RotateBy::create(1.f, 90));
    clock.step(6);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the first node is left";
    // One more frame leaves room for a deferred release before the destructor calls are counted.
    clock.step();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionsTest, StopAndTagQueriesAndClone) {
    Action* move = node->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    move->setTag(7);
    // The clone keeps its own time and runs beside the original. After 30 frames each has added
    // 30, giving 60; once the original is stopped, the clone adds its last 30 and ends at 90.
    node->runAction(move->clone());
    clock.step(30);
    EXPECT_NEAR(node->getPositionX(), 60.f, 1e-2) << "two MoveBy on one node add up";
    node->stopAction(move);
    clock.step(30);
    EXPECT_NEAR(node->getPositionX(), 90.f, 1e-2);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

}  // namespace
