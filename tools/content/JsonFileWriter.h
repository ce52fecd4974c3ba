#pragma once
#include <string>

#include <rapidjson/document.h>

// Writes a JSON object the way the shipped data files are laid out: one member per line, and
// the elements of an array member one per line, so that the files stay diffable and the
// output is the same byte for byte on every run.
class JsonFileWriter {
public:
    // The text of the object (a trailing newline included).
    static std::string toText(const rapidjson::Value& object);

    // Writes the text of the object to path, creating missing folders; false on failure.
    static bool writeFile(const std::string& path, const rapidjson::Value& object);

    // One value on one line, compact.
    static std::string compact(const rapidjson::Value& value);
};
