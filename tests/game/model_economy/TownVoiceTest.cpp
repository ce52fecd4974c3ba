#include <cstdlib>
#include <set>

#include "EconomyFixture.h"
#include "model/data/TownMissionData.h"
#include "model/data/TownRequestData.h"
#include "model/data/TownVoiceData.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"

class TownVoiceTest : public EconomyTest {
protected:
    TownVoiceManager& town() { return *game->townVoiceManager; }

    // Voices 1-5 start missions 1-5; the others stay neutral remarks; no request can come
    // unless a test opens its conditions.
    void missionVoices() {
        for (int id = 1; id <= 5; ++id) {
            builder.setRow("TOWN_VOICE_DATA", id, "[" + std::to_string(id) + ",1," + std::to_string(id) + ",-1,0,[]]");
        }
        closeRequests();
    }
    void closeRequests() {
        for (int id = 1; id <= 69; ++id) {
            builder.setRow("TOWN_REQUEST_DATA", id, "[" + std::to_string(id) + ",[0],0,999,100,[0],[[1,1]]]");
        }
    }
    std::set<int> drawVoices(int draws) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) {
            TownVoiceData* voice = town().getRandomTownVoiceData();
            seen.insert(voice != nullptr ? voice->getIndex() : 0);
        }
        return seen;
    }
};

TEST_F(TownVoiceTest, VoicePickInEachMissionState) {
    missionVoices();
    start();
    std::srand(7);
    EXPECT_EQ(drawVoices(400), (std::set<int>{1, 2, 3, 4, 5}));  // no mission yet: mission voices only

    town().setMissionIndex(5);
    std::set<int> during = drawVoices(400);  // the period: remarks only
    EXPECT_EQ(during.count(1) + during.count(5), 0u);
    EXPECT_GT(during.size(), 50u);

    town().update(900);
    EXPECT_EQ(town().getMissionTime(), 0.f);
    EXPECT_EQ(drawVoices(400), (std::set<int>{1, 2, 3, 4}));  // after: never the current mission
}

// With no voice that qualifies, the pick gives none instead of dividing by an empty list, and
// the town visit shows nothing.
TEST_F(TownVoiceTest, NoQualifyingVoiceGivesNone) {
    closeRequests();
    start();  // neutral voices are remarks: none qualifies while no mission runs
    EXPECT_EQ(town().getRandomTownVoiceData(), nullptr);
    EXPECT_EQ(game->getCurrTownVoiceData(), nullptr);
}

TEST_F(TownVoiceTest, RequestVoicesComeTwelveTimesInAHundred) {
    missionVoices();
    builder.setRow("TOWN_REQUEST_DATA", 3, "[3,[0],0,0,500,[0],[[1,1]]]");
    start();
    std::srand(11);
    int requests = 0;
    for (int i = 0; i < 5000; ++i) {
        TownVoiceData* voice = town().getRandomTownVoiceData();
        ASSERT_NE(voice, nullptr);
        if (voice->getTownVoiceType() == GameConstant::TOWN_VOICE_TYPE_REQUEST) {
            EXPECT_EQ(voice->getIndex(), 3);
            ++requests;
        }
    }
    EXPECT_NEAR(requests / 5000.0, 0.12, 0.03);
}

TEST_F(TownVoiceTest, RemarkConditions) {
    missionVoices();
    builder.setRow("TOWN_VOICE_DATA", 10, "[10,0,-1,0,1,[30]]");
    builder.setRow("TOWN_VOICE_DATA", 11, "[11,0,-1,4,0,[2]]");
    builder.setRow("TOWN_VOICE_DATA", 12, "[12,0,-1,0,1,[30,40]]");
    builder.setRow("TOWN_VOICE_DATA", 13, "[13,0,-1,7,0,[]]");
    start();
    town().setMissionIndex(1);
    std::srand(3);
    std::set<int> seen = drawVoices(3000);
    EXPECT_EQ(seen.count(10), 1u);
    EXPECT_EQ(seen.count(11), 0u);  // branch 2 not bought
    EXPECT_EQ(seen.count(12), 0u);  // two values never qualify
    EXPECT_EQ(seen.count(13), 0u);  // unknown condition type
    game->addCoin(5000);
    ASSERT_TRUE(game->buyShopBranch(2));
    EXPECT_EQ(drawVoices(3000).count(11), 1u);
}

TEST_F(TownVoiceTest, MissionTimerHistoryAndEffects) {
    missionVoices();
    // Mission 1 raises product 3's price; its second effect (also product 3) never wins.
    builder.setRow("TOWN_MISSION_EFFECT_DATA", 1, "[1,2.0,1.5,0,[3]]");
    builder.appendRow("TOWN_MISSION_EFFECT_DATA", "[1,3.0,0.5,0,[3,4]]");
    start();
    EXPECT_FLOAT_EQ(town().getEffectPrice(3), 1.f);
    town().setMissionIndex(1);
    EXPECT_FLOAT_EQ(town().getEffectPrice(3), 1.5f);
    EXPECT_FLOAT_EQ(town().getEffectSpeed(3), 2.f);
    EXPECT_FLOAT_EQ(town().getEffectPrice(4), 0.5f);
    EXPECT_FLOAT_EQ(town().getEffectPrice(5), 1.f);
    EXPECT_EQ(game->getProductFinalPrice(3, 0), 150);

    // Ignored while the period runs.
    town().update(887.5f);
    town().setMissionIndex(7);
    EXPECT_EQ(town().getMissionIndex(), 1);
    town().update(40);
    EXPECT_EQ(town().getMissionTime(), 0.f);
    EXPECT_FLOAT_EQ(town().getEffectPrice(3), 1.5f);  // effects outlast the period

    // Faster selling: product 3 joins an empty level-1 shop and sells after 15 s.
    game->shopBranchManager->addProduct(3);
    EXPECT_FLOAT_EQ(game->shopBranchManager->getSellTimer(0), 15.f);

    // A restart 600 s after a start leaves 300 s.
    town().setMissionIndex(2);
    setClock(clock + 600);
    restart();
    game->refreshTimer();
    EXPECT_FLOAT_EQ(town().getMissionTime(), 300.f);
    EXPECT_EQ(town().getMissionIndex(), 2);

    // The history holds at most 9, oldest dropped.
    for (int id = 3; id <= 12; ++id) {
        town().update(900);
        town().setMissionIndex(id);
    }
    std::vector<int> history;
    for (TownMissionData* mission : town().getTownMisionHistoryDataList()) history.push_back(mission->getIndex());
    EXPECT_EQ(history, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(TownVoiceTest, RequestCompletionAndOrder) {
    closeRequests();
    builder.setRow("TOWN_REQUEST_DATA", 1, "[1,[0],0,0,300,[0,0],[[10,2],[11,1]]]");
    builder.setRow("TOWN_REQUEST_DATA", 2, "[2,[0],0,0,400,[1,4],[10,11]]");
    builder.setRow("TOWN_REQUEST_DATA", 3, "[3,[0],0,0,500,[0,0],[[12,1],[12,5]]]");
    builder.setRow("TOWN_REQUEST_DATA", 4, "[4,[0],0,0,500,[0,0],[[12,1]]]");
    start();
    EXPECT_EQ(town().addProductCount(10), -1);  // before any request arrived: not counted
    town().addRequest(1);
    town().addRequest(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(town().addProductCount(10), -1);
    EXPECT_EQ(town().getTownRequest(1)->getProductCountList(), (std::vector<int>{3, 0}));
    EXPECT_EQ(town().addProductCount(11), 1);  // completes 1 (3 of 2, 1 of 1) and 2 (4 of 4)
    EXPECT_EQ(town().getTownRequestDoneList().size(), 2u);
    EXPECT_EQ(town().getTownRequestDoneList()[0]->getTownRequestData()->getIndex(), 2);

    // Listed twice, a product counts at its first place; both open requests count it.
    town().addRequest(3);
    town().addRequest(4);
    EXPECT_EQ(town().addProductCount(12), 4);
    EXPECT_EQ(town().getTownRequest(3)->getProductCountList(), (std::vector<int>{1, 0}));
    EXPECT_EQ(town().getTownRequestNotDoneList().size(), 1u);

    // The same request twice changes nothing.
    town().saveData();
    town().addRequest(3);
    EXPECT_FALSE(town().isDirty());
    EXPECT_EQ(town().getNewTownRequestIndexList(), (std::vector<int>{1, 2, 3, 4}) );

    town().setRequestHasRead(1, true);
    restart();
    EXPECT_EQ(town().getTownRequest(1)->getProductCountList(), (std::vector<int>{3, 1}));
    EXPECT_TRUE(town().getTownRequest(1)->hasRead());
    EXPECT_EQ(town().getNewTownRequestIndexList(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(town().getTownRequestNotDoneList()[0]->getTownRequestData()->getIndex(), 3);
    EXPECT_TRUE(town().hasUnreadDoneRequest());
}

TEST_F(TownVoiceTest, TownVisitAppliesTheVoice) {
    missionVoices();
    start();
    std::srand(5);
    TownVoiceData* voice = game->getCurrTownVoiceData();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(town().getMissionIndex(), voice->getMissionIndex());
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_SHOP));
    EXPECT_EQ(data().loadData("KEY_MISSION_INDEX", -5, true), voice->getMissionIndex());

    // During the period the visit brings a remark: nothing is saved.
    town().setHasNewMission(false);
    ASSERT_TRUE(town().isDirty());
    TownVoiceData* remark = game->getCurrTownVoiceData();
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->getMissionIndex(), -1);
    EXPECT_TRUE(town().isDirty());
}
