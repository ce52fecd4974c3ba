#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "widgets/SmartButton.h"
#include "model/managers/GameManager.h"
#include "support/PageOwnerTest.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Item.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"
#include "ui/pages/kitchen/UICookDevelopResultPage.h"
#include "ui/pages/kitchen/UIItemPage.h"

// The shipped game with its text and data, a running scene and a kitchen owner that does what
// the kitchen scene does with the cook page and the result page: the develop and produce
// requests, the result page's close, and a fresh cook page after it.
class KitchenPageTest : public PageOwnerTest {
protected:
    GameManager* game() const { return Game::getInstance()->getGameManager(); }
    ItemManager* items() const { return game()->itemManager; }
    ProductManager* products() const { return game()->productManager; }

    // Sets an ingredient's owned quantity.
    void own(int itemId, int quantity) {
        Item* item = items()->getItem(itemId);
        items()->addItemQuantity(itemId, quantity - item->getQuantity(), false);
    }

    UICookDevelopPage* openCookPage() {
        page = UICookDevelopPage::create([this](std::vector<int> ids, GameConstant::CookMethodType m) { develop(ids, m); },
                                         [this](int id) { produce(id); });
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, 3000);
        page->show();
        clock.step(1);
        return page;
    }

    void develop(std::vector<int> ids, GameConstant::CookMethodType method) {
        if (resultPage) return;
        developedIds = ids;
        developedMethod = method;
        page->remove();
        page->hide(true);
        page = nullptr;
        lastResult = game()->developProduct(ids, method);
        resultPage = UICookDevelopResultPage::create(lastResult, [this] { closeResult(); }, [this] { ++shares; });
        if (!resultPage) return;
        resultPage->setPosition(Game::SCREEN_CENTER);
        scene->addChild(resultPage, 3000);
        resultPage->show();
    }

    void closeResult() {
        if (!resultPage) return;
        resultPage->hide(true);
        resultPage = nullptr;
        openCookPage();
    }

    void produce(int productId) {
        if (!game()->shopBranchManager->haveSpaceToCreateProduct()) {
            ++noSpaceDialogs;
            return;
        }
        const int byproduct = game()->createProduct(productId);
        produced.push_back(productId);
        page->createProduct(productId, byproduct);
    }

    // Taps a button through the touch dispatch and lets the frame run.
    void tap(const engine::Node* node, int frames = 1) {
        ASSERT_NE(node, nullptr);
        touch.tapNode(node);
        clock.step(frames);
    }

    // Runs frames for about `seconds`.
    void wait(float seconds) { clock.advance(seconds); }

    UICookDevelopPage* page = nullptr;
    UICookDevelopResultPage* resultPage = nullptr;
    std::vector<int> developedIds;
    int developedMethod = -1;
    int lastResult = -100;
    int shares = 0;
    int noSpaceDialogs = 0;
    std::vector<int> produced;
};
