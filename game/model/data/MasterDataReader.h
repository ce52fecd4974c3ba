#pragma once
#include <string>
#include <vector>

#include "model/data/MasterDataRow.h"

class AchievementData;
class BookData;
class DiaryData;
class ItemData;
class MissionData;
class PhotoItemData;
class PhotoItemTypeData;
class PhotoMissionData;
class PointMissionData;
class ShopDesignData;
class ToolData;

// Builds one record from one master-data row: the row layouts of every table in one place,
// each column read by its kind (MasterDataRow fails the file on a wrong kind), the texts taken
// from the table's "_INFORM" locale table of the current language. The caller owns what it
// gets; a null result means the layout leaves that row out (a town request of unknown type).
class MasterDataReader {
public:
    // Table names and their fixed row counts (-1: every row present is read).
    static const char* const ACHIEVEMENT_DATA;
    static const int ACHIEVEMENT_COUNT = 39;
    static const char* const BOOK_DATA;
    static const int BOOK_COUNT = 154;
    static const char* const DIARY_DATA;
    static const int DIARY_COUNT = 56;
    static const char* const ITEM_DATA;
    static const int ITEM_COUNT = 137;
    static const char* const MISSION_DATA;
    static const int MISSION_COUNT = 150;
    static const char* const POINT_MISSION_DATA;
    static const int POINT_MISSION_COUNT = 4;
    static const char* const PHOTO_ITEM_TYPE_DATA;
    static const int PHOTO_ITEM_TYPE_COUNT = 7;
    static const char* const PHOTO_MISSION_DATA;
    static const char* const PHOTO_ITEM_DATA;
    static const char* const PREMIUM_SHOP_DATA;
    static const int PREMIUM_SHOP_COUNT = 3;
    static const char* const PRODUCT_DATA;
    static const int PRODUCT_COUNT = 1176;
    static const char* const SHOP_BRANCH_DATA;
    static const int SHOP_BRANCH_COUNT = 5;
    static const char* const SHOP_DESIGN_DATA;
    static const int SHOP_DESIGN_COUNT = 35;
    static const char* const TOOL_DATA;
    static const int TOOL_COUNT = 17;
    static const char* const TOWN_MISSION_EFFECT_DATA;
    static const char* const TOWN_REQUEST_DATA;
    static const int TOWN_REQUEST_COUNT = 69;
    static const char* const TOWN_VOICE_DATA;
    static const int TOWN_VOICE_COUNT = 376;
    // The town missions exist only as the texts of TOWN_MISSION_INFORM.
    static const int TOWN_MISSION_COUNT = 56;

    // Row r of the id tables is record r + 1; texts at [r, k] of the table's _INFORM.
    static AchievementData* readAchievementData(const MasterDataRow& row);
    static BookData* readBookData(const MasterDataRow& row);
    static DiaryData* readDiaryData(const MasterDataRow& row);
    static ItemData* readItemData(const MasterDataRow& row);
    static MissionData* readMissionData(const MasterDataRow& row);
    // Placed by its column 0 (the point mission index), not by its row.
    static PointMissionData* readPointMissionData(const MasterDataRow& row);
    // Row r describes PhotoItemType r; column 0 is not read.
    static PhotoItemTypeData* readPhotoItemTypeData(const MasterDataRow& row);
    static PhotoMissionData* readPhotoMissionData(const MasterDataRow& row);
    // Column 5, the per-mission flags, is read with readPhotoItemMissionFlags.
    static PhotoItemData* readPhotoItemData(const MasterDataRow& row);
    static std::vector<int> readPhotoItemMissionFlags(const MasterDataRow& row);
    static ShopDesignData* readShopDesignData(const MasterDataRow& row);
    static ToolData* readToolData(const MasterDataRow& row);

private:
    static std::string text(const char* table, int row, int k);
};
