#include <cstdlib>
#include <string>

#include "OfficeFixture.h"
#include "support/SoftwareCanvas.h"

// Draws the office with the HUD into the PNG named by OFFICE_SCREENSHOT, and beside it the
// office with a page ("-page" before the extension) and with a cloud-save result
// ("-dialog"), for looking at; nothing is compared.
TEST_F(OfficeTest, ScreenshotForLooking) {
    const char* path = std::getenv("OFFICE_SCREENSHOT");
    if (!path) GTEST_SKIP() << "set OFFICE_SCREENSHOT to a PNG path";
    testsupport::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    enterOffice();
    office()->onGameCenterRankRetrieved("GameCenter_Rank_zandoria_total_money_acquired_ranking", 1234);
    clock.advance(0.6f);
    EXPECT_TRUE(canvas.shoot(path));

    auto beside = [&](const char* suffix) {
        std::string name = path;
        name.insert(name.size() > 4 ? name.size() - 4 : name.size(), suffix);
        return name;
    };
    tapButton(OfficeScene::BTN_ACHIEVEMENT);
    ui()->hideTutorialMsg();
    EXPECT_TRUE(canvas.shoot(beside("-page")));
    office()->pageCloseBtnCallback();
    clock.advance(0.6f);

    office()->onDataSaved(false, "");
    clock.advance(0.6f);
    EXPECT_TRUE(canvas.shoot(beside("-dialog")));
}
