#include <cstdlib>
#include <string>

#include "OfficeFixture.h"
#include "engine/render/sdl/SdlRenderer.h"

// Draws the office with the HUD into the PNG named by OFFICE_SCREENSHOT, and the office with a
// cloud-save result over it beside it ("-dialog" before the extension), for looking at;
// nothing is compared.
TEST_F(OfficeTest, ScreenshotForLooking) {
    const char* path = std::getenv("OFFICE_SCREENSHOT");
    if (!path) GTEST_SKIP() << "set OFFICE_SCREENSHOT to a PNG path";
    engine::Director* director = engine::Director::getInstance();
    auto renderer = engine::SdlRenderer::createSoftware(640, 1136);
    ASSERT_TRUE(renderer);
    director->setRenderer(renderer.get());
    enterOffice();
    office()->onGameCenterRankRetrieved("GameCenter_Rank_zandoria_total_money_acquired_ranking", 1234);
    clock.advance(0.6f);
    director->drawScene();
    EXPECT_TRUE(renderer->savePng(path));

    office()->onDataSaved(false, "");
    clock.advance(0.6f);
    director->drawScene();
    std::string second = path;
    second.insert(second.size() > 4 ? second.size() - 4 : second.size(), "-dialog");
    EXPECT_TRUE(renderer->savePng(second));
    director->setRenderer(nullptr);
}
