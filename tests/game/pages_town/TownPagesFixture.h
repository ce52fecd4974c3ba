#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/plugins/InstallAttribution.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "services/AudioManager.h"
#include "services/DataEncryptor.h"
#include "services/Settings.h"
#include "support/MasterDataBuilder.h"
#include "ui/core/UICustomPage.h"

// Records the attribution events, in order, as the pages raise them.
class RecordingAttribution : public engine::InstallAttribution {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };
    void setDevKey(const std::string&) override {}
    void setDeepLinkHandler(DeepLinkHandler) override {}
    void start() override {}
    void onEnterBackground() override {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back({name, values});
        if (onEvent) onEvent(name);
    }
    std::vector<Event> events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    std::function<void(const std::string&)> onEvent;

private:
    std::mutex mutex_;
    std::vector<Event> events_;
};

// The game started on the shipped assets and a fresh store, a small scene as the owner of the
// pages, a recording attribution service, and helpers that open pages and tap through the
// engine's touch dispatch.
class TownPagesTest : public LifecycleTest {
protected:
    using Jvm = testsupport::JvmTestEnvironment;

    void SetUp() override {
        LifecycleTest::SetUp();
        auto recorder = std::make_unique<RecordingAttribution>();
        attribution = recorder.get();
        engine::PluginSuite::getInstance().setInstallAttribution(std::move(recorder));
        prepareAssets();
        Game::getInstance()->initInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        clock.step(1);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        Jvm::awaitJavaIdle();
        engine::MainThreadQueue::getInstance().clear();
        AdsManager::resetInstance();
        engine::PluginSuite::getInstance().setInstallAttribution(nullptr);
        AudioManager::getInstance()->setSfx(true);
        LifecycleTest::TearDown();
    }

    // Runs before the game starts: a test may put master data of its own in front.
    virtual void prepareAssets() {}
    // Master data from `builder` ahead of the shipped assets (texts, sounds and the rest).
    void installMasterData(const testsupport::MasterDataBuilder& builder) {
        std::filesystem::create_directories(writablePath() + "data");
        std::ofstream(writablePath() + "data/game_data.json", std::ios::binary) << builder.toJson();
        engine::FileUtils::getInstance().setSearchPaths({writablePath(), testsupport::binDir() + "/assets/"});
    }

    GameManager* gm() const { return Game::getInstance()->getGameManager(); }
    // Exactly `coins` coins held.
    void setCoins(int coins) { gm()->addCoin(coins - gm()->getCoin()); }

    // Adds the page to the scene at the owners' place and lets its opening end.
    template <class P> P* open(P* page, int z = 3020) {
        EXPECT_NE(page, nullptr);
        if (page == nullptr) return nullptr;
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, z);
        page->showByScale(false, 0.3f);
        settle();
        return page;
    }
    void settle(float seconds = 0.4f) { clock.advance(seconds); }
    void tap(const engine::Node* node, int id = 0) {
        ASSERT_NE(node, nullptr);
        touch.tapNode(node, id);
        clock.step(1);
    }
    void tapAt(const engine::Vec2& world) {
        touch.tap(world);
        clock.step(1);
    }
    // Two fingers: both go down before either lifts.
    void tapTogether(const engine::Node* a, const engine::Node* b) {
        touch.down(touch.centreOf(a), 1);
        touch.down(touch.centreOf(b), 2);
        touch.up(touch.centreOf(a), 1);
        touch.up(touch.centreOf(b), 2);
        clock.step(1);
    }
    static engine::Vec2 outside() { return engine::Vec2(Game::SCREEN_CENTER.x, 8.f); }

    bool inScene(const engine::Node* node) const {
        for (engine::Node* c : scene->getChildren())
            if (c == node) return true;
        return false;
    }
    static bool shown(const engine::Node* node) {
        for (const engine::Node* n = node; n != nullptr; n = n->getParent())
            if (!n->isVisible()) return false;
        return node != nullptr;
    }
    static void walk(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
        if (root == nullptr) return;
        visit(root);
        for (engine::Node* c : root->getChildren()) walk(c, visit);
    }
    // Buttons below `root` whose normal image is `image`, in tree order.
    static std::vector<engine::ui::Button*> buttons(engine::Node* root, const std::string& image) {
        std::vector<engine::ui::Button*> found;
        walk(root, [&](engine::Node* n) {
            auto* b = dynamic_cast<engine::ui::Button*>(n);
            if (b != nullptr && b->getNormalTextureName() == image) found.push_back(b);
        });
        return found;
    }
    static engine::ui::Button* button(engine::Node* root, const std::string& image) {
        auto found = buttons(root, image);
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<engine::Label*> labels(engine::Node* root, const std::string& text) {
        std::vector<engine::Label*> found;
        walk(root, [&](engine::Node* n) {
            auto* l = dynamic_cast<engine::Label*>(n);
            if (l != nullptr && l->getString() == text) found.push_back(l);
        });
        return found;
    }
    static std::string text(const std::string& key) { return LocaleManager::getInstance()->getString(key, ""); }

    // Loads an ads configuration of the AnyThink network alone (no ad loaded yet).
    void loadAdsConfig() {
        const std::string json = R"({"android":{"anythink":{"appid":"app","appkey":"key",
          "interstitials":{"default":{"placement":"p_inter","ratio":3}},
          "videos":{"default":{"placement":"p_video","ratio":2}}}}})";
        const std::string path = writablePath() + "test_ad.json";
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string cipher = DataEncryptor::getInstance()->encrypt(json, Settings::getInstance()->get("adsKey"));
        std::fwrite(cipher.data(), 1, cipher.size(), f);
        std::fclose(f);
        AdsManager::getInstance()->setGameManagerSource([] { return Game::getInstance()->getGameManager(); });
        ASSERT_TRUE(AdsManager::getInstance()->loadConfigFile(path));
        Jvm::setAdLoadDelayMillis(0);
    }
    // Runs main-thread steps until the Java side is idle and nothing more is queued.
    void drainJava() {
        for (int i = 0; i < 50; ++i) {
            Jvm::awaitJavaIdle();
            engine::MainThreadQueue::getInstance().drain();
            if (engine::MainThreadQueue::getInstance().pending() == 0) {
                Jvm::awaitJavaIdle();
                if (engine::MainThreadQueue::getInstance().pending() == 0) return;
            }
        }
    }

    RecordingAttribution* attribution = nullptr;
    engine::Scene* scene = nullptr;
};
