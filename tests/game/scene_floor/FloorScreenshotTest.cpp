#include <cstdlib>

#include "FloorFixture.h"
#include "support/SoftwareCanvas.h"

// Draws a selling shop floor (two branches, full shelves, the birds, a sale in flight) through
// the software renderer into the PNG named by FLOOR_SCREENSHOT, for looking at; nothing is
// compared.
TEST_F(FloorTest, ScreenshotForLooking) {
    const char* path = std::getenv("FLOOR_SCREENSHOT");
    if (!path) GTEST_SKIP() << "set FLOOR_SCREENSHOT to a PNG path";
    testsupport::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    finishTutorial();
    buyBranches({2, 5});
    shops()->setCurrShopLevel(2);
    stock(0, 40);
    stock(2, 60);
    stock(5, 60);
    gm()->shopDesignManager->buy(14);
    gm()->shopDesignManager->setSelect(14, true);
    MainScene* floor = enterFloor();
    clock.advance(4.f);
    shops()->sellProduct(0, 3, true);
    floor->sellProductCallback(0, 5, true);
    clock.advance(0.3f);
    EXPECT_TRUE(canvas.shoot(path));
}
