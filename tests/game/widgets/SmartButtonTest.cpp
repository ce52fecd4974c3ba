/*
 * Holds and releases a SmartButton with injected touches and checks its scale, its selecting state
 * and its two long-press reports. One listener fires once per hold and the other repeats frame by
 * frame, and the fixture counts both. Time passes only through the clock, so hold lengths are
 * exact to the frame.
 */
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "widgets/SmartButton.h"

namespace {

class SmartButtonTest : public testsupport::EngineTest {
protected:
    // The button needs its size, touch flag and a place in the running scene before a touch can
    // reach it; the closing step runs one frame with all of that set.
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        button = SmartButton::create();
        ASSERT_NE(button, nullptr);
        button->setContentSize(engine::Size(100, 60));
        button->setTouchEnabled(true);
        button->setPosition(320, 568);
        scene->addChild(button);
        button->addLongPressEventOnceListener([this](engine::Ref*) { ++onceCalls; });
        button->addLongPressEventListener([this](engine::Ref*) { ++repeatCalls; });
        clock.step();
    }

    engine::Vec2 centre() const { return testsupport::TouchInjector::centreOf(button); }

    engine::Scene* scene = nullptr;
    SmartButton* button = nullptr;
    int onceCalls = 0;
    int repeatCalls = 0;
};

TEST_F(SmartButtonTest, ShrinksByTheZoomScaleWhileHeldFromTheScaleAtThePress) {
    touch.down(centre());
    EXPECT_TRUE(button->isSelecting());
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
    touch.up(centre());
    EXPECT_FALSE(button->isSelecting());
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    button->setScale(0.8f);
    touch.down(centre());
    // The zoom is subtracted, not multiplied: 0.8 becomes 0.7, where a factor of 0.9 would give
    // 0.72. The release returns to the scale at the press, not to 1.
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
    touch.up(centre());
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
}

TEST_F(SmartButtonTest, HoldLengths) {
    struct Case {
        float trigger;
        float holdSeconds;
        int once;
        bool repeats;
    } cases[] = {{1.0f, 0.5f, 0, false}, {1.0f, 3.0f, 1, true}, {0.0f, 0.2f, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdSeconds);
        // All rows share one button and its counters, so these start again from 0.
        onceCalls = repeatCalls = 0;
        button->setLongPressTriggerTime(c.trigger);
        touch.down(centre());
        clock.advance(c.holdSeconds);
        touch.up(centre());
        EXPECT_EQ(onceCalls, c.once);
        EXPECT_EQ(repeatCalls > 0, c.repeats);
        const int afterRelease = repeatCalls;
        clock.step(10);
        EXPECT_EQ(repeatCalls, afterRelease) << "repeats stop with the release";
    }
}

TEST_F(SmartButtonTest, RepeatsStartTheFrameAfterTheOnceReport) {
    // -1 means not reported yet. The listener stores how many repeats had run by then, and 0 shows
    // that none came before it.
    int repeatsAtOnce = -1;
    button->addLongPressEventOnceListener([&](engine::Ref*) { repeatsAtOnce = repeatCalls; });
    touch.down(centre());
    // The limit of 120 frames ends the loop if the report never comes; the value is then still -1
    // and the assertion fails.
    for (int i = 0; i < 120 && repeatsAtOnce < 0; ++i) clock.step();
    ASSERT_EQ(repeatsAtOnce, 0);
    EXPECT_EQ(repeatCalls, 0);
    clock.step();
    EXPECT_EQ(repeatCalls, 1);
    clock.step(3);
    // One repeat per frame: 1 so far plus 3 steps gives 4.
    EXPECT_EQ(repeatCalls, 4);
    touch.up(centre());
}

TEST_F(SmartButtonTest, DisablingWhileHeldStopsTheHoldButKeepsSelecting) {
    touch.down(centre());
    clock.advance(0.5f);
    button->setEnabled(false);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    clock.advance(2.0f);
    EXPECT_EQ(onceCalls, 0);
    EXPECT_EQ(repeatCalls, 0);
    // The finger is still down: disabling restores the scale and cancels both reports, but it does
    // not end the selection.
    EXPECT_TRUE(button->isSelecting());
}

}  // namespace
