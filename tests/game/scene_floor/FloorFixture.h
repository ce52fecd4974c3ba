#pragma once
#include <vector>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/objects/PremiumEvent.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "scenes/MainScene.h"
#include "services/DataManager.h"
#include "support/GameplaySceneTest.h"

// The whole game started in-process (both start-up stages, the Java side, a fresh store), with
// helpers that shape the shops before the shop floor is entered.
class FloorTest : public GameplaySceneTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        startGame();
    }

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
    MainScene* enterFloor() { return enterScene<MainScene>(MainScene::scene(), 1); }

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
