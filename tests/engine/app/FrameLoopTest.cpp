/*
 * Runs the headless loop for a fixed number of frames and compares the summary it returns with a
 * timer that counts the same frames.
 */
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/app/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FrameLoopTest : public testsupport::EngineTest {};

TEST_F(FrameLoopTest, HeadlessRunStepsFixedFramesAndReportsTheState) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    int ticks = 0;
    // An interval of 0 fires on every frame, and 120 frames of 1/60 s make the 2 simulated seconds
    // checked below.
    scene->schedule([&](float dt) {
        EXPECT_FLOAT_EQ(dt, 1.f / 60.f);
        ++ticks;
    }, 0.f, "tick");
    FrameLoop loop;
    const FrameLoop::Summary s = loop.runHeadless(120);
    EXPECT_EQ(s.framesRun, 120);
    EXPECT_NEAR(s.simulatedSeconds, 2.0, 1e-6);
    EXPECT_EQ(s.scenesOnStack, 1u);
    EXPECT_EQ(s.timers, 1u);
    EXPECT_EQ(ticks, 120) << "the scene enters at the start of the first frame, before the timers run";
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 120u);
}

}  // namespace
