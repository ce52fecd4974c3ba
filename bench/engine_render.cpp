// Drawing cost of a scene of 2,000 sprites on the design canvas: pixels through the software
// target, and the draw list alone through the null backend.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;

// 2,000 sprites of four 48x48 images spread over 640 x 1136, some turned and tinted.
RefPtr<Node> makeScene() {
    setLogQuiet(true);
    const char* names[] = {"bench_a.png", "bench_b.png", "bench_c.png", "bench_d.png"};
    for (int i = 0; i < 4; ++i) {
        if (TextureCache::getInstance().getTextureForKey(names[i])) continue;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 60 * i, 200 - 40 * i, 120, 220));
        TextureCache::getInstance().addTexture(names[i], Texture::createWithSurface(s, names[i]));
    }
    RefPtr<Node> root = Node::create();
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = Sprite::create(names[i % 4]);
        s->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 1136));
        if (i % 5 == 0) s->setRotation(static_cast<float>(i % 360));
        if (i % 7 == 0) s->setColor(Color3B(255, 200, 200));
        root->addChild(s);
    }
    AutoreleasePool::getInstance().clear();
    return root;
}

void BM_SoftwareTarget2000Sprites(benchmark::State& state) {
    RefPtr<Node> root = makeScene();
    auto r = SdlRenderer::createSoftware(640, 1136);
    for (auto _ : state) {
        r->beginFrame(Color4B(0, 0, 0, 255));
        root->visit(r.get(), AffineTransform::identity());
        r->endFrame();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareTarget2000Sprites)->Unit(benchmark::kMillisecond);

void BM_NullDrawList2000Sprites(benchmark::State& state) {
    RefPtr<Node> root = makeScene();
    NullRenderer r;
    for (auto _ : state) {
        r.beginFrame(Color4B());
        root->visit(&r, AffineTransform::identity());
        benchmark::DoNotOptimize(r.records().data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_NullDrawList2000Sprites)->Unit(benchmark::kMicrosecond);

// A shop front cut along the pixels of a 640 x 700 stencil every frame, with 200 sprites in it
// (argument 1), against the same cut along the stencil's rectangle (argument 0).
void BM_SoftwareTargetShapedClip(benchmark::State& state) {
    RefPtr<Node> sprites = makeScene();
    if (!TextureCache::getInstance().getTextureForKey("bench_mask.png")) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 700, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        SDL_Rect corner{0, 0, 120, 120};
        SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        TextureCache::getInstance().addTexture("bench_mask.png", Texture::createWithSurface(s, "bench_mask.png"));
    }
    Sprite* stencil = Sprite::create("bench_mask.png");
    stencil->setAnchorPoint(Vec2());
    stencil->setPosition(0, 200);
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(state.range(0) ? 0.05f : 1.0f);
    std::vector<Node*> some(sprites->getChildren().begin(), sprites->getChildren().begin() + 200);
    for (Node* n : some) {
        RefPtr<Node> hold(n);
        n->removeFromParent();
        clip->addChild(n);
    }
    auto r = SdlRenderer::createSoftware(640, 1136);
    for (auto _ : state) {
        r->beginFrame(Color4B(0, 0, 0, 255));
        clip->visit(r.get(), AffineTransform::identity());
        r->endFrame();
    }
    AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_SoftwareTargetShapedClip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A counter label changing its text every frame (the header's coins).
void BM_LabelTextChange(benchmark::State& state) {
    RefPtr<Label> label = Label::createWithTTF("0", "", 28);
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    long n = 0;
    for (auto _ : state) {
        label->setString(std::to_string(1234567 + n++) + " coins");
        benchmark::DoNotOptimize(label->getTexture());
    }
    AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_LabelTextChange)->Unit(benchmark::kMicrosecond);

// A card's three wrapped lines laid out again at the size given, as a page building its
// labels does (text set, box fixed, size read back).
void BM_LabelLayoutAtSize(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    RefPtr<Label> label = Label::createWithTTF("", "", size);
    label->setDimensions(360.f, 0.f);
    long n = 0;
    for (auto _ : state) {
        label->setString("Delivery " + std::to_string(n++) +
                         ": three boxes of chocolate cake\nand two of macarons,\npaid on arrival");
        benchmark::DoNotOptimize(label->getContentSize());
    }
    AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_LabelLayoutAtSize)->Arg(16)->Arg(24)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
