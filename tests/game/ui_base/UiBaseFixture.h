#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Placeholders.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "services/AudioManager.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

// A running scene on the shipped assets (placeholder art, the sound table) with a portrait
// screen of 640 x 1136, sounds recorded by the null audio backend, and a full-screen button
// behind everything that counts the taps reaching the scene.
class UiBaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        quiet_ = engine::setLogQuiet(true);
        engine::FileUtils::getInstance().setSearchPaths(
            {testsupport::binDir() + "/assets", testsupport::binDir() + "/assets/artworks"});
        engine::Placeholders::getInstance().reload();
        setScreen(0);
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
        AudioManager::resetInstance();
        ASSERT_TRUE(AudioManager::getInstance()->loadConfigFile("config/config_sound.json"));
        AudioManager::getInstance()->setSfx(true);

        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        behind = engine::ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png");
        behind->setScale(640, 1136);
        behind->setPosition(320, 568);
        behind->addClickEventListener([this](engine::Ref*) { ++sceneTaps; });
        scene->addChild(behind, -100);
        clock.step();
    }

    void TearDown() override {
        AudioManager::resetInstance();
        engine::setLogQuiet(quiet_);
        EngineTest::TearDown();
    }

    // The screen statics for a portrait 640 x 1136 screen with a bottom safe-area inset.
    static void setScreen(float safeBottom) {
        Game::SCREEN_SIZE = engine::Size(640, 1136);
        Game::SCREEN_CENTER = engine::Vec2(320, 568);
        Game::SCREEN_SAFE_BOTTOM = safeBottom;
    }

    // How many ordinary button sounds have played.
    static int buttonSounds() {
        int n = 0;
        for (const auto& sfx : AudioManager::getInstance()->getLiveSfx())
            if (sfx->name == "sfx_btn_normal") ++n;
        return n;
    }

    // The world position of `node`'s anchor.
    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    }

    // Whether `child` is still somewhere below `root`.
    static bool holds(const engine::Node* root, const engine::Node* child) {
        for (const engine::Node* n = child; n; n = n->getParent())
            if (n == root) return true;
        return false;
    }

    engine::Scene* scene = nullptr;
    engine::ui::Button* behind = nullptr;
    int sceneTaps = 0;

private:
    bool quiet_ = false;
};

// The first button below `root` (depth first) whose normal image is `image`, or null.
inline engine::ui::Button* findButton(engine::Node* root, const std::string& image) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (button && button->getNormalTextureName() == image) return button;
        if (auto* found = findButton(child, image)) return found;
    }
    return nullptr;
}
