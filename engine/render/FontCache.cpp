#include "engine/render/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file fontconfig picks for `pattern`, or "" when it has none.
std::string fontconfigMatch(const char* pattern) {
    std::string out;
    if (!FcInit()) return out;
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
    if (TTF_WasInit())
        for (auto& kv : fonts_) TTF_CloseFont(kv.second);
    fonts_.clear();
}

const std::string& FontCache::fallbackPath() {
    if (fallbackSearched_) return fallback_;
    fallbackSearched_ = true;
    static const char* const kKnown[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    // CJK first: the game's texts are Japanese and Chinese as often as not.
    if (fileExists(kKnown[0]) || fileExists(kKnown[1])) {
        fallback_ = fileExists(kKnown[0]) ? kKnown[0] : kKnown[1];
        return fallback_;
    }
    std::string cjk = fontconfigMatch("Noto Sans CJK JP:lang=ja");
    if (cjk.find("CJK") != std::string::npos && fileExists(cjk)) {
        fallback_ = cjk;
        return fallback_;
    }
    std::string sans = fontconfigMatch("sans-serif");
    if (fileExists(sans)) {
        fallback_ = sans;
        return fallback_;
    }
    for (const char* p : kKnown)
        if (fileExists(p)) {
            fallback_ = p;
            break;
        }
    if (fallback_.empty()) log("FontCache", "no installed font found; text will not be drawn");
    return fallback_;
}

std::string FontCache::resolvePath(const std::string& file) {
    auto it = resolved_.find(file);
    if (it != resolved_.end()) return it->second;
    std::string path = file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        path = fallbackPath();
        if (!file.empty())
            logOnce("font:" + file, "FontCache", "font %s is not shipped; using %s", file.c_str(), path.c_str());
    }
    resolved_[file] = path;
    return path;
}

TTF_Font* FontCache::getFont(const std::string& file, int size) {
    if (size < 1) size = 1;
    auto key = std::make_pair(file, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path = resolvePath(file);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!font && path != fallbackPath() && !fallbackPath().empty()) {
        logOnce("fontopen:" + file, "FontCache", "cannot open font %s (%s); using %s", path.c_str(),
                TTF_GetError(), fallbackPath().c_str());
        resolved_[file] = fallbackPath();
        font = TTF_OpenFont(fallbackPath().c_str(), size);
    }
    if (font) fonts_[key] = font;
    return font;
}

}  // namespace engine
