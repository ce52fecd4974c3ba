#pragma once
#include <string>

// Generates assets/data/game_data.json and assets/locale/localized_{en,ja,zh,sh}.json from the
// sources under content/. The same sources always give the same bytes.
class ContentGenerator {
public:
    // Writes the files below assetsDir; false with a reason in error() on failure.
    bool generate(const std::string& contentDir, const std::string& assetsDir);
    const std::string& error() const { return error_; }

    // The file names of the text tables, in the order en, ja, zh, sh.
    static const char* localeFile(int lang);

private:
    std::string error_;
};
