#pragma once
#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "support/PremiumEventDay.h"

// The whole game started in-process (both start-up stages, the Java side, a fresh store) for
// the tests of one gameplay scene run on its own, without the HUD's navigation.
class GameplaySceneTest : public LifecycleTest {
protected:
    // Both start-up stages, the premium events kept outside every event.
    void startGame() {
        Game* game = Game::getInstance();
        game->initInstance();
        game->initComponent();
        setPremiumEventRunning(false);
    }

    static GameManager* gm() { return Game::getInstance()->getGameManager(); }

    // Keeps the premium events on a day inside the first one or outside all of them; a fixture
    // that finishes the tutorial pins the same day again after it.
    void setPremiumEventRunning(bool running) {
        premiumRunning_ = running;
        testsupport::pinPremiumEvents(gm(), running);
    }

    // Runs `scene` as the only scene, `frames` frames on; gives its layer as a `Layer`, or null.
    template <class Layer> Layer* enterScene(engine::Scene* scene, int frames) {
        engine::Director::getInstance()->runWithScene(scene);
        clock.step(frames);
        return scene->getChildren().empty() ? nullptr : dynamic_cast<Layer*>(scene->getChildren().front());
    }

    // Leaves whatever runs for an empty scene, as the footer's replacement would.
    void leave() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        clock.step(2);
    }

    bool premiumRunning_ = false;
};
