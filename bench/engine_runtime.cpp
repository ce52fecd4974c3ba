// One frame of a busy scene: 2,000 nodes each running an action, and 500 keyed timers.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kTimers = 500;

// The scene is filled once, and the timed loop then only steps the director by 1/60 s. One frame
// runs before the nodes are added and one after, so first-frame work stays out of the measurement.
void BM_FrameStep(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.f / 60.f);
    for (int i = 0; i < kNodes; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        scene->addChild(node, i % 7);
        // The two moves cancel out, 10 points right and 10 left in half a second each, so a node
        // is back at its start after 60 frames and the action never runs out.
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Vec2(10, 0)), engine::MoveBy::create(0.5f, engine::Vec2(-10, 0)))));
    }
    long fired = 0;
    for (int i = 0; i < kTimers; ++i) {
        engine::Node* owner = scene->getChildren()[static_cast<size_t>(i)];
        // Timer i sits on child i, so kTimers must not exceed kNodes. The lambda refers to the
        // local fired, so no timer may fire once this function has returned.
        owner->schedule([&fired](float) { ++fired; }, 0.f, "timer_" + std::to_string(i));
    }
    director->mainLoop(1.f / 60.f);
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
    }
    benchmark::DoNotOptimize(fired);
    state.counters["nodes"] = kNodes;
    state.counters["timers"] = kTimers;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    director->reset();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
