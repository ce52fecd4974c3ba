/*
 * Reads a folder of JSON files into memory and answers lookups by file name and member, with a
 * null value instead of an error when something is absent. The free functions below extend that
 * tolerance to nested objects and put values into text patterns.
 */
#include "ContentSources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <rapidjson/error/en.h>

bool ContentSources::load(const std::string& folder) {
    std::error_code code;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code))
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    if (code) {
        error_ = "cannot list " + folder;
        return false;
    }
    // Directory iteration has no fixed order; sorting makes the same file the first one reported
    // when several are broken.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str());
        // A file that could not be opened leaves the text empty, which is a parse error too, so it
        // is reported here as well.
        if (doc.HasParseError() || !doc.IsObject()) {
            error_ = path.string() + ": " + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                     std::to_string(doc.GetErrorOffset());
            return false;
        }
        // The key is the name without its extension: items.json is found as "items".
        files_[path.stem().string()] = std::move(doc);
    }
    return true;
}

// The reference points into files_ or to null_, so it must not outlive this object.
const rapidjson::Value& ContentSources::get(const std::string& file, const std::string& member) const {
    auto it = files_.find(file);
    if (it == files_.end()) return null_;
    auto m = it->second.FindMember(member.c_str());
    return m == it->second.MemberEnd() ? null_ : m->value;
}

Texts ContentSources::pattern(const std::string& name) const { return textsFrom(memberOf(get("templates", "patterns"), name)); }

const rapidjson::Value& memberOf(const rapidjson::Value& object, const std::string& name) {
    static const rapidjson::Value null;
    if (!object.IsObject()) return null;
    auto it = object.FindMember(name.c_str());
    return it == object.MemberEnd() ? null : it->value;
}

// The fallback also covers a member of another type, such as 2.5 or "3".
int intOf(const rapidjson::Value& object, const std::string& name, int fallback) {
    const auto& v = memberOf(object, name);
    return v.IsInt() ? v.GetInt() : fallback;
}

// With a = "x", the pattern "{a} and {b}" gives "x and {b}". Inserted values are not scanned
// again, so braces inside a value stay as text.
std::string fillPattern(const std::string& pattern, const std::map<std::string, std::string>& values) {
    std::string out;
    size_t pos = 0;
    while (pos < pattern.size()) {
        size_t open = pattern.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = pattern.find('}', open);
        if (close == std::string::npos) break;
        out.append(pattern, pos, open - pos);
        auto it = values.find(pattern.substr(open + 1, close - open - 1));
        out += it != values.end() ? it->second : pattern.substr(open, close - open + 1);
        pos = close + 1;
    }
    // Copies what follows the last closed brace pair, including an opening brace that is never
    // closed.
    out.append(pattern, pos, std::string::npos);
    return out;
}

Texts fillTexts(const Texts& pattern, const std::array<std::map<std::string, std::string>, LangCount>& values) {
    Texts out;
    for (int l = 0; l < LangCount; ++l) out[l] = fillPattern(pattern[l], values[l]);
    return out;
}
