/*
 * Turns the name of missing art into a texture that can be drawn in its place. A lookup loads the
 * size table on first use and searches it for the name; the drawing code then paints a tinted,
 * outlined rectangle into an SDL surface and hands it to Texture. The tint depends on the name
 * alone, the size on the table last loaded. One shared instance holds that table and the list of
 * names made, without locking, so calls belong on one thread.
 */
#include "engine/render/Placeholders.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fnmatch.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Accepts "200x80" or [200, 80]. Both sides must lie in 1..Texture::kMaxSide. `out` is written
// only on success, so the value a caller put there, such as the 64x64 default, survives a bad
// entry.
bool parseSize(const rapidjson::Value& v, Size& out) {
    int w = 0, h = 0;
    if (v.IsString()) {
        if (std::sscanf(v.GetString(), "%dx%d", &w, &h) != 2) return false;
    } else if (v.IsArray() && v.Size() == 2 && v[0].IsInt() && v[1].IsInt()) {
        w = v[0].GetInt();
        h = v[1].GetInt();
    } else {
        return false;
    }
    if (w <= 0 || h <= 0 || w > Texture::kMaxSide || h > Texture::kMaxSide) return false;
    out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

void fillRect(SDL_Surface* s, int x, int y, int w, int h, const Color3B& c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
}

}  // namespace

Placeholders& Placeholders::getInstance() {
    static Placeholders instance;
    return instance;
}

bool Placeholders::loadFromString(const std::string& json) {
    // Set before parsing, so malformed text is not loaded again on every lookup.
    loaded_ = true;
    default_ = Size(64, 64);
    sizes_.clear();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        log("Placeholders", "placeholder sizes are not a JSON object; every placeholder is 64x64");
        return false;
    }
    auto def = doc.FindMember("default");
    if (def != doc.MemberEnd() && !parseSize(def->value, default_))
        log("Placeholders", "bad default placeholder size; using 64x64");
    auto sizes = doc.FindMember("sizes");
    if (sizes != doc.MemberEnd() && sizes->value.IsObject()) {
        for (auto& m : sizes->value.GetObject()) {
            Size s;
            if (parseSize(m.value, s))
                sizes_.emplace_back(m.name.GetString(), s);
            else
                log("Placeholders", "bad placeholder size for '%s' ignored", m.name.GetString());
        }
    }
    return true;
}

void Placeholders::reload() {
    FileUtils& fu = FileUtils::getInstance();
    if (!fu.isFileExist("placeholders.json")) {
        logOnce("placeholders.json", "Placeholders", "placeholders.json not found; every placeholder is 64x64");
        loaded_ = true;
        return;
    }
    loadFromString(fu.getStringFromFile("placeholders.json"));
}

void Placeholders::ensureLoaded() {
    if (!loaded_) reload();
}

// Two passes, because an exact name must win even when a matching pattern stands earlier in the
// file. With "*btn_*" listed before "Game/btn_ok.png", that name still gets its own size, while
// "Game/btn_no.png" falls through to the pattern.
Size Placeholders::sizeFor(const std::string& name) {
    ensureLoaded();
    for (auto& e : sizes_)
        if (e.first == name) return e.second;
    for (auto& e : sizes_)
        if (fnmatch(e.first.c_str(), name.c_str(), 0) == 0) return e.second;
    return default_;
}

// Each channel takes seven bits from a different byte of the hash: 0x00123456 gives red 120 + 0x56
// = 206, green 120 + 0x34 = 172 and blue 120 + 0x12 = 138.
Color3B Placeholders::colorFor(const std::string& name) {
    uint32_t h = fnv1a(name);
    // Each channel between 120 and 247: distinct per name yet never too dark for the text.
    return Color3B(static_cast<uint8_t>(120 + (h & 0x7f)), static_cast<uint8_t>(120 + ((h >> 8) & 0x7f)),
                   static_cast<uint8_t>(120 + ((h >> 16) & 0x7f)));
}

Texture* Placeholders::createTexture(const std::string& name, const Size& size) {
    madeNames_.push_back(name);
    logOnce("placeholder:" + name, "Placeholders", "missing art '%s'; drawing a placeholder", name.c_str());
    int w = std::max(1, static_cast<int>(size.width)), h = std::max(1, static_cast<int>(size.height));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    Color3B fill = colorFor(name);
    Color3B edge(fill.r / 2, fill.g / 2, fill.b / 2);
    fillRect(s, 0, 0, w, h, fill);
    // A 32nd of the shorter side, at least one pixel: 200x80 gets 80 / 32 = 2.
    int border = std::max(1, std::min(w, h) / 32);
    fillRect(s, 0, 0, w, border, edge);
    fillRect(s, 0, h - border, w, border, edge);
    fillRect(s, 0, 0, border, h, edge);
    fillRect(s, w - border, 0, border, h, edge);

    // The name, shrunk to fit inside the outline.
    int fontSize = std::max(6, std::min(18, h / 3));
    std::string label = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    if (TTF_Font* font = FontCache::getInstance().getFont("", fontSize)) {
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{40, 40, 40, 255})) {
            // Two borders for the outline and two for a gap beside the text. At 200x80 that leaves
            // 192 pixels, so text 384 wide is halved; shorter text keeps its size because the
            // factor stops at 1.
            int room = std::max(1, w - 4 * border);
            float k = std::min(1.f, static_cast<float>(room) / static_cast<float>(text->w));
            SDL_Rect dst{0, 0, std::max(1, static_cast<int>(text->w * k)), std::max(1, static_cast<int>(text->h * k))};
            dst.x = (w - dst.w) / 2;
            dst.y = (h - dst.h) / 2;
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(text, nullptr, s, &dst);
            SDL_FreeSurface(text);
        }
    }
    // The surface now belongs to the texture and must not be freed here. Without a font or
    // rendered text the rectangle is still returned, just unlabelled.
    Texture* t = Texture::createWithSurface(s, name);
    if (t) t->setPlaceholder(true);
    return t;
}

}  // namespace engine
