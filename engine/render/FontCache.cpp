/*
 * Resolves a requested font name to a file, opens that file from memory at a given size, and
 * measures or renders single glyphs from the result. getFont ties the steps together: resolvePath
 * picks the file, openFromMemory loads it, and the fallback font steps in when either fails.
 * Advances and glyph masks are keyed by the font pointer, so they live no longer than the open
 * fonts. Style and outline are set on the shared font just for one measurement or rendering and
 * then put back to plain.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// Marks an advance not asked for yet. Zero cannot do so, because it is a valid remembered answer
// for a glyph that is missing or does not move the pen.
constexpr int kUnmeasured = INT_MIN;

bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file fontconfig picks for `pattern`, or "" when it has none.
std::string fontconfigMatch(const char* pattern) {
    std::string out;
    if (!FcInit()) return out;
    // The parsed pattern and the match are separate objects, and each must be destroyed. `file`
    // points into the match, so it is copied to `out` before the match goes.
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return out;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            out = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

}  // namespace

FontCache& FontCache::getInstance() {
    static FontCache instance;
    return instance;
}

FontCache::FontCache() {
    if (!TTF_WasInit() && TTF_Init() != 0) log("FontCache", "cannot start SDL_ttf: %s", TTF_GetError());
}

FontCache::~FontCache() { clear(); }

void FontCache::clear() {
    // If SDL_ttf has already shut down, for instance at process exit, its fonts must not be closed
    // any more.
    if (TTF_WasInit())
        for (auto& kv : fonts_) TTF_CloseFont(kv.second);
    // The glyph and advance tables go together with the fonts: a font opened later may get the
    // address of a closed one and would otherwise find its entries. The same holds for lastFont_.
    // Resolved paths are kept, as they do not depend on open fonts.
    fonts_.clear();
    glyphs_.clear();
    advances_.clear();
    lastFont_ = nullptr;
    lastAdvances_ = nullptr;
    files_.clear();
}

TTF_Font* FontCache::openFromMemory(const std::string& path, int size) {
    auto it = files_.find(path);
    if (it == files_.end()) {
        std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
        // SDL takes the length as an int, so a larger file is refused. Setting the error text lets
        // getFont log a reason for this case too.
        if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
            TTF_SetError("cannot read %s", path.c_str());
            return nullptr;
        }
        it = files_.emplace(path, std::move(bytes)).first;
    }
    // A file opened through its path would be sought and read again for every glyph FreeType
    // loads; opened over the bytes, it costs a copy from memory.
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    // The 1 hands `rw` to SDL_ttf, which closes it with the font or when opening fails. The bytes
    // are not copied, so the entry in files_ must outlive the font; map entries do not move when
    // others are added.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    // Bytes no font could be made of are not kept.
    if (!font && std::none_of(fonts_.begin(), fonts_.end(), [&](const auto& kv) { return kv.first.first == path; }))
        files_.erase(it);
    return font;
}

int FontCache::advance(TTF_Font* font, uint32_t codepoint, bool bold) {
    if (!font) return 0;
    // Layout asks for many glyphs of one font in a row, so the table is looked up only when the
    // font changes. The kept pointer stays valid as advances_ grows, since a rehash does not move
    // the elements of an unordered_map.
    if (font != lastFont_) {
        auto it = advances_.find(font);
        if (it == advances_.end()) {
            it = advances_.emplace(font, Advances()).first;
            for (auto& table : it->second.low) table.fill(kUnmeasured);
        }
        lastFont_ = font;
        lastAdvances_ = &it->second;
    }
    int* slot = nullptr;
    if (codepoint < 256) {
        slot = &lastAdvances_->low[bold][codepoint];
    } else {
        auto& other = lastAdvances_->other[bold];
        // Labels of many scripts could grow this without end; start over past a bound.
        if (other.size() > 8192 && other.find(codepoint) == other.end()) other.clear();
        slot = &other.emplace(codepoint, kUnmeasured).first->second;
    }
    // A failed measurement is stored as 0 below, so it is not tried again either.
    if (*slot != kUnmeasured) return *slot;
    // Changing the style empties SDL_ttf's own glyph cache, so it is only set to measure.
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int minx, maxx, miny, maxy, a = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &a) != 0) a = 0;
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    *slot = a;
    return a;
}

// The mask belongs to the cache. Use the pointer before asking for another glyph, as a later call
// may empty the table, and clear() does so too.
const FontCache::GlyphMask* FontCache::glyph(TTF_Font* font, uint32_t codepoint, int outline, bool bold) {
    if (!font) return nullptr;
    auto key = std::make_tuple(font, codepoint, outline, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second.width > 0 ? &it->second : nullptr;
    // Labels of many sizes and scripts could grow this without end; start over past a bound.
    if (glyphs_.size() > 8192) glyphs_.clear();
    // The entry is made before rendering. If rendering fails it stays with width 0, which the
    // lookup above answers with null without trying again.
    GlyphMask& mask = glyphs_[key];
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, outline);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    mask.width = rgba->w;
    mask.height = rgba->h;
    mask.alpha.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than 4 * w, while the mask is packed.
        // RGBA32 puts alpha in the fourth byte: with w = 10, pixel x = 3, y = 2 is read at 2 *
        // pitch + 15 and stored at index 23.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) mask.alpha[static_cast<size_t>(y * rgba->w + x)] = row[x * 4 + 3];
    }
    SDL_FreeSurface(rgba);
    return &mask;
}

const std::string& FontCache::fallbackPath() {
    if (fallbackSearched_) return fallback_;
    // Set before the search, so finding no font is remembered as well and the search and its log
    // line happen once.
    fallbackSearched_ = true;
    findFallback();
    // The answer is kept; fontconfig's own tables are not needed any more.
    FcFini();
    if (fallback_.empty()) log("FontCache", "no installed font found; text will not be drawn");
    return fallback_;
}

void FontCache::findFallback() {
    static const char* const kKnown[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    // CJK first: the game's texts are Japanese and Chinese as often as not.
    if (fileExists(kKnown[0]) || fileExists(kKnown[1])) {
        fallback_ = fileExists(kKnown[0]) ? kKnown[0] : kKnown[1];
        return;
    }
    std::string cjk = fontconfigMatch("Noto Sans CJK JP:lang=ja");
    // Fontconfig answers with its nearest match even when the asked family is not installed, so
    // the path must contain "CJK" to count.
    if (cjk.find("CJK") != std::string::npos && fileExists(cjk)) {
        fallback_ = cjk;
        return;
    }
    std::string sans = fontconfigMatch("sans-serif");
    if (fileExists(sans)) {
        fallback_ = sans;
        return;
    }
    // The last resort when fontconfig gives no usable file. The list is tried in order.
    for (const char* p : kKnown)
        if (fileExists(p)) {
            fallback_ = p;
            break;
        }
}

std::string FontCache::resolvePath(const std::string& file) {
    auto it = resolved_.find(file);
    if (it != resolved_.end()) return it->second;
    std::string path = file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
    if (!path.empty()) {
        resolved_[file] = path;
        return path;
    }
    // Not remembered: the font may still arrive with a search path added later.
    if (!file.empty())
        logOnce("font:" + file, "FontCache", "font %s is not shipped; using %s", file.c_str(), fallbackPath().c_str());
    return fallbackPath();
}

TTF_Font* FontCache::getFont(const std::string& file, int size) {
    // Sizes below 1 become 1, so 0 and -3 share one entry.
    if (size < 1) size = 1;
    std::string path = resolvePath(file);
    if (path.empty()) return nullptr;
    auto it = fonts_.find(std::make_pair(path, size));
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = openFromMemory(path, size);
    // Reached when the file exists but cannot be opened as a font. Pointing the name at the
    // fallback makes the repeated call, and later ones, go straight there. The recursion is one
    // level deep, because the path then equals fallbackPath() and this test fails.
    if (!font && path != fallbackPath() && !fallbackPath().empty()) {
        logOnce("fontopen:" + file, "FontCache", "cannot open font %s (%s); using %s", path.c_str(), TTF_GetError(),
                fallbackPath().c_str());
        resolved_[file] = fallbackPath();
        return getFont(file, size);
    }
    if (font) fonts_[std::make_pair(path, size)] = font;
    return font;
}

}  // namespace engine
