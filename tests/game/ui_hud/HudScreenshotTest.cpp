#include <cstdlib>

#include "HudFixture.h"
#include "support/SoftwareCanvas.h"

// Draws the shop floor with the HUD, a notice and the tutorial box through the software
// renderer into the PNG named by HUD_SCREENSHOT, for looking at; nothing is compared.
TEST_F(HudTest, ScreenshotForLooking) {
    const char* path = std::getenv("HUD_SCREENSHOT");
    if (!path) GTEST_SKIP() << "set HUD_SCREENSHOT to a PNG path";
    testsupport::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    start();
    ui()->setFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_FARM, true);
    ui()->setFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_TOWN, true);
    ui()->setBranchName("Harbour");
    ui()->showFooterPremiumTicket(12);
    ui()->showNoticeMsg(GameConstant::NOTICE_TYPE_NEW_RECIPE);
    ui()->showTutorialMsg(1, 2, false, false, true, nullptr);
    ui()->showTutorialPointerImg(ui()->getHeaderRecipeBtnPosition());
    ui()->addCoin(1234567, 1236567);
    clock.advance(0.6f);
    EXPECT_TRUE(canvas.shoot(path));
}
