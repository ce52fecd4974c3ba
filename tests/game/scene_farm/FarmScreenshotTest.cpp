#include <cstdlib>

#include "FarmFixture.h"
#include "support/SoftwareCanvas.h"

// Draws the farm after the tutorial, every farm at level 3 and grown, during a fever, through
// the software renderer into the PNG named by FARM_SCREENSHOT, for looking at; nothing is
// compared.
TEST_F(FarmTest, ScreenshotForLooking) {
    const char* path = std::getenv("FARM_SCREENSHOT");
    if (!path) GTEST_SKIP() << "set FARM_SCREENSHOT to a PNG path";
    testsupport::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    finishTutorial();
    growAll(3);
    const char* fever = std::getenv("FARM_SCREENSHOT_FEVER");
    if (fever) gm()->receiveMoiveRewardFeverHarvest();
    FarmScene* farm = enterFarm();
    ASSERT_NE(farm, nullptr);
    if (const char* percent = std::getenv("FARM_SCREENSHOT_PERCENT")) {
        farm->getScrollView()->jumpToPercentHorizontal(static_cast<float>(std::atof(percent)));
    }
    clock.advance(fever ? 3.f : 5.f);
    EXPECT_TRUE(canvas.shoot(path));
}
