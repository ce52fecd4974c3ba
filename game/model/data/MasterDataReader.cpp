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
#include "model/data/ProductData.h"
#include "model/data/ShopBranchData.h"
#include "model/data/ShopDesignData.h"
#include "model/data/ToolData.h"
#include "model/data/TownMissionEffectData.h"
#include "model/data/TownRequestData.h"
#include "model/data/TownVoiceData.h"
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
const int LANGUAGE_JAPANESE = 10;

std::vector<std::pair<int, int>> toPairs(const std::vector<std::vector<int>>& lists) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& list : lists) {
        pairs.emplace_back(list.size() > 0 ? list[0] : 0, list.size() > 1 ? list[1] : 0);
    }
    return pairs;
}

// Element 0 is the type or kind, the rest its values.
std::pair<int, std::vector<int>> splitHead(const std::vector<int>& list) {
    if (list.empty()) {
        return {-1, {}};
    }
    return {list[0], std::vector<int>(list.begin() + 1, list.end())};
}
}  // namespace

std::string MasterDataReader::text(const char* table, int row, int k) {
    return LocaleManager::getInstance()->getString(table, {row, k}, "");
}

AchievementData* MasterDataReader::readAchievementData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new AchievementData(row.getInt(0), text("ACHIEVEMENT_INFORM", r, 0),
                               text("ACHIEVEMENT_INFORM", r, 1), row.getInt(1), row.getInt(2),
                               row.getInt(3));
}

BookData* MasterDataReader::readBookData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new BookData(row.getInt(0), text("BOOK_INFORM", r, 0), text("BOOK_INFORM", r, 1),
                        row.getIntList(1), row.getInt(2), row.getIntList(3), row.getInt(4),
                        row.getInt(5), row.getInt(6), row.getFlag(7));
}

DiaryData* MasterDataReader::readDiaryData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new DiaryData(row.getInt(0), text("DIARY_INFORM", r, 0), text("DIARY_INFORM", r, 1),
                         row.getInt(1), row.getIntList(2));
}

ItemData* MasterDataReader::readItemData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    // The file counts the item types from 1.
    return new ItemData(row.getInt(0), text("ITEM_INFORM", r, 0), text("ITEM_INFORM", r, 1),
                        text("ITEM_INFORM", r, 2), row.getInt(1) - 1, row.getInt(2),
                        row.getInt(3), row.getNumber(5), row.getNumber(6), row.getNumber(7),
                        row.getInt(4), row.getInt(8), row.getFlag(9));
}

MissionData* MasterDataReader::readMissionData(const MasterDataRow& row) {
    std::vector<MissionConditionData*> conditions;
    for (const auto& list : row.getIntLists(3)) {
        auto head = splitHead(list);
        conditions.push_back(new MissionConditionData(head.first, std::move(head.second)));
    }
    std::vector<MissionRewardData*> rewards;
    for (const auto& list : row.getIntLists(4)) {
        auto head = splitHead(list);
        rewards.push_back(new MissionRewardData(head.first, std::move(head.second)));
    }
    return new MissionData(row.getInt(0), row.getInt(1), row.getIntList(2), std::move(conditions),
                           std::move(rewards));
}

PointMissionData* MasterDataReader::readPointMissionData(const MasterDataRow& row) {
    return new PointMissionData(row.getInt(0), row.getInt(1), row.getInt(2));
}

PhotoItemTypeData* MasterDataReader::readPhotoItemTypeData(const MasterDataRow& row) {
    return new PhotoItemTypeData(row.getRowIndex(), row.getFlag(1), row.getFlag(2),
                                 row.getFlag(3), row.getIntList(4));
}

PhotoMissionData* MasterDataReader::readPhotoMissionData(const MasterDataRow& row) {
    return new PhotoMissionData(row.getInt(0), row.getIntList(1));
}

PhotoItemData* MasterDataReader::readPhotoItemData(const MasterDataRow& row) {
    return new PhotoItemData(row.getInt(0), row.getInt(1), row.getInt(2), row.getInt(3),
                             row.getInt(4), row.getRowIndex());
}

std::vector<int> MasterDataReader::readPhotoItemMissionFlags(const MasterDataRow& row) {
    return row.getIntList(5);
}

ProductData* MasterDataReader::readProductData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    std::string name = text("PRODUCT_INFORM", r, 0);
    // Only the Japanese table carries a reading to search in; elsewhere the name is searched.
    std::string searchText = LocaleManager::getInstance()->getLanguage() == LANGUAGE_JAPANESE
                                 ? text("PRODUCT_INFORM", r, 3)
                                 : name;
    return new ProductData(row.getInt(0), row.getInt(5), name, text("PRODUCT_INFORM", r, 1),
                           text("PRODUCT_INFORM", r, 2), row.getIntList(1), row.getInt(2),
                           row.getInt(3), row.getInt(4), toPairs(row.getIntLists(6)), searchText);
}

ShopBranchData* MasterDataReader::readShopBranchData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    std::vector<ShopBranchSellData*> sellData;
    for (const auto& list : row.getIntLists(2)) {
        auto head = splitHead(list);
        sellData.push_back(new ShopBranchSellData(head.first, std::move(head.second)));
    }
    return new ShopBranchData(row.getInt(0), text("SHOP_BRANCH_INFORM", r, 0),
                              text("SHOP_BRANCH_INFORM", r, 1), row.getInt(1),
                              std::move(sellData), row.getInt(4), row.getInt(5),
                              row.getNumber(3));
}

ShopDesignData* MasterDataReader::readShopDesignData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new ShopDesignData(row.getInt(0), text("SHOP_DESIGN_INFORM", r, 0),
                              text("SHOP_DESIGN_INFORM", r, 1), row.getInt(1), row.getInt(2),
                              row.getInt(3), row.getFlag(4), row.getFlag(5), row.getText(6));
}

ToolData* MasterDataReader::readToolData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new ToolData(row.getInt(0), row.getInt(1), text("TOOL_INFORM", r, 0),
                        text("TOOL_INFORM", r, 1), row.getInt(2), text("TOOL_INFORM", r, 2),
                        row.getInt(4), row.getInt(5), row.getInt(3), row.getInt(6),
                        row.getInt(7));
}

TownMissionEffectData* MasterDataReader::readTownMissionEffectData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    auto* effect = new TownMissionEffectData(row.getInt(0), text("TOWN_MISSION_EFFECT_INFORM", r, 0),
                                             row.getNumber(1), row.getNumber(2));
    int targetType = row.getInt(3);
    if (targetType == GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR) {
        effect->setTownMissionEffectTargetData(targetType, toPairs(row.getIntLists(4)));
    } else {
        effect->setTownMissionEffectTargetData(targetType, row.getIntList(4));
    }
    return effect;
}

TownRequestData* MasterDataReader::readTownRequestData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    std::vector<int> typeAndTotal = row.getIntList(5);
    int type = typeAndTotal.empty() ? -1 : typeAndTotal[0];
    const char* table = "TOWN_REQUEST_INFORM";
    if (type == GameConstant::TOWN_REQUEST_TYPE_EACH) {
        std::vector<int> products;
        std::vector<int> counts;
        for (const auto& pair : row.getIntLists(6)) {
            products.push_back(pair.size() > 0 ? pair[0] : 0);
            counts.push_back(pair.size() > 1 ? pair[1] : 0);
        }
        return new TownRequestData(row.getInt(0), text(table, r, 0), text(table, r, 1),
                                   text(table, r, 2), text(table, r, 3), row.getIntList(1),
                                   row.getInt(2), row.getInt(3), row.getInt(4),
                                   std::move(products), std::move(counts));
    }
    if (type == GameConstant::TOWN_REQUEST_TYPE_ALL) {
        int total = typeAndTotal.size() > 1 ? typeAndTotal[1] : 0;
        return new TownRequestData(row.getInt(0), text(table, r, 0), text(table, r, 1),
                                   text(table, r, 2), text(table, r, 3), row.getIntList(1),
                                   row.getInt(2), row.getInt(3), row.getInt(4),
                                   row.getIntList(6), total);
    }
    engine::log("MasterData", "TOWN_REQUEST_DATA row %d: request type %d, row skipped", r, type);
    return nullptr;
}

TownVoiceData* MasterDataReader::readTownVoiceData(const MasterDataRow& row) {
    int r = row.getRowIndex();
    return new TownVoiceData(row.getInt(0), text("TOWN_VOICE_INFORM", r, 0), row.getInt(1),
                             row.getInt(2), row.getInt(3), row.getInt(4), row.getIntList(5));
}

std::string MasterDataReader::readTownMissionTitle(int id) {
    return text("TOWN_MISSION_INFORM", id - 1, 0);
}
