#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/objects/PremiumEvent.h"
#include "scenes/FarmScene.h"
#include "support/CountedSounds.h"
#include "support/GameplaySceneTest.h"
#include "ui/core/UIManager.h"

// The whole game started in-process on the shipped assets (both start-up stages, the Java side,
// a fresh store), sounds counted by a null backend, and helpers that bring the player to the
// farm before or after the tutorial and touch the farm through the engine's dispatch.
class FarmTest : public GameplaySceneTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        sounds_.install();
        startGame();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        LifecycleTest::TearDown();
        sounds_.remove();
    }

    static UIManager* ui() { return Game::getInstance()->getUIManager(); }

    // The tutorial as the town leaves it for the farm: stage 1, recipe book 1 bought.
    void reachFarmStep() {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
        gm()->bookManager->buy(1);
    }

    // A player past the tutorial; the daily stamp card it opens is closed.
    void finishTutorial() {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();
        setPremiumEventRunning(premiumRunning_);
    }

    // Every farm at `level` with all its slots grown (the model fills one slot a frame while
    // the time since the last harvest is long enough).
    void growAll(int level) {
        growFarms(std::vector<int>(GameConstant::ITEM_TYPE_COUNT, level));
    }

    // Farm `f` at `levels[f]`, every slot grown.
    void growFarms(const std::vector<int>& levels) {
        for (size_t f = 0; f < levels.size(); ++f) {
            gm()->setCurrFarmLevel(static_cast<GameConstant::ItemType>(f), levels[f]);
        }
        // A day away is enough for any slot.
        gm()->refreshTimer(86400);
        for (int i = 0; i < 4; ++i) gm()->update(1.f / 60);
    }

    // Runs the farm as the only scene, entered and two frames on.
    FarmScene* enterFarm() { return enterScene<FarmScene>(FarmScene::scene(), 2); }

    // Scrolls the farm (without a touch) so that `node` is in the middle of the view.
    static void bringIntoView(FarmScene* farm, const engine::Node* node) {
        engine::ui::ScrollView* view = farm->getScrollView();
        const float travel = view->getInnerContainerSize().width - view->getContentSize().width;
        if (travel <= 0.f) return;
        const float centre = node->getBoundingBox().getMidX() - view->getContentSize().width / 2;
        view->jumpToPercentHorizontal(centre / travel * 100.f);
    }
    // The world point at `offset` from the farm picture's centre.
    static engine::Vec2 worldAt(FarmScene* farm, const engine::Vec2& offset) {
        const engine::Size& size = farm->getFarmLayer()->getContentSize();
        return farm->getFarmLayer()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2) + offset);
    }
    // Scrolls the farm so that the point `offset` from the picture's centre is in the middle.
    static void lookAt(FarmScene* farm, const engine::Vec2& offset) {
        engine::ui::ScrollView* view = farm->getScrollView();
        const float travel = view->getInnerContainerSize().width - view->getContentSize().width;
        const float x = farm->getFarmLayer()->getContentSize().width / 2 + offset.x - view->getContentSize().width / 2;
        view->jumpToPercentHorizontal(x / travel * 100.f);
    }
    static bool grown(int type, int slot) { return gm()->isFarmHarvestVisible(static_cast<GameConstant::ItemType>(type), slot); }
    // The world point at the centre of a hit area.
    static engine::Vec2 centreOf(const engine::Node* node) { return testsupport::TouchInjector::centreOf(node); }

    // Taps a slot area after scrolling it into view.
    void tapSlot(FarmScene* farm, int type, int slot) {
        bringIntoView(farm, farm->getSlotArea(type, slot));
        touch.tap(centreOf(farm->getSlotArea(type, slot)));
    }

    // Times a sound was started, by its file name.
    int played(const std::string& sound) const { return sounds_.played(sound); }

    testsupport::CountedSounds sounds_;
};
