/*
 * Sets up one game with requests, coins and stamps, then opens page after page on the same scene
 * and saves each as a PNG through a software renderer put in the director's place. A table pairs
 * each picture's name, which becomes its file name, with a function that makes the page. The pages
 * share the one game state, so the set-up has to come before the loop. Beyond the expectation that
 * each file is written, what the pictures show is left to the eye.
 */
#include <cstdlib>

#include "TownPagesFixture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "model/data/TownRequestData.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"
#include "ui/pages/office/UIDebtPage.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "ui/pages/office/UIPostBoxPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/pages/town/UIStampCardPage.h"
#include "ui/pages/town/UITownMemoPage.h"
#include "ui/pages/town/UITownShopPage.h"

namespace {

// Pictures of every page for looking at, written only when PAGE_SHOTS names a folder.
class PageShotsTest : public TownPagesTest {};

TEST_F(PageShotsTest, DrawsEveryPage) {
    const char* folder = std::getenv("PAGE_SHOTS");
    if (folder == nullptr) GTEST_SKIP() << "set PAGE_SHOTS to a folder to draw the pages";
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getFrameSize();
    auto renderer = engine::SdlRenderer::createSoftware(static_cast<int>(frame.width), static_cast<int>(frame.height));
    ASSERT_NE(renderer, nullptr);
    // The picture has the frame's pixel size, while the projection covers the visible rectangle in
    // scene coordinates, so the whole visible area fills the picture.
    renderer->setProjection(engine::Rect(director->getVisibleOrigin(), director->getVisibleSize()));
    engine::Renderer* previous = director->getRenderer();
    // The director gets a plain pointer and the local variable keeps ownership, so the earlier
    // renderer is remembered for putting back after the last picture.
    director->setRenderer(renderer.get());

    TownVoiceManager* town = gm()->townVoiceManager;
    for (int id : {1, 2, 3, 29}) town->addRequest(id);
    // Only 2 and 29 are completed while 1 and 3 stay open, so there are requests of both kinds to
    // draw. Request 29 is also the card opened for post_box_card.
    for (int id : {2, 29}) {
        TownRequest* request = town->getTownRequest(id);
        // Each round delivers every product once. The limit of 500 rounds ends the loop even if a
        // request does not complete.
        for (int round = 0; round < 500 && !request->isCompleted(); ++round)
            for (int product : request->getTownRequestData()->getRequestProductList()) town->addProductCount(product);
    }
    gm()->addCoin(5000);
    gm()->addStamp(7);
    const auto none = [] {};
    // The table holds functions rather than pages, so a page is built only when its turn comes in
    // the loop.
    struct Shot {
        const char* name;
        std::function<UICustomPage*()> make;
    } shots[] = {
        {"offer_sell_all", [&] { return UIBirdMovieRewardPage::createSellAll(none, none); }},
        {"offer_item", [&] { return UIBirdMovieRewardPage::createItem(none, none); }},
        {"offer_hint", [&] { return UIBirdMovieRewardPage::createHint(none, none); }},
        {"shop_books", [&] { return UITownShopPage::create(GameConstant::SHOP_TYPE_BOOK, true, true, [](int, int) {}, none, none); }},
        {"shop_items", [&] { return UITownShopPage::create(GameConstant::SHOP_TYPE_ITEM, false, false, [](int, int) {}, none, none); }},
        {"debt", [&] { return UIDebtPage::create(none, [](int) {}); }},
        {"certificate", [&] { return UIDebtRepayCertPage::create(none); }},
        {"stamp_card", [&] { return UIStampCardPage::create(none, true, gm()->getStampImgIndexList(), 0); }},
        {"stamp_exchange", [&] { return UIStampCardExchangePage::create(none, [](int) {}); }},
        {"town_memo", [&] {
             UITownMemoPage* memo = UITownMemoPage::create(none);
             memo->menuBtnCallback(1);
             return memo;
         }},
        {"post_box", [&] { return UIPostBoxPage::create(none, [](int) {}, [](int) {}); }},
        {"shop_quantity", [&] { return UITownShopPage::create(GameConstant::SHOP_TYPE_ITEM, false, true, [](int, int) {}, none, none); }},
        {"post_box_card", [&] { return UIPostBoxPage::create(none, [](int) {}, [](int) {}); }},
    };
    for (const Shot& shot : shots) {
        UICustomPage* page = open(shot.make());
        ASSERT_NE(page, nullptr) << shot.name;
        const std::string name = shot.name;
        // Two names need a further step after opening, and the name also tells which page class
        // the cast may assume.
        if (name == "shop_quantity") {
            auto* shop = static_cast<UITownShopPage*>(page);
            ASSERT_FALSE(shop->getBuyButtons().empty());
            shop->buyBtnCallback(shop->getBuyButtons().front()->getTag());
        } else if (name == "post_box_card") {
            static_cast<UIPostBoxPage*>(page)->readBtnCallback(29);
        }
        settle(2.5f);
        EXPECT_TRUE(renderer->savePng(std::string(folder) + "/" + shot.name + ".png")) << shot.name;
        // The card is closed through its page, so this has to happen before the page is removed.
        if (name == "post_box_card") static_cast<UIPostBoxPage*>(page)->messageCloseBtnCallback();
        page->removeFromParent();
        clock.step(1);
    }
    director->setRenderer(previous);
}

}  // namespace
