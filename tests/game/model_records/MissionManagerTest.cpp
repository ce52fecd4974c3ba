/*
 * Runs the mission manager over small hand-written tables and checks which missions a day or date
 * offers, when rewards are paid and what a save keeps. Tests that need their own rows put them in
 * the builder before start(), which writes and loads them, then drive the manager through day
 * steps, offers, counts and rewards. A mission row holds id, offer type, offer values, conditions
 * and rewards. restart() replaces the game manager, so the manager must be fetched again after it.
 */
#include "ModelFixture.h"

#include <ctime>

#include "model/data/MissionData.h"
#include "model/data/PointMissionData.h"
#include "model/managers/MissionManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Mission.h"
#include "model/objects/PointMission.h"
#include "model/objects/Product.h"

namespace {
std::vector<int> ids(const std::vector<Mission*>& missions) {
    std::vector<int> list;
    for (Mission* mission : missions) {
        list.push_back(mission->getMissionData()->getIndex());
    }
    return list;
}
}  // namespace

class MissionManagerTest : public ModelTest {};

// The offer type picks the rule: 0 compares the value with the day counter, 1 with month * 100 +
// day, 2 with the month and 3 with the day of the month. Row 3's 1402 would be month 14, which no
// date gives, and row 6 has no value to match.
TEST_F(MissionManagerTest, DayAndCalendarOffers) {
    builder.setRow("MISSION_DATA", 1, "[1,0,[5],[],[]]");
    builder.setRow("MISSION_DATA", 2, "[2,1,[214],[],[]]");
    builder.setRow("MISSION_DATA", 3, "[3,1,[1402],[],[]]");
    builder.setRow("MISSION_DATA", 4, "[4,2,[2],[],[]]");
    builder.setRow("MISSION_DATA", 5, "[5,3,[14],[],[]]");
    builder.setRow("MISSION_DATA", 6, "[6,0,[],[],[]]");
    start();
    MissionManager* missions = game->missionManager;
    // Four steps leave the counter at 4, one short of row 1's day 5, and March 1 matches none of
    // the calendar rows, so the list holds just mission 150.
    for (int d = 0; d < 4; ++d) {
        missions->processNextDay(false);
    }
    missions->receiveMission(3, 1);
    EXPECT_EQ(ids(missions->getMissionAllList()), (std::vector<int>{150}));
    missions->processNextDay(false);  // day 5
    // February 14 gives 2 * 100 + 14 = 214 for row 2, month 2 for row 4 and day 14 for row 5; the
    // new offers follow 150 in table order.
    missions->receiveMission(2, 14);
    EXPECT_EQ(ids(missions->getMissionAllList()), (std::vector<int>{150, 1, 2, 4, 5}));
    missions->receiveMission(2, 14);  // offered once
    EXPECT_EQ(missions->getMissionAllList().size(), 5u);
}

// Without a date given, the calendar offers follow today's local date.
TEST_F(MissionManagerTest, CalendarOffersFollowTodaysDate) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    int month = local.tm_mon + 1;
    int day = local.tm_mday;
    // Another month within 1 to 12: December gives 12 % 12 + 1 = 1.
    int otherMonth = month % 12 + 1;
    auto row = [](int id, int type, int value) {
        return "[" + std::to_string(id) + "," + std::to_string(type) + ",[" + std::to_string(value) +
               "],[],[]]";
    };
    builder.setRow("MISSION_DATA", 1, row(1, 1, month * 100 + day));
    builder.setRow("MISSION_DATA", 2, row(2, 1, otherMonth * 100 + day));
    builder.setRow("MISSION_DATA", 3, row(3, 2, month));
    builder.setRow("MISSION_DATA", 4, row(4, 2, otherMonth));
    builder.setRow("MISSION_DATA", 5, row(5, 3, day));
    // day % 28 + 1 stays within 1 to 28 and is never today: 27 gives 28, 28 gives 1 and 31 gives
    // 4.
    builder.setRow("MISSION_DATA", 6, row(6, 3, day % 28 + 1));
    start();
    MissionManager* missions = game->missionManager;
    missions->processNextDay(false);
    missions->receiveMission();
    EXPECT_EQ(ids(missions->getMissionAllList()), (std::vector<int>{150, 1, 3, 5}));
    EXPECT_TRUE(missions->isDailyChanged());
}

// The stored counter runs one past what getCurrDay() returns: 40 steps store 31, while the getter
// gives 30 both before and after the reload.
TEST_F(MissionManagerTest, DayCounterStopsAt31AndReadsAt30) {
    start();
    MissionManager* missions = game->missionManager;
    for (int d = 0; d < 40; ++d) {
        missions->processNextDay(false);
    }
    EXPECT_EQ(missions->getCurrDay(), 30);
    restart();
    EXPECT_EQ(game->missionManager->getCurrDay(), 30);
    EXPECT_EQ(data().loadData("KEY_DAILY_MISSION_DAY", 0, true), 31);
}

// A mission pays once, and only once it is completed.
TEST_F(MissionManagerTest, RewardsArePaidOnceAndOnlyWhenCompleted) {
    // Row 1 asks for two of product 57 and pays 500; row 150 has no conditions, so it is complete
    // from the start.
    builder.setRow("MISSION_DATA", 1, "[1,0,[1],[[0,57,2]],[[1,0,500]]]");
    builder.setRow("MISSION_DATA", 150, "[150,0,[999],[],[[0,0,2],[1,0,100]]]");
    start();
    MissionManager* missions = game->missionManager;
    missions->processNextDay(false);
    missions->receiveMission(1, 1);
    EXPECT_TRUE(missions->receiveReward(1).empty());  // not completed
    EXPECT_TRUE(missions->receiveReward(99).empty());  // not current
    EXPECT_EQ(missions->receiveReward(150).size(), 2u);
    EXPECT_TRUE(missions->receiveReward(150).empty());  // received already

    Product* product = game->productManager->getProduct(57);
    game->productManager->develop(57);
    game->productManager->produce(57);
    // Progress comes from these calls, not from produce(): one product passed twice meets the
    // target of 2.
    missions->addMissionCount(product);
    missions->addMissionCount(product);
    EXPECT_TRUE(missions->canReceiveReward());
    auto rewards = missions->receiveReward(1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->getType(), 1);
    EXPECT_EQ(rewards[0]->getValue(1), 500);
    EXPECT_TRUE(missions->receiveReward(1).empty());
    EXPECT_FALSE(missions->canReceiveReward());
}

// A count sent before the studio opens leaves the mission at 0; developing products 1 to 100 opens
// it.
TEST_F(MissionManagerTest, PointMissionsCountOnlyWithThePhotoStudioOpen) {
    start();
    MissionManager* missions = game->missionManager;
    missions->addMissionCount(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO);
    EXPECT_EQ(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO)->getCount(), 0);
    for (int id = 1; id <= 100; ++id) {
        game->productManager->develop(id);
    }
    missions->addMissionCount(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO);  // target 1: done
    missions->addMissionCount(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO);  // no count past it
    missions->addMissionCount(GameConstant::POINT_MISSION_INDEX_COOK);
    EXPECT_EQ(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO)->getCount(), 1);
    EXPECT_EQ(missions->receivePointMissionReward(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO), 10);
    EXPECT_EQ(missions->receivePointMissionReward(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO), 0);
    EXPECT_EQ(missions->receivePointMissionReward(GameConstant::POINT_MISSION_INDEX_WATCH_VIDEO), 0);
    EXPECT_EQ(missions->receivePointMissionRewardAll(), 10);  // the cook mission only
    EXPECT_EQ(missions->receivePointMissionRewardAll(), 0);

    // Reading them first clears the new marks, so the mark found below comes from the day step,
    // which also takes the cook count back to 0.
    missions->readAllPointMission();
    missions->processNextDay(true);
    EXPECT_TRUE(missions->hasNewPointMission());
    EXPECT_EQ(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_COOK)->getCount(), 0);
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_TOWN));
}

TEST_F(MissionManagerTest, SaveRebuildAndCompare) {
    // Two conditions give the saved record two counts, and each must return to its own condition
    // after the reload.
    builder.setRow("MISSION_DATA", 1, "[1,0,[1],[[0,57,2],[9,0,3]],[]]");
    start();
    MissionManager* missions = game->missionManager;
    missions->processNextDay(false);
    missions->receiveMission(1, 1);
    missions->readAllMission();
    game->productManager->develop(57);
    game->productManager->produce(57);
    missions->addMissionCount(game->productManager->getProduct(57));
    missions->receiveReward(150);
    missions->readAllPointMission();
    missions->setSelectedShowDone(false);
    std::vector<std::string> before;
    for (Mission* mission : missions->getMissionAllList()) {
        before.push_back(mission->toString());
    }
    restart();
    std::vector<std::string> after;
    for (Mission* mission : game->missionManager->getMissionAllList()) {
        after.push_back(mission->toString());
    }
    EXPECT_EQ(after, before);
    // A record holds id, read, rewarded and then one count per condition: mission 1 is read and
    // unpaid with counts 1 and 0, while 150 has no conditions and ends at the comma.
    EXPECT_EQ(stored("KEY_DAILY_MISSION_DATA"), "150,1,1,;1,1,0,1,0");
    EXPECT_FALSE(game->missionManager->hasNewPointMission());
    EXPECT_FALSE(game->missionManager->isSelectedShowDone());
    EXPECT_TRUE(game->missionManager->isSelectedShowNotDone());
    EXPECT_EQ(stored("KEY_POINT_MISSION_DATA"), "0,0,0;1,0,0;2,0,0;3,0,0");
}

TEST_F(MissionManagerTest, DamagedStoredRecordsAreSkipped) {
    QuietLog quiet;
    // Bad records are dropped one by one: ids 151 and 0, a record cut short, an id or count that
    // is not a number. Of the two records for 150 the first wins, which hasRead() shows, as the
    // second says unread.
    store("KEY_DAILY_MISSION_DATA", "151,0,0,;0,1,1,;12,1;x,0,0,;150,1,0,;150,0,0,;7,1,z,");
    // The fields are index, rewarded and count. The q drops the whole second record, so its
    // readable count of 1 is not taken either.
    store("KEY_POINT_MISSION_DATA", "0,1,3;1,q,1;2,0,4");
    store("KEY_DAILY_MISSION_DAY", "banana");
    start();
    MissionManager* missions = game->missionManager;
    EXPECT_EQ(ids(missions->getMissionAllList()), (std::vector<int>{150}));
    EXPECT_TRUE(missions->getMissionAllList()[0]->hasRead());
    EXPECT_EQ(missions->getCurrDay(), 0);
    EXPECT_EQ(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_COOK)->getCount(), 3);
    EXPECT_TRUE(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_COOK)->hasReceivedReward());
    EXPECT_EQ(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_REPAY_DEBT)->getCount(), 0);
    EXPECT_EQ(missions->getPointMission(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO)->getCount(), 4);
}

TEST_F(MissionManagerTest, PointMissionTablePlacesRowsByIndex) {
    // The rows stand in reverse, so finding 40 under index 3 shows that the first number, not the
    // position, places a row.
    builder.setRows("POINT_MISSION_DATA", {"[3,5,40]", "[2,1,10]", "[1,1,10]", "[0,7,10]"});
    start();
    EXPECT_EQ(game->missionManager->getPointMission(GameConstant::POINT_MISSION_INDEX_WATCH_VIDEO)
                  ->getPointMissionData()->getRewardValue(), 40);

    QuietLog quiet;
    // Index 3 comes twice, which also leaves index 2 without a row; the error names the second of
    // the pair, counting rows from 0.
    builder.setRows("POINT_MISSION_DATA", {"[3,5,40]", "[3,1,10]", "[1,1,10]", "[0,7,10]"});
    builder.install(assets());
    GameManager broken(ui.get());
    EXPECT_FALSE(broken.init());
    EXPECT_NE(broken.getLoadError().find("POINT_MISSION_DATA row 1 column 0"), std::string::npos);
}
