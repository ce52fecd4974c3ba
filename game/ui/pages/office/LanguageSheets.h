#pragma once
#include <string>

// The four per-language sprite sheets ("artworks/Game/plist/lang_<folder>/lang-<n>.plist").
// A language change unloads the old language's four sheets before the new one's four load, so
// that no frame name of the old language can shadow the new one.
namespace LanguageSheets {

const int kSheetCount = 4;

// The path of sheet `number` (1 to 4) of the language folder `folder` ("en", "ja", "zh", "sh").
std::string sheetPath(const std::string& folder, int number);
// Unloads sheets 1 to 4 of `fromFolder`, then loads sheets 1 to 4 of `toFolder`.
void swap(const std::string& fromFolder, const std::string& toFolder);

}  // namespace LanguageSheets
