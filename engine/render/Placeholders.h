#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Size.h"

namespace engine {

class Texture;

// Stand-ins for missing art: a rectangle of the size configured for the name, tinted by a
// colour derived from the name, outlined, with the name written on it. Each missing name is
// logged once.
//
// Sizes come from "placeholders.json" in the assets (read on first use), a JSON object:
//   {
//     "default": "64x64",
//     "sizes": {
//       "Game/bg_main.png": "640x1136",   exact name
//       "*btn_*": "200x80",               glob pattern (fnmatch; '*' also crosses '/')
//       ...
//     }
//   }
// An exact name wins over patterns; patterns are tried in file order, the first match wins.
// Names are matched as given (file names with their folders, or frame names). A missing or
// malformed file leaves the built-in default of 64x64, logged once.
class Placeholders {
public:
    static Placeholders& getInstance();

    // Replaces the configuration with the JSON text `json` (tests); false when malformed.
    bool loadFromString(const std::string& json);
    // (Re)reads "placeholders.json" through the file search paths.
    void reload();

    // The size a placeholder for `name` gets.
    Size sizeFor(const std::string& name);
    // The tint of `name`'s placeholder: stable, light enough for dark writing.
    static Color3B colorFor(const std::string& name);
    // A new placeholder texture for `name` (autoreleased, marked as a placeholder); logs the
    // missing name once.
    Texture* createTexture(const std::string& name) { return createTexture(name, sizeFor(name)); }
    // As above with a known size (a frame whose sheet image is missing keeps its own size).
    Texture* createTexture(const std::string& name, const Size& size);
    // Every name a placeholder was made for so far, in order (a test of the shipped art checks
    // that a run through the screens adds none).
    const std::vector<std::string>& madeNames() const { return madeNames_; }

private:
    Placeholders() = default;
    void ensureLoaded();

    bool loaded_ = false;
    Size default_{64, 64};
    std::vector<std::pair<std::string, Size>> sizes_;
    std::vector<std::string> madeNames_;
};

}  // namespace engine
