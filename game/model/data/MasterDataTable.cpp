/*
 * Hands out the rows of one table by 0-based index, checking range and kind before wrapping them.
 */
#include "model/data/MasterDataTable.h"

#include <utility>

#include "model/data/MasterDataFile.h"

// Null rows force the count to 0, whatever was passed.
MasterDataTable::MasterDataTable(MasterDataFile* file, std::string name,
                                 const rapidjson::Value* rows, int rowCount)
    : file_(file), name_(std::move(name)), rows_(rows), rowCount_(rows == nullptr ? 0 : rowCount) {}

MasterDataRow MasterDataTable::getRow(int i) const {
    if (rows_ == nullptr || i < 0 || i >= rowCount_) {
        file_->fail("master data: table " + name_ + " row " + std::to_string(i) +
                    " is out of range");
        // The row returned has no JSON behind it: its getters answer neutral values and do not
        // report the failure again.
        return MasterDataRow(file_, name_, i, nullptr);
    }
    const rapidjson::Value& row = (*rows_)[static_cast<rapidjson::SizeType>(i)];
    if (!row.IsArray()) {
        file_->fail("master data: table " + name_ + " row " + std::to_string(i) +
                    " is not an array");
        return MasterDataRow(file_, name_, i, nullptr);
    }
    return MasterDataRow(file_, name_, i, &row);
}
