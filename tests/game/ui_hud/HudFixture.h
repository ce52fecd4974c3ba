#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/scene/Scene.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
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
        auto backend = std::make_unique<engine::NullAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
    }
    void TearDown() override {
        LifecycleTest::TearDown();
        engine::AudioEngine::getInstance().setBackend(nullptr);
    }

    // Launches and enters the shop floor.
    void start() {
        launchToUi();
        enterTab(GameConstant::TOP_MENU_TYPE_SHOP);
    }

    // Replaces the running scene by that tab's scene and lets it enter.
    void enterTab(GameConstant::TopMenuType tab) {
        ui()->footerMenuBtnCallback(tab);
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
    int played(const std::string& sound) const {
        int n = 0;
        for (const auto& voice : audio_->voices()) {
            if (voice.fullPath.find("sounds/" + sound + ".ogg") != std::string::npos) ++n;
        }
        return n;
    }
    void forgetSounds() { audio_->endAllVoices(); }

    engine::NullAudioBackend* audio_ = nullptr;
};
