/*
 * Checks the coin counter in the header and which parts of the screen still take taps when a lock
 * is on. Header buttons and the scene under the HUD are locked separately: closing one leaves the
 * bar itself, or both bars, working. Each test starts on the shop floor, taps at world positions
 * and reads the result from the manager or the running layer.
 */
#include "HudFixture.h"
#include "scenes/FarmScene.h"
#include "ui/pages/kitchen/UIRecipePage.h"

// A second change within the half second retargets from the value shown at that moment.
TEST_F(HudTest, ASecondCoinChangeRetargetsFromTheShownValue) {
    start();
    header()->setCoin(0);
    ui()->addCoin(1000, 1000);
    clock.advance(0.25f);
    const double shown = header()->getShownCoin();
    EXPECT_NEAR(shown, 500.0, 20.0);
    ui()->addCoin(1000, 2000);
    clock.advance(0.25f);
    // The new run starts at the shown value and again takes half a second. From 500 to 2000, a
    // quarter second covers half the way: 500 + 0.5 * 1500 = 1250.
    EXPECT_NEAR(header()->getShownCoin(), shown + 0.25 * 2 * (2000 - shown), 40.0);
    clock.advance(0.3f);
    // No tolerance here: the counter has to land on the total itself, not near it.
    EXPECT_EQ(header()->getShownCoin(), 2000.0);
    EXPECT_EQ(ui()->getHeaderCoin(), 2000);
}

TEST_F(HudTest, LockedHeaderButtonsLeaveTheBarItselfReportingTaps) {
    start();
    finishTutorial();
    ui()->setEnabledHeaderButtons(false);
    touch.tap(ui()->getHeaderRecipeBtnPosition());
    EXPECT_EQ(ui()->getRecipePage(), nullptr);
    // This point lies on the bar away from its buttons, and a tap there slides the header to its
    // hidden place.
    touch.tap(header()->convertToWorldSpace(engine::Vec2(40, 60)));
    clock.advance(0.35f);
    EXPECT_EQ(header()->getPosition(), ui()->getHeaderHiddenPosition());
}

// With the main touch off the scene under the HUD gets nothing, while the bars still work.
TEST_F(HudTest, TheMainTouchBlockerStopsTheSceneButNotTheBars) {
    start();
    int sceneTaps = 0;
    engine::ui::Button* sceneButton = engine::ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png");
    sceneButton->setScale(200, 200);
    sceneButton->setPosition(Game::SCREEN_CENTER);
    sceneButton->addClickEventListener([&sceneTaps](engine::Ref*) { ++sceneTaps; });
    runningLayer()->addChild(sceneButton, 100);

    ui()->setEnabledMainTouch(false);
    touch.tap(Game::SCREEN_CENTER);
    EXPECT_EQ(sceneTaps, 0);
    touch.tap(ui()->getHeaderRecipeBtnPosition());
    ASSERT_NE(ui()->getRecipePage(), nullptr) << "the header still answers";
    // The page is closed, and given 0.4 s to go, so that it cannot take the next tap at the
    // centre.
    ui()->recipeCloseBtnCallback();
    clock.advance(0.4f);

    ui()->setEnabledMainTouch(true);
    touch.tap(Game::SCREEN_CENTER);
    EXPECT_EQ(sceneTaps, 1);
    ui()->setEnabledMainTouch(false);
    touch.tap(tabPoint(GameConstant::TOP_MENU_TYPE_FARM));
    clock.step(1);
    EXPECT_TRUE(dynamic_cast<FarmScene*>(runningLayer())) << "the footer still answers";
}
