/*
 * Drives achievements, diary entries, coins and a failed start through the real game managers,
 * then compares manager state, queued notices and stored text. Table rows and stored values are
 * laid down before start(), because the managers take their records from them. restart() builds
 * the managers again from what was stored, so the tests fetch them from game afresh afterwards
 * instead of using earlier pointers.
 */
#include "ModelFixture.h"
#include "model/data/MasterDataFile.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Achievement.h"

class AchievementDiaryTest : public ModelTest {};

TEST_F(AchievementDiaryTest, UnlockOnceNotifiesOnceAndSaves) {
    start();
    AchievementManager* achievements = game->achievementManager;
    EXPECT_TRUE(achievements->unlock(GameConstant::ACHIEVEMENT_INDEX_1));
    EXPECT_FALSE(achievements->unlock(GameConstant::ACHIEVEMENT_INDEX_1));
    // The count stays at 1 although unlock() ran twice: the refused second call must not queue
    // another notice.
    EXPECT_EQ(ui->getNoticeQueue().size(), 1u);
    EXPECT_TRUE(ui->isFooterNewIconVisible(GameConstant::TOP_MENU_TYPE_OFFICE));
    EXPECT_TRUE(achievements->canReceiveReward());
    achievements->receiveReward(GameConstant::ACHIEVEMENT_INDEX_1);
    EXPECT_FALSE(achievements->canReceiveReward());
    achievements->unlock(GameConstant::ACHIEVEMENT_INDEX_39);
    restart();
    std::string text = stored("KEY_ACHIEVEMENT_DATA");
    // The fields are id, reward received, unlocked. Achievement 1 was unlocked and its reward
    // taken, giving 1,1,1; untouched 2 gives 2,0,0; achievement 39 still has its reward waiting,
    // giving 39,0,1.
    EXPECT_EQ(text.substr(0, 12), "1,1,1;2,0,0;");
    EXPECT_EQ(text.substr(text.size() - 7), ";39,0,1");
    EXPECT_TRUE(game->achievementManager->getAchievement(39)->canReceive());
    EXPECT_FALSE(game->achievementManager->getAchievement(1)->canReceive());
}

TEST_F(AchievementDiaryTest, DamagedAchievementRecordsAreSkipped) {
    QuietLog quiet;
    // Here 40 is past the last id, 3 has too few fields and 4 has a letter where a number belongs.
    // The good record 5 comes last, which shows that loading goes on after a bad one.
    store("KEY_ACHIEVEMENT_DATA", "2,0,1;40,0,1;3;4,a,1;5,1,1");
    start();
    AchievementManager* achievements = game->achievementManager;
    EXPECT_TRUE(achievements->getAchievement(2)->isUnlocked());
    EXPECT_FALSE(achievements->getAchievement(3)->isUnlocked());
    EXPECT_FALSE(achievements->getAchievement(4)->isUnlocked());
    EXPECT_TRUE(achievements->getAchievement(5)->isUnlocked());
}

TEST_F(AchievementDiaryTest, DiaryEntriesByValueAndBySet) {
    // A diary row holds id, condition type and value list. Type 1 is buying a book and type 6 is
    // completing books.
    builder.setRow("DIARY_DATA", 3, "[3,1,[12]]");
    builder.setRow("DIARY_DATA", 9, "[9,1,[12,40]]");
    builder.setRow("DIARY_DATA", 10, "[10,6,[4,5]]");
    builder.setRow("DIARY_DATA", 11, "[11,6,[]]");
    builder.setRow("DIARY_DATA", 12, "[12,0,[]]");
    start();
    DiaryManager* diary = game->diaryManager;
    // A single value qualifies an entry when the entry's list contains it: 12 is in [12] and in
    // [12,40], so one call adds 3 and 9. Repeating the call returns false because nothing new is
    // added.
    EXPECT_TRUE(diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_BOOK, 12));
    EXPECT_EQ(diary->getDiaryIndexList(), (std::vector<int>{3, 9}));
    EXPECT_EQ(ui->getNoticeQueue().size(), 1u);  // one notice for both
    EXPECT_FALSE(diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_BOOK, 12));
    EXPECT_FALSE(diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_TUTORIAL_END));  // empty list
    // With a set, all values in the entry's list must be in the set. Entry 10 needs 4 and 5, so
    // {5,1} fails for lack of 4 and {1,4,5} succeeds. An empty list asks for nothing and passes.
    EXPECT_TRUE(diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_BOOK_COMPLETED,
                                std::vector<int>{5, 1}));  // only entry 11 (empty) qualifies
    EXPECT_FALSE(diary->hasDiary(10));
    EXPECT_TRUE(diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_BOOK_COMPLETED,
                                std::vector<int>{1, 4, 5}));
    // The list keeps the order of adding, not id order, so 11 stands before 10.
    EXPECT_EQ(diary->getDiaryIndexList(), (std::vector<int>{3, 9, 11, 10}));
    EXPECT_TRUE(diary->hasNewDiary());
}

TEST_F(AchievementDiaryTest, DiarySaveRebuildAndCompare) {
    builder.setRow("DIARY_DATA", 3, "[3,1,[12]]");
    builder.setRow("DIARY_DATA", 5, "[5,3,[2]]");
    start();
    DiaryManager* diary = game->diaryManager;
    // Entry 5 is added before entry 3 on purpose: an order rebuilt from ids would come back as 3,5
    // and fail below.
    diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_TOOL, 2);
    diary->addDiary(GameConstant::DIARY_CONDITION_TYPE_BUY_BOOK, 12);
    diary->setIsRead(5);
    restart();
    diary = game->diaryManager;
    EXPECT_EQ(diary->getDiaryIndexList(), (std::vector<int>{5, 3}));
    EXPECT_FALSE(diary->isNew(5));
    EXPECT_TRUE(diary->isNew(3));
    EXPECT_TRUE(diary->hasNewDiary());
    EXPECT_EQ(stored("KEY_DIARY_ADDED_INDEX"), "5,3");
    // The key suffix is the entry id minus one, so entry 5, marked read above, is stored under 4.
    EXPECT_EQ(stored("KEY_DIARY_IS_NEW_4"), "0");
}

TEST_F(AchievementDiaryTest, DamagedDiaryListIsFiltered) {
    QuietLog quiet;
    // 57 and 0 name no entry, x is not a number and the second 4 is a duplicate, which leaves 4
    // and 9.
    store("KEY_DIARY_ADDED_INDEX", "4,57,x,4,0,9");
    start();
    EXPECT_EQ(game->diaryManager->getDiaryIndexList(), (std::vector<int>{4, 9}));
}

// A master-data file that does not load stops the start with a message naming the place,
// and every manager built from it stays empty instead of answering with null records.
TEST_F(AchievementDiaryTest, BrokenMasterDataStopsTheStart) {
    QuietLog quiet;
    builder.setRow("ITEM_DATA", 20, "[20,1,-1,\"ten\",8,0,0,0,0,0]");
    // This test bypasses start(), so it has to put the tables into the assets itself before the
    // manager reads them.
    builder.install(assets());
    GameManager broken(ui.get());
    EXPECT_FALSE(broken.init());
    // Rows and columns in the message count from 0: item 20 is row 19, and its price, the text
    // "ten", is column 3.
    EXPECT_NE(broken.getLoadError().find("ITEM_DATA row 19 column 3: expected int"), std::string::npos);
    EXPECT_FALSE(broken.itemManager->isLoaded());
    EXPECT_EQ(broken.itemManager->getItem(1), nullptr);
    EXPECT_TRUE(broken.itemManager->getBuyList(GameConstant::ITEM_TYPE_FLOUR).empty());
    EXPECT_FALSE(broken.itemManager->hasOwnedAllItem());

    ItemManager alone(nullptr);  // reads the same damaged file by itself
    EXPECT_FALSE(alone.isLoaded());
}

TEST_F(AchievementDiaryTest, SavingWaitsForTheTutorial) {
    start(false);
    game->addCoin(500);
    game->addCoin(-100);
    game->achievementManager->unlock(GameConstant::ACHIEVEMENT_INDEX_2);
    game->saveData();
    // The changes live in memory while the tutorial is unfinished; saveData() must leave the store
    // untouched.
    EXPECT_EQ(stored("KEY_COIN"), "");
    EXPECT_EQ(stored("KEY_ACHIEVEMENT_DATA"), "");
    EXPECT_EQ(game->getSaveDataKeyList(), (std::vector<std::string>{"KEY_COIN", "KEY_COIN_TOTAL"}));
    // A new game begins with 2000 coins, so 2000 + 500 - 100 = 2400. The total counts income and
    // ignores spending, hence 500.
    EXPECT_EQ(game->getCoin(), 2400);
    EXPECT_EQ(game->getCoinTotal(), 500);
    EXPECT_EQ(ui->getHeaderCoin(), 2400);
    // Spending more than is held stops at 0: 2400 - 5000 does not go negative.
    game->addCoin(-5000);
    EXPECT_EQ(game->getCoin(), 0);
}
