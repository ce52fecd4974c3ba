#include "engine/ui/Button.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine::ui {

Button* Button::create() {
    auto* b = new Button();
    b->init();
    b->autorelease();
    return b;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* b = create();
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

bool Button::init() {
    normal_ = Sprite::create();
    pressed_ = Sprite::create();
    disabled_ = Sprite::create();
    addChild(normal_, -2);
    addChild(pressed_, -2);
    addChild(disabled_, -2);
    setTouchEnabled(true);
    pressStateChanged();
    return Widget::init();
}

void Button::load(Sprite* sprite, std::string& nameOut, const std::string& name, TextureResType type,
                  TextureResType& typeOut) {
    nameOut = name;
    typeOut = type;
    if (name.empty()) {
        sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    } else if (type == TextureResType::PLIST) {
        sprite->setSpriteFrame(name);
    } else {
        sprite->setTexture(name);
    }
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    load(normal_, normalName_, name, type, normalType_);
    // The button takes the size of its normal image.
    Widget::setContentSize(normal_->getContentSize());
    pressStateChanged();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    load(pressed_, pressedName_, name, type, pressedType_);
    layoutRenderers();
    pressStateChanged();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    load(disabled_, disabledName_, name, type, disabledType_);
    layoutRenderers();
    pressStateChanged();
}

void Button::onSizeChanged() { layoutRenderers(); }

void Button::layoutRenderers() {
    Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    for (Sprite* s : {normal_, pressed_, disabled_})
        if (s) s->setPosition(centre);
    if (title_) title_->setPosition(centre);
}

void Button::showOnly(Sprite* sprite, float scale) {
    for (Sprite* s : {normal_, pressed_, disabled_}) {
        if (!s) continue;
        s->setVisible(s == sprite);
        s->setScale(scale);
    }
    if (title_) title_->setScale(scale);
}

void Button::onPressStateChangedToNormal() { showOnly(normal_, 1.f); }

void Button::onPressStateChangedToPressed() {
    float scale = pressedActionEnabled_ ? 1.f + zoomScale_ : 1.f;
    // Without a pressed image the normal one zooms.
    showOnly(pressedName_.empty() ? normal_ : pressed_, scale);
}

void Button::onPressStateChangedToDisabled() {
    showOnly(disabledName_.empty() ? normal_ : disabled_, 1.f);
}

Node* Button::getVirtualRenderer() const {
    if (!isEnabled() && !disabledName_.empty()) return disabled_;
    if (isHighlighted() && !pressedName_.empty()) return pressed_;
    return normal_;
}

Size Button::getVirtualRendererSize() const { return normal_->getContentSize(); }

float Button::getRendererScale() const { return normal_->isVisible() ? normal_->getScale() : pressed_->getScale(); }

Label* Button::getTitleLabel() {
    if (!title_) {
        title_ = Label::createWithTTF("", titleFont_, titleFontSize_);
        addChild(title_, -1);
        layoutRenderers();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) { getTitleLabel()->setString(text); }
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& fontFile) {
    titleFont_ = fontFile;
    getTitleLabel()->setFontFile(fontFile);
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    getTitleLabel()->setFontSize(size);
}

void Button::setTitleColor(const Color3B& color) { getTitleLabel()->setTextColor(Color4B(color, 255)); }

Color3B Button::getTitleColor() const {
    if (!title_) return Color3B::white();
    const Color4B& c = title_->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

void Button::setTitleUnderline(bool underline) {
    titleUnderline_ = underline;
    Label* l = getTitleLabel();
    if (underline)
        l->enableUnderline();
    else
        l->disableUnderline();
}

Widget* Button::createCloneInstance() const { return create(); }

void Button::copySpecialProperties(const Widget* model) {
    const auto* b = dynamic_cast<const Button*>(model);
    if (!b) return;
    loadTextureNormal(b->normalName_, b->normalType_);
    loadTexturePressed(b->pressedName_, b->pressedType_);
    loadTextureDisabled(b->disabledName_, b->disabledType_);
    setContentSize(b->getContentSize());
    pressedActionEnabled_ = b->pressedActionEnabled_;
    zoomScale_ = b->zoomScale_;
    if (b->title_) {
        titleFont_ = b->titleFont_;
        titleFontSize_ = b->titleFontSize_;
        Label* l = getTitleLabel();
        l->setFontFile(titleFont_);
        l->setFontSize(titleFontSize_);
        l->setString(b->title_->getString());
        l->setTextColor(b->title_->getTextColor());
        if (b->titleUnderline_) setTitleUnderline(true);
    }
}

}  // namespace engine::ui
