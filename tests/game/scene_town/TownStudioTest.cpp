/*
 * Follows the photo studio through two visits to the town: one before the recipes are finished,
 * when the button and badge are hidden, and one after a hundred, when both show. The second visit
 * opens the studio, then the point missions above it, and closes them in reverse order. The badge
 * is compared with what the managers report at the end.
 */
#include "TownFixture.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/ProductManager.h"
#include "ui/pages/town/UIPhotoStudioPage.h"
#include "ui/pages/town/UIPointMissionPage.h"
#include "ui/widgets/NewIconImage.h"

class TownStudioTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        finishTutorial();
    }
    // Develops the products with ids 1 to count, both ends included, directly through the manager,
    // so no kitchen play is needed.
    void finishRecipes(int count) {
        for (int id = 1; id <= count; ++id) gm()->productManager->develop(id);
    }
};

// The studio opens once the hundredth recipe is finished; its badge tells of new point
// missions until the point missions were looked at from the studio.
TEST_F(TownStudioTest, TheStudioAndItsPointMissionsClearTheBadge) {
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    EXPECT_FALSE(town->getPhotoStudioButton()->isVisible()) << "not before a hundred recipes";
    EXPECT_FALSE(town->getPhotoStudioBadge()->isVisible());
    leaveTown();

    finishRecipes(100);
    ASSERT_TRUE(gm()->canShowPhotoStudio());
    ASSERT_TRUE(gm()->missionManager->hasNewPointMission());
    town = enterTown();
    ASSERT_TRUE(town->getPhotoStudioButton()->isVisible());
    EXPECT_TRUE(town->getPhotoStudioBadge()->isVisible());

    // Two taps with no time between them; the page fetched after them must still be the studio's
    // page once the missions have closed.
    touch.tap(at(town->getPhotoStudioButton()));
    touch.tap(at(town->getPhotoStudioButton()));
    UIPhotoStudioPage* studio = town->getPhotoStudioPage();
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->getLocalZOrder(), TownScene::Z_PAGE);
    clock.advance(0.5f);

    touch.tap(at(studio->getPointMissionButton()));
    UIPointMissionPage* missions = town->getPointMissionPage();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->getLocalZOrder(), TownScene::Z_POINT_MISSION_PAGE);
    EXPECT_FALSE(gm()->missionManager->hasNewPointMission()) << "looked at";
    clock.advance(0.5f);
    missions->closeBtnCallback();
    clock.advance(0.5f);
    EXPECT_EQ(town->getPointMissionPage(), nullptr);
    EXPECT_EQ(town->getPhotoStudioPage(), studio) << "the studio stays under it";

    studio->closeBtnCallback();
    clock.advance(0.5f);
    EXPECT_EQ(town->getPhotoStudioPage(), nullptr);
    // The badge must agree with the managers' own answer, and since that answer must be false, it
    // has to be hidden.
    const bool news = gm()->missionManager->canReceiveRewardPointMission() ||
                      gm()->photoMissionManager->hasNewPhoto();
    EXPECT_EQ(town->getPhotoStudioBadge()->isVisible(), news);
    EXPECT_FALSE(news) << "nothing new on a fresh studio";
}
