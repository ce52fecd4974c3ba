#pragma once
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

// A text widget showing one label, whose text may mark ranges of letters as
// {tag="value"}letters{/tag}; each range's letters can then be coloured by its value. The
// marks are not shown. Registered with the widget factory as "SmartText".
class SmartText : public engine::ui::Widget {
public:
    enum class Effect { NORMAL, OUTLINE, SHADOW, GLOW };
    // One marked range of the shown text: letter indexes, end exclusive.
    struct Range {
        std::string tag;
        int start = 0;
        int end = 0;
    };

    // An empty text widget; null when it cannot be made.
    static SmartText* create();
    // With font, size and text (markup allowed).
    static SmartText* create(const std::string& text, const std::string& fontName, float fontSize);
    // The factory's maker.
    static engine::Ref* createInstance();
    // Registers "SmartText" with the widget factory (done on first create as well).
    static void registerWithFactory();
    ~SmartText() override;

    std::string getDescription() const override { return "Label"; }

    // Parses the markup and shows the text without it ("ERROR" for broken markup). The same
    // text as the one shown changes nothing.
    void setString(const std::string& text);
    const std::string& getString() const;
    int getStringLength() const;
    // The marked ranges of the shown text, in text order.
    const std::vector<Range>& getRanges() const { return ranges_; }

    // A font file when one of that name exists (kind 1), else a system font (kind 0).
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    int getType() const { return fontKind_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextAreaSize(const engine::Size& size);
    engine::Size getTextAreaSize() const;
    void setTextHorizontalAlignment(engine::TextHAlignment h);
    engine::TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(engine::TextVAlignment v);
    engine::TextVAlignment getTextVerticalAlignment() const;
    // Colour of the letters outside every marked range.
    void setTextColor(const engine::Color4B& color);
    const engine::Color4B& getTextColor() const;
    // Colour of the letters of every range marked with `tag`.
    void setTextColor(const std::string& tag, const engine::Color3B& color);
    void setLineHeight(float height);
    float getLineHeight() const;
    // The label grows by 0.5 while pressed.
    void setTouchScaleChangeEnabled(bool on) { touchScaleEnabled_ = on; }
    bool isTouchScaleChangeEnabled() const { return touchScaleEnabled_; }
    // The content size does not drive the label's scale.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreContentSize_; }

    void enableShadow(const engine::Color4B& color, const engine::Size& offset, int blurRadius);
    void enableOutline(const engine::Color4B& color, int outlineSize);
    // Only for a font file; ignored for system fonts.
    void enableGlow(const engine::Color4B& color);
    void disableEffect();
    void disableEffect(Effect effect);
    bool isShadowEnabled() const { return shadowEnabled_; }
    const engine::Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    const engine::Color4B& getShadowColor() const { return shadowColor_; }
    int getOutlineSize() const { return outlineSize_; }
    Effect getLabelEffectType() const { return effect_; }
    const engine::Color4B& getEffectColor() const { return effectColor_; }

    // The letter sprite at `index`, or null.
    virtual engine::Sprite* getLetter(int index);
    engine::Label* getVirtualRenderer() const { return label_; }
    engine::Size getVirtualRendererSize() const;
    // The label's natural size.
    virtual engine::Size getAutoRenderSize();
    // The label's scale now (for tests of the press scale).
    float getLabelScaleX() const;

    void setContentSize(const engine::Size& size) override;

protected:
    SmartText() = default;
    bool init() override;
    virtual bool init(const std::string& text, const std::string& fontName, float fontSize);
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    engine::ui::Widget* createCloneInstance() const override;
    void copySpecialProperties(const engine::ui::Widget* model) override;

private:
    void followLabelSize();
    void adaptRenderer();

    bool touchScaleEnabled_ = false;
    float normalScaleX_ = 1.f, normalScaleY_ = 1.f;
    std::string fontName_ = "Thonburi";
    float fontSize_ = 10.f;
    float pressedScaleOffset_ = 0.5f;
    engine::Label* label_ = nullptr;
    bool rendererDirty_ = true;
    int fontKind_ = 0;
    std::vector<Range> ranges_;
    bool ignoreContentSize_ = true;
    bool adapting_ = false;
    Effect effect_ = Effect::NORMAL;
    engine::Color4B effectColor_;
    engine::Color4B shadowColor_;
    engine::Size shadowOffset_;
    int shadowBlur_ = 0;
    bool shadowEnabled_ = false;
    int outlineSize_ = 0;
};
