/*
 * Keeps each table as a list of row texts and joins them into one JSON file on demand. The
 * constructor fills the tables through small row functions, the editing methods change the lists
 * and return the builder for chaining, and install() writes the result and points the engine at
 * it. Edits made after install() reach the file only through another install(). Row texts are not
 * parsed or checked here, so a test can also put damaged rows into the file.
 */
#include "support/MasterDataBuilder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/io/FileUtils.h"

namespace testsupport {

namespace {

// Formats with up to four whole numbers; arguments that `fmt` does not use are ignored. Text
// beyond 255 characters would be cut off.
std::string format(const char* fmt, int a, int b = 0, int c = 0, int d = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), fmt, a, b, c, d);
    return buffer;
}

// Calls `make` with 1 to `count`, so the row made for id n lands at position n, the position that
// setRow() and getRow() take.
std::vector<std::string> rows(int count, std::string (*make)(int)) {
    std::vector<std::string> list;
    for (int id = 1; id <= count; ++id) {
        list.push_back(make(id));
    }
    return list;
}

std::string achievementRow(int id) { return format("[%d,0,0,0]", id); }
std::string diaryRow(int id) { return format("[%d,99,[]]", id); }
std::string shopBranchRow(int id) { return format("[%d,1000,[],1.0,-1,-1]", id); }
std::string shopDesignRow(int id) { return format("[%d,0,0,100,0,1,\"\"]", id); }
std::string townRequestRow(int id) { return format("[%d,[0],0,0,100,[0],[[1,1]]]", id); }
std::string townVoiceRow(int id) { return format("[%d,0,-1,-1,0,[]]", id); }
std::string townEffectRow(int mission) { return format("[%d,1.0,1.0,0,[]]", mission); }

std::string toolRow(int id) {
    // Tools 1-5 give cook methods 2-6, 6-7 shop levels 2-3, 8-17 farm levels 2-3 of farms 0-4.
    if (id <= 5) {
        // Tool 1 gives method 2 and tool 5 gives method 6.
        return format("[%d,%d,-1,0,100,80,%d,-1]", id, id, id + 1);
    }
    if (id <= 7) {
        // Tool 6 gives level 2 and tool 7 gives level 3.
        return format("[%d,%d,-1,1,100,80,-1,%d]", id, id, id - 4);
    }
    // Two tools in a row belong to one farm, the first for level 2 and the second for level 3: id
    // 10 has k = 2, so farm 1 level 2, and id 17 has k = 9, so farm 4 level 3.
    int k = id - 8;
    return format("[%d,%d,-1,2,100,80,%d,%d]", id, id, k / 2, 2 + k % 2);
}

// In this table and the two photo item tables the first field starts at 0, so position 1 holds id
// 0.
std::string pointMissionRow(int id) { return format("[%d,1,10]", id - 1); }
std::string photoItemTypeRow(int id) { return format("[%d,0,0,0,[0]]", id - 1); }
std::string photoItemRow(int id) { return format("[%d,1,1,1,0,[1]]", id - 1); }

std::string premiumRow(int id) {
    return format("[[%d,\"20000101\",\"20000102\"],[0,10,1,[[0,0,100]]]]", id);
}

}  // namespace

std::string MasterDataBuilder::neutralItemRow(int id) {
    // The type runs from 1 to 5 and starts over: id 5 has type 5, id 6 has type 1 again.
    return format("[%d,%d,-1,10,8,0,0,0,0,0]", id, (id - 1) % 5 + 1);
}

std::string MasterDataBuilder::neutralProductRow(int id) {
    // 137 items x 7 methods of one-ingredient recipes, then doubled ingredients: all distinct.
    int k = id - 1;
    // The first 959 ids use one ingredient: id 1 is item 1 with method 0, and id 138 is item 1
    // with method 1. Id 960 starts the doubled recipes with items 1 and 1, method 0. If the item
    // count changes, 137 must change here as well as in the constructor.
    if (k < 137 * 7) {
        return format("[%d,[%d],%d,-1,100,-1,[[1,1]]]", id, k % 137 + 1, k / 137);
    }
    k -= 137 * 7;
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "[%d,[%d,%d],%d,-1,100,-1,[[1,1]]]", id, k % 137 + 1,
                  k % 137 + 1, k / 137);
    return buffer;
}

std::string MasterDataBuilder::neutralBookRow(int id) {
    return format("[%d,[],0,[],1,100,80,0]", id);
}

std::string MasterDataBuilder::neutralMissionRow(int id) {
    return format("[%d,0,[999],[],[]]", id);
}

MasterDataBuilder::MasterDataBuilder() {
    tables_["ACHIEVEMENT_DATA"] = rows(39, achievementRow);
    tables_["BOOK_DATA"] = rows(154, neutralBookRow);
    tables_["DIARY_DATA"] = rows(56, diaryRow);
    tables_["ITEM_DATA"] = rows(137, neutralItemRow);
    tables_["MISSION_DATA"] = rows(150, neutralMissionRow);
    tables_["POINT_MISSION_DATA"] = rows(4, pointMissionRow);
    tables_["PHOTO_ITEM_TYPE_DATA"] = rows(7, photoItemTypeRow);
    tables_["PHOTO_MISSION_DATA"] = {"[1,[]]"};
    tables_["PHOTO_ITEM_DATA"] = rows(7, photoItemRow);
    tables_["PREMIUM_SHOP_DATA"] = rows(3, premiumRow);
    tables_["PRODUCT_DATA"] = rows(1176, neutralProductRow);
    tables_["SHOP_BRANCH_DATA"] = rows(5, shopBranchRow);
    tables_["SHOP_DESIGN_DATA"] = rows(35, shopDesignRow);
    tables_["TOOL_DATA"] = rows(17, toolRow);
    tables_["TOWN_MISSION_EFFECT_DATA"] = rows(56, townEffectRow);
    tables_["TOWN_REQUEST_DATA"] = rows(69, townRequestRow);
    tables_["TOWN_VOICE_DATA"] = rows(376, townVoiceRow);
}

MasterDataBuilder& MasterDataBuilder::setRow(const std::string& table, int position,
                                             const std::string& rowJson) {
    auto& list = tables_[table];
    if (position < 1) {
        throw std::invalid_argument("row positions start at 1");
    }
    if (static_cast<int>(list.size()) < position) {
        // Fills the gap with the new row: setting position 5 of a table with 3 rows puts the same
        // text at positions 4 and 5.
        list.resize(position, rowJson);
    }
    list[position - 1] = rowJson;
    return *this;
}

MasterDataBuilder& MasterDataBuilder::appendRow(const std::string& table,
                                                const std::string& rowJson) {
    tables_[table].push_back(rowJson);
    return *this;
}

MasterDataBuilder& MasterDataBuilder::setRows(const std::string& table,
                                              const std::vector<std::string>& rowList) {
    tables_[table] = rowList;
    return *this;
}

// Only shortens; a table with `count` rows or fewer keeps them all.
MasterDataBuilder& MasterDataBuilder::truncate(const std::string& table, int count) {
    auto& list = tables_[table];
    if (static_cast<int>(list.size()) > count) {
        list.resize(count);
    }
    return *this;
}

MasterDataBuilder& MasterDataBuilder::removeTable(const std::string& table) {
    tables_.erase(table);
    return *this;
}

// An unknown table or a position outside it throws std::out_of_range; position 0 does too, since
// -1 turns into a huge index.
std::string MasterDataBuilder::getRow(const std::string& table, int position) const {
    return tables_.at(table).at(position - 1);
}

int MasterDataBuilder::getRowCount(const std::string& table) const {
    auto found = tables_.find(table);
    return found == tables_.end() ? 0 : static_cast<int>(found->second.size());
}

std::string MasterDataBuilder::toJson() const {
    std::string json = "{";
    bool firstTable = true;
    // The map is sorted by name, so the same tables give the same text in whatever order a test
    // edited them.
    for (const auto& table : tables_) {
        json += firstTable ? "\n\"" : ",\n\"";
        firstTable = false;
        json += table.first + "\":[";
        for (size_t i = 0; i < table.second.size(); ++i) {
            json += (i == 0 ? "\n" : ",\n") + table.second[i];
        }
        json += "]";
    }
    json += "\n}\n";
    return json;
}

void MasterDataBuilder::install(const std::string& assetRoot) const {
    std::filesystem::create_directories(assetRoot + "/data");
    std::ofstream out(assetRoot + "/data/game_data.json", std::ios::binary | std::ios::trunc);
    out << toJson();
    // Closed before the root is switched, so the whole text is written out by the time the game
    // can look for it there.
    out.close();
    engine::FileUtils::getInstance().setDefaultResourceRootPath(assetRoot);
}

}  // namespace testsupport
