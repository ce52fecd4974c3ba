/*
 * Reads picture sizes from JSON into an ordered list and looks names up in it, so load has to run
 * before sizeFor can give anything but 64x64.
 */
#include "SizeRules.h"

#include <rapidjson/document.h>

#include <cstdio>

#include "SheetPlan.h"

namespace art {

namespace {
// Leaves `out` alone on failure, so a bad default keeps 64x64 and a bad entry is dropped without
// failing the load.
bool parseSize(const rapidjson::Value& v, std::pair<int, int>& out) {
    int w = 0, h = 0;
    if (v.IsString()) {
        if (std::sscanf(v.GetString(), "%dx%d", &w, &h) != 2) return false;
    } else if (v.IsArray() && v.Size() == 2 && v[0].IsInt() && v[1].IsInt()) {
        w = v[0].GetInt();
        h = v[1].GetInt();
    } else {
        return false;
    }
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    out = {w, h};
    return true;
}
}  // namespace

bool SizeRules::load(const std::string& json, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "placeholders.json is not a JSON object";
        return false;
    }
    if (doc.HasMember("default")) parseSize(doc["default"], default_);
    if (doc.HasMember("sizes") && doc["sizes"].IsObject())
        for (auto& m : doc["sizes"].GetObject()) {
            std::pair<int, int> s;
            if (parseSize(m.value, s)) sizes_.push_back({m.name.GetString(), s});
        }
    return true;
}

std::pair<int, int> SizeRules::sizeFor(const std::string& name) const {
    for (const auto& e : sizes_)
        if (e.first == name) return e.second;
    // A second pass, so an exact entry wins even when a matching pattern stands before it in the
    // file.
    for (const auto& e : sizes_)
        if (matchesPattern(e.first, name)) return e.second;
    return default_;
}

}  // namespace art
