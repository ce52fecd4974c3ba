#pragma once
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "SheetPlan.h"

namespace art {

// One product of the master data, as far as its picture needs it.
struct ProductLook {
    int id = 0;
    std::vector<int> items;  // ingredient ids, main ingredient first
    int method = 0;
    int mainCategory = 0, subCategory = 0;  // 1-based, as the master data counts them
};

// A digit atlas: cells of `cellWidth` x `cellHeight`, the glyphs of `chars` left to right.
struct AtlasLook {
    int cellWidth = 0, cellHeight = 0;
    std::string chars = "0123456789";
    Color fill = palette::white, outline = palette::cocoa;
};

// Everything the painters read: the source table of content/art/art.json (emoji per
// sub-category, ingredient, keyword; labels; texts of the per-language images; digit atlases;
// the sheet rules) and the master data of products and ingredients.
struct ArtSources {
    std::vector<std::string> languages;  // language folder names, e.g. "en", "ja", "zh", "sh"
    SheetRules sheetRules;
    std::map<std::string, std::string> subCategoryEmoji;  // "main-sub" -> code
    std::map<int, std::string> itemEmoji;                  // item id -> code
    std::map<int, int> itemType;                           // item id -> 1..5
    std::map<int, std::vector<std::string>> itemNames;     // item id -> name per language
    std::vector<std::pair<std::string, std::string>> keywordEmoji;  // word in a name -> code
    std::map<std::string, std::vector<std::string>> texts;          // image stem -> text per language
    std::map<std::string, std::string> labels;                        // button stem -> words on it
    std::map<std::string, AtlasLook> atlases;                        // image name -> atlas
    std::map<int, ProductLook> products;

    // Pictures drawn whether or not a run asked for them: every product's and ingredient's, in
    // the sheets the game loads for them.
    struct Expansion {
        std::string format;  // printf form with one number, e.g. "sweets_s_%03d.png"
        int from = 1, to = 0;
        std::vector<std::string> sheets;  // candidate sheets in order; empty: the usual rules
        std::string productSheets;        // or the product picture sheets by this folder's rule
    };
    std::vector<Expansion> expansions;
    // Names only tests use (made-up pictures of engine and widget tests), never drawn.
    std::vector<std::string> ignore;

    // Reads the source table, the master data and the ingredient list; false with `error`.
    bool load(const std::string& artJson, const std::string& gameData, const std::string& itemsJson,
              const std::string& categoriesJson, std::string& error);
    // The emoji for a name by the keyword table (empty when no word matches).
    std::string emojiForName(const std::string& name) const;
};

}  // namespace art
