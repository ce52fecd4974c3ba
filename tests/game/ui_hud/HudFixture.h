#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "scenes/FarmScene.h"
#include "support/CountedSounds.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITopHeaderNode.h"
#include "widgets/SmartButton.h"

// The game launched on the shipped assets to the point where the HUD is set up, then moved
// into a gameplay scene as a footer tap would; sounds go to a null backend that counts them.
class HudTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        sounds_.install();
    }
    void TearDown() override {
        LifecycleTest::TearDown();
        sounds_.remove();
    }

    // Launches and enters the shop floor. The floor's own first-visit tutorial (its messages
    // and the blocked floor) is not what these tests look at: it is called off.
    void start() {
        launchToUi();
        enterTab(GameConstant::TOP_MENU_TYPE_SHOP);
        runningLayer()->unschedule("MainScene.firstRunMessages");
        ui()->setEnabledMainTouch(true);
        clock.advance(0.6f);  // the floor's white flash, which takes taps while it fades
    }

    // The farm's own tutorial step (its message and the bars it locks) is not what these tests
    // look at: it is called off when the farm is the running scene.
    void callOffFarmTutorial() {
        if (!dynamic_cast<FarmScene*>(runningLayer())) return;
        ui()->hideTutorialMsg();
        ui()->setEnabledAllButtons(true);
    }

    // Chooses the tab as a tap would and lets its scene enter.
    void enterTab(GameConstant::TopMenuType tab) {
        ui()->jumpToScene(tab);
        clock.step(2);
        ASSERT_NE(ui()->getParentNode(), nullptr) << "the scene did not take the HUD";
    }

    void finishTutorial() {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        // The daily stamp card the tutorial's end opens is not what these tests look at.
        while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();
        clock.step(2);
    }

    static UIManager* ui() { return Game::getInstance()->getUIManager(); }
    static GameManager* gm() { return Game::getInstance()->getGameManager(); }
    static UITopFooterNode* footer() { return ui()->getFooter(); }
    static UITopHeaderNode* header() { return ui()->getHeader(); }
    static engine::Vec2 tabPoint(GameConstant::TopMenuType tab) { return footer()->getMenuBtnPosition(tab); }

    // The layer of the running scene (the gameplay layer the HUD is attached to).
    static engine::Node* runningLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    }

    // Times a sound was started, by its file name.
    int played(const std::string& sound) const { return sounds_.played(sound); }
    // Ends every sound started so far (their ends reach the sound service in the next frame).
    void forgetSounds() {
        sounds_.endAll();
        clock.step(1);
    }

    testsupport::CountedSounds sounds_;
};
