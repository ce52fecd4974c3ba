#include "MissionsFixture.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Mission.h"
#include "model/objects/PointMission.h"

namespace {
using Index = GameConstant::PointMissionIndex;
const Index COOK = GameConstant::POINT_MISSION_INDEX_COOK;
const Index DEBT = GameConstant::POINT_MISSION_INDEX_REPAY_DEBT;
const Index MEMO = GameConstant::POINT_MISSION_INDEX_TOWN_MEMO;
const Index VIDEO = GameConstant::POINT_MISSION_INDEX_WATCH_VIDEO;
}  // namespace

class PointMissionRewardsTest : public MissionsTest {
protected:
    void SetUp() override {
        MissionsTest::SetUp();
        // index, target, points
        builder.setRows("POINT_MISSION_DATA", {"[0,2,10]", "[1,1,20]", "[2,1,30]", "[3,3,40]"});
    }

    PointMission* point(Index index) { return game->missionManager->getPointMission(index); }

    // Opens the photo studio and completes the cook (2 of 2) and town memo (1 of 1) missions.
    void completeCookAndMemo() {
        openPhotoStudio();
        game->missionManager->addMissionCount(COOK);
        game->missionManager->addMissionCount(COOK);
        game->missionManager->addMissionCount(MEMO);
    }
};

// What each point mission pays as it stands, alone and all at once; each pays once, also over a
// restart, and points never fall below 0.
TEST_F(PointMissionRewardsTest, EachPointMissionPaysItsPointsOnce) {
    start();
    const int base = game->getPoint();  // a new game's points
    completeCookAndMemo();
    game->missionManager->addMissionCount(VIDEO);  // 1 of 3
    struct Case {
        Index index;
        int points;  // paid on the first receive
    };
    const Case cases[] = {{COOK, 10}, {DEBT, 0}, {MEMO, 30}, {VIDEO, 0}, {static_cast<Index>(7), 0},
                          {static_cast<Index>(-1), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.index));
        int before = game->getPoint();
        game->receivePointMission(c.index);
        EXPECT_EQ(game->getPoint(), before + c.points);
        game->receivePointMission(c.index);
        EXPECT_EQ(game->getPoint(), before + c.points);
    }
    EXPECT_FALSE(game->missionManager->canReceiveRewardPointMission());
    EXPECT_FALSE(point(VIDEO)->hasReceivedReward());
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 40);

    restart();
    EXPECT_EQ(game->getPoint(), base + 40);
    EXPECT_EQ(data().loadData("KEY_POINT", -1, true), base + 40);
    game->receivePointMission(COOK);
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 40);
    for (int i = 0; i < 2; ++i) game->missionManager->addMissionCount(VIDEO);
    EXPECT_TRUE(game->missionManager->canReceiveRewardPointMission());
    game->receivePointMissionAll();
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 80);
}

// Receive-all pays the completed missions not yet received, in one sum.
TEST_F(PointMissionRewardsTest, ReceiveAllSkipsReceivedAndOpenMissions) {
    start();
    const int base = game->getPoint();  // a new game's points
    completeCookAndMemo();
    game->receivePointMission(MEMO);
    EXPECT_EQ(game->getPoint(), base + 30);
    game->receivePointMissionAll();  // cook only: the memo was received, the rest are open
    EXPECT_EQ(game->getPoint(), base + 40);
    EXPECT_TRUE(point(COOK)->hasReceivedReward());
    EXPECT_FALSE(point(DEBT)->hasReceivedReward());
    EXPECT_FALSE(point(VIDEO)->hasReceivedReward());
    EXPECT_TRUE(game->missionManager->isPointChanged());
}

// The repay-debt mission is done once the debt is repaid, whatever its count, and pays once
// per login day; its completion is not a stored count.
TEST_F(PointMissionRewardsTest, RepaidDebtPaysOncePerDay) {
    start();
    const int base = game->getPoint();  // a new game's points
    openPhotoStudio();
    game->receivePointMission(DEBT);
    EXPECT_EQ(game->getPoint(), base);
    game->addCoin(GameManager::DEBT_TOTAL);
    ASSERT_TRUE(game->addDebtRepayCoin(GameManager::DEBT_TOTAL));
    ASSERT_EQ(game->getRemainDebtCoin(), 0);
    game->receivePointMission(DEBT);
    game->receivePointMission(DEBT);
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 20);

    restart();
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 20);
    nextLoginDay();
    EXPECT_FALSE(point(DEBT)->hasReceivedReward());
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 40);
}

// Point rewards from the master data are added as they stand, yet the total never goes below 0.
TEST_F(PointMissionRewardsTest, PointsNeverFallBelowZero) {
    builder.setRows("POINT_MISSION_DATA", {"[0,1,-50]", "[1,1,20]", "[2,1,30]", "[3,3,40]"});
    start();
    openPhotoStudio();
    game->addPoint(15 - game->getPoint());
    game->missionManager->addMissionCount(COOK);
    game->receivePointMission(COOK);
    EXPECT_EQ(game->getPoint(), 0);
    EXPECT_TRUE(point(COOK)->hasReceivedReward());
}

// The daily bonus of a new day starts the point missions over only once the photo studio is
// open; before, their stored state stands.
TEST_F(PointMissionRewardsTest, NewDayResetsPointMissionsOnlyWithTheStudioOpen) {
    setMission(1, "[]", "[[1,0,100]]");
    data().saveData("KEY_POINT_MISSION_DATA", std::string("0,0,1;1,0,0;2,1,1;3,0,0"), true);
    data().saveData("KEY_POINT_MISSION_HAS_READ", true, true);
    start();
    const int base = game->getPoint();  // a new game's points
    game->processDailyBonus();  // the first day
    EXPECT_EQ(game->missionManager->getCurrDay(), 1);
    EXPECT_EQ(game->missionManager->getMissionAllList().size(), 2u);  // 150 and day 1's
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_SHOP));
    EXPECT_EQ(point(COOK)->getCount(), 1);
    EXPECT_TRUE(point(MEMO)->hasReceivedReward());
    EXPECT_FALSE(game->missionManager->hasNewPointMission());
    EXPECT_FALSE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_TOWN));

    nextLoginDay();  // studio still closed
    EXPECT_EQ(game->getLoginDayCount(), 2);
    EXPECT_EQ(game->missionManager->getCurrDay(), 2);
    EXPECT_EQ(point(COOK)->getCount(), 1);
    EXPECT_TRUE(point(MEMO)->hasReceivedReward());

    openPhotoStudio();
    game->missionManager->addMissionCount(COOK);  // now it counts: 2 of 2
    game->receivePointMission(COOK);
    EXPECT_EQ(game->getPoint(), base + 10);
    nextLoginDay();
    EXPECT_EQ(game->missionManager->getCurrDay(), 3);
    for (Index index : {COOK, DEBT, MEMO, VIDEO}) {
        EXPECT_EQ(point(index)->getCount(), 0) << index;
        EXPECT_FALSE(point(index)->hasReceivedReward()) << index;
    }
    EXPECT_TRUE(game->missionManager->hasNewPointMission());
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_TOWN));
    game->receivePointMissionAll();
    EXPECT_EQ(game->getPoint(), base + 10);  // nothing is complete on the new day
}
