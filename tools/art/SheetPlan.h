#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ArtRequests.h"

namespace art {

// Where one picture goes: a whole file, or a frame at a place in a sheet.
struct PlacedFrame {
    std::string name;
    int width = 0, height = 0;
    int x = 0, y = 0;  // in the sheet
};

struct SheetLayout {
    std::string plist;  // as the game loads it, e.g. "artworks/Game/plist/ui_common-1.plist"
    std::vector<PlacedFrame> frames;
    int width = 0, height = 0;  // the sheet image's size
};

// The rules that decide sheets: the sheets the splash screen preloads (kept loaded for the whole
// run), the per-language sheet group, and which preloaded sheets a family of frames prefers.
struct SheetRules {
    std::vector<std::string> preloaded;       // in load order; "%s" marks the language folder
    std::vector<std::string> languageSheets;  // the per-language group, "%s" for the language
    std::vector<std::string> perLanguage;     // name patterns of frames that carry text
    std::vector<std::pair<std::string, std::vector<std::string>>> preferences;  // pattern -> sheets
    std::map<std::string, std::vector<std::string>> fixed;  // frame -> the sheets the game loads for it
};

// The largest sheet image the engine and the phones take.
constexpr int MAX_SHEET = 2048;

// Places every requested frame into a sheet the game has loaded whenever it asks for that
// frame, packing shelves up to MAX_SHEET square; `sizeOf` gives each frame's size. Frames that
// fit nowhere are listed in `unplaced`.
class SheetPlan {
public:
    template <class SizeOf>
    void build(const ArtRequests& requests, const SheetRules& rules, SizeOf sizeOf);

    const std::map<std::string, SheetLayout>& sheets() const { return sheets_; }
    const std::vector<std::string>& unplaced() const { return unplaced_; }
    // Frames that go into every language's copy of the per-language group.
    const std::set<std::string>& perLanguageFrames() const { return perLanguage_; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Packer {
        std::vector<Shelf> shelves;
        int bottom = 0;
        bool place(int w, int h, int& x, int& y);
    };
    std::vector<std::string> candidatesFor(const std::string& name, const std::set<std::string>& loaded,
                                           const SheetRules& rules) const;
    void placeAll(const std::vector<std::pair<std::string, std::pair<int, int>>>& frames,
                  const ArtRequests& requests, const SheetRules& rules);

    std::map<std::string, SheetLayout> sheets_;
    std::map<std::string, Packer> packers_;
    std::vector<std::string> unplaced_;
    std::set<std::string> perLanguage_;
};

// fnmatch without FNM_PATHNAME: '*' also crosses '/', as the engine's placeholder sizes match.
bool matchesPattern(const std::string& pattern, const std::string& name);

template <class SizeOf>
void SheetPlan::build(const ArtRequests& requests, const SheetRules& rules, SizeOf sizeOf) {
    std::vector<std::pair<std::string, std::pair<int, int>>> frames;
    for (const auto& f : requests.frames) {
        auto size = sizeOf(f.first);
        frames.push_back({f.first, {size.first, size.second}});
    }
    placeAll(frames, requests, rules);
}

}  // namespace art
