#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "ads/AdsManager.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "model/managers/GameManager.h"
#include "support/PageOwnerTest.h"
#include "services/DataEncryptor.h"
#include "services/Settings.h"
#include "support/MasterDataBuilder.h"
#include "ui/core/UICustomPage.h"

// A scene that notes what `probe` gives at the moment it is entered.
class ProbeScene : public engine::Scene {
public:
    static ProbeScene* make(std::function<void()> probe) {
        auto* s = new ProbeScene();
        s->init();
        s->probe_ = std::move(probe);
        s->autorelease();
        return s;
    }
    void onEnter() override {
        if (probe_) probe_();
        engine::Scene::onEnter();
    }

private:
    std::function<void()> probe_;
};

// The started game on the shipped assets, a small scene of its own as the pages' owner, and
// helpers that open a page on it and tap through the engine's touch dispatch.
class PagesTest : public PageOwnerTest {
protected:
    // Restarts the game on the builder's master data (texts and art stay the shipped ones).
    void useMasterData(const testsupport::MasterDataBuilder& builder) {
        dataDir_ = std::make_unique<testsupport::TempDir>();
        builder.install(dataDir_->path());
        engine::FileUtils::getInstance().setSearchPaths({dataDir_->path(), testsupport::binDir() + "/assets"});
        Game::getInstance()->reloadData();
    }

    // A loaded rewarded video of the AnyThink network, shown by the Java side when asked.
    void loadRewardedVideo() {
        const std::string json = R"({"android":{"anythink":{"appid":"app","appkey":"key",)"
                                 R"("videos":{"default":{"placement":"p_video","ratio":2}}}}})";
        const std::string path = writablePath() + "ads.json";
        engine::FileUtils::getInstance().writeStringToFile(
            DataEncryptor::getInstance()->encrypt(json, Settings::getInstance()->get("adsKey")), path);
        AdsManager* ads = AdsManager::getInstance();
        ads->setGameManagerSource([] { return Game::getInstance()->getGameManager(); });
        ASSERT_TRUE(ads->loadConfigFile(path));
        testsupport::JvmTestEnvironment::setAdLoadDelayMillis(0);
        ads->createVideoAnyThink("default");
        drainJava();
        ASSERT_TRUE(ads->isVideoReady());
    }
    // Runs main-thread steps until the Java side is idle and nothing more is queued.
    void drainJava() {
        for (int i = 0; i < 50; ++i) {
            testsupport::JvmTestEnvironment::awaitJavaIdle();
            engine::MainThreadQueue::getInstance().drain();
            if (engine::MainThreadQueue::getInstance().pending() == 0) return;
        }
    }

    // Photo missions 1 to `missions` without products over seven kinds of photo items: 1 offers
    // dishes and a mat, 2 dishes and a back, 3 dishes, a cup, a mat and a back, 4 and 5 the
    // dishes 3, 11 and 12, 6 those and a deco; a dish of 30 points (picture 7) goes with 1 to 6.
    void usePhotoMasterData(int missions = 6) {
        testsupport::MasterDataBuilder data;
        data.setRows("PHOTO_ITEM_TYPE_DATA",
                     {"[0,0,0,1,[30,30,30,30,30,30]]", "[1,1,1,1,[40,40,40,40,40,40]]", "[2,0,0,1,[20,20,20,20,20,20]]",
                      "[3,0,0,1,[10,10,10,10,10,10]]", "[4,1,0,1,[50,50,50,50,50,50]]", "[5,1,0,1,[60,60,60,60,60,60]]",
                      "[6,0,1,0,[5,5,5,5,5,5]]"});
        std::vector<std::string> rows;
        for (int m = 1; m <= missions; ++m) rows.push_back("[" + std::to_string(m) + ",[]]");
        data.setRows("PHOTO_MISSION_DATA", rows);
        data.setRows("PHOTO_ITEM_DATA",
                     {"[0,1,1,3,0,[1,1,1,1,1,1]]", "[0,2,2,11,0,[0,0,0,1,1,1]]", "[0,3,3,12,0,[0,0,0,1,1,1]]",
                      "[1,1,1,2,0,[0,0,1,0,0,0]]", "[3,1,1,1,0,[1,0,1,0,0,0]]", "[6,1,1,1,0,[0,1,1,0,0,0]]",
                      "[5,1,1,5,0,[0,0,0,0,0,1]]", "[0,4,4,7,30,[1,1,1,1,1,1]]"});
        useMasterData(data);
    }

    GameManager* gm() const { return Game::getInstance()->getGameManager(); }

    // A world point on the dim background, well away from any page frame.
    static engine::Vec2 outside() { return engine::Vec2(Game::SCREEN_CENTER.x, 8.f); }

    // Whether `node` and all its parents are visible.
    static bool shown(const engine::Node* node) {
        for (const engine::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return node != nullptr;
    }
    // Every label below `root` whose text is `text`.
    static std::vector<engine::Label*> labelsWithText(engine::Node* root, const std::string& text) {
        std::vector<engine::Label*> found;
        walk(root, [&](engine::Node* n) {
            auto* l = dynamic_cast<engine::Label*>(n);
            if (l && l->getString() == text) found.push_back(l);
        });
        return found;
    }
    static void walk(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
        if (!root) return;
        visit(root);
        for (engine::Node* c : root->getChildren()) walk(c, visit);
    }
    // Whether a sprite below `root` shows the image `name`.
    static bool showsImage(engine::Node* root, const std::string& name) {
        bool found = false;
        walk(root, [&](engine::Node* n) {
            auto* sp = dynamic_cast<engine::Sprite*>(n);
            if (sp && sp->isShowing(name)) found = true;
        });
        return found;
    }
    // With PAGE_SHOTS set to a folder, draws the scene on a software canvas of the design size
    // and writes it there as `name`.png, for looking at a page; otherwise nothing.
    void snapshot(const std::string& name) {
        const char* dir = std::getenv("PAGE_SHOTS");
        if (!dir || !*dir) return;
        auto r = engine::SdlRenderer::createSoftware(640, 1136);
        if (!r) return;
        engine::Renderer* before = engine::Renderer::getCurrent();
        engine::Renderer::setCurrent(r.get());
        r->setProjection(engine::Rect(0, 0, 640, 1136));
        r->beginFrame(engine::Color4B(40, 40, 40, 255));
        scene->visit(r.get(), engine::AffineTransform::identity());
        r->savePng(std::string(dir) + "/" + name + ".png");
        engine::Renderer::setCurrent(before);
    }
    // The buttons below `root` in tree order (a yes/no dialog: yes first).
    static std::vector<engine::ui::Widget*> buttonsBelow(engine::Node* root) {
        std::vector<engine::ui::Widget*> found;
        walk(root, [&](engine::Node* n) {
            if (n == root) return;
            auto* w = dynamic_cast<engine::ui::Widget*>(n);
            if (w && w->getDescription() == "Button" && w->isVisible()) found.push_back(w);
        });
        return found;
    }
    // Whether `page` is still in the scene.
    bool inScene(const engine::Node* page) const {
        for (engine::Node* c : scene->getChildren())
            if (c == page) return true;
        return false;
    }


private:
    std::unique_ptr<testsupport::TempDir> dataDir_;
};
