/*
 * Checks the small model objects that pair a master-data record with the player's saved state: how
 * their state changes, and how it is written to and read from comma-separated records. Each test
 * builds the data object by hand, changes the model object, compares its toString() with a literal
 * record and passes it to expectRoundTrip(). The first field of a record is the id and must match
 * the data object the reader was built with. The literals therefore pin the saved format, and a
 * change of field order or count breaks them on purpose.
 */
#include "CatalogueFixture.h"

#include "model/data/AchievementData.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/MissionConditionData.h"
#include "model/data/MissionData.h"
#include "model/data/MissionRewardData.h"
#include "model/data/PointMissionData.h"
#include "model/data/ProductData.h"
#include "model/data/ShopBranchData.h"
#include "model/data/TownRequestData.h"
#include "model/objects/Achievement.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Mission.h"
#include "model/objects/PointMission.h"
#include "model/objects/Product.h"
#include "model/objects/ShopBranch.h"
#include "model/objects/TownRequest.h"

namespace {

// Saves `object`, parses the text into `fresh` and expects the same text back; also checks
// that each damaged record is refused and leaves `fresh` unchanged.
template <typename T>
void expectRoundTrip(const T& object, T& fresh, const std::vector<std::string>& damaged) {
    // The damaged records go first, while `fresh` still has its starting state, so a partial write
    // shows as a changed text. Objects are compared through toString() alone, so state that is not
    // part of the record goes unchecked.
    QuietLog quiet;
    for (const std::string& record : damaged) {
        std::string before = fresh.toString();
        EXPECT_FALSE(fresh.parse(record)) << record;
        EXPECT_EQ(fresh.toString(), before) << record;
    }
    ASSERT_TRUE(fresh.parse(object.toString())) << object.toString();
    EXPECT_EQ(fresh.toString(), object.toString());
}

MissionData* missionData(int id, std::vector<std::vector<int>> conditions) {
    std::vector<MissionConditionData*> list;
    for (auto& c : conditions) {
        // The first number of a condition is its type and the rest are its values: {5, 2, 1, -1}
        // becomes type 5 with {2, 1, -1}. A condition therefore needs at least one number.
        list.push_back(new MissionConditionData(c[0], std::vector<int>(c.begin() + 1, c.end())));
    }
    return new MissionData(id, 0, {1}, list, {});
}

}  // namespace

class ModelObjectTest : public CatalogueTest {};

TEST_F(ModelObjectTest, SmallObjectsRoundTrip) {
    AchievementData achievementData(26, "", "", 1, 0, 100);
    Achievement achievement(&achievementData), achievementCopy(&achievementData);
    achievement.setIsUnlocked(true);
    // The record reads id, received, unlocked. A reward can be received only while the achievement
    // is unlocked and not yet received. The damaged records below are an empty one, another id, a
    // missing field and a letter in place of a number.
    EXPECT_EQ(achievement.toString(), "26,0,1");
    EXPECT_TRUE(achievement.canReceive());
    achievement.setHasRecieved(true);
    EXPECT_FALSE(achievement.canReceive());
    expectRoundTrip(achievement, achievementCopy, {"", "25,1,1", "26,1", "26,a,1"});

    BookData bookData(8, "", "", {}, 0, {}, 1, 0, 0, false);
    Book book(&bookData), bookCopy(&bookData);
    book.setHasBought(true);
    book.setIsSelected(GameConstant::BOOK_SELECT_TYPE_COOK, false);
    // The fields are id, bought, selected for recipes, selected for cooking. Both selections start
    // as 1, so clearing the cooking one changes the last field only.
    EXPECT_EQ(book.toString(), "8,1,1,0");
    expectRoundTrip(book, bookCopy, {"8", "9,1,1,0", "8,1,1,?"});
    Book shortRecord(&bookData);
    shortRecord.setIsSelected(GameConstant::BOOK_SELECT_TYPE_RECIPE, false);
    ASSERT_TRUE(shortRecord.parse("8,1"));
    EXPECT_EQ(shortRecord.toString(), "8,1,0,1");  // a two-field record keeps the selections

    ShopBranchData branchData(3, "", "", 1000, {}, -1, -1, 1.5f);
    ShopBranch branch(&branchData), branchCopy(&branchData);
    branch.setHasBought(true);
    EXPECT_EQ(branch.toString(), "3,1,1");
    // The last damaged record has a digit followed by a letter: a field must be a number to its
    // end, not merely start with one.
    expectRoundTrip(branch, branchCopy, {"3,1", "4,1,1", "3,1,1x"});
}

TEST_F(ModelObjectTest, ItemQuantitiesAndRecords) {
    ItemData lockedData(41, "", "", "", 0, 1, 10, 0, 0, 0, 8, 0, true);
    Item item(&lockedData);
    // An item never owned is recorded with quantity -1. Taking one away neither makes it owned nor
    // brings getQuantity() below 0.
    EXPECT_EQ(item.toString(), "41,-1,0,1,1");
    item.addQuantity(-1, false);
    EXPECT_FALSE(item.hasOwned());
    EXPECT_EQ(item.getQuantity(), 0);
    EXPECT_FALSE(item.isNew());
    // Adding nothing still makes the item owned, with a quantity of 0.
    item.addQuantity(0, true);
    EXPECT_TRUE(item.hasOwned());
    item.addQuantity(997, true);
    item.addQuantity(5, true);
    // 0 + 997 + 5 = 1002 is capped at 999 for the quantity, but the newly added amount keeps the
    // full 1002. The removal then starts from the cap, 999 - 2 = 997, and clears the newly added
    // amount.
    EXPECT_EQ(item.getQuantity(), 999);
    EXPECT_EQ(item.getNewAddedQuantity(), 1002);
    item.addQuantity(-2, false);
    EXPECT_EQ(item.getQuantity(), 997);
    EXPECT_EQ(item.getNewAddedQuantity(), 0);
    item.setIsLocked(false);

    Item copy(&lockedData);
    // Three fields are too few here, whereas the four-field record below is accepted; only the
    // lock may be left out.
    expectRoundTrip(item, copy, {"41,3,2", "42,3,2,1,0", "41,3,2,one"});
    Item fourFields(&lockedData);
    ASSERT_TRUE(fourFields.parse("41,3,2,1"));
    EXPECT_EQ(fourFields.toString(), "41,3,2,1,1");  // keeps the master record's lock
}

TEST_F(ModelObjectTest, ProductAndTownRequestRecords) {
    ProductData productData(17, -1, "", "", "", {1}, 0, -1, 100, {{1, 1}}, "");
    Product product(&productData), productCopy(&productData);
    // The last field is the create count. It is -1 until the product is developed, and adding 0 is
    // what moves it to 0.
    EXPECT_EQ(product.toString(), "17,1,-1");
    product.addCreateCount(0);
    EXPECT_EQ(product.toString(), "17,1,0");
    expectRoundTrip(product, productCopy, {"17,1", "18,1,0", "17,,0"});

    TownRequestData each(12, "", "", "", "", {}, 0, 0, 100, {10, 11, 10}, std::vector<int>{2, 1, 0});
    TownRequest request(&each);
    // Product 10 stands at the first and third places, which need 2 and 0. All three additions go
    // to the first, beyond its need, so the record below ends in 3,1,0. The request stays open
    // until product 11 has its one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(request.addProductCount(10));  // counts at the first place only
    }
    EXPECT_FALSE(request.isCompleted());
    // A product the request does not ask for is refused and changes no count.
    EXPECT_FALSE(request.addProductCount(99));
    EXPECT_TRUE(request.addProductCount(11));
    EXPECT_TRUE(request.isCompleted());
    EXPECT_EQ(request.toString(), "12,0,0,3,1,0");
    request.setHasRecieved(true);
    EXPECT_FALSE(request.hasReceived());  // unread
    // The received flag set earlier was kept, only hidden: marking the request as read is enough
    // to make it show.
    request.setHasRead(true);
    EXPECT_TRUE(request.hasReceived());
    TownRequest copy(&each);
    expectRoundTrip(request, copy, {"12,1", "13,1,1,0,0,0", "12,1,1,3,x,0"});

    QuietLog quiet;
    TownRequest wrongLength(&each);
    // Counts missing at the end of a record are filled with 0, so this one is accepted.
    ASSERT_TRUE(wrongLength.parse("12,0,0,4"));
    EXPECT_EQ(wrongLength.toString(), "12,0,0,4,0,0");

    // A single number in place of the list asks for a total over all products: 2 + 3 reaches 5
    // whichever products were made.
    TownRequestData total(13, "", "", "", "", {}, 0, 0, 100, {10, 11}, 5);
    TownRequest together(&total);
    together.setProductCountList({2, 3});
    EXPECT_TRUE(together.isCompleted());
}

TEST_F(ModelObjectTest, MissionCountsAndRecords) {
    ProductData productData(57, -1, "", "", "", {3, 8}, 2, -1, 100, {{2, 4}}, "");
    Product product(&productData);
    // The mission is given a plain pointer, so the data is declared first and outlives it.
    std::unique_ptr<MissionData> data(missionData(
        5, {{0, 57, 3}, {9, 0, 1}, {5, 2, 1, -1}, {6, 0, 1}, {3, 0, 1, 8}, {2, 3, 1}}));
    Mission mission(data.get());

    product.addCreateCount(0);  // developed: only type 9 counts
    // An empty lookup and a null last argument are enough for the condition types used here.
    mission.addCount(&product, Mission::ItemTypeLookup(), nullptr);
    EXPECT_EQ(mission.getCountList(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        product.addCreateCount(1);
        mission.addCount(&product, Mission::ItemTypeLookup(), nullptr);
    }
    // Three creations add 3 to the conditions that match. Type 9 counted the development and stays
    // at 1, and counts are not stopped at the target.
    EXPECT_EQ(mission.getCountList(), (std::vector<int>{3, 1, 3, 0, 3, 3}));
    EXPECT_FALSE(mission.isCompleted());  // type 6 with fewer than 3 values never counts
    EXPECT_EQ(mission.toString(), "5,0,0,3,1,3,0,3,3");

    Mission copy(data.get());
    expectRoundTrip(mission, copy, {"5,0", "6,0,0,1,1,1,1,1,1", "5,0,0,1,z"});

    std::unique_ptr<MissionData> empty(missionData(6, {}));
    Mission noConditions(empty.get());
    // With no conditions there is nothing left to meet, so the mission is complete from the start.
    // Its record has no counts and must still be readable.
    EXPECT_TRUE(noConditions.isCompleted());
    Mission noConditionsCopy(empty.get());
    expectRoundTrip(noConditions, noConditionsCopy, {});
}

TEST_F(ModelObjectTest, PointMissionCompletion) {
    PointMissionData debt(1, 3, 10);
    PointMission mission(&debt);
    EXPECT_FALSE(mission.isCompleted(500));
    EXPECT_TRUE(mission.isCompleted(0));
    // Asking changed the state: isCompleted(0) left a 1 in the last field, the count. Only reset()
    // takes it back, after which 500 is again not enough.
    EXPECT_EQ(mission.toString(), "1,0,1");
    mission.reset();
    EXPECT_EQ(mission.toString(), "1,0,0");
    EXPECT_FALSE(mission.isCompleted(500));

    PointMissionData cook(0, 2, 10);
    PointMission cooking(&cook), copy(&cook);
    // This kind completes by counting to 2, and the 500 passed in has no part in it.
    cooking.addCountByOne();
    EXPECT_FALSE(cooking.isCompleted(500));
    cooking.addCountByOne();
    EXPECT_TRUE(cooking.isCompleted(500));
    cooking.setHasRecievedReward(true);
    expectRoundTrip(cooking, copy, {"0,1", "3,1,2", "0,1,-"});
}
