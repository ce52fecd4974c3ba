#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts (.ttf, .ttc, .otf) by file and pixel size, shared by every label. A
// font file that cannot be found or opened is replaced by an installed font (Noto CJK when
// present, so Japanese and Chinese text still shows; else fontconfig's sans-serif; else a
// known path), and the replacement is logged once per file. Each file is read into memory
// once and every size is opened from those bytes, so laying out and drawing text never goes
// back to the disk (a file removed after its first use still serves new sizes). Main thread only.
class FontCache {
public:
    static FontCache& getInstance();

    // The font for `file` at `size` pixels; null only when no font at all can be opened.
    TTF_Font* getFont(const std::string& file, int size);
    // The file actually used for `file` (its resolved path, or the fallback).
    std::string resolvePath(const std::string& file);
    // The installed font used when a requested one is missing; empty when there is none.
    const std::string& fallbackPath();
    // The coverage of one glyph (alpha 0-255, rows top-down) as SDL_ttf renders it at `font`
    // with `outline` pixels of outline and bold on or off; made once, then shared. Null when the
    // font cannot render it.
    struct GlyphMask {
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
    };
    const GlyphMask* glyph(TTF_Font* font, uint32_t codepoint, int outline, bool bold);
    // How far `codepoint` moves the pen at `font`, bold or not; 0 when the font has no glyph
    // for it. Remembered, so laying text out again loads no glyph.
    int advance(TTF_Font* font, uint32_t codepoint, bool bold);
    // Closes every open font, forgets the glyphs and lets go of the files' bytes.
    void clear();

private:
    FontCache();
    ~FontCache();
    void findFallback();
    TTF_Font* openFromMemory(const std::string& path, int size);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // by resolved path and size
    // Whole font files by resolved path; every font in fonts_ reads from one of these, so they
    // are only let go after those fonts are closed.
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, std::string> resolved_;
    std::map<std::tuple<TTF_Font*, uint32_t, int, bool>, GlyphMask> glyphs_;
    // Advances by font, plain [0] and bold [1]: a table for the first 256 code points, which
    // most texts keep to, and a map for the rest.
    struct Advances {
        std::array<std::array<int, 256>, 2> low;
        std::array<std::unordered_map<uint32_t, int>, 2> other;
    };
    std::unordered_map<TTF_Font*, Advances> advances_;
    TTF_Font* lastFont_ = nullptr;  // the font of lastAdvances_, asked again and again in one layout
    Advances* lastAdvances_ = nullptr;
    std::string fallback_;
    bool fallbackSearched_ = false;
};

}  // namespace engine
