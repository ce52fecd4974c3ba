/*
 * Shows a text through one child label and keeps the widget's size and the label's scale in step.
 * setString strips the colour marks and records their ranges, which the two setTextColor methods
 * later use to pick single letters. Changes to text, font, line height or outline go to the label
 * and then through followLabelSize, which resizes the widget if it follows its content and calls
 * adaptRenderer to scale and centre the label. Font and effect settings are also kept in fields,
 * so that a clone can have them applied again. The label is made in init, and the setters use it
 * without a check, so init has to come first.
 */
#include "widgets/SmartText.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ObjectFactory.h"

namespace {

// Marks are matched character for character: an opening mark written with an extra space is not
// found and stays in the shown text.
const std::u32string kOpenMark = U"{tag=\"";
const std::u32string kValueEnd = U"\"}";
const std::u32string kCloseMark = U"{/tag}";

// Takes the marks out of `text`, recording each range; false for broken markup.
bool stripMarkup(std::u32string& text, std::vector<SmartText::Range>& ranges) {
    // Every mark is erased before the next position is taken, so the recorded indexes fit the text
    // without marks. For a{tag="x"}bc{/tag}d, u is 1, the value x is cut out, the closing mark is
    // then found at 3 and the result is abcd with the range x from 1 to 3, covering b and c.
    for (size_t u = text.find(kOpenMark); u != std::u32string::npos; u = text.find(kOpenMark)) {
        text.erase(u, kOpenMark.size());
        const size_t valueEnd = text.find(kValueEnd);
        // The search starts at the beginning of the text, so a value end standing before the
        // opening mark also counts as broken markup.
        if (valueEnd == std::u32string::npos || valueEnd < u) return false;
        text.erase(valueEnd, kValueEnd.size());
        const std::u32string tag = text.substr(u, valueEnd - u);
        text.erase(u, valueEnd - u);
        const size_t z = text.find(kCloseMark);
        if (z == std::u32string::npos) return false;
        text.erase(z, kCloseMark.size());
        // Positions count code points, not bytes, so a letter of several bytes still moves the
        // index by one.
        ranges.push_back({engine::Utf8::fromCodePoints(tag), static_cast<int>(u), static_cast<int>(z)});
    }
    return true;
}

}  // namespace

SmartText::~SmartText() = default;

void SmartText::registerWithFactory() {
    engine::ui::ObjectFactory& factory = engine::ui::ObjectFactory::getInstance();
    // Every create comes through here, so the check keeps the type from being registered again
    // each time.
    if (!factory.isRegistered("SmartText")) factory.registerType("SmartText", &SmartText::createInstance);
}

SmartText* SmartText::create() {
    registerWithFactory();
    auto* text = new SmartText();
    if (!text->init()) {
        delete text;
        return nullptr;
    }
    text->autorelease();
    return text;
}

// The plain create runs first because it makes the label that the setters in the longer init need.
// The widget is already in the autorelease pool by then, so a failure returns null without a
// delete.
SmartText* SmartText::create(const std::string& text, const std::string& fontName, float fontSize) {
    SmartText* widget = create();
    if (widget && !widget->init(text, fontName, fontSize)) return nullptr;
    return widget;
}

engine::Ref* SmartText::createInstance() { return create(); }

bool SmartText::init() {
    if (!Widget::init()) return false;
    label_ = engine::Label::createWithSystemFont("", fontName_, fontSize_);
    if (!label_) return false;
    addChild(label_, -1, -1);
    followLabelSize();
    return true;
}

bool SmartText::init(const std::string& text, const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
    setString(text);
    return true;
}

void SmartText::setString(const std::string& text) {
    // Compares with the shown text, which has no marks; a text with an opening mark therefore
    // never matches and is parsed again on each call.
    if (text == label_->getString()) return;
    std::u32string chars;
    // Decoding comes before the ranges are cleared, so invalid UTF-8 leaves both the old text and
    // its ranges in place.
    if (!engine::Utf8::toCodePoints(text, chars)) {
        engine::log("SmartText", "text is not valid UTF-8; kept the previous text");
        return;
    }
    ranges_.clear();
    const bool ok = stripMarkup(chars, ranges_);
    if (!ok) engine::log("SmartText", "broken colour markup in a text");
    label_->setString(ok ? engine::Utf8::fromCodePoints(chars) : "ERROR");
    followLabelSize();
}

const std::string& SmartText::getString() const { return label_->getString(); }

int SmartText::getStringLength() const { return label_->getStringLength(); }

// Also settles fontKind_, which enableGlow checks, so a font file has to be set before a glow is
// asked for.
void SmartText::setFontName(const std::string& name) {
    fontKind_ = engine::FileUtils::getInstance().isFileExist(name) ? 1 : 0;
    // A system font of that name is looked up by the label, which falls back to an installed one.
    label_->setFontFile(name);
    label_->setFontSize(fontSize_);
    fontName_ = name;
    followLabelSize();
}

void SmartText::setFontSize(float size) {
    label_->setFontSize(size);
    fontSize_ = size;
    followLabelSize();
}

void SmartText::setTextAreaSize(const engine::Size& size) {
    label_->setDimensions(size.width, size.height);
    // Calls the base version directly, so adaptRenderer is not started here but once, by
    // followLabelSize below.
    if (!ignoreContentSize_) Widget::setContentSize(size);
    followLabelSize();
}

engine::Size SmartText::getTextAreaSize() const { return label_->getDimensions(); }

void SmartText::setTextHorizontalAlignment(engine::TextHAlignment h) { label_->setHorizontalAlignment(h); }

engine::TextHAlignment SmartText::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }

void SmartText::setTextVerticalAlignment(engine::TextVAlignment v) { label_->setVerticalAlignment(v); }

engine::TextVAlignment SmartText::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

// Without ranges the label is coloured as a whole. With ranges each letter outside them is
// coloured by itself, and the alpha of the colour is not used.
void SmartText::setTextColor(const engine::Color4B& color) {
    if (ranges_.empty()) {
        label_->setTextColor(color);
        return;
    }
    const engine::Color3B plain(color.r, color.g, color.b);
    const int count = label_->getStringLength();
    for (int i = 0; i < count; ++i) {
        for (const Range& range : ranges_) {
            // Jumps to the first letter after the range. As the ranges are in text order, touching
            // ones are passed in one go: with 1 to 3 and 3 to 5, i goes from 1 to 3 and on to 5.
            if (i >= range.start && i < range.end) i = range.end;
        }
        // A range that reaches the end of the text moves i to count, where there is no letter
        // left.
        if (i >= count) break;
        if (engine::Sprite* letter = label_->getLetter(i)) letter->setColor(plain);
    }
}

const engine::Color4B& SmartText::getTextColor() const { return label_->getTextColor(); }

// Several ranges may carry the same tag and all of them are coloured; a tag that no range has
// changes nothing.
void SmartText::setTextColor(const std::string& tag, const engine::Color3B& color) {
    for (const Range& range : ranges_) {
        if (range.tag != tag) continue;
        for (int i = range.start; i < range.end; ++i) {
            if (engine::Sprite* letter = label_->getLetter(i)) letter->setColor(color);
        }
    }
}

void SmartText::setLineHeight(float height) {
    label_->setLineHeight(height);
    followLabelSize();
}

float SmartText::getLineHeight() const { return label_->getLineHeight(); }

void SmartText::ignoreContentAdaptWithSize(bool ignore) {
    ignoreContentSize_ = ignore;
    // Switching the mode changes no size, so the flag is raised by hand; adaptRenderer would
    // otherwise return at once.
    rendererDirty_ = true;
    adaptRenderer();
}

void SmartText::enableShadow(const engine::Color4B& color, const engine::Size& offset, int blurRadius) {
    label_->enableShadow(color, offset);
    // Kept apart from effect_, which holds only the effect enabled last: an outline set after a
    // shadow replaces effect_, yet copySpecialProperties still finds the shadow.
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blurRadius;
    effect_ = Effect::SHADOW;
}

void SmartText::enableOutline(const engine::Color4B& color, int outlineSize) {
    label_->enableOutline(color, outlineSize);
    effect_ = Effect::OUTLINE;
    effectColor_ = color;
    outlineSize_ = outlineSize;
    // The label may measure differently with an outline, so the widget takes its size again.
    followLabelSize();
}

void SmartText::enableGlow(const engine::Color4B& color) {
    if (fontKind_ != 1) return;
    label_->enableGlow(color);
    effect_ = Effect::GLOW;
    effectColor_ = color;
}

void SmartText::disableEffect() {
    label_->disableEffect();
    effect_ = Effect::NORMAL;
    shadowEnabled_ = false;
    outlineSize_ = 0;
    followLabelSize();
}

// Only OUTLINE has an effect here, and it goes through the full reset, which clears the shadow
// flag as well.
void SmartText::disableEffect(Effect effect) {
    if (effect != Effect::OUTLINE) return;
    disableEffect();
}

engine::Sprite* SmartText::getLetter(int index) { return label_->getLetter(index); }

engine::Size SmartText::getVirtualRendererSize() const { return label_->getContentSize(); }

// Lifts the label's dimensions for a moment to measure the text unconstrained, then puts a limit
// back: the widget's content size when that drives the label, otherwise the dimensions found at
// the start.
engine::Size SmartText::getAutoRenderSize() {
    const engine::Size dimensions = label_->getDimensions();
    label_->setDimensions(0, 0);
    const engine::Size natural = label_->getContentSize();
    if (!ignoreContentSize_) {
        label_->setDimensions(getContentSize().width, getContentSize().height);
    } else {
        label_->setDimensions(dimensions.width, dimensions.height);
    }
    return natural;
}

float SmartText::getLabelScaleX() const { return label_->getScaleX(); }

void SmartText::setContentSize(const engine::Size& size) {
    Widget::setContentSize(size);
    // While followLabelSize is passing the label's size to the widget, a call arriving here must
    // not start adaptRenderer; followLabelSize does that itself afterwards.
    if (!adapting_) adaptRenderer();
}

// Only marks the label as out of date; the work waits for the next adaptRenderer.
void SmartText::onSizeChanged() { rendererDirty_ = true; }

void SmartText::followLabelSize() {
    if (ignoreContentSize_) {
        adapting_ = true;
        Widget::setContentSize(label_->getContentSize());
        adapting_ = false;
    }
    rendererDirty_ = true;
    adaptRenderer();
}

// Does nothing unless the dirty flag is up, so callers must raise it first. The label is also
// checked because it is null until init has made it.
void SmartText::adaptRenderer() {
    if (!rendererDirty_ || !label_) return;
    rendererDirty_ = false;
    if (ignoreContentSize_) {
        label_->setScale(1.f);
        normalScaleX_ = normalScaleY_ = 1.f;
    } else {
        const engine::Size size = getContentSize();
        label_->setDimensions(size.width, size.height);
        const engine::Size labelSize = label_->getContentSize();
        // Stretches the label to the widget: a widget 200 wide and 50 high with a label measuring
        // 100 by 50 gets the scales 2 and 1. A label without width or height would mean dividing
        // by zero and keeps scale 1.
        if (labelSize.width > 0 && labelSize.height > 0) {
            normalScaleX_ = size.width / labelSize.width;
            normalScaleY_ = size.height / labelSize.height;
            label_->setScale(normalScaleX_, normalScaleY_);
        } else {
            label_->setScale(1.f);
            normalScaleX_ = normalScaleY_ = 1.f;
        }
    }
    label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void SmartText::onPressStateChangedToNormal() {
    if (touchScaleEnabled_) label_->setScale(normalScaleX_, normalScaleY_);
}

void SmartText::onPressStateChangedToPressed() {
    // The offset is added to the stored normal scale, not to the current one, so repeated presses
    // do not build up: 1 becomes 1.5 and 2 becomes 2.5 each time.
    if (touchScaleEnabled_) label_->setScale(normalScaleX_ + pressedScaleOffset_, normalScaleY_ + pressedScaleOffset_);
}

void SmartText::onPressStateChangedToDisabled() {}

engine::ui::Widget* SmartText::createCloneInstance() const { return create(); }

void SmartText::copySpecialProperties(const engine::ui::Widget* model) {
    const auto* other = dynamic_cast<const SmartText*>(model);
    // A null model or a widget of another type fails the cast and copies nothing.
    if (!other) return;
    setFontName(other->fontName_);
    setFontSize(other->fontSize_);
    setTextColor(other->getTextColor());
    // getString gives the shown text without marks, so no ranges are recorded from it.
    setString(other->getString());
    setTouchScaleChangeEnabled(other->touchScaleEnabled_);
    setTextHorizontalAlignment(other->getTextHorizontalAlignment());
    setTextVerticalAlignment(other->getTextVerticalAlignment());
    setTextAreaSize(other->getTextAreaSize());
    setContentSize(other->getContentSize());
    if (other->effect_ == Effect::OUTLINE) {
        enableOutline(other->effectColor_, other->outlineSize_);
    } else if (other->effect_ == Effect::GLOW) {
        // Depends on the font having been copied above, since enableGlow returns early unless
        // fontKind_ is 1.
        enableGlow(other->effectColor_);
    }
    if (other->shadowEnabled_) enableShadow(other->shadowColor_, other->shadowOffset_, other->shadowBlur_);
}
