/*
 * Checks how the ad break scene, pushed over the main scene, ends exactly once: by a tap after its
 * waiting time, or by the event of an interstitial that closed or failed. The flag
 * isShowingCommercial is the shared state. It is set while the break is up and cleared when the
 * break goes, and the scene stack falls from two to one. The second test also follows the banner,
 * which is hidden during the break and shown again after it.
 */
#include "HudFixture.h"
#include "engine/base/RefPtr.h"
#include "ads/AdsManager.h"
#include "scenes/CommercialScene.h"
#include "scenes/MainScene.h"

using testsupport::JvmTestEnvironment;

namespace {
engine::Director* director() { return engine::Director::getInstance(); }
}  // namespace

// Without the ads configuration no interstitial is asked for and no ad event comes back, so
// only the close area can end the break.
TEST_F(HudTest, TheAdBreakTakesNoTapBeforeItsCloseAreaAndGoesOnce) {
    Game::getInstance()->initInstance();
    director()->runWithScene(MainScene::scene());
    clock.step(1);
    // The scene is pushed by hand here, so the flag that showInterstitialAds sets in the next test
    // has to be set by hand too.
    gm()->isShowingCommercial = true;
    // The reference keeps the scene alive after it is popped, so that it can be called once more
    // at the end.
    engine::RefPtr<CommercialScene> adBreak = CommercialScene::create();
    director()->pushScene(adBreak.get(), 0.3f);
    clock.step(1);
    ASSERT_EQ(director()->getRunningScene(), adBreak.get());

    clock.advance(4.7f);
    touch.tap(Game::SCREEN_CENTER);
    clock.step(2);
    EXPECT_EQ(director()->getSceneStack().size(), 2u) << "a tap before 4.85 s does nothing";
    EXPECT_TRUE(gm()->isShowingCommercial);

    clock.advance(0.5f);
    touch.tap(Game::SCREEN_CENTER);
    clock.advance(0.5f);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_FALSE(gm()->isShowingCommercial);
    EXPECT_TRUE(dynamic_cast<MainScene*>(runningLayer()));

    // The flag is clear now: a late tap on the area changes nothing.
    adBreak->backToPrevScene();
    clock.step(2);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(HudTest, TheAdBreakHidesTheBannerAndEndsWithTheInterstitialsEvent) {
    struct Case {
        const char* name;
        bool fails;
    } cases[] = {{"closed", false}, {"failed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a newly launched game, so the fixture is taken down and set up inside
        // the loop. The last case stays up for the framework's own TearDown.
        TearDown();
        SetUp();
        JvmTestEnvironment::setAdReady("anythink", true);
        start();
        ASSERT_TRUE(runFramesUntil([] { return AdsManager::getInstance()->isInterstitialReady(); }));
        AdsManager::getInstance()->showBanner(true);
        // The banner has to be seen on screen first, or its absence during the break would prove
        // nothing.
        ASSERT_TRUE(runFramesUntil([] { return JvmTestEnvironment::isBannerVisible("anythink", 0); }));
        JvmTestEnvironment::setAdFailure("anythink", c.fails);

        gm()->showInterstitialAds(false);
        ASSERT_TRUE(gm()->isShowingCommercial);
        clock.step(1);
        ASSERT_TRUE(dynamic_cast<CommercialScene*>(director()->getRunningScene()));
        // The banner goes while the interstitial has not yet been asked for, which fixes the
        // order: hide first, then show the ad.
        ASSERT_TRUE(runFramesUntil([] { return !JvmTestEnvironment::isBannerVisible("anythink", 0); }));
        EXPECT_TRUE(gm()->isShowingCommercial);
        EXPECT_EQ(JvmTestEnvironment::countCalls("showAnyThinkInterstitial"), 0) << "not before the opening";

        // The event pops the break once, and the banner comes back.
        ASSERT_TRUE(runFramesUntil([] { return !Game::getInstance()->getGameManager()->isShowingCommercial; }));
        // The call is counted once in the failed case too: a failure ends the break and is not
        // tried again.
        EXPECT_EQ(JvmTestEnvironment::countCalls("showAnyThinkInterstitial"), 1);
        clock.step(2);
        EXPECT_EQ(director()->getSceneStack().size(), 1u);
        EXPECT_TRUE(dynamic_cast<MainScene*>(runningLayer()));
        EXPECT_EQ(ui()->getParentNode(), runningLayer()) << "the HUD is back in the scene below";
        EXPECT_TRUE(runFramesUntil([] { return JvmTestEnvironment::isBannerVisible("anythink", 0); }));
    }
}
