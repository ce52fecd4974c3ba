#include <benchmark/benchmark.h>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "scenes/FarmScene.h"
#include "support/BenchmarkWithJava.h"
#include "support/HeadlessGame.h"
#include "ui/core/UIManager.h"

namespace {

const float kFrame = 1.f / 60.f;

// The game on the shipped assets with the HUD set up, the tutorial finished and every farm at
// level 3 with all its slots grown.
struct GrownFarms : testsupport::HeadlessGame {
    GrownFarms() {
        GameManager* gm = HeadlessGame::gm();
        gm->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) gm->setCurrFarmLevel(static_cast<GameConstant::ItemType>(f), 3);
        gm->refreshTimer();
        gm->refreshTimer(86400);
        for (int i = 0; i < 4; ++i) gm->update(kFrame);
    }
};

// Building the farm: the picture and its decorations, 15 slot pictures with their hit areas,
// the chickens, trees and tracks, the scroll view and both birds.
void BM_BuildFarm(benchmark::State& state) {
    GrownFarms farms;
    for (auto _ : state) {
        FarmScene* farm = FarmScene::create();
        benchmark::DoNotOptimize(farm);
        engine::AutoreleasePool::getInstance().clear();
    }
}
BENCHMARK(BM_BuildFarm)->Unit(benchmark::kMicrosecond);

// One frame of the farm during a fever, drawn by the null renderer: 20 falling tapes, both
// birds, the breathing pictures of every grown slot and the game's own frame step.
void BM_FeverFrame(benchmark::State& state) {
    GrownFarms farms;
    engine::NullRenderer renderer;
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(&renderer);
    GrownFarms::gm()->receiveMoiveRewardFeverHarvest();
    engine::Scene* scene = FarmScene::scene();
    director->runWithScene(scene);
    GrownFarms::step(240);
    auto* farm = dynamic_cast<FarmScene*>(scene->getChildren().front());
    if (!farm || !farm->getTapeLayer()) {
        state.SkipWithError("no fever on the farm");
        return;
    }
    for (auto _ : state) {
        // The fever goes on for as long as the benchmark runs.
        if (GrownFarms::gm()->getRemainMovieRewardFeverHarvestEffectTime() < 5.f) {
            GrownFarms::gm()->receiveMoiveRewardFeverHarvest();
        }
        GrownFarms::step(1);
    }
    state.counters["tapes"] = farm->getTapeLayer() ? static_cast<double>(farm->getTapeLayer()->getChildrenCount()) : 0;
}
BENCHMARK(BM_FeverFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return testsupport::runBenchmarksWithJava(argc, argv); }
