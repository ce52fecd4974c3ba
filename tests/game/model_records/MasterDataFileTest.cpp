/*
 * Checks how master-data JSON turns into typed records and how damage in it is reported. A builder
 * holding a complete neutral set of tables has single rows or tables altered, its text is parsed,
 * and rows are then read through the reader functions or by column. Errors gather in the file
 * object, so isValid() and getError() are asked after the reads whose outcome they describe.
 * Builder rows are named by id from 1, while getRow() and the messages count from 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "model/data/AchievementData.h"
#include "model/data/ItemData.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/PointMissionData.h"
#include "model/data/ShopDesignData.h"
#include "model/data/TownRequestData.h"
#include "model/data/TownVoiceData.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"
#include "support/MasterDataBuilder.h"
#include "ModelFixture.h"

namespace {

// A file object comes back even for text that does not parse, so callers ask isValid() rather than
// test for null.
std::unique_ptr<MasterDataFile> parse(const testsupport::MasterDataBuilder& builder) {
    return MasterDataFile::fromText(builder.toJson());
}

}  // namespace

TEST(MasterDataFile, NeutralBuilderLoadsEveryFixedTable) {
    testsupport::MasterDataBuilder builder;
    auto file = parse(builder);
    struct Table {
        const char* name;
        int count;
    };
    // These tables have a fixed row count, and asking for one passes that count along.
    // PHOTO_MISSION_DATA has none and is tested apart.
    const Table tables[] = {
        {MasterDataReader::ACHIEVEMENT_DATA, MasterDataReader::ACHIEVEMENT_COUNT},
        {MasterDataReader::BOOK_DATA, MasterDataReader::BOOK_COUNT},
        {MasterDataReader::DIARY_DATA, MasterDataReader::DIARY_COUNT},
        {MasterDataReader::ITEM_DATA, MasterDataReader::ITEM_COUNT},
        {MasterDataReader::MISSION_DATA, MasterDataReader::MISSION_COUNT},
        {MasterDataReader::POINT_MISSION_DATA, MasterDataReader::POINT_MISSION_COUNT},
        {MasterDataReader::PHOTO_ITEM_TYPE_DATA, MasterDataReader::PHOTO_ITEM_TYPE_COUNT},
        {MasterDataReader::PREMIUM_SHOP_DATA, MasterDataReader::PREMIUM_SHOP_COUNT},
        {MasterDataReader::PRODUCT_DATA, MasterDataReader::PRODUCT_COUNT},
        {MasterDataReader::SHOP_BRANCH_DATA, MasterDataReader::SHOP_BRANCH_COUNT},
        {MasterDataReader::SHOP_DESIGN_DATA, MasterDataReader::SHOP_DESIGN_COUNT},
        {MasterDataReader::TOOL_DATA, MasterDataReader::TOOL_COUNT},
        {MasterDataReader::TOWN_REQUEST_DATA, MasterDataReader::TOWN_REQUEST_COUNT},
        {MasterDataReader::TOWN_VOICE_DATA, MasterDataReader::TOWN_VOICE_COUNT},
    };
    for (const Table& table : tables) {
        EXPECT_EQ(file->getTable(table.name, table.count).getRowCount(), table.count) << table.name;
    }
    // Asked after the loop, because a missing or short table is reported when it is requested.
    EXPECT_TRUE(file->isValid()) << file->getError();
}

// Each case: one row of a table replaced, the column read, and what it reads as.
TEST(MasterDataFile, ColumnKinds) {
    testsupport::MasterDataBuilder builder;
    builder.setRow("ITEM_DATA", 1, "[1,1,2,10,8,0.25,0.5,1,3,2]");   // flag 2 reads false
    builder.setRow("ITEM_DATA", 2, "[2,5,-1,10,8,0,0,0,0,1]");
    builder.setRow("POINT_MISSION_DATA", 1, "[3,5,40]");               // placed by column 0
    builder.setRow("SHOP_DESIGN_DATA", 1, "[1,2,9,300,1,0,\"_night\"]");
    auto file = parse(builder);
    auto items = file->getTable(MasterDataReader::ITEM_DATA, MasterDataReader::ITEM_COUNT);

    // The reader hands over a new record that the caller has to delete, hence the unique_ptr
    // around each one. Row 0 is the row set above with id 1.
    std::unique_ptr<ItemData> flour(MasterDataReader::readItemData(items.getRow(0)));
    EXPECT_EQ(flour->getItemType(), GameConstant::ITEM_TYPE_FLOUR);  // file 1 -> type 0
    EXPECT_EQ(flour->getLevel(), 2);
    EXPECT_FLOAT_EQ(flour->getProbability(1), 0.25f);
    EXPECT_FLOAT_EQ(flour->getProbability(3), 1.0f);
    // A row has weights for levels 1 to 3; a level beyond them reads as 0.
    EXPECT_FLOAT_EQ(flour->getProbability(4), 0.0f);
    EXPECT_EQ(flour->getRequiredStampCard(), 3);
    EXPECT_FALSE(flour->isLocked());

    std::unique_ptr<ItemData> spice(MasterDataReader::readItemData(items.getRow(1)));
    EXPECT_EQ(spice->getItemType(), GameConstant::ITEM_TYPE_SPICE);
    EXPECT_TRUE(spice->isLocked());

    // The row sits first in the table yet holds 3 in column 0, and that value, not its position,
    // decides which mission it is.
    auto points = file->getTable(MasterDataReader::POINT_MISSION_DATA, 4);
    std::unique_ptr<PointMissionData> video(MasterDataReader::readPointMissionData(points.getRow(0)));
    EXPECT_EQ(video->getPointMissionIndex(), GameConstant::POINT_MISSION_INDEX_WATCH_VIDEO);
    EXPECT_EQ(video->getValue(), 5);
    EXPECT_EQ(video->getRewardValue(), 40);
    // The row has three numbers and no name: the image name is derived from the mission index.
    EXPECT_EQ(video->getImageName(), "img_movie_watch.png");

    auto designs = file->getTable(MasterDataReader::SHOP_DESIGN_DATA, 35);
    std::unique_ptr<ShopDesignData> design(MasterDataReader::readShopDesignData(designs.getRow(0)));
    // Columns 1 and 2 give type 2 and item type 9. The flags 1 and 0 in columns 4 and 5 make the
    // design a default one that is not removable.
    EXPECT_EQ(design->getType(), GameConstant::SHOP_DESIGN_TYPE_2);
    EXPECT_EQ(design->getItemType(), GameConstant::SHOP_DESIGN_ITEM_TYPE_9);
    EXPECT_TRUE(design->isDefault());
    EXPECT_FALSE(design->IsRemovable());
    EXPECT_EQ(design->getImageName(), "_night");
    EXPECT_TRUE(file->isValid()) << file->getError();
}

// A column of the wrong kind fails the file, and the message names table, row and column.
TEST(MasterDataFile, WrongKindNamesTableRowAndColumn) {
    QuietLog quiet;
    struct Case {
        const char* table;
        int row;
        const char* rowJson;
        const char* expected;
    };
    // Id 4 is reported as row 3. 10.5 is no int, a row of nine values has no column 9, and true is
    // not taken as a flag, which must be a number. 5000000000 is a whole number but exceeds the
    // 32-bit limit of 2147483647, so it counts as a wrong kind and is not cut down to fit.
    const Case cases[] = {
        {"ITEM_DATA", 4, "[4,1,-1,10.5,8,0,0,0,0,0]", "ITEM_DATA row 3 column 3: expected int"},
        {"ITEM_DATA", 4, "[4,1,-1,10,8,\"x\",0,0,0,0]", "ITEM_DATA row 3 column 5: expected number"},
        {"ITEM_DATA", 4, "[4,1,-1,10,8,0,0,0,0]", "ITEM_DATA row 3 column 9: missing"},
        {"ITEM_DATA", 4, "[4,1,-1,10,8,0,0,0,0,true]", "ITEM_DATA row 3 column 9: expected flag"},
        {"ITEM_DATA", 4, "[4,5000000000,-1,10,8,0,0,0,0,0]", "ITEM_DATA row 3 column 1: expected int"},
        {"ITEM_DATA", 4, "{}", "ITEM_DATA row 3 is not an array"},
    };
    for (const Case& c : cases) {
        testsupport::MasterDataBuilder builder;
        builder.setRow(c.table, c.row, c.rowJson);
        auto file = parse(builder);
        auto table = file->getTable(c.table, MasterDataReader::ITEM_COUNT);
        // Reading the rows is what brings out the column errors, so all of them are read before
        // the file is asked. The records are not needed and are deleted at once; delete also
        // accepts null.
        for (int i = 0; i < table.getRowCount(); ++i) {
            delete MasterDataReader::readItemData(table.getRow(i));
        }
        EXPECT_FALSE(file->isValid()) << c.rowJson;
        // Searches for the expected part, so the message may carry more text around it.
        EXPECT_NE(file->getError().find(c.expected), std::string::npos)
            << c.rowJson << " gave: " << file->getError();
    }
}

TEST(MasterDataFile, ListKindsAreChecked) {
    QuietLog quiet;
    testsupport::MasterDataBuilder builder;
    // Column 1 mixes 1 with 2.5. One bad element rejects the whole list: the result is empty and
    // not a shortened [1].
    builder.setRow("BOOK_DATA", 2, "[2,[1,2.5],0,[],1,0,0,0]");
    auto file = parse(builder);
    auto row = file->getTable("BOOK_DATA", 154).getRow(1);
    EXPECT_TRUE(row.getIntList(1).empty());
    EXPECT_NE(file->getError().find("BOOK_DATA row 1 column 1: expected int list"),
              std::string::npos);

    testsupport::MasterDataBuilder lists;
    // Column 3 must be a list of int lists, and the bare 3 after [0,5,1] breaks that.
    lists.setRow("MISSION_DATA", 1, "[1,0,[1],[[0,5,1],3],[]]");
    auto listFile = parse(lists);
    // The returned lists are ignored; the call is made for the error it leaves in the file.
    listFile->getTable("MISSION_DATA", 150).getRow(0).getIntLists(3);
    EXPECT_NE(listFile->getError().find("MISSION_DATA row 0 column 3: expected list of int lists"),
              std::string::npos);
}

TEST(MasterDataFile, MissingOrShortTableOrBadFileFails) {
    QuietLog quiet;
    testsupport::MasterDataBuilder shortTable;
    shortTable.truncate("ITEM_DATA", 100);
    auto shortFile = parse(shortTable);
    // A table with 100 of 137 rows reads as 0 rows, not 100, so no manager can be built from part
    // of a table.
    EXPECT_EQ(shortFile->getTable("ITEM_DATA", 137).getRowCount(), 0);
    EXPECT_NE(shortFile->getError().find("ITEM_DATA has 100 rows, needs 137"), std::string::npos);

    testsupport::MasterDataBuilder missing;
    missing.removeTable("TOOL_DATA");
    auto missingFile = parse(missing);
    EXPECT_EQ(missingFile->getTable("TOOL_DATA", 17).getRowCount(), 0);
    EXPECT_NE(missingFile->getError().find("TOOL_DATA is missing"), std::string::npos);

    // The text ends inside an open array, so parsing itself fails and there is no table or row to
    // name.
    auto broken = MasterDataFile::fromText("{\"ITEM_DATA\": [[1,");
    EXPECT_FALSE(broken->isValid());
    EXPECT_NE(broken->getError().find("does not parse"), std::string::npos);
    // Once failed, every table reads as empty: nothing is built from a broken file.
    EXPECT_EQ(broken->getTable("ITEM_DATA", 137).getRowCount(), 0);
}

TEST(MasterDataFile, TablesReadEveryRowWithoutFixedCount) {
    testsupport::MasterDataBuilder builder;
    // The neutral table already has one row, so the appended one makes two. Without a required
    // count, getTable() takes however many rows there are.
    builder.appendRow("PHOTO_MISSION_DATA", "[2,[5,6]]");
    auto file = parse(builder);
    EXPECT_EQ(file->getTable("PHOTO_MISSION_DATA").getRowCount(), 2);
}

TEST(MasterDataRecords, RareStringAndTownRequests) {
    // The fourth argument is the number of filled stars out of five. 0 gives none, 3 gives three
    // filled and two empty, and 7 is capped at five, so the string stays five stars long.
    AchievementData none(1, "", "", 0, 0, 0);
    AchievementData three(2, "", "", 3, 0, 0);
    AchievementData many(3, "", "", 7, 0, 0);
    EXPECT_EQ(none.getRareString(), "☆☆☆☆☆");
    EXPECT_EQ(three.getRareString(), "★★★☆☆");
    EXPECT_EQ(many.getRareString(), "★★★★★");

    QuietLog quiet;
    testsupport::MasterDataBuilder builder;
    // The first value of column 5 picks the form. 0 means a count per product, given as pairs:
    // [11,2] is two of product 11. 1 means one total for a plain product list, here 6 from [1,6].
    // Row 3 uses 2, which is neither form.
    builder.setRow("TOWN_REQUEST_DATA", 1, "[1,[0],0,0,500,[0],[[11,2],[12,3]]]");
    builder.setRow("TOWN_REQUEST_DATA", 2, "[2,[3,0,4],5,1,800,[1,6],[11,12]]");
    builder.setRow("TOWN_REQUEST_DATA", 3, "[3,[0],0,0,100,[2],[[1,1]]]");
    auto file = parse(builder);
    TownVoiceManager town(*file);
    // Stops the test here if either request is missing, since both are dereferenced below.
    ASSERT_TRUE(town.getTownRequest(1) && town.getTownRequest(2));
    TownRequestData* each = town.getTownRequest(1)->getTownRequestData();
    TownRequestData* all = town.getTownRequest(2)->getTownRequestData();
    // An unknown form drops that one request without failing the file, which is still valid at the
    // end.
    EXPECT_EQ(town.getTownRequest(3), nullptr);
    // 0 in the book list stands for no book and is left out: [0] becomes empty and [3,0,4] becomes
    // 3 and 4.
    EXPECT_TRUE(each->getConditionBookIndexList().empty());
    EXPECT_EQ(each->getRequestProductList(), (std::vector<int>{11, 12}));
    EXPECT_EQ(each->getRequestCountEachList(), (std::vector<int>{2, 3}));
    EXPECT_EQ(each->getRequestCountAll(), 0);
    EXPECT_EQ(all->getTownRequestType(), GameConstant::TOWN_REQUEST_TYPE_ALL);
    EXPECT_EQ(all->getConditionBookIndexList(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(all->getRequestCountEachList().empty());
    // The two forms exclude each other: the total form has no per-product counts, and the
    // per-product form reports a total of 0.
    EXPECT_EQ(all->getRequestCountAll(), 6);
    // A request brings its own voice record, which takes over the request's id 2, has no mission
    // (-1) and is subject to no further condition.
    TownVoiceData* voice = all->getTownVoiceData();
    EXPECT_EQ(voice->getIndex(), 2);
    EXPECT_EQ(voice->getTownVoiceType(), GameConstant::TOWN_VOICE_TYPE_REQUEST);
    EXPECT_EQ(voice->getMissionIndex(), -1);
    EXPECT_EQ(voice->getConditionType(), GameConstant::TOWN_VOICE_CONDITION_TYPE_ALWAYS);
    EXPECT_TRUE(file->isValid()) << file->getError();
}
