#include "MissionsFixture.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Mission.h"
#include "model/objects/PointMission.h"

class DailyRewardsTest : public MissionsTest {};

// The share reward is paid once a day: a second share, or one reported twice, pays nothing until
// the next day's bonus opens it again.
TEST_F(DailyRewardsTest, ShareRewardOncePerDay) {
    start();
    game->processDailyBonus();
    int coins = game->getCoin();
    ASSERT_TRUE(game->canRecieveShareProductReward());
    game->receiveShareProductReward();
    game->receiveShareProductReward();
    EXPECT_EQ(game->getCoin(), coins + 2000);
    EXPECT_FALSE(ui->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));

    restart();
    game->processDailyBonus();  // the same day
    game->receiveShareProductReward();
    EXPECT_EQ(game->getCoin(), coins + 2000);

    nextLoginDay();
    EXPECT_TRUE(game->canRecieveShareProductReward());
    EXPECT_TRUE(ui->isFooterRewardCoinIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    game->receiveShareProductReward();
    EXPECT_EQ(game->getCoin(), coins + 4000);
}

// Products count on the missions still open only; with all of them done a production changes
// no daily mission state, and the cook point mission counts only with the photo studio open.
TEST_F(DailyRewardsTest, ProductionCountsOpenMissionsOnly) {
    setMission(1, "[[0,57,1]]", "[[1,0,100]]");
    setMission(2, "[[0,57,3]]", "[[1,0,100]]");
    start();
    offerMissions();
    game->productManager->develop(57);
    auto produce = [this]() {
        game->itemManager->addItemQuantity(57, 1, false);
        game->createProduct(57);
    };
    produce();
    std::vector<Mission*> missions = game->missionManager->getMissionAllList();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1]->getCountList(), std::vector<int>{1});
    PointMission* cook = game->missionManager->getPointMission(GameConstant::POINT_MISSION_INDEX_COOK);
    EXPECT_EQ(cook->getCount(), 0);  // the photo studio is closed
    produce();
    produce();
    EXPECT_EQ(missions[1]->getCountList(), std::vector<int>{1});  // done: no further count
    EXPECT_EQ(missions[2]->getCountList(), std::vector<int>{3});
    EXPECT_EQ(game->missionManager->getMissionDoneCount(), 3);

    game->saveData();
    ASSERT_FALSE(game->missionManager->isDailyChanged());
    produce();
    EXPECT_FALSE(game->missionManager->isDailyChanged());
    EXPECT_EQ(missions[2]->getCountList(), std::vector<int>{3});

    openPhotoStudio();
    produce();
    EXPECT_EQ(cook->getCount(), 1);
    EXPECT_TRUE(game->missionManager->isPointChanged());
}
