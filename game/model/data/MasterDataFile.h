#pragma once
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "model/data/MasterDataTable.h"

// The parsed master-data file "data/game_data.json": one JSON object of tables, each an
// array of rows. Every manager opens it on its own, reads its tables through MasterDataTable
// and MasterDataRow, and drops it when its records are built.
//
// Reading checks each column's kind and each table's fixed row count. The first failure (the
// file missing or not parsing, a table missing or short, a column of the wrong kind) is kept
// with the table, row and column it concerns and logged; from then on isValid() is false, reads
// answer neutral values, and the manager builds nothing. The shipped file is checked when it
// is generated, so a failure here means a damaged install.
class MasterDataFile {
public:
    // The asset name of the master data.
    static const char* const FILE_NAME;

    // Reads and parses FILE_NAME through the engine's file access.
    MasterDataFile();
    // Parses the given JSON text instead of reading the file.
    static std::unique_ptr<MasterDataFile> fromText(const std::string& text);
    MasterDataFile(const MasterDataFile&) = delete;
    MasterDataFile& operator=(const MasterDataFile&) = delete;

    // False once anything failed: the file, a table or a column.
    bool isValid() const { return error_.empty(); }
    // The first failure, naming the table, row and column; empty while valid.
    const std::string& getError() const { return error_; }

    // The table `name`. With fixedCount of 0 or more the table must hold at least that many
    // rows and exactly that many are read; with -1 every row present is read. A missing or
    // short table fails the file and reads as empty.
    MasterDataTable getTable(const std::string& name, int fixedCount = -1);

    // Records a failure; only the first is kept and logged.
    void fail(const std::string& message);

private:
    struct FromText {};
    MasterDataFile(FromText, const std::string& text);
    void parse(const std::string& text);

    rapidjson::Document document_;
    std::string error_;
};
