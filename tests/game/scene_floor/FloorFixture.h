#pragma once
#include <vector>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/objects/PremiumEvent.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "scenes/MainScene.h"
#include "services/DataManager.h"
#include "support/PremiumEventDay.h"

// The whole game started in-process (both start-up stages, the Java side, a fresh store), with
// helpers that shape the shops before the shop floor is entered.
class FloorTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        Game* game = Game::getInstance();
        game->initInstance();
        game->initComponent();
        setPremiumEventRunning(false);
    }

    // Keeps the premium events on a day inside the first one or outside all of them, also
    // across the end of the tutorial.
    void setPremiumEventRunning(bool running) {
        premiumRunning_ = running;
        testsupport::pinPremiumEvents(gm(), running);
    }

    GameManager* gm() const { return Game::getInstance()->getGameManager(); }
    ShopBranchManager* shops() const { return gm()->shopBranchManager; }

    // A player past the tutorial and the kitchen's create-product hint. Today's daily bonus is
    // taken meanwhile, so that no stamp card covers the floor.
    void finishTutorial() {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT", true, true);
        gm()->processDailyBonus();
        setPremiumEventRunning(premiumRunning_);
    }

    // Opens the branches, in any order.
    void buyBranches(const std::vector<int>& branches) {
        for (int b : branches) shops()->buy(b);
    }

    // `count` products (ids 1, 2, ...) into shop `shop`; the selection goes back to `selectAfter`.
    void stock(int shop, int count, int selectAfter = 0) {
        shops()->setSelectedBranchIndex(shop);
        for (int i = 0; i < count; ++i) shops()->addProduct(1 + i % 20);
        shops()->setSelectedBranchIndex(selectAfter);
    }

    // Runs the shop floor as the only scene, entered and one frame on.
    MainScene* enterFloor() {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = MainScene::scene();
        director->runWithScene(scene);
        clock.step(1);
        return scene->getChildren().empty() ? nullptr : dynamic_cast<MainScene*>(scene->getChildren().front());
    }

    // Leaves whatever runs for an empty scene.
    bool premiumRunning_ = false;

    void leave() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        clock.step(2);
    }

    // A drag from `from` by `dx`, in `steps` moves `framesPerStep` frames apart, then the release.
    void drag(const engine::Vec2& from, float dx, int steps = 1, int framesPerStep = 0) {
        touch.down(from);
        for (int i = 1; i <= steps; ++i) {
            clock.step(framesPerStep);
            touch.move(from + engine::Vec2(dx * i / steps, 0));
        }
        touch.up(from + engine::Vec2(dx, 0));
    }
};
