#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"

namespace {

// The row with its first number (the id) replaced.
std::string withId(const std::string& row, const std::string& id) {
    size_t start = row.find_first_of("0123456789-");
    size_t end = row.find_first_not_of("0123456789-", start);
    return row.substr(0, start) + id + row.substr(end);
}

}  // namespace

// Records are found by id - 1, so an id that is not its row's position would read and write
// past a manager's records (an id beyond the table) or file one record's stored state under
// another's. Every id table refuses it and the start stops naming the place.
TEST_F(ModelTest, IdThatIsNotTheRowsPositionStopsTheStart) {
    struct Case {
        const char* table;
        int position;
        const char* id;
    };
    const Case cases[] = {
        {"PRODUCT_DATA", 1176, "5000"}, {"PRODUCT_DATA", 3, "0"},      {"PRODUCT_DATA", 7, "-7"},
        {"ITEM_DATA", 4, "5"},          {"ITEM_DATA", 137, "136"},     {"ACHIEVEMENT_DATA", 2, "40"},
        {"BOOK_DATA", 154, "155"},      {"DIARY_DATA", 1, "2"},        {"MISSION_DATA", 10, "11"},
        {"PHOTO_MISSION_DATA", 1, "9"}, {"SHOP_BRANCH_DATA", 5, "6"},  {"SHOP_DESIGN_DATA", 35, "1"},
        {"TOOL_DATA", 17, "18"},        {"TOWN_REQUEST_DATA", 2, "1"}, {"TOWN_VOICE_DATA", 376, "999"},
    };
    QuietLog quiet;
    for (const Case& c : cases) {
        testsupport::MasterDataBuilder damaged = builder;
        damaged.setRow(c.table, c.position, withId(builder.getRow(c.table, c.position), c.id));
        damaged.install(assets());
        GameManager broken(nullptr);
        EXPECT_FALSE(broken.init()) << c.table << " " << c.id;
        const std::string expected = std::string(c.table) + " row " + std::to_string(c.position - 1) +
                                     " column 0: id " + c.id + ", expected " + std::to_string(c.position);
        EXPECT_NE(broken.getLoadError().find(expected), std::string::npos) << broken.getLoadError();
    }
    builder.install(assets());
    GameManager intact(nullptr);
    EXPECT_TRUE(intact.init()) << intact.getLoadError();
}

// The premium events go through the same start-up check as every other table.
TEST_F(ModelTest, DamagedPremiumTableStopsTheStart) {
    QuietLog quiet;
    builder.setRow("PREMIUM_SHOP_DATA", 2, "[[2,\"2030-08-01\",\"20300807\"]]");
    builder.install(assets());
    GameManager broken(nullptr);
    EXPECT_FALSE(broken.init());
    EXPECT_NE(broken.getLoadError().find("PREMIUM_SHOP_DATA row 1 column 0"), std::string::npos)
        << broken.getLoadError();
}

// After a failed load nothing is written: not the half-built managers' records, not the save
// time (the next good run still catches up the whole absence), not the new-player flag.
TEST_F(ModelTest, FailedLoadSavesNothing) {
    QuietLog quiet;
    store("KEY_TUTORIAL_INDEX", "2");
    store("KEY_COIN", "4321");
    store("KEY_LAST_SAVE_TIME", "1000");
    store("KEY_ITEM_DATA", "1,5,1,0");
    builder.truncate("TOWN_VOICE_DATA", 100);
    builder.install(assets());
    GameManager broken(nullptr);
    ASSERT_FALSE(broken.init());
    broken.addCoin(50);
    broken.saveData();
    broken.update(10.f);
    EXPECT_EQ(stored("KEY_COIN"), "4321");
    EXPECT_EQ(stored("KEY_LAST_SAVE_TIME"), "1000");
    EXPECT_EQ(stored("KEY_ITEM_DATA"), "1,5,1,0");
    EXPECT_EQ(stored("KEY_IS_NEW_USER_V1"), "");
}
