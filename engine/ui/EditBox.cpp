/*
 * Holds a line of UTF-8 text and shows it through one label, either as typed, masked or replaced
 * by the placeholder. Every route that changes the text or its look ends in refreshLabel(), which
 * derives the label from the fields again. The file-wide g_editing points at the box being edited,
 * and openKeyboard(), closeKeyboard(), sendReturn() and onExit() keep it in step with each box's
 * editing_ flag. Typed input goes character by character through accepts() and the length limit
 * before the delegate hears of it.
 */
#include "engine/ui/EditBox.h"

#include <vector>

#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine::ui {

namespace {
EditBox* g_editing = nullptr;

// Splits UTF-8 text into its characters. A malformed byte is left out, so the box's text
// stays valid UTF-8 whatever it was given.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        const size_t start = i;
        char32_t cp = 0;
        if (Utf8::decode(s, i, cp)) out.push_back(s.substr(start, i - start));
    }
    return out;
}
}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* e = new EditBox();
    e->init();
    if (background) {
        e->background_ = background;
        e->addChild(background, -1);
    }
    // onSizeChanged() fits the background to the box, so the background has to be attached before
    // the size is set.
    e->setContentSize(size);
    e->autorelease();
    return e;
}

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile, TextureResType type) {
    Scale9Sprite* bg = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(backgroundFile)
                                                     : Scale9Sprite::create(backgroundFile);
    return create(size, bg);
}

bool EditBox::init() {
    label_ = Label::createWithTTF("", fontFile_, static_cast<float>(fontSize_));
    // With the anchor at the left middle, the position set in onSizeChanged() is where the text
    // starts, centred in height.
    label_->setAnchorPoint(Vec2(0.f, 0.5f));
    addChild(label_, 1);
    setTouchEnabled(true);
    addClickEventListener([this](Ref*) { openKeyboard(); });
    return Widget::init();
}

void EditBox::onSizeChanged() {
    const Size& cs = getContentSize();
    if (background_) {
        background_->setPreferredSize(cs);
        background_->setPosition(cs.width * 0.5f, cs.height * 0.5f);
    }
    if (label_) {
        label_->setPosition(8.f, cs.height * 0.5f);
        // The 16 is the 8 point inset on both sides: a box 200 wide leaves 184 for text, and one
        // narrower than 16 gets 0 rather than a negative width.
        label_->setDimensions(std::max(0.f, cs.width - 16.f), 0.f);
        label_->enableWrap(false);
    }
}

void EditBox::onExit() {
    // A box that leaves the scene must not stay reachable through getEditing(). Unlike
    // closeKeyboard(), this ends editing without telling the delegate.
    if (g_editing == this) g_editing = nullptr;
    editing_ = false;
    Widget::onExit();
}

EditBox* EditBox::getEditing() { return g_editing; }

void EditBox::setText(const std::string& text) {
    std::vector<std::string> chars = characters(text);
    // Cutting the list of characters, not the bytes, never splits a multi-byte character.
    if (maxLength_ > 0 && static_cast<int>(chars.size()) > maxLength_) chars.resize(static_cast<size_t>(maxLength_));
    // `text` may be text_ itself, as when setMaxLength() calls, so it is read only before this
    // line; chars holds copies.
    text_.clear();
    for (const std::string& c : chars) text_ += c;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setFontName(const std::string& fontFile) {
    fontFile_ = fontFile;
    label_->setFontFile(fontFile);
}

void EditBox::setFontSize(int size) {
    fontSize_ = size;
    refreshLabel();
}

void EditBox::setFontColor(const Color4B& color) {
    fontColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

// Text and placeholder share one label and one size, so this resizes typed text too.
void EditBox::setPlaceholderFontSize(int size) { setFontSize(size); }

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // Setting the text again applies a lowered limit at once.
    setText(text_);
}

void EditBox::setInputFlag(InputFlag flag) {
    password_ = flag == InputFlag::PASSWORD;
    refreshLabel();
}

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeholder_;
    if (!password_) return text_;
    // One star per character, not per byte, so three two-byte characters show as "***".
    return std::string(characters(text_).size(), '*');
}

void EditBox::refreshLabel() {
    if (!label_) return;
    label_->setFontSize(static_cast<float>(fontSize_));
    label_->setTextColor(text_.empty() ? placeholderColor_ : fontColor_);
    label_->setString(getDisplayedText());
}

bool EditBox::accepts(uint32_t c) const {
    bool digit = c >= '0' && c <= '9';
    switch (inputMode_) {
        case InputMode::NUMERIC:
            return digit;
        case InputMode::DECIMAL:
            // insertText() appends each character before testing the next, so "1.2.3" given in one
            // call becomes "1.23".
            return digit || (c == '.' && text_.find('.') == std::string::npos);
        case InputMode::PHONE_NUMBER:
            return digit || c == '+' || c == '-' || c == ' ' || c == '(' || c == ')';
        case InputMode::ANY:
            // A carriage return is refused here, so "\r\n" leaves a single line break.
            return c >= 0x20 || c == '\n';
        default:
            return c >= 0x20;
    }
}

void EditBox::openKeyboard() {
    if (editing_) return;
    // The other box closes first, so its end notice comes before this box's begin notice.
    if (g_editing && g_editing != this) g_editing->closeKeyboard();
    // State is set before the delegate runs, so isEditing() and getEditing() already answer for
    // this box inside the hook.
    editing_ = true;
    g_editing = this;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    editing_ = false;
    if (g_editing == this) g_editing = nullptr;
    if (delegate_) delegate_->editBoxEditingDidEndWithAction(this, EditBoxDelegate::EditBoxEndAction::UNKNOWN);
}

void EditBox::sendReturn() {
    // Holds the box through both notices, since a delegate may remove it in the first.
    RefPtr<Widget> self(this);
    bool was = editing_;
    editing_ = false;
    if (g_editing == this) g_editing = nullptr;
    // The end notice goes out only if the box was being edited; the return notice below is sent
    // either way.
    if (delegate_ && was) delegate_->editBoxEditingDidEndWithAction(this, EditBoxDelegate::EditBoxEndAction::RETURN);
    if (delegate_) delegate_->editBoxReturn(this);
}

int EditBox::insertText(const std::string& text) {
    int taken = 0;
    bool wantsReturn = false;
    for (const std::string& ch : characters(text)) {
        size_t at = 0;
        char32_t cp = 0;
        Utf8::decode(ch, at, cp);
        // Tested before the length limit, so return still works in a full box. In a single-line
        // mode "ab\ncd" takes two characters, drops "cd" and then returns.
        if ((cp == '\n' || cp == '\r') && inputMode_ != InputMode::ANY) {
            wantsReturn = true;
            break;
        }
        if (!accepts(cp)) continue;
        if (maxLength_ > 0 && static_cast<int>(characters(text_).size()) >= maxLength_) break;
        text_ += ch;
        ++taken;
    }
    if (taken > 0) {
        refreshLabel();
        // One notice covers the whole call, and it precedes the return notice, so the delegate has
        // the final text by then.
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
    }
    if (wantsReturn) sendReturn();
    return taken;
}

void EditBox::deleteBackward() {
    std::vector<std::string> chars = characters(text_);
    if (chars.empty()) return;
    // text_ holds only whole valid characters, so the last one's byte count is exactly what to
    // cut.
    text_.resize(text_.size() - chars.back().size());
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

Widget* EditBox::createCloneInstance() const {
    Scale9Sprite* bg = nullptr;
    // A background without a sprite frame is not rebuilt, and the clone then has none.
    if (background_ && background_->getSpriteFrame())
        bg = Scale9Sprite::createWithSpriteFrame(background_->getSpriteFrame(), background_->getCapInsets());
    return create(getContentSize(), bg);
}

void EditBox::copySpecialProperties(const Widget* model) {
    const auto* e = dynamic_cast<const EditBox*>(model);
    if (!e) return;
    fontFile_ = e->fontFile_;
    fontSize_ = e->fontSize_;
    fontColor_ = e->fontColor_;
    placeholderColor_ = e->placeholderColor_;
    // The limit and the password flag must be copied before setText() at the end, which cuts and
    // masks by them.
    maxLength_ = e->maxLength_;
    inputMode_ = e->inputMode_;
    password_ = e->password_;
    returnType_ = e->returnType_;
    delegate_ = e->delegate_;
    placeholder_ = e->placeholder_;
    // The copied click handler would open the model's keyboard.
    addClickEventListener([this](Ref*) { openKeyboard(); });
    setText(e->text_);
}

}  // namespace engine::ui
