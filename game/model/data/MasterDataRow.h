#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

class MasterDataFile;

// One row of a master-data table. Each getter reads column k by its kind and fails the file,
// naming table, row and column, when the column is missing or of another kind; it then
// answers a neutral value (0, false, empty).
//
// Kinds: int (a JSON integer within 32 bits, no real), number (integer or real, as float),
// flag (an int; exactly 1 is true), int list, list of int lists, text.
class MasterDataRow {
public:
    // The row keeps its own copy of the table name, so it stays usable after the table object
    // it came from has gone (only the file must live).
    MasterDataRow(MasterDataFile* file, std::string tableName, int rowIndex,
                  const rapidjson::Value* row);

    // The row's position in its table (0-based).
    int getRowIndex() const { return rowIndex_; }
    // The number of columns present.
    int getColumnCount() const;

    int getInt(int column) const;
    // Column 0 of an id table: the record's id, which must be the row's position plus 1
    // (records are found by id - 1). Any other value fails the file and answers the expected
    // id, so nothing is read or written out of place.
    int getId() const;
    float getNumber(int column) const;
    bool getFlag(int column) const;
    std::vector<int> getIntList(int column) const;
    std::vector<std::vector<int>> getIntLists(int column) const;
    std::string getText(int column) const;

    // Column k as it stands, for the tables whose columns are nested layouts of their own
    // (the premium events); a missing column fails the file and answers null.
    const rapidjson::Value* getValue(int column) const;

    // Whether column k is present and is an int list (every element an int; an empty array
    // counts) or a list of int lists; neither test fails the file.
    bool isIntList(int column) const;
    bool isIntLists(int column) const;

private:
    const rapidjson::Value* column(int k, const char* kind) const;
    void wrongKind(int k, const char* kind) const;

    MasterDataFile* file_;
    std::string tableName_;
    int rowIndex_;
    const rapidjson::Value* row_;
};
