#pragma once
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// Master data built in code. The game's tables have fixed row counts, so a small hand-written
// file cannot load; the builder starts from every table filled with neutral rows (no record
// offers, grows, counts or pays anything unless a test says so) and lets a test replace the
// few rows it cares about. Rows are JSON arrays written as text, in the file's own layout.
//
// Neutral rows: achievements reward nothing; books are free of conditions with no products;
// diary entries have a condition type nothing raises; items alternate the five types, never
// grow on a farm and are not locked; missions are never offered and have no conditions (all
// but mission 150, which is always current); products have distinct one- or two-ingredient
// recipes, price 100, category (1, 1), no by-product; tools unlock cook methods 2-6, shop
// levels 2-3 and farm levels 2-3; town voices are plain remarks; every town mission has one
// neutral effect; premium events lie in the past.
class MasterDataBuilder {
public:
    MasterDataBuilder();

    // Replaces row `position` (1-based: the record id in the id tables) of a table; the table
    // grows with neutral-free copies of the new row when it is shorter.
    MasterDataBuilder& setRow(const std::string& table, int position, const std::string& rowJson);
    // Appends a row.
    MasterDataBuilder& appendRow(const std::string& table, const std::string& rowJson);
    // Replaces every row of a table.
    MasterDataBuilder& setRows(const std::string& table, const std::vector<std::string>& rows);
    // Drops the last rows so that `count` remain (a short table, for failure tests).
    MasterDataBuilder& truncate(const std::string& table, int count);
    // Leaves a table out of the file.
    MasterDataBuilder& removeTable(const std::string& table);
    // The current row text.
    std::string getRow(const std::string& table, int position) const;
    int getRowCount(const std::string& table) const;

    // The whole file as JSON text.
    std::string toJson() const;

    // Writes the file as "data/game_data.json" below assetRoot (creating the folders) and
    // makes assetRoot the resource root the game reads assets from.
    void install(const std::string& assetRoot) const;

    // Neutral rows of the tables, for tests that build variations of them.
    static std::string neutralItemRow(int id);
    static std::string neutralProductRow(int id);
    static std::string neutralBookRow(int id);
    static std::string neutralMissionRow(int id);

private:
    std::map<std::string, std::vector<std::string>> tables_;
};

}  // namespace testsupport
