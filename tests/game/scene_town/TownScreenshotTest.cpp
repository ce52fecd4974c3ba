#include <cstdlib>

#include "TownFixture.h"
#include "engine/render/sdl/SdlRenderer.h"

// Draws the town of a finished player (voice, figures, a shop on sale, the premium button)
// through the software renderer into the PNG named by TOWN_SCREENSHOT, for looking at; nothing
// is compared. TOWN_SCREENSHOT_TUTORIAL draws the tutorial's pointer at the book shop instead.
TEST_F(TownTest, ScreenshotForLooking) {
    const char* path = std::getenv("TOWN_SCREENSHOT");
    if (!path) GTEST_SKIP() << "set TOWN_SCREENSHOT to a PNG path";
    const bool tutorial = std::getenv("TOWN_SCREENSHOT_TUTORIAL") != nullptr;
    engine::Director* director = engine::Director::getInstance();
    auto renderer = engine::SdlRenderer::createSoftware(640, 1136);
    ASSERT_TRUE(renderer);
    director->setRenderer(renderer.get());
    if (tutorial) {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
    } else {
        finishTutorial();
        setPremiumEventRunning(true);
        runningEvent()->setIsShownNoticeDialog(true);
        gm()->shareSale(GameConstant::SHOP_TYPE_TOOL);
    }
    std::srand(3);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    if (tutorial) tapMessage();
    // The notice banners of the finished tutorial have gone by.
    clock.advance(tutorial ? 1.f : 12.f);
    director->drawScene();
    EXPECT_TRUE(renderer->savePng(path));
    director->setRenderer(nullptr);
}
