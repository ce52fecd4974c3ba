/*
 * Reads the art table first, then the categories, the items and the products, and joins them into
 * maps keyed by id. The art table names sub-categories and ingredients by their text, so those
 * names are held in temporary maps until the later files supply the numbers. Loading stops at the
 * first file that cannot be read or parsed and leaves what was filled so far in place. Keyword
 * rows, sheet preferences and expansions are appended, so loading is meant for a fresh object. The
 * keyword lookup works afterwards on the loaded table alone.
 */
#include "ArtSources.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace art {

namespace {
// The root must be an object because the callers look members up by name straight away. On failure
// `error` names the path.
bool readJson(const std::string& path, rapidjson::Document& doc, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string s = text.str();
    doc.Parse(s.c_str(), s.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = path + " is not a JSON object";
        return false;
    }
    return true;
}

// A value that is not an array gives an empty list. Elements that are not strings are left out,
// which moves later ones forward.
std::vector<std::string> strings(const rapidjson::Value& v) {
    std::vector<std::string> out;
    if (v.IsArray())
        for (auto& s : v.GetArray())
            if (s.IsString()) out.push_back(s.GetString());
    return out;
}

// Channels are given as 0 to 255: [255, 51, 0] becomes 1.0, 0.2, 0.0 with alpha left at 1.0. An
// array of another length returns the fallback.
Color colorOf(const rapidjson::Value& v, const Color& fallback) {
    if (!v.IsArray() || v.Size() != 3) return fallback;
    return {v[0].GetDouble() / 255.0, v[1].GetDouble() / 255.0, v[2].GetDouble() / 255.0};
}
}  // namespace

bool ArtSources::load(const std::string& artJson, const std::string& gameData, const std::string& itemsJson,
                      const std::string& categoriesJson, std::string& error) {
    rapidjson::Document a;
    if (!readJson(artJson, a, error)) return false;
    languages = strings(a["languages"]);
    sheetRules.preloaded = strings(a["preloaded"]);
    sheetRules.languageSheets = strings(a["languageSheets"]);
    sheetRules.perLanguage = strings(a["perLanguage"]);
    if (a.HasMember("sheetPreferences"))
        for (auto& p : a["sheetPreferences"].GetArray())
            if (p.IsArray() && p.Size() == 2 && p[0].IsString())
                sheetRules.preferences.push_back({p[0].GetString(), strings(p[1])});
    if (a.HasMember("keywordEmoji"))
        for (auto& p : a["keywordEmoji"].GetArray())
            if (p.IsArray() && p.Size() == 2) keywordEmoji.push_back({p[0].GetString(), p[1].GetString()});
    if (a.HasMember("texts"))
        for (auto& m : a["texts"].GetObject()) texts[m.name.GetString()] = strings(m.value);
    if (a.HasMember("labels"))
        for (auto& m : a["labels"].GetObject()) labels[m.name.GetString()] = m.value.GetString();
    if (a.HasMember("atlases"))
        for (auto& m : a["atlases"].GetObject()) {
            AtlasLook look;
            const auto& v = m.value;
            // Without a valid pair the cell size stays 0, which paintDigits takes as a request to
            // derive it from the image size.
            if (v.HasMember("cell") && v["cell"].IsArray() && v["cell"].Size() == 2) {
                look.cellWidth = v["cell"][0].GetInt();
                look.cellHeight = v["cell"][1].GetInt();
            }
            if (v.HasMember("chars") && v["chars"].IsString()) look.chars = v["chars"].GetString();
            // The current colour is passed as the fallback, so a malformed entry keeps the
            // default.
            if (v.HasMember("fill")) look.fill = colorOf(v["fill"], look.fill);
            if (v.HasMember("outline")) look.outline = colorOf(v["outline"], look.outline);
            atlases[m.name.GetString()] = look;
        }
    if (a.HasMember("expand"))
        for (auto& e : a["expand"].GetArray()) {
            Expansion x;
            x.format = e["format"].GetString();
            x.from = e["from"].GetInt();
            x.to = e["to"].GetInt();
            if (e.HasMember("sheets")) x.sheets = strings(e["sheets"]);
            if (e.HasMember("productSheets")) x.productSheets = e["productSheets"].GetString();
            expansions.push_back(x);
        }
    ignore = strings(a["ignore"]);
    // These two maps must be filled before the category and item loops below, which look names up
    // in them.
    std::map<std::string, std::string> subByName, itemByName;
    if (a.HasMember("subCategoryEmoji"))
        for (auto& m : a["subCategoryEmoji"].GetObject()) subByName[m.name.GetString()] = m.value.GetString();
    if (a.HasMember("itemEmoji"))
        for (auto& m : a["itemEmoji"].GetObject()) itemByName[m.name.GetString()] = m.value.GetString();

    rapidjson::Document c;
    if (!readJson(categoriesJson, c, error)) return false;
    // Both counters are raised before use, so they start at 1 as in ProductLook: the second
    // sub-category of the first category gets the key "1-2".
    int main = 0;
    for (auto& cat : c["categories"].GetArray()) {
        ++main;
        int sub = 0;
        for (auto& s : cat["subs"].GetArray()) {
            ++sub;
            std::string name = s[0].GetString();
            auto it = subByName.find(name);
            if (it != subByName.end()) subCategoryEmoji[std::to_string(main) + "-" + std::to_string(sub)] = it->second;
        }
    }

    rapidjson::Document items;
    if (!readJson(itemsJson, items, error)) return false;
    for (auto& it : items["items"].GetArray()) {
        int id = it["id"].GetInt();
        // The first name in the list is the key into the ingredient table and must match it
        // exactly. Items without a match still get their names and type.
        std::string name = it["name"][0].GetString();
        itemNames[id] = strings(it["name"]);
        itemType[id] = it["type"].GetInt();
        auto e = itemByName.find(name);
        if (e != itemByName.end()) itemEmoji[id] = e->second;
    }

    rapidjson::Document g;
    if (!readJson(gameData, g, error)) return false;
    // PRODUCT_DATA rows: id, ingredient ids, cook method, by-product, price, extra item,
    // [[main category, sub-category]].
    for (auto& row : g["PRODUCT_DATA"].GetArray()) {
        ProductLook p;
        p.id = row[0].GetInt();
        for (auto& i : row[1].GetArray()) p.items.push_back(i.GetInt());
        p.method = row[2].GetInt();
        // A row without this part keeps both categories at 0. The key "0-0" is never made above,
        // so paintProduct falls back to its default sweet.
        if (row.Size() > 6 && row[6].IsArray() && row[6].Size() > 0 && row[6][0].IsArray()) {
            p.mainCategory = row[6][0][0].GetInt();
            p.subCategory = row[6][0][1].GetInt();
        }
        products[p.id] = p;
    }
    return true;
}

std::string ArtSources::emojiForName(const std::string& name) const {
    // Short keywords ("no", "ok", "se") name a whole word of the name; longer ones may stand
    // inside a word ("myoffice", "foodselect").
    std::vector<std::string> words;
    // Separators and digits both end a word, so "btn_no2" gives "btn" and "no", while "notice"
    // stays whole and does not match "no".
    std::string word;
    for (char c : name) {
        if (c == '_' || c == '/' || c == '.' || c == '-' || (c >= '0' && c <= '9')) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    // Table order decides: the first keyword that matches wins, so a more specific word has to
    // stand before a general one.
    for (const auto& k : keywordEmoji) {
        // The length is counted in bytes. Long keywords are searched in the unsplit name, so they
        // may also contain a separator.
        if (k.first.size() >= 4) {
            if (name.find(k.first) != std::string::npos) return k.second;
        } else if (std::find(words.begin(), words.end(), k.first) != words.end()) {
            return k.second;
        }
    }
    return "";
}

}  // namespace art
