/*
 * Builds the plist path of a numbered language sheet and exchanges one language's sheets for
 * another's in the shared sprite frame cache.
 */
#include "ui/pages/office/LanguageSheets.h"

#include <cstdio>

#include "engine/scene/SpriteFrameCache.h"

namespace LanguageSheets {

// For "ja" and 2 this gives "artworks/Game/plist/lang_ja/lang-2.plist"; snprintf cuts anything
// beyond 127 characters.
std::string sheetPath(const std::string& folder, int number) {
    char path[128];
    std::snprintf(path, sizeof path, "artworks/Game/plist/lang_%s/lang-%d.plist", folder.c_str(), number);
    return path;
}

void swap(const std::string& fromFolder, const std::string& toFolder) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= kSheetCount; ++n) cache.removeSpriteFramesFromFile(sheetPath(fromFolder, n));
    for (int n = 1; n <= kSheetCount; ++n) cache.addSpriteFramesWithFile(sheetPath(toFolder, n));
}

}  // namespace LanguageSheets
