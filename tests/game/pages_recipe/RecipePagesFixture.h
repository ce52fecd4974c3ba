#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "app/AppDelegate.h"
#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/app/AppFixture.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "support/JvmTestEnvironment.h"

// The game started on the shipped assets with a fresh store and the Java side at its defaults,
// then a plain scene of our own as the running scene, for the pages to be opened on.
class RecipePagesTest : public AppTest {
protected:
    using Jvm = testsupport::JvmTestEnvironment;

    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({testsupport::binDir() + "/assets"});
        LocaleManager::resetInstance();
        AdsManager::resetInstance();
        Jvm::setAdLoadDelayMillis(0);
        AppDelegate::install();
        ASSERT_TRUE(engine::Application::getInstance()->launch());
        ASSERT_TRUE(runUntil([] { return Game::getInstance()->isUIReady; })) << "start-up did not finish";
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene_);
        clock.step(2);
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene_);
    }

    GameManager* game() const { return Game::getInstance()->getGameManager(); }

    // Runs frames (giving the Java side time to answer) until `done`; false after `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            clock.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Lets a 0.3 s animation (and the blocker it raises) end.
    void settle(int frames = 30) { clock.step(frames); }

    // Places `page` at the screen centre on the scene and pops it in.
    template <class P> P* open(P* page, int z = 3020) {
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->setPosition(Game::SCREEN_CENTER);
        scene_->addChild(page, z);
        page->showByScale(false, 0.3f);
        settle();
        return page;
    }

    void tap(const engine::Node* node, int id = 0) {
        ASSERT_NE(node, nullptr);
        touch.tapNode(node, id);
        clock.step(1);
    }

    // Every node below `root` (depth first) for which `match` holds.
    static std::vector<engine::Node*> findAll(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
        std::vector<engine::Node*> found;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (match(n)) found.push_back(n);
            for (engine::Node* c : n->getChildren()) walk(c);
        };
        if (root) walk(root);
        return found;
    }
    // The sprites below `root` showing the frame or image `name`.
    static std::vector<engine::Node*> sprites(engine::Node* root, const std::string& name) {
        return findAll(root, [&](engine::Node* n) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            return s && s->isShowing(name) && !dynamic_cast<engine::ui::Button*>(n->getParent());
        });
    }
    // The buttons below `root` whose normal image is `name`.
    static std::vector<engine::ui::Button*> buttons(engine::Node* root, const std::string& name) {
        std::vector<engine::ui::Button*> out;
        for (engine::Node* n : findAll(root, [&](engine::Node* n) {
                 auto* b = dynamic_cast<engine::ui::Button*>(n);
                 return b && b->getNormalTextureName() == name;
             }))
            out.push_back(static_cast<engine::ui::Button*>(n));
        return out;
    }
    static bool shownOnScreen(const engine::Node* node) {
        for (const engine::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }

    // Gives the player `n` of every ingredient of product `id`'s recipe.
    void ownIngredientsOf(int id, int n) {
        for (int item : game()->productManager->getProduct(id)->getProductData()->getRecipeItemIdList())
            game()->itemManager->addItemQuantity(item, n - game()->itemManager->getItem(item)->getQuantity(), false);
    }

    engine::Scene* scene_ = nullptr;
};
