#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "scenes/FarmScene.h"
#include "services/LocaleManager.h"
#include "support/FreshStore.h"
#include "support/JvmTestEnvironment.h"
#include "support/TestPaths.h"
#include "ui/core/UIManager.h"

namespace {

const float kFrame = 1.f / 60.f;

// The game on the shipped assets with the HUD set up, the tutorial finished and every farm at
// level 3 with all its slots grown; a fresh store in a temporary folder.
struct GrownFarms {
    GrownFarms() {
        engine::setLogQuiet(true);
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(engine::Size(640, 1136));
        director->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        store = std::make_unique<testsupport::FreshStore>();
        engine::FileUtils::getInstance().setSearchPaths(
            {testsupport::binDir() + "/assets", testsupport::binDir() + "/assets/artworks"});
        LocaleManager::resetInstance();
        Game* game = Game::getInstance();
        game->resetForTest();
        game->initInstance();
        game->setupUIClassObject();
        GameManager* gm = game->getGameManager();
        gm->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) gm->setCurrFarmLevel(static_cast<GameConstant::ItemType>(f), 3);
        gm->refreshTimer();
        gm->refreshTimer(86400);
        for (int i = 0; i < 4; ++i) gm->update(kFrame);
    }
    ~GrownFarms() {
        engine::Director::getInstance()->setRenderer(nullptr);
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
        store.reset();
    }
    static GameManager* gm() { return Game::getInstance()->getGameManager(); }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }
    std::unique_ptr<testsupport::FreshStore> store;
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

int main(int argc, char** argv) {
    if (!testsupport::JvmTestEnvironment::start()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
