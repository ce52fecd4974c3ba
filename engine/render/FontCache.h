#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts (.ttf, .ttc, .otf) by file and pixel size, shared by every label. A
// font file that cannot be found or opened is replaced by an installed font (Noto CJK when
// present, so Japanese and Chinese text still shows; else fontconfig's sans-serif; else a
// known path), and the replacement is logged once per file. Main thread only.
class FontCache {
public:
    static FontCache& getInstance();

    // The font for `file` at `size` pixels; null only when no font at all can be opened.
    TTF_Font* getFont(const std::string& file, int size);
    // The file actually used for `file` (its resolved path, or the fallback).
    std::string resolvePath(const std::string& file);
    // The installed font used when a requested one is missing; empty when there is none.
    const std::string& fallbackPath();
    // Closes every open font.
    void clear();

private:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> resolved_;
    std::string fallback_;
    bool fallbackSearched_ = false;
};

}  // namespace engine
