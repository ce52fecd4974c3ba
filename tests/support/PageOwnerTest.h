#pragma once
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "game/lifecycle/LifecycleFixture.h"

// The started game on the shipped assets with an empty scene of its own running, one frame on,
// as the owner of the pages a test opens on it, and the taps through the engine's dispatch.
class PageOwnerTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        Game::getInstance()->initInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        clock.step(1);
    }

    // Adds the page to the scene as the owners do and lets the opening animation end.
    template <class P> P* open(P* page, int z = 3020) {
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, z);
        page->showByScale(false, 0.3f);
        settle();
        return page;
    }
    // Runs frames past a 0.3 s animation.
    void settle(float seconds = 0.4f) { clock.advance(seconds); }
    // A tap on the centre of `node` (by finger `id`), then one frame.
    void tap(const engine::Node* node, int id = 0) {
        ASSERT_NE(node, nullptr);
        touch.tapNode(node, id);
        clock.step(1);
    }
    void tapAt(const engine::Vec2& world) {
        touch.tap(world);
        clock.step(1);
    }

    engine::Scene* scene = nullptr;
};
