#include <cstdlib>
#include <string>

#include "KitchenFixture.h"
#include "support/SoftwareCanvas.h"

using namespace kitchentest;

// Draws the kitchen through the software renderer into PNGs named from KITCHEN_SCREENSHOT (a
// path prefix), for looking at; nothing is compared. The develop tab with a chosen recipe,
// the tutorial's first pointer, the result page, the create-product hint and the produce tab.
TEST_F(KitchenTest, ScreenshotsForLooking) {
    const char* prefix = std::getenv("KITCHEN_SCREENSHOT");
    if (!prefix) GTEST_SKIP() << "set KITCHEN_SCREENSHOT to a path prefix";
    testsupport::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    auto shoot = [&](const std::string& name) {
        EXPECT_TRUE(canvas.shoot(std::string(prefix) + name + ".png"));
    };
    atKitchenTutorialSteps();
    enterKitchen();
    clock.advance(2.f);
    shoot("_message9");
    tapMessage();
    clock.advance(kBoxHide);
    tapAt(pointerAt());
    clock.advance(0.5f);
    shoot("_picker");
    for (int i = 0; i < 9 && !result(); ++i) {
        tapAt(pointerAt());
        clock.advance(0.5f);
    }
    clock.advance(1.5f);
    shoot("_result");
    leaveKitchen();

    finishedPlayer();
    Game::getInstance()->isShowingCreateProductTutorial = true;
    enterKitchen();
    clock.advance(0.5f);
    shoot("_produce_hint");
    tapAt(pointerAt());
    clock.advance(0.5f);
    shoot("_produce");
}
