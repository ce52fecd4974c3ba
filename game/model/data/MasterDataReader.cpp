/*
 * Maps the columns of each table row to the constructor arguments of its record. Numbers, flags
 * and lists come from the MasterDataRow, texts from the locale tables under the same row index. A
 * column of the wrong kind does not stop a reader: it still returns a new record, filled with
 * neutral values, and the failure shows only in the MasterDataFile. Callers therefore have to
 * check isValid() on the file after reading and before using the records.
 */
#include "model/data/MasterDataReader.h"

#include <utility>

#include "engine/base/Log.h"
#include "model/data/AchievementData.h"
#include "model/data/BookData.h"
#include "model/data/DiaryData.h"
#include "model/data/ItemData.h"
#include "model/data/MissionData.h"
#include "model/data/PhotoItemData.h"
#include "model/data/PhotoItemTypeData.h"
#include "model/data/PhotoMissionData.h"
#include "model/data/PointMissionData.h"
#include "model/data/ShopDesignData.h"
#include "model/data/ToolData.h"
#include "services/LocaleManager.h"

const char* const MasterDataReader::ACHIEVEMENT_DATA = "ACHIEVEMENT_DATA";
const char* const MasterDataReader::BOOK_DATA = "BOOK_DATA";
const char* const MasterDataReader::DIARY_DATA = "DIARY_DATA";
const char* const MasterDataReader::ITEM_DATA = "ITEM_DATA";
const char* const MasterDataReader::MISSION_DATA = "MISSION_DATA";
const char* const MasterDataReader::POINT_MISSION_DATA = "POINT_MISSION_DATA";
const char* const MasterDataReader::PHOTO_ITEM_TYPE_DATA = "PHOTO_ITEM_TYPE_DATA";
const char* const MasterDataReader::PHOTO_MISSION_DATA = "PHOTO_MISSION_DATA";
const char* const MasterDataReader::PHOTO_ITEM_DATA = "PHOTO_ITEM_DATA";
const char* const MasterDataReader::PREMIUM_SHOP_DATA = "PREMIUM_SHOP_DATA";
const char* const MasterDataReader::PRODUCT_DATA = "PRODUCT_DATA";
const char* const MasterDataReader::SHOP_BRANCH_DATA = "SHOP_BRANCH_DATA";
const char* const MasterDataReader::SHOP_DESIGN_DATA = "SHOP_DESIGN_DATA";
const char* const MasterDataReader::TOOL_DATA = "TOOL_DATA";
const char* const MasterDataReader::TOWN_MISSION_EFFECT_DATA = "TOWN_MISSION_EFFECT_DATA";
const char* const MasterDataReader::TOWN_REQUEST_DATA = "TOWN_REQUEST_DATA";
const char* const MasterDataReader::TOWN_VOICE_DATA = "TOWN_VOICE_DATA";

namespace {
// Element 0 is the type or kind, the rest its values.
std::pair<int, std::vector<int>> splitHead(const std::vector<int>& list) {
    // An empty list has no head to read, so it yields type -1 with no values.
    if (list.empty()) {
        return {-1, {}};
    }
    // The list {2, 10, 20} becomes type 2 with the values {10, 20}.
    return {list[0], std::vector<int>(list.begin() + 1, list.end())};
}
}  // namespace

// Looks up one text by the 0-based row and the text number k within that row. The row is the
// position in the table, not the record id, so record 5 has its texts at row 4.
std::string MasterDataReader::text(const char* table, int row, int k) {
    return LocaleManager::getInstance()->getString(table, {row, k}, "");
}

// getId also verifies that column 0 equals the row position plus 1, so the record id and the row
// used for the texts cannot drift apart.
AchievementData* MasterDataReader::readAchievementData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new AchievementData(row.getId(), text("ACHIEVEMENT_INFORM", r, 0),
                               text("ACHIEVEMENT_INFORM", r, 1), row.getInt(1), row.getInt(2),
                               row.getInt(3));
}

// Columns 1 and 3 are lists, the products and the appear indexes; column 2 between them is the
// appear type. Columns 5 and 6 are the normal and the sale price.
BookData* MasterDataReader::readBookData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new BookData(row.getId(), text("BOOK_INFORM", r, 0), text("BOOK_INFORM", r, 1),
                        row.getIntList(1), row.getInt(2), row.getIntList(3), row.getInt(4),
                        row.getInt(5), row.getInt(6), row.getFlag(7));
}

// Column 1 selects the event and column 2 lists the values it is matched against.
DiaryData* MasterDataReader::readDiaryData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new DiaryData(row.getId(), text("DIARY_INFORM", r, 0), text("DIARY_INFORM", r, 1),
                         row.getInt(1), row.getIntList(2));
}

// The constructor order differs from the column order: the three harvest weights in columns 5 to 7
// are passed before the sale price in column 4. Type 1 in the file becomes 0 here.
ItemData* MasterDataReader::readItemData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    // The file counts the item types from 1.
    return new ItemData(row.getId(), text("ITEM_INFORM", r, 0), text("ITEM_INFORM", r, 1),
                        text("ITEM_INFORM", r, 2), row.getInt(1) - 1, row.getInt(2),
                        row.getInt(3), row.getNumber(5), row.getNumber(6), row.getNumber(7),
                        row.getInt(4), row.getInt(8), row.getFlag(9));
}

// Columns 3 and 4 are lists of int lists, one inner list per condition or reward. In each, the
// first number is the type and the rest are its values, so conditions of different types can carry
// different numbers of values.
MissionData* MasterDataReader::readMissionData(const MasterDataRow& row) {
    std::vector<MissionConditionData*> conditions;
    // If column 3 is of the wrong kind, getIntLists answers an empty list, and the mission would
    // be built without conditions; the file is invalid by then.
    for (const auto& list : row.getIntLists(3)) {
        auto head = splitHead(list);
        conditions.push_back(new MissionConditionData(head.first, std::move(head.second)));
    }
    std::vector<MissionRewardData*> rewards;
    for (const auto& list : row.getIntLists(4)) {
        auto head = splitHead(list);
        rewards.push_back(new MissionRewardData(head.first, std::move(head.second)));
    }
    return new MissionData(row.getId(), row.getInt(1), row.getIntList(2), std::move(conditions),
                           std::move(rewards));
}

// Column 0 is read with getInt rather than getId, because it need not match the row position.
PointMissionData* MasterDataReader::readPointMissionData(const MasterDataRow& row) {
    return new PointMissionData(row.getInt(0), row.getInt(1), row.getInt(2));
}

// The row position itself serves as the type number, starting at 0, so reordering the rows would
// change which type each one describes.
PhotoItemTypeData* MasterDataReader::readPhotoItemTypeData(const MasterDataRow& row) {
    return new PhotoItemTypeData(row.getRowIndex(), row.getFlag(1), row.getFlag(2),
                                 row.getFlag(3), row.getIntList(4));
}

// The id is checked against the row position here too, but the record has no locale texts.
PhotoMissionData* MasterDataReader::readPhotoMissionData(const MasterDataRow& row) {
    return new PhotoMissionData(row.getId(), row.getIntList(1));
}

// The row position goes in as the last argument, after the five columns, since this table has no
// id column checked by getId.
PhotoItemData* MasterDataReader::readPhotoItemData(const MasterDataRow& row) {
    return new PhotoItemData(row.getInt(0), row.getInt(1), row.getInt(2), row.getInt(3),
                             row.getInt(4), row.getRowIndex());
}

// Kept apart from the record, so a caller that needs the flags must read them from the same row.
std::vector<int> MasterDataReader::readPhotoItemMissionFlags(const MasterDataRow& row) {
    return row.getIntList(5);
}



// Column 6 is a text stored in the master data itself, unlike the two locale texts, so it does not
// change with the language.
ShopDesignData* MasterDataReader::readShopDesignData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new ShopDesignData(row.getId(), text("SHOP_DESIGN_INFORM", r, 0),
                              text("SHOP_DESIGN_INFORM", r, 1), row.getInt(1), row.getInt(2),
                              row.getInt(3), row.getFlag(4), row.getFlag(5), row.getText(6));
}

// Three locale texts are mixed in with the numbers, and column 3 is passed after columns 4 and 5.
// Several neighbouring arguments are ints, so the compiler would not notice a swap.
ToolData* MasterDataReader::readToolData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new ToolData(row.getId(), row.getInt(1), text("TOOL_INFORM", r, 0),
                        text("TOOL_INFORM", r, 1), row.getInt(2), text("TOOL_INFORM", r, 2),
                        row.getInt(4), row.getInt(5), row.getInt(3), row.getInt(6),
                        row.getInt(7));
}




