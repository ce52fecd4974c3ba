/*
 * Turns UTF-8 text into one RGBA image and draws it as a single quad, as one sprite per letter
 * once getLetter() has been called, or as cells of a character-map atlas. Setters that affect
 * measurements call relayout(), which breaks lines through layoutAt(), sets the content size and
 * places the glyph boxes; pure colour changes only raise textureDirty_. The image is painted later
 * by render(), when the label is visited or its texture or a letter is asked for. Glyph boxes are
 * in image space with y downwards, and flipped() converts them to node space. A glyph's index
 * equals its code point's index.
 */
#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// A broken byte shows as one replacement character and decoding goes on after it.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        out.push_back(Utf8::decode(s, i, cp) ? static_cast<uint32_t>(cp) : 0xFFFDu);
    }
    return out;
}

// Ideographs, kana and full-width forms may break a line between any two characters.
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// 0x3000 is the full-width space. A line break counts as blank too, so it gets no ink and no box.
bool isBlank(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == '\n' || cp == 0x3000; }

// Lays a glyph's coverage in colour `c` over `dst` with true "over" compositing of straight
// alpha, so glyph edges keep their colour over transparent or differently coloured pixels.
void blitTinted(const FontCache::GlyphMask& g, SDL_Surface* dst, int x, int y, const Color4B& c) {
    for (int gy = 0; gy < g.height; ++gy) {
        int dy = y + gy;
        if (dy < 0 || dy >= dst->h) continue;
        const uint8_t* src = g.alpha.data() + static_cast<size_t>(gy) * static_cast<size_t>(g.width);
        uint8_t* row = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int gx = 0; gx < g.width; ++gx) {
            int dx = x + gx;
            if (dx < 0 || dx >= dst->w) continue;
            // Coverage is scaled by the tint's alpha: coverage 128 with alpha 128 gives 64.
            int sa = src[gx] * c.a / 255;
            if (sa == 0) continue;
            // Relies on four bytes per pixel in R, G, B, A order, as the RGBA32 surface made in
            // render() has.
            uint8_t* d = row + dx * 4;
            int da = d[3];
            // An opaque source hides what is below, and an empty pixel has no colour worth mixing,
            // so the colour is taken whole. The alpha formula then yields 255 or `sa`.
            if (sa == 255 || da == 0) {
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = static_cast<uint8_t>(sa + da * (255 - sa) / 255);
                continue;
            }
            int keep = da * (255 - sa) / 255;  // what shows through, times 255
            // Not zero, because `sa` is above 0 here. With sa = 128 over an opaque pixel, keep is
            // 127 and oa is 255, so red 255 over red 0 becomes 128.
            int oa = sa + keep;
            d[0] = static_cast<uint8_t>((c.r * sa + d[0] * keep) / oa);
            d[1] = static_cast<uint8_t>((c.g * sa + d[1] * keep) / oa);
            d[2] = static_cast<uint8_t>((c.b * sa + d[2] * keep) / oa);
            d[3] = static_cast<uint8_t>(oa);
        }
    }
}

// Multiplies two channels as fractions of 255; adding 127 rounds to nearest, so 255 leaves the
// other value as it is (200 stays 200).
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Lays `g` into the image-sized `layer` at (x, y), keeping the stronger coverage.
void stamp(const FontCache::GlyphMask& g, FontCache::GlyphMask& layer, int x, int y) {
    for (int gy = 0; gy < g.height; ++gy) {
        const int dy = y + gy;
        if (dy < 0 || dy >= layer.height) continue;
        for (int gx = 0; gx < g.width; ++gx) {
            const int dx = x + gx;
            if (dx < 0 || dx >= layer.width) continue;
            uint8_t& d = layer.alpha[static_cast<size_t>(dy) * static_cast<size_t>(layer.width) + static_cast<size_t>(dx)];
            // Taking the maximum instead of a sum keeps overlapping widened neighbours from
            // overflowing a byte or leaving a denser seam: 200 over 180 stays 200.
            d = std::max(d, g.alpha[static_cast<size_t>(gy) * static_cast<size_t>(g.width) + static_cast<size_t>(gx)]);
        }
    }
}

// Softens a coverage layer: a box blur of `radius` along each axis, done twice (close to a
// Gaussian).
void blur(FontCache::GlyphMask& layer, int radius) {
    if (radius <= 0 || layer.width <= 0 || layer.height <= 0 || layer.alpha.empty()) return;
    std::vector<uint8_t> tmp(layer.alpha.size());
    const int span = 2 * radius + 1;
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? layer.height : layer.width, length = horizontal ? layer.width : layer.height;
        for (int l = 0; l < lines; ++l) {
            // Index of step k along the line (k within 0..length-1).
            auto at = [&](int k) -> size_t {
                return horizontal ? static_cast<size_t>(l) * static_cast<size_t>(layer.width) + static_cast<size_t>(k)
                                  : static_cast<size_t>(k) * static_cast<size_t>(layer.width) + static_cast<size_t>(l);
            };
            // Coverage beyond the line's ends counts as empty.
            auto value = [&](int k) -> int { return k < 0 || k >= length ? 0 : layer.alpha[at(k)]; };
            // `sum` holds the window of `span` values centred on k and slides by one value in and
            // one out, so the cost per pixel doesn't grow with the radius. With radius 1, a lone
            // 255 becomes 85, 85, 85.
            int sum = 0;
            for (int k = -radius; k <= radius; ++k) sum += value(k);
            for (int k = 0; k < length; ++k) {
                // Written to `tmp`, because the running sum still has to subtract unblurred values
                // from `layer`; the swap after the pass makes the result the next pass's input.
                tmp[at(k)] = static_cast<uint8_t>(sum / span);
                sum += value(k + radius + 1) - value(k - radius);
            }
        }
        layer.alpha.swap(tmp);
    };
    // Each round spreads coverage by `radius` pixels, so two reach 2 x radius, the room padding()
    // adds to the offset of a blurred shadow.
    for (int round = 0; round < 2; ++round) {
        pass(true);
        pass(false);
    }
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* l = new Label();
    l->init();
    l->fontFile_ = fontFile;
    l->fontSize_ = std::max(1.f, fontSize);
    l->dimensions_ = dimensions;
    l->hAlign_ = hAlign;
    l->vAlign_ = vAlign;
    // Comes after the fields it depends on, since it lays the text out. Empty text is laid out as
    // well: setString() returns early only when code points are already there.
    l->setString(text);
    l->autorelease();
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string&, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // The font name is ignored and no font file is named, so the choice is left to the font cache.
    return createWithTTF(text, "", fontSize, dimensions, hAlign, vAlign);
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    auto* l = new Label();
    l->init();
    // Set before setString(), so that relayout() takes the character-map branch and sizes the
    // label by cells.
    l->charMap_ = true;
    l->charMapTexture_ = TextureCache::getInstance().addImage(charMapFile);
    // At least 1, because renderCharMap() divides by the cell width.
    l->itemWidth_ = std::max(1, itemWidth);
    l->itemHeight_ = std::max(1, itemHeight);
    l->startChar_ = startCharMap;
    l->setString("");
    l->autorelease();
    return l;
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    // Setting the same text again keeps letter colours and any changes made to the letter sprites.
    if (text == text_ && !codepoints_.empty()) return;
    text_ = text;
    codepoints_ = decodeUtf8(text);
    // Colours and looks given to letters belong to the old text.
    letterColors_.clear();
    // The sprites are reused by index for the new text, so what was done to an old letter must not
    // show on its successor. Positions are set again in rebuildLetters().
    for (Sprite* letter : letters_) {
        letter->setColor(Color3B::white());
        letter->setOpacity(255);
        letter->setVisible(true);
        letter->setScale(1.f);
        letter->setRotation(0.f);
    }
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    // Kept at 1 or more because custom line heights are scaled by dividing by fontSize_.
    fontSize_ = std::max(1.f, size);
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.f, width);
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setLineHeight(float height) {
    lineHeight_ = std::max(0.f, height);
    relayout();
}

// 0 stands for the font's own line skip, taken at the size of the last layout, which may be a
// shrunk one.
float Label::getLineHeight() const { return lineHeight_ > 0.f ? lineHeight_ : fontLineSkip_; }

void Label::enableWrap(bool enable) {
    wrap_ = enable;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    // Colour changes no measurement, so a repaint is enough. Outline, shadow and glow need
    // relayout(), because they change padding().
    textureDirty_ = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0, width);
    relayout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::clamp(blurRadius, 0, 32);
    relayout();
}

void Label::enableGlow(const Color4B& color) {
    glow_ = true;
    glowColor_ = color;
    relayout();
}

void Label::enableBold() {
    bold_ = true;
    // Bold is part of the advance lookup, so line breaks and widths may change.
    relayout();
}

void Label::enableUnderline() {
    underline_ = true;
    textureDirty_ = true;
}

void Label::disableUnderline() {
    underline_ = false;
    textureDirty_ = true;
}

void Label::disableEffect() {
    outlineWidth_ = 0;
    shadow_ = false;
    shadowBlur_ = 0;
    glow_ = false;
    bold_ = false;
    underline_ = false;
    relayout();
}

void Label::setLetterColor(int index, const Color3B& color) {
    // The index counts blanks and line breaks too, as render() looks the colour up by position in
    // glyphs_.
    if (index < 0 || index >= getStringLength()) return;
    letterColors_[index] = color;
    textureDirty_ = true;
}

// Room for glyphs on a line; layoutAt() wraps only when it is above 0. A fixed width loses the
// padding on both sides (200 with padding 4 leaves 192), while maxLineWidth_ is used as it is.
float Label::wrapWidth() const {
    if (!wrap_) return 0.f;
    if (dimensions_.width > 0.f) return dimensions_.width - 2.f * padding();
    return maxLineWidth_;
}

// One sixth of the font size, but at least 2: size 24 gives 4, size 9 gives 2.
int Label::glowRadius() const { return glow_ ? std::max(2, static_cast<int>(std::lround(fontSize_ / 6.f))) : 0; }

// Margin kept on all four sides for effects. Shadow and glow share theirs, so the larger counts:
// outline 2, shadow offset (3, -3) with blur 4 and glow radius 4 give 2 + max(3 + 8, 8) = 13.
float Label::padding() const {
    float shadowPad = shadow_ ? std::max(std::fabs(shadowOffset_.width), std::fabs(shadowOffset_.height)) +
                                    static_cast<float>(2 * shadowBlur_)
                              : 0.f;
    return static_cast<float>(outlineWidth_) + std::max(shadowPad, static_cast<float>(2 * glowRadius()));
}

// Measures and breaks the text at one pixel size and returns whether it fits the wrap width and
// the fixed height. relayout() may call it repeatedly with smaller sizes, so it starts by dropping
// the previous result.
bool Label::layoutAt(int size) {
    glyphs_.clear();
    lines_.clear();
    renderedSize_ = size;
    TTF_Font* font = FontCache::getInstance().getFont(fontFile_, size);
    // Without a font there are no glyphs or lines; returning true stops the shrink loop, and
    // render() quits on the empty glyph list.
    if (!font) {
        fontLineSkip_ = static_cast<float>(size);
        fontAscent_ = static_cast<float>(size);
        return true;
    }
    fontLineSkip_ = static_cast<float>(TTF_FontLineSkip(font));
    fontAscent_ = static_cast<float>(TTF_FontAscent(font));

    FontCache& fonts = FontCache::getInstance();
    std::vector<float> adv(codepoints_.size(), 0.f);
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        uint32_t cp = codepoints_[i];
        if (cp != '\n') adv[i] = static_cast<float>(fonts.advance(font, cp, bold_));
        // Kerning with the previous character goes into this glyph's advance, so the width sums
        // below need no separate term. Pairs across a line break get none.
        if (i > 0 && cp != '\n' && codepoints_[i - 1] != '\n')
            adv[i] += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, codepoints_[i - 1], cp));
    }

    const float limit = wrapWidth();
    size_t start = 0;
    long lastBreak = -1;  // a line may end after this glyph
    float x = 0.f;
    // Closes [start, end) and begins the next line at `end`, so the lines cover the code points
    // without gaps or overlaps.
    auto closeLine = [&](size_t end) {
        Line line;
        line.first = start;
        line.count = end - start;
        lines_.push_back(line);
        start = end;
        lastBreak = -1;
    };
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        uint32_t cp = codepoints_[i];
        if (cp == '\n') {
            // The break character stays in the line it ends, which keeps glyph and code point
            // indices equal.
            closeLine(i + 1);
            x = 0.f;
            continue;
        }
        // `i > start` gives a line at least one glyph even if that glyph is wider than the limit;
        // blanks may hang over the end.
        if (limit > 0.f && x + adv[i] > limit && i > start && !isBlank(cp)) {
            // Ends after the last allowed break, or right before this glyph if the line has none.
            // With 10-wide glyphs and a limit of 40, "ab cd" overflows at d: the line becomes "ab
            // " and c moves down.
            size_t end = lastBreak >= static_cast<long>(start) ? static_cast<size_t>(lastBreak) + 1 : i;
            closeLine(end);
            x = 0.f;
            // Measures again what moved to the new line; in that example x restarts at 10 for c.
            for (size_t k = start; k < i; ++k) x += adv[k];
        }
        x += adv[i];
        // Looking ahead allows a break between a Latin letter and a following ideograph.
        bool nextBreaksBefore = i + 1 < codepoints_.size() && breaksAnywhere(codepoints_[i + 1]);
        if (isBlank(cp) || breaksAnywhere(cp) || nextBreaksBefore) lastBreak = static_cast<long>(i);
    }
    // Closes the remainder. Empty text gets one empty line, and a final line break opens another,
    // so "a\n" has two. Testing lines_.empty() first keeps back() from being called on an empty
    // vector.
    if (start < codepoints_.size() || lines_.empty() || codepoints_.back() == '\n') closeLine(codepoints_.size());

    bool fits = true;
    for (size_t li = 0; li < lines_.size(); ++li) {
        Line& line = lines_[li];
        float pen = 0.f, inked = 0.f;
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            Glyph g;
            g.codepoint = codepoints_[k];
            g.line = static_cast<int>(li);
            g.x = pen;
            g.advance = adv[k];
            pen += adv[k];
            if (!isBlank(g.codepoint)) inked = pen;
            glyphs_.push_back(g);
        }
        line.width = inked;  // trailing blanks take no room
        // Half a pixel of tolerance absorbs float rounding.
        if (limit > 0.f && line.width > limit + 0.5f) fits = false;
    }
    // A custom line height is meant for fontSize_ and scales with the tried size: 30 at size 20
    // becomes 15 at size 10.
    float lineH = lineHeight_ > 0.f ? lineHeight_ * static_cast<float>(size) / fontSize_ : fontLineSkip_;
    float textH = static_cast<float>(lines_.size()) * lineH + 2.f * padding();
    if (dimensions_.height > 0.f && textH > dimensions_.height + 0.5f) fits = false;
    return fits;
}

void Label::relayout() {
    textureDirty_ = true;
    if (charMap_) {
        setContentSize(Size(static_cast<float>(itemWidth_ * getStringLength()), static_cast<float>(itemHeight_)));
        return;
    }
    int size = static_cast<int>(std::lround(fontSize_));
    bool fits = layoutAt(size);
    // Goes down one pixel at a time, with a full layout per step, and stops at size 1 even if the
    // text still doesn't fit.
    if (overflow_ == Overflow::SHRINK && dimensions_.width > 0.f)
        while (!fits && size > 1) fits = layoutAt(--size);

    float pad = padding();
    float lineH = lineHeight_ > 0.f ? lineHeight_ * static_cast<float>(renderedSize_) / fontSize_ : fontLineSkip_;
    float maxW = 0.f;
    for (const Line& l : lines_) maxW = std::max(maxW, l.width);
    float textH = static_cast<float>(lines_.size()) * lineH + 2.f * pad;
    Size cs(maxW + 2.f * pad, textH);
    if (dimensions_.width > 0.f) cs = Size(dimensions_.width, dimensions_.height > 0.f ? dimensions_.height : textH);
    // Whole numbers, so that render()'s conversion to int doesn't cut off a fraction of the text.
    cs = Size(std::ceil(cs.width), std::ceil(cs.height));
    setContentSize(cs);

    // Distance of the text block from the image's top. It turns negative when the text is taller
    // than a fixed height: 120 centred in 100 starts at -10.
    float top = 0.f;
    if (vAlign_ == TextVAlignment::CENTER) top = (cs.height - textH) * 0.5f;
    if (vAlign_ == TextVAlignment::BOTTOM) top = cs.height - textH;
    for (Glyph& g : glyphs_) {
        const Line& line = lines_[static_cast<size_t>(g.line)];
        float left = pad;
        if (hAlign_ == TextHAlignment::CENTER) left = (cs.width - line.width) * 0.5f;
        if (hAlign_ == TextHAlignment::RIGHT) left = cs.width - pad - line.width;
        // Height beyond the font's line skip is split evenly: a line height of 40 with a skip of
        // 30 puts 5 above the glyphs.
        float lineTop = top + pad + static_cast<float>(g.line) * lineH + (lineH - fontLineSkip_) * 0.5f;
        // Blanks keep their position but get no size; render() needs the position when an
        // underlined line starts with a blank. Other boxes snap to whole pixels, where the masks
        // are stamped.
        g.box = isBlank(g.codepoint) ? Rect(left + g.x, lineTop, 0.f, 0.f)
                                     : Rect(std::floor(left + g.x), std::floor(lineTop), g.advance, fontLineSkip_);
    }
}

void Label::render() {
    // Lowered before the early returns, so text that can't be drawn isn't tried again until
    // something changes.
    textureDirty_ = false;
    texture_.reset();
    if (charMap_ || glyphs_.empty()) return;
    const Size& cs = getContentSize();
    int w = std::max(1, static_cast<int>(cs.width)), h = std::max(1, static_cast<int>(cs.height));
    if (w > 8192 || h > 8192) {
        log("Label", "text of %dx%d pixels is too large to draw", w, h);
        return;
    }
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!img) return;
    SDL_FillRect(img, nullptr, 0);

    FontCache& fonts = FontCache::getInstance();
    // Uses the size the layout settled on, which may be below fontSize_ after shrinking.
    if (TTF_Font* font = fonts.getFont(fontFile_, renderedSize_)) {
        // Soft layers under the letters: the glow (a widened, blurred copy of the text) and a
        // blurred shadow, each laid out for the whole text before it is softened.
        const bool blurredShadow = shadow_ && shadowBlur_ > 0;
        // The glow goes first, so a blurred shadow lies over it.
        for (int kind = 0; kind < 2; ++kind) {
            const bool isGlow = kind == 0;
            if (isGlow ? !glow_ : !blurredShadow) continue;
            FontCache::GlyphMask layer;
            layer.width = w;
            layer.height = h;
            layer.alpha.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
            const int widen = isGlow ? glowRadius() : outlineWidth_;
            const int dx = isGlow ? 0 : static_cast<int>(shadowOffset_.width);
            // Negated because a positive offset means up, while image rows run downwards.
            const int dy = isGlow ? 0 : -static_cast<int>(shadowOffset_.height);
            for (const Glyph& g : glyphs_) {
                if (isBlank(g.codepoint)) continue;
                // Stamping starts `widen` pixels up and left, so the widened mask stays centred on
                // the letter.
                if (const FontCache::GlyphMask* m = fonts.glyph(font, g.codepoint, widen, bold_))
                    stamp(*m, layer, static_cast<int>(g.box.origin.x) - widen + dx,
                          static_cast<int>(g.box.origin.y) - widen + dy);
            }
            blur(layer, isGlow ? glowRadius() : shadowBlur_);
            blitTinted(layer, img, 0, 0, isGlow ? glowColor_ : shadowColor_);
        }
        for (size_t i = 0; i < glyphs_.size(); ++i) {
            const Glyph& g = glyphs_[i];
            if (isBlank(g.codepoint)) continue;
            int x = static_cast<int>(g.box.origin.x), y = static_cast<int>(g.box.origin.y);
            if (shadow_ || outlineWidth_ > 0) {
                if (const FontCache::GlyphMask* back = fonts.glyph(font, g.codepoint, outlineWidth_, bold_)) {
                    int ox = x - outlineWidth_, oy = y - outlineWidth_;
                    // A sharp shadow uses the outline's mask and so has the outlined letter's
                    // shape; a blurred one has already been painted above.
                    if (shadow_ && shadowBlur_ == 0)
                        blitTinted(*back, img, ox + static_cast<int>(shadowOffset_.width),
                                   oy - static_cast<int>(shadowOffset_.height), shadowColor_);
                    if (outlineWidth_ > 0) blitTinted(*back, img, ox, oy, outlineColor_);
                }
            }
            Color4B c = textColor_;
            // A letter's own colour multiplies the text colour: white text shows it as given,
            // black text stays black. Alpha comes from the text colour.
            auto lc = letterColors_.find(static_cast<int>(i));
            if (lc != letterColors_.end())
                c = Color4B(mul(c.r, lc->second.r), mul(c.g, lc->second.g), mul(c.b, lc->second.b), c.a);
            if (const FontCache::GlyphMask* glyph = fonts.glyph(font, g.codepoint, 0, bold_)) blitTinted(*glyph, img, x, y, c);
        }
    }
    if (underline_) {
        // One fourteenth of the size, at least 1: size 28 gives 2. The bar starts that same
        // distance below the baseline, which is the box top plus the ascent.
        int thick = std::max(1, renderedSize_ / 14);
        for (size_t li = 0; li < lines_.size(); ++li) {
            const Line& line = lines_[li];
            if (line.count == 0 || line.width <= 0.f) continue;
            const Glyph& first = glyphs_[line.first];
            SDL_Rect r{static_cast<int>(first.box.origin.x), static_cast<int>(first.box.origin.y + fontAscent_) + thick,
                       static_cast<int>(std::ceil(line.width)), thick};
            // Replaces pixels instead of blending, so the bar covers letter tails it crosses.
            SDL_FillRect(img, &r, SDL_MapRGBA(img->format, textColor_.r, textColor_.g, textColor_.b, textColor_.a));
        }
    }
    texture_ = Texture::createWithSurface(img, "label:" + text_);
    // The sprites must move to the new texture and boxes, or they would go on showing the previous
    // image.
    if (letterMode_) rebuildLetters();
}

Texture* Label::getTexture() {
    if (textureDirty_) render();
    return texture_.get();
}

Rect Label::letterBox(size_t index, bool withMargin) const {
    const Rect& b = glyphs_[index].box;
    if (b.size.isEmpty()) return b;
    const Size& cs = getContentSize();
    float x0 = b.getMinX(), y0 = b.getMinY(), x1 = b.getMaxX(), y1 = b.getMaxY();
    if (withMargin) {
        // The outermost letters also carry what lies beyond them up to the image's edges:
        // outline, shadow and glow, and ink reaching past a letter's advance. Inner edges meet
        // the neighbours' boxes.
        const Glyph& g = glyphs_[index];
        const Line& line = lines_[static_cast<size_t>(g.line)];
        auto inked = [&](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k)
                if (!isBlank(glyphs_[k].codepoint)) return true;
            return false;
        };
        // Blanks don't count as neighbours: in " a" the letter still reaches back to the image's
        // left edge.
        if (!inked(line.first, index)) x0 = 0.f;
        if (!inked(index + 1, line.first + line.count)) x1 = cs.width;
        if (g.line == 0) y0 = 0.f;
        if (static_cast<size_t>(g.line) + 1 == lines_.size()) y1 = cs.height;
    }
    // A line height below the font's own lets the top line's box start above the image and
    // the bottom one's end below it; only the part inside the image can be drawn.
    x0 = std::max(x0, 0.f);
    y0 = std::max(y0, 0.f);
    x1 = std::min(x1, cs.width);
    y1 = std::min(y1, cs.height);
    // A box wholly outside the image becomes empty, which makes rebuildLetters() clear that
    // sprite.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.f, 0.f);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Label::flipped(const Rect& imageRect) const {
    // In a label 40 high, an image box from y 5 to 15 lands at 40 - 15 = 25 in node space.
    return Rect(imageRect.origin.x, getContentSize().height - imageRect.getMaxY(), imageRect.size.width,
                imageRect.size.height);
}

Rect Label::getLetterRect(int index) const {
    if (index < 0 || index >= static_cast<int>(glyphs_.size())) return Rect();
    return flipped(letterBox(static_cast<size_t>(index), false));
}

// The first call switches the label to one sprite per glyph, blanks included. The result is a
// child of the label: new text reuses it for the same index, and shorter text can remove it.
Sprite* Label::getLetter(int index) {
    if (charMap_ || index < 0 || index >= static_cast<int>(glyphs_.size())) return nullptr;
    if (!letterMode_) {
        letterMode_ = true;
        textureDirty_ = true;
        // The label's own colour and opacity keep reaching the letters.
        setCascadeColorEnabled(true);
        setCascadeOpacityEnabled(true);
    }
    if (textureDirty_) render();
    // render() returns without rebuilding when it can't make an image, so the sprite count is
    // checked again here.
    if (letters_.size() != glyphs_.size()) rebuildLetters();
    return static_cast<size_t>(index) < letters_.size() ? letters_[static_cast<size_t>(index)] : nullptr;
}

void Label::rebuildLetters() {
    // Surplus sprites go from the end, so the remaining indices keep theirs.
    while (letters_.size() > glyphs_.size()) {
        letters_.back()->removeFromParent();
        letters_.pop_back();
    }
    while (letters_.size() < glyphs_.size()) {
        Sprite* s = Sprite::create();
        addChild(s);
        letters_.push_back(s);
    }
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        Sprite* s = letters_[i];
        Rect r = getLetterRect(static_cast<int>(i));
        if (texture_ && !r.size.isEmpty()) {
            // The sprite shows the part with margins, so its centre must come from that part as
            // well; otherwise edge letters would sit off their place.
            const Rect part = letterBox(i, true);
            s->setTexture(texture_.get());
            s->setTextureRect(part);
            r = flipped(part);
        } else {
            // The cast picks the frame overload for a null argument. Blanks, and all letters when
            // there is no texture, show nothing.
            s->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        }
        // Runs on each rebuild, so a letter that was moved returns to its place after a repaint.
        s->setPosition(r.getMidX(), r.getMidY());
    }
}

void Label::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Painted before the children are visited, so letter sprites are current in the same frame. A
    // hidden label stays dirty and costs nothing.
    if (textureDirty_ && isVisible()) render();
    Node::visit(renderer, parentToWorld);
}

void Label::renderCharMap(Renderer* renderer, const AffineTransform& nodeToWorld) {
    Texture* t = charMapTexture_.get();
    if (!t || codepoints_.empty()) return;
    QuadCommand q;
    q.texture = t;
    q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    q.blend = blend_;
    q.name = t->getKey();
    float w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    if (t->isPlaceholder()) {
        // Without the atlas there are no cells to pick; the placeholder covers the whole text.
        const Size& cs = getContentSize();
        q.texRect = Rect(Vec2(), t->getContentSize());
        q.setRect(nodeToWorld, Rect(Vec2(), cs));
        renderer->drawQuad(q);
        return;
    }
    // At least one column, so an atlas narrower than a cell doesn't cause a division by zero
    // below.
    int columns = std::max(1, t->getPixelsWide() / itemWidth_);
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        // Cells count row by row from startChar_: with start 48 and 2 columns, '3' (51) is cell 3,
        // in column 1 of row 1. Characters before the start or below the atlas are skipped but
        // keep their slot, as x depends on i alone.
        long cell = static_cast<long>(codepoints_[i]) - startChar_;
        if (cell < 0) continue;
        float cx = static_cast<float>(cell % columns) * w, cy = static_cast<float>(cell / columns) * h;
        if (cy + h > static_cast<float>(t->getPixelsHigh())) continue;
        float x = static_cast<float>(i) * w;
        q.texRect = Rect(cx, cy, w, h);
        q.setRect(nodeToWorld, x, 0, x + w, h);
        renderer->drawQuad(q);
    }
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer) return;
    if (charMap_) {
        renderCharMap(renderer, nodeToWorld);
        return;
    }
    if (letterMode_) return;  // the letters draw themselves
    Texture* t = getTexture();
    if (!t) return;
    const Size& cs = getContentSize();
    QuadCommand q;
    q.texture = t;
    q.texRect = Rect(Vec2(), t->getContentSize());
    q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    q.blend = blend_;
    q.name = "label:" + text_;
    float w = static_cast<float>(t->getPixelsWide()), h = static_cast<float>(t->getPixelsHigh());
    // Pins the image to the top of the content box, since y grows upwards in node space.
    float y0 = cs.height - h;
    q.setRect(nodeToWorld, 0, y0, w, cs.height);
    renderer->drawQuad(q);
}

}  // namespace engine
