/*
 * Creates and places the kitchen and product pages' nodes, and wraps their sound, text and font
 * lookups. The node builders share two helpers: place sets the position and attaches the node, and
 * bindTap prepares a button's fading and its click handler. Nothing is stored here, so the
 * functions can be called in any order once the services they ask exist.
 */
#include "ui/pages/kitchen/KitchenUi.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "widgets/SmartButton.h"

namespace kitchenui {

using engine::ui::TextureResType;

namespace {
// With a null parent the node is positioned but not attached, which leaves adding it to the
// caller.
void place(engine::Node* parent, engine::Node* node, const engine::Vec2& pos, int z) {
    node->setPosition(pos);
    if (parent) parent->addChild(node, z);
}

// Buttons keep their opacity to themselves unless told to pass it to their images; every
// button here fades (or hides as a touch area) as a whole.
void bindTap(engine::ui::Button* button, Tap tap) {
    button->setCascadeOpacityEnabled(true);
    // An empty tap gives a button without a listener, so the handler never calls an empty
    // function.
    if (tap) button->addClickEventListener([tap](engine::Ref*) { tap(); });
}
}  // namespace

engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& pos, int z) {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    place(parent, sprite, pos, z);
    return sprite;
}

engine::Sprite* addFileSprite(engine::Node* parent, const std::string& file, const engine::Vec2& pos, int z) {
    auto* sprite = engine::Sprite::create(file);
    place(parent, sprite, pos, z);
    return sprite;
}

engine::ui::Button* addButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                              const std::string& disabled, const engine::Vec2& pos, int z, Tap tap) {
    auto* button = engine::ui::Button::create(normal, pressed, disabled, TextureResType::PLIST);
    place(parent, button, pos, z);
    bindTap(button, std::move(tap));
    return button;
}

SmartButton* addSmartButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                            const std::string& disabled, const engine::Vec2& pos, int z, Tap tap) {
    auto* button = SmartButton::create(normal, pressed, disabled, TextureResType::PLIST);
    place(parent, button, pos, z);
    bindTap(button, std::move(tap));
    return button;
}

engine::ui::Button* addTouchArea(engine::Node* parent, const std::string& file, const engine::Vec2& pos,
                                 float width, float height, int z, Tap tap) {
    auto* button = engine::ui::Button::create(file, file, "", TextureResType::LOCAL);
    // Width and height act as scale factors, so they are true sizes only for a one-pixel image.
    button->setScale(width, height);
    place(parent, button, pos, z);
    bindTap(button, std::move(tap));
    // bindTap has turned cascading on, which lets this zero opacity hide the button's images as
    // well.
    button->setOpacity(0);
    return button;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font, float size,
                        const engine::Color4B& color, const engine::Vec2& pos, const engine::Vec2& anchor, int z) {
    auto* label = engine::Label::createWithTTF(text, font, size);
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    place(parent, label, pos, z);
    return label;
}

// Sets looks and bounce only; direction, sizes and touch stay with the caller.
void styleScrollBar(engine::ui::ScrollView* view) {
    view->setBounceEnabled(true);
    view->setScrollBarWidth(12);
    view->setScrollBarPositionFromCorner(engine::Vec2(10, 12));
    view->setScrollBarColor(engine::Color3B(232, 160, 35));
    view->setScrollBarOpacity(255);
}

// A node's position is given in its parent's space, so the parent does the conversion: (10, 20)
// under an unscaled parent at world (100, 0) gives (110, 20). A null node also gives the zero
// point, which can't be told from a real position there.
engine::Vec2 worldPosition(const engine::Node* node) {
    if (!node || !node->getParent()) return engine::Vec2();
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

void sfx(const std::string& name) { AudioManager::getInstance()->playSfx(name, false); }

std::string text(const std::string& key) { return LocaleManager::getInstance()->getString(key, ""); }

std::string text(const std::string& key, const std::vector<int>& path) {
    return LocaleManager::getInstance()->getString(key, path, "");
}

// Language number 0 is the one treated as English.
bool isEnglish() { return LocaleManager::getInstance()->getLanguage() == 0; }

std::string productNameFont() {
    return isEnglish() ? "fonts/HiraginoMarugo_ProN_W4.ttc" : Game::getTxtFontName();
}

// Overwrites the node's scale: width 300 with a limit of 200 gives 2/3, while a node that fits
// goes back to 1.
void fitWidth(engine::Node* node, float maxWidth) {
    const float width = node->getContentSize().width;
    node->setScale(width > maxWidth ? maxWidth / width : 1.f);
}

// "item_" with 7 gives "item_007.png", and 1234 keeps all four digits. Only the number goes
// through the fixed buffer, so prefix and suffix may be of any length.
std::string numbered(const std::string& prefix, int number, const std::string& suffix) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + digits + suffix;
}

}  // namespace kitchenui
