#include <cstdlib>

#include "TownPagesFixture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "model/managers/TownVoiceManager.h"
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
    renderer->setProjection(engine::Rect(director->getVisibleOrigin(), director->getVisibleSize()));
    engine::Renderer* previous = director->getRenderer();
    director->setRenderer(renderer.get());

    for (int id : {1, 2, 3}) gm()->townVoiceManager->addRequest(id);
    gm()->addCoin(5000);
    gm()->addStamp(7);
    const auto none = [] {};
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
        {"town_memo", [&] { return UITownMemoPage::create(none); }},
        {"post_box", [&] { return UIPostBoxPage::create(none, [](int) {}, [](int) {}); }},
    };
    for (const Shot& shot : shots) {
        UICustomPage* page = open(shot.make());
        ASSERT_NE(page, nullptr) << shot.name;
        settle(2.5f);
        EXPECT_TRUE(renderer->savePng(std::string(folder) + "/" + shot.name + ".png")) << shot.name;
        page->removeFromParent();
        clock.step(1);
    }
    director->setRenderer(previous);
}

}  // namespace
