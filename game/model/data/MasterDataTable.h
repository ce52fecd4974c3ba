#pragma once
#include <string>

#include <rapidjson/document.h>

#include "model/data/MasterDataRow.h"

class MasterDataFile;

// One table of the master-data file, as MasterDataFile::getTable hands it out: the rows to
// read (a fixed count, or every row present). Valid only while its file lives.
class MasterDataTable {
public:
    MasterDataTable(MasterDataFile* file, std::string name, const rapidjson::Value* rows,
                    int rowCount);

    // The table's member name.
    const std::string& getName() const { return name_; }
    // The number of rows to read; 0 when the table failed.
    int getRowCount() const { return rowCount_; }
    // Row i (0-based, record id i + 1 in the id tables); a row that is not an array fails the
    // file and reads as empty.
    MasterDataRow getRow(int i) const;

private:
    MasterDataFile* file_;
    std::string name_;
    const rapidjson::Value* rows_;
    int rowCount_;
};
