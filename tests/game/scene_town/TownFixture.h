#pragma once
#include <ctime>

#include "engine/scene/SpriteFrameCache.h"
#include "game/ui_hud/HudFixture.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/PremiumEvent.h"
#include "scenes/TownScene.h"
#include "support/TouchInjector.h"
#include "ui/core/UITutorialDialogNode.h"

// The game launched on the shipped assets with its HUD, entered into the town as a footer tap
// would; helpers shape the player before the town is built.
class TownTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        launchToUi();
        setPremiumEventRunning(false);
    }

    // Premium events follow the wall clock; the tests pin them to a day inside the first event
    // or outside all of them.
    void setPremiumEventRunning(bool running) {
        struct tm day = {};
        day.tm_year = running ? 126 : 124;
        day.tm_mon = running ? 11 : 2;
        day.tm_mday = running ? 24 : 14;
        day.tm_hour = 12;
        day.tm_isdst = -1;
        for (int n = 1; n <= PremiumShopManager::EVENT_COUNT; ++n) {
            if (PremiumEvent* event = gm()->premiumShopManager->getPremiumEvent(n))
                event->refresh(mktime(&day));
        }
    }
    PremiumEvent* runningEvent() const {
        return gm()->premiumShopManager->getAvailablePremiumEvent();
    }

    // A player past the tutorial, with today's daily bonus taken (its card would cover the town).
    void finishTutorial() {
        HudTest::finishTutorial();
        setPremiumEventRunning(false);
    }

    // Buys and selects decoration `id`.
    void selectDesign(int id) {
        gm()->shopDesignManager->buy(id);
        gm()->shopDesignManager->setSelect(id, true);
    }

    // Enters the town through the footer and gives it a frame.
    TownScene* enterTown() {
        enterTab(GameConstant::TOP_MENU_TYPE_TOWN);
        return dynamic_cast<TownScene*>(runningLayer());
    }

    // A town put in place of the running scene without the footer (whose every 50th move
    // after the tutorial brings an ad break).
    TownScene* replaceWithTown() {
        engine::Director::getInstance()->replaceScene(TownScene::scene());
        clock.step(2);
        return dynamic_cast<TownScene*>(runningLayer());
    }

    // Leaves for the shop floor through the HUD.
    void leaveTown() {
        ui()->footerMenuBtnCallback(GameConstant::TOP_MENU_TYPE_SHOP);
        clock.step(2);
    }

    // The tutorial box's message on show, or 0.
    static int shownMessage() {
        UITutorialDialogNode* box = ui()->getTutorialDialog();
        return box && box->getParent() && box->isVisible() ? box->getCurrIndex() : 0;
    }

    // Taps the tutorial box once it takes taps, and lets it fade out.
    void tapMessage() {
        clock.advance(2.f);
        touch.tap(Game::SCREEN_CENTER);
        clock.advance(1.f);
    }

    // The world point of a node of the town.
    static engine::Vec2 at(const engine::Node* node) {
        return testsupport::TouchInjector::centreOf(node);
    }

    static bool sheetLoaded(const std::string& sheet) {
        return engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(sheet);
    }
};
