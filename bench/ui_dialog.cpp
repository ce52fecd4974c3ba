// A message dialog opened and closed with its texture purge, beside 300 textures in use: the
// cost a confirmation adds to the frame in which it goes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/core/UIDialogNode.h"

namespace {

constexpr int kTexturesInUse = 300;

void BM_DialogOpenCloseWithPurge(benchmark::State& state) {
    engine::setLogQuiet(true);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    // No Game is initialised in this benchmark, so the screen values are set by hand; the dialog
    // is placed at SCREEN_CENTER below.
    Game::SCREEN_SIZE = engine::Size(640, 1136);
    Game::SCREEN_CENTER = engine::Vec2(320, 568);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < kTexturesInUse; ++i) {
        // A different key on each pass gives 300 separate cache entries, and each sprite is
        // created under the key its texture was just added with.
        const std::string key = "bench_in_use_" + std::to_string(i);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        engine::TextureCache::getInstance().addTexture(key, engine::Texture::createWithSurface(s, key));
        scene->addChild(engine::Sprite::create(key));
    }
    director->mainLoop(1.f / 60);
    for (auto _ : state) {
        UIDialogNode* dialog = UIDialogNode::createDialog([] {}, [] {});
        dialog->setPosition(Game::SCREEN_CENTER);
        dialog->setContentTxt("Buy this recipe book?");
        scene->addChild(dialog, 3025);
        dialog->showByScale(false, 0.3f);
        // A frame runs with the dialog up before it is hidden, so one iteration covers two frames:
        // one open, one closing.
        director->mainLoop(1.f / 60);
        dialog->hide(true);
        director->mainLoop(1.f / 60);  // removal and purge
    }
    // Both checks stand after the timed loop and add nothing to the measurement. The cache may
    // hold more than 300 textures, but the scene must be back to exactly its 300 sprites.
    if (engine::TextureCache::getInstance().count() < kTexturesInUse) state.SkipWithError("textures in use purged");
    if (scene->getChildrenCount() != kTexturesInUse) state.SkipWithError("a dialog was left behind");
    director->reset();
}
BENCHMARK(BM_DialogOpenCloseWithPurge)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
