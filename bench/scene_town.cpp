#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopDesignManager.h"
#include "scenes/MainScene.h"
#include "scenes/TownScene.h"
#include "services/LocaleManager.h"
#include "support/FreshStore.h"
#include "support/JvmTestEnvironment.h"
#include "support/TestPaths.h"
#include "ui/core/UIManager.h"

namespace {

const float kFrame = 1.f / 60.f;

// The game on the shipped assets with the HUD set up, the tutorial finished and the shop floor
// running; a fresh store in a temporary folder.
struct ShippedTown {
    ShippedTown() {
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
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        director->runWithScene(MainScene::scene());
        for (int i = 0; i < 2; ++i) director->mainLoop(kFrame);
        UIManager* ui = game->getUIManager();
        while (ui->isShowingDailyBonus()) ui->stampCloseBtnCallback();
        for (int design : {5, 6}) gm()->shopDesignManager->buy(design);
    }
    ~ShippedTown() {
        engine::Director::getInstance()->reset();
        Game::getInstance()->resetForTest();
        store.reset();
    }
    static GameManager* gm() { return Game::getInstance()->getGameManager(); }

    std::unique_ptr<testsupport::FreshStore> store;
};

// Building the town: sheets, background, decorations, figures, shops, buttons, the voice pick
// (with the town mission it may start) and its bubble. Argument 0 keeps the plain theme; 1
// swaps between the sunset and night themes on every build, unloading and loading sheets.
void BM_BuildTown(benchmark::State& state) {
    ShippedTown town;
    const bool swapThemes = state.range(0) == 1;
    int build = 0;
    for (auto _ : state) {
        if (swapThemes) {
            state.PauseTiming();
            town.gm()->shopDesignManager->setSelect(build % 2 ? 5 : 6, true);
            state.ResumeTiming();
        }
        engine::RefPtr<engine::Scene> scene(TownScene::scene());
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene = nullptr;
        engine::AutoreleasePool::getInstance().clear();
        ++build;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTown)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of a running town (the game's step, the stamp bird's timer, the pulsing markers).
void BM_TownFrame(benchmark::State& state) {
    ShippedTown town;
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(TownScene::scene());
    for (int i = 0; i < 3; ++i) director->mainLoop(kFrame);
    engine::Scene* running = director->getRunningScene();
    if (!running || running->getChildren().empty() ||
        !dynamic_cast<TownScene*>(running->getChildren().front())) {
        state.SkipWithError("the town is not running");
        return;
    }
    for (auto _ : state) director->mainLoop(kFrame);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!testsupport::JvmTestEnvironment::start()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
