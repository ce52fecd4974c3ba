#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text. Either TrueType (a .ttf, .ttc or .otf file and a pixel size; a font that is not shipped
// falls back to an installed one) laid out in an optional box with alignment, line height,
// wrapping and shrink-to-fit, with outline, shadow, bold, underline and per-letter colour; or
// a digit atlas (an image of equal cells, one per character from a first character on).
// The content size is the box when one is set, else the measured text. Positions inside are
// in points, one point per pixel of the rendered text.
class Label : public Node {
public:
    enum class Overflow { NONE, SHRINK };

    // TrueType text. `dimensions` of zero mean no box (the label takes the text's size); a box
    // with height 0 grows with the text.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    // Text in an installed font (the fallback font).
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    // A digit atlas: `charMapFile` holds cells of `itemWidth` x `itemHeight` pixels, left to
    // right then top to bottom, the first showing `startCharMap`.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);

    ~Label() override;

    // Replaces the text; per-letter colours and letter looks start afresh.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Number of UTF-8 characters in the string.
    int getStringLength() const { return static_cast<int>(codepoints_.size()); }

    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The size the text is drawn at (smaller than the font size after shrinking).
    float getRenderedFontSize() const { return static_cast<float>(renderedSize_); }

    // The box; zero width means none.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    // Wraps at this width when no box is set (0: no limit).
    void setMaxLineWidth(float width);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // Distance between baselines (0: the font's own).
    void setLineHeight(float height);
    float getLineHeight() const;
    // Wraps long lines at word boundaries (any character of CJK text) when a width is known.
    void enableWrap(bool enable);
    bool isWrapEnabled() const { return wrap_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    int getLineCount() const { return static_cast<int>(lines_.size()); }

    // Colour of the glyphs (the node colour tints on top).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int width);
    // A copy of the text in `color` behind it, moved by `offset` (y upwards) and softened over
    // `blurRadius` pixels (0: sharp).
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    // A soft halo of `color` around the letters.
    void enableGlow(const Color4B& color);
    void enableBold();
    void enableUnderline();
    void disableUnderline();
    // Turns outline, shadow, glow, bold and underline off.
    void disableEffect();
    bool isOutlined() const { return outlineWidth_ > 0; }
    bool isShadowed() const { return shadow_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    bool isGlowing() const { return glow_; }
    bool isBold() const { return bold_; }
    bool isUnderlined() const { return underline_; }

    // Colour of one character by UTF-8 character index (multiplied with the text colour).
    void setLetterColor(int index, const Color3B& color);
    // The letter at UTF-8 character index `index` as a sprite child that can be coloured,
    // scaled or hidden on its own; null when out of range. Once asked for, the label draws
    // through its letters.
    Sprite* getLetter(int index);
    // The letter's rectangle in the label's space, within the label (empty for spaces, line
    // breaks and letters wholly outside a box too small for the text). Letter sprites at the
    // text's edges reach further, over the margin that outline, shadow and glow spread into.
    Rect getLetterRect(int index) const;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    // Centred on its position by default.
    bool init() override {
        setAnchorPoint(Vec2(0.5f, 0.5f));
        return Node::init();
    }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

    // The rendered text (built on demand; null for an empty string or a digit atlas).
    Texture* getTexture();

protected:
    Label() = default;

private:
    struct Glyph {
        uint32_t codepoint = 0;
        int line = 0;
        float x = 0.f;      // pen position within the line
        float advance = 0.f;
        Rect box;           // in the rendered image, pixels from its top-left
    };
    struct Line {
        size_t first = 0, count = 0;  // glyph range
        float width = 0.f;
    };

    // Measures and breaks the text at `size`; true when it fits the box.
    bool layoutAt(int size);
    void relayout();
    void render();
    void renderCharMap(Renderer* renderer, const AffineTransform& nodeToWorld);
    void rebuildLetters();
    // Glyph `index`'s box within the rendered image (pixels from its top-left); with the
    // margin, the part its letter sprite draws.
    Rect letterBox(size_t index, bool withMargin) const;
    // An image rectangle in the label's space.
    Rect flipped(const Rect& imageRect) const;
    float wrapWidth() const;
    float padding() const;
    int glowRadius() const;

    std::string text_;
    std::vector<uint32_t> codepoints_;
    std::string fontFile_;
    float fontSize_ = 12.f;
    int renderedSize_ = 12;
    Size dimensions_;
    float maxLineWidth_ = 0.f;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    float lineHeight_ = 0.f;
    float fontLineSkip_ = 0.f;
    float fontAscent_ = 0.f;
    bool wrap_ = true;
    Overflow overflow_ = Overflow::NONE;

    Color4B textColor_;
    Color4B outlineColor_;
    int outlineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int shadowBlur_ = 0;
    bool glow_ = false;
    Color4B glowColor_;
    bool bold_ = false, underline_ = false;
    std::map<int, Color3B> letterColors_;
    BlendFunc blend_;

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    RefPtr<Texture> texture_;
    bool textureDirty_ = true;
    std::vector<Sprite*> letters_;  // children, by character index
    bool letterMode_ = false;

    // Digit atlas.
    bool charMap_ = false;
    RefPtr<Texture> charMapTexture_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace engine
