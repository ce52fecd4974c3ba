#pragma once
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

// A running scene to put widgets in, and touches to send them.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);  // missing button art is expected here
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.f);
    }
    void TearDown() override {
        director()->reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::setLogQuiet(false);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* input() { return director()->getEventDispatcher(); }
    // A tap: down and up at one point.
    static void tap(const engine::Vec2& p, int id = 1) {
        input()->touchBegan(id, p);
        input()->touchEnded(id, p);
    }
    // A drag from `from` to `to` in `steps` moves, then release.
    static void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 10, int id = 1) {
        input()->touchBegan(id, from);
        for (int i = 1; i <= steps; ++i) input()->touchMoved(id, from + (to - from) * (static_cast<float>(i) / steps));
        input()->touchEnded(id, to);
    }
    // Runs frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop(1.f / 60.f);
    }
    engine::Scene* scene = nullptr;
};
