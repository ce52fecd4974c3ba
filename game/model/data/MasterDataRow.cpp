/*
 * Reads typed columns out of one JSON row. The getters first go through column(), which deals with
 * a missing row or column, then test the JSON kind before converting, since the RapidJSON
 * accessors require the matching type. A wrong kind is reported through wrongKind() to the file,
 * and the getter answers a neutral value. The row only points into the file's document and does
 * not own the JSON.
 */
#include "model/data/MasterDataRow.h"

#include <utility>

#include "model/data/MasterDataFile.h"

namespace {

// An empty array passes, as it has no element of another kind.
bool isIntArray(const rapidjson::Value& value) {
    if (!value.IsArray()) {
        return false;
    }
    for (const auto& element : value.GetArray()) {
        // IsInt accepts only integers within 32 bits: 3 passes, while 3.0 and 3000000000 do not.
        if (!element.IsInt()) {
            return false;
        }
    }
    return true;
}

// [[1, 2], []] passes, but [1, 2] does not, because its elements are not arrays. An empty outer
// array passes both this test and isIntArray.
bool isIntArrayArray(const rapidjson::Value& value) {
    if (!value.IsArray()) {
        return false;
    }
    for (const auto& element : value.GetArray()) {
        if (!isIntArray(element)) {
            return false;
        }
    }
    return true;
}

// Call it only on a value that isIntArray has accepted; Size and GetInt do no checking that would
// report to the file.
std::vector<int> toInts(const rapidjson::Value& value) {
    std::vector<int> list;
    list.reserve(value.Size());
    for (const auto& element : value.GetArray()) {
        list.push_back(element.GetInt());
    }
    return list;
}

}  // namespace

MasterDataRow::MasterDataRow(MasterDataFile* file, std::string tableName, int rowIndex,
                             const rapidjson::Value* row)
    : file_(file), tableName_(std::move(tableName)), rowIndex_(rowIndex), row_(row) {}

int MasterDataRow::getColumnCount() const {
    return row_ == nullptr ? 0 : static_cast<int>(row_->Size());
}

// Row 4 must hold id 5 in column 0. On a mismatch the answer is still 5, so code that stores
// records at id - 1 stays within its slots.
int MasterDataRow::getId() const {
    int expected = rowIndex_ + 1;
    int id = getInt(0);
    // When getInt has already failed, it answers 0, which also differs from the expected id; the
    // validity test avoids building a second message for the same column.
    if (id != expected && file_->isValid()) {
        file_->fail("master data: table " + tableName_ + " row " + std::to_string(rowIndex_) +
                    " column 0: id " + std::to_string(id) + ", expected " +
                    std::to_string(expected));
    }
    return expected;
}

void MasterDataRow::wrongKind(int k, const char* kind) const {
    file_->fail("master data: table " + tableName_ + " row " + std::to_string(rowIndex_) +
                " column " + std::to_string(k) + ": expected " + kind);
}

// The common entry of the getters. It checks presence only; kind is used just to word the message,
// and the caller tests the actual type.
const rapidjson::Value* MasterDataRow::column(int k, const char* kind) const {
    if (row_ == nullptr) {
        return nullptr;  // the row itself already failed
    }
    // Rows may differ in length, so the bound comes from this row's own column count.
    if (k < 0 || k >= getColumnCount()) {
        file_->fail("master data: table " + tableName_ + " row " + std::to_string(rowIndex_) +
                    " column " + std::to_string(k) + ": missing (expected " + kind + ")");
        return nullptr;
    }
    return &(*row_)[static_cast<rapidjson::SizeType>(k)];
}

const rapidjson::Value* MasterDataRow::getValue(int k) const { return column(k, "a value"); }

int MasterDataRow::getInt(int k) const {
    const rapidjson::Value* value = column(k, "int");
    if (value == nullptr) {
        return 0;
    }
    if (!value->IsInt()) {
        wrongKind(k, "int");
        return 0;
    }
    return value->GetInt();
}

// Integers are accepted too, so a weight may be written as 1 or 0.5 in the file.
float MasterDataRow::getNumber(int k) const {
    const rapidjson::Value* value = column(k, "number");
    if (value == nullptr) {
        return 0.0f;
    }
    if (!value->IsNumber()) {
        wrongKind(k, "number");
        return 0.0f;
    }
    return static_cast<float>(value->GetDouble());
}

bool MasterDataRow::getFlag(int k) const {
    const rapidjson::Value* value = column(k, "flag");
    if (value == nullptr) {
        return false;
    }
    if (!value->IsInt()) {
        wrongKind(k, "flag (int)");
        return false;
    }
    // 0, 2 and -1 all read as false without failing the file.
    return value->GetInt() == 1;
}

std::vector<int> MasterDataRow::getIntList(int k) const {
    const rapidjson::Value* value = column(k, "int list");
    if (value == nullptr) {
        return {};
    }
    if (!isIntArray(*value)) {
        wrongKind(k, "int list");
        return {};
    }
    return toInts(*value);
}

std::vector<std::vector<int>> MasterDataRow::getIntLists(int k) const {
    const rapidjson::Value* value = column(k, "list of int lists");
    if (value == nullptr) {
        return {};
    }
    if (!isIntArrayArray(*value)) {
        wrongKind(k, "list of int lists");
        return {};
    }
    std::vector<std::vector<int>> lists;
    for (const auto& element : value->GetArray()) {
        lists.push_back(toInts(element));
    }
    return lists;
}

std::string MasterDataRow::getText(int k) const {
    const rapidjson::Value* value = column(k, "text");
    if (value == nullptr) {
        return "";
    }
    if (!value->IsString()) {
        wrongKind(k, "text");
        return "";
    }
    // Passing the length keeps any zero character inside the JSON string, where a plain C string
    // would end early.
    return std::string(value->GetString(), value->GetStringLength());
}

// Bypasses column() on purpose of its contract: a missing row or column answers false and leaves
// the file valid, so callers can probe a column's layout before choosing a getter.
bool MasterDataRow::isIntList(int k) const {
    return row_ != nullptr && k >= 0 && k < getColumnCount() &&
           isIntArray((*row_)[static_cast<rapidjson::SizeType>(k)]);
}

bool MasterDataRow::isIntLists(int k) const {
    return row_ != nullptr && k >= 0 && k < getColumnCount() &&
           isIntArrayArray((*row_)[static_cast<rapidjson::SizeType>(k)]);
}
