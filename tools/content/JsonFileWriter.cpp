#include "JsonFileWriter.h"

#include <filesystem>
#include <fstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

std::string JsonFileWriter::compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string JsonFileWriter::toText(const rapidjson::Value& object) {
    std::string out = "{\n";
    bool firstMember = true;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (!firstMember) out += ",\n";
        firstMember = false;
        out += compact(it->name);
        out += ": ";
        const rapidjson::Value& value = it->value;
        if (value.IsArray() && !value.Empty()) {
            out += "[\n";
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                out += compact(value[i]);
                out += i + 1 < value.Size() ? ",\n" : "\n";
            }
            out += "]";
        } else {
            out += compact(value);
        }
    }
    out += "\n}\n";
    return out;
}

bool JsonFileWriter::writeFile(const std::string& path, const rapidjson::Value& object) {
    std::error_code error;
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string text = toText(object);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(file);
}
