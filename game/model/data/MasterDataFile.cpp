/*
 * Loads the JSON master data and hands out its tables. Both constructors end in parse, which
 * leaves either a JSON object in document_ or an error. getTable looks up one table by name and
 * wraps a pointer into document_, so this object must outlive the tables and rows taken from it.
 * Failures from all of these meet in fail.
 */
#include "model/data/MasterDataFile.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

const char* const MasterDataFile::FILE_NAME = "data/game_data.json";

MasterDataFile::MasterDataFile() {
    std::string text = engine::FileUtils::getInstance().getStringFromFile(FILE_NAME);
    if (text.empty()) {
        fail(std::string("master data: ") + FILE_NAME + " cannot be read");
        return;
    }
    parse(text);
}

MasterDataFile::MasterDataFile(FromText, const std::string& text) { parse(text); }

std::unique_ptr<MasterDataFile> MasterDataFile::fromText(const std::string& text) {
    // The constructor taking FromText is private, so std::make_unique could not call it.
    return std::unique_ptr<MasterDataFile>(new MasterDataFile(FromText{}, text));
}

void MasterDataFile::parse(const std::string& text) {
    document_.Parse(text.c_str(), text.size());
    if (document_.HasParseError()) {
        fail("master data: " + std::string(FILE_NAME) + " does not parse (error " +
             std::to_string(static_cast<int>(document_.GetParseError())) + " at byte " +
             std::to_string(document_.GetErrorOffset()) + ")");
        return;
    }
    if (!document_.IsObject()) {
        fail("master data: " + std::string(FILE_NAME) + " is not a JSON object");
    }
}

MasterDataTable MasterDataFile::getTable(const std::string& name, int fixedCount) {
    // A valid file implies that document_ is an object, which FindMember requires. After an
    // earlier failure, even in another table, the result is an empty table.
    if (!isValid()) {
        return MasterDataTable(this, name, nullptr, 0);
    }
    auto member = document_.FindMember(name.c_str());
    if (member == document_.MemberEnd()) {
        fail("master data: table " + name + " is missing");
        return MasterDataTable(this, name, nullptr, 0);
    }
    if (!member->value.IsArray()) {
        fail("master data: table " + name + " is not an array of rows");
        return MasterDataTable(this, name, nullptr, 0);
    }
    const rapidjson::Value& rows = member->value;
    int present = static_cast<int>(rows.Size());
    // With fixedCount 39, 38 rows fail the file, while 41 rows pass and only the first 39 are
    // read.
    if (fixedCount >= 0 && present < fixedCount) {
        fail("master data: table " + name + " has " + std::to_string(present) + " rows, needs " +
             std::to_string(fixedCount));
        return MasterDataTable(this, name, nullptr, 0);
    }
    return MasterDataTable(this, name, &rows, fixedCount >= 0 ? fixedCount : present);
}

void MasterDataFile::fail(const std::string& message) {
    // Later failures are often consequences of the first, so they must not overwrite it.
    if (!error_.empty()) {
        return;
    }
    error_ = message;
    engine::log("MasterData", "%s", message.c_str());
}
