#include "SheetPlan.h"

#include <fnmatch.h>

#include <algorithm>

namespace art {

namespace {
constexpr int PADDING = 2;  // empty pixels between frames against bleeding when scaled

bool isLanguageSheet(const std::string& plist) { return plist.find("%s") != std::string::npos; }

}  // namespace

bool matchesPattern(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool SheetPlan::Packer::place(int w, int h, int& x, int& y) {
    int pw = w + PADDING, ph = h + PADDING;
    if (pw > MAX_SHEET || ph > MAX_SHEET) return false;
    for (Shelf& s : shelves) {
        if (ph <= s.height && s.x + pw <= MAX_SHEET) {
            x = s.x;
            y = s.y;
            s.x += pw;
            return true;
        }
    }
    if (bottom + ph > MAX_SHEET) return false;
    shelves.push_back({bottom, ph, pw});
    x = 0;
    y = bottom;
    bottom += ph;
    return true;
}

std::vector<std::string> SheetPlan::candidatesFor(const std::string& name, const std::set<std::string>& loaded,
                                                  const SheetRules& rules) const {
    std::vector<std::string> out;
    auto add = [&](const std::string& s) {
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    };
    // "-" marks requests that no one sheet served every time: any always-loaded sheet will do.
    bool unconstrained = loaded.empty() || loaded.count("-") != 0;
    auto alwaysThere = [&](const std::string& s) { return unconstrained || loaded.count(s) != 0; };
    // Sheets that only some screens load (and unload again) are never chosen: which frames a
    // screen takes from its own sheet cannot be told from the runs (a run that happened to
    // have a product sheet loaded would pull page buttons into it), so every frame goes into a
    // sheet the start-up loads for the whole run, unless the source table fixes its sheet.
    for (const auto& pref : rules.preferences)
        if (matchesPattern(pref.first, name))
            for (const auto& s : pref.second)
                if (alwaysThere(s)) add(s);
    for (const auto& s : rules.preloaded)
        if (!isLanguageSheet(s) && alwaysThere(s)) add(s);
    return out;
}

void SheetPlan::placeAll(const std::vector<std::pair<std::string, std::pair<int, int>>>& frames,
                         const ArtRequests& requests, const SheetRules& rules) {
    // Tallest first packs shelves tightly; the name settles ties so every run packs alike.
    std::vector<std::pair<std::string, std::pair<int, int>>> order = frames;
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second.second != b.second.second) return a.second.second > b.second.second;
        return a.first < b.first;
    });
    for (const auto& f : order) {
        const std::string& name = f.first;
        int w = f.second.first, h = f.second.second;
        std::vector<std::string> candidates;
        bool textFrame = std::any_of(rules.perLanguage.begin(), rules.perLanguage.end(),
                                     [&](const std::string& p) { return matchesPattern(p, name); });
        auto fixed = rules.fixed.find(name);
        if (textFrame) {
            perLanguage_.insert(name);
            candidates = rules.languageSheets;
        } else if (fixed != rules.fixed.end()) {
            candidates = fixed->second;
        } else {
            candidates = candidatesFor(name, requests.frames.at(name), rules);
        }
        bool placed = false;
        for (const auto& sheet : candidates) {
            int x = 0, y = 0;
            if (!packers_[sheet].place(w, h, x, y)) continue;
            SheetLayout& layout = sheets_[sheet];
            layout.plist = sheet;
            layout.frames.push_back({name, w, h, x, y});
            layout.width = std::max(layout.width, x + w);
            layout.height = std::max(layout.height, y + h);
            placed = true;
            break;
        }
        if (!placed) unplaced_.push_back(name);
    }
    for (auto& s : sheets_)
        std::sort(s.second.frames.begin(), s.second.frames.end(),
                  [](const PlacedFrame& a, const PlacedFrame& b) { return a.name < b.name; });
}

}  // namespace art
