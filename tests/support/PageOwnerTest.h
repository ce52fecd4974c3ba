#pragma once
#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "game/lifecycle/LifecycleFixture.h"

// The started game on the shipped assets with an empty scene of its own running, one frame on,
// as the owner of the pages a test opens on it.
class PageOwnerTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        Game::getInstance()->initInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        clock.step(1);
    }

    engine::Scene* scene = nullptr;
};
