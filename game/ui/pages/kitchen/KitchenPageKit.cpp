/*
 * Builds the sprites, buttons, labels and scroll views of the kitchen pages, and the looping
 * actions that animate them. The node builders create a node, set its position in the parent's
 * space, add it at the given z and return it for further changes. A list comes out of addListView
 * empty and untouchable, and fitListHeight has to follow once the height of its rows is known. The
 * action builders only return an action, which the caller runs on a node.
 */
#include "ui/pages/kitchen/KitchenPageKit.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/AudioManager.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace kitchenkit {

Sprite* addFrame(Node* parent, const std::string& frame, const Vec2& pos, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(pos);
    parent->addChild(sprite, z);
    return sprite;
}

Sprite* addFile(Node* parent, const std::string& file, const Vec2& pos, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(pos);
    parent->addChild(sprite, z);
    return sprite;
}

SmartButton* addSmartButton(Node* parent, const std::string& normal, const std::string& pressed,
                            const std::string& disabled, const Vec2& pos, int z, std::function<void()> onClick) {
    SmartButton* button = SmartButton::create(normal, pressed, disabled, ui::TextureResType::PLIST);
    button->setPosition(pos);
    // An empty handler registers no listener, since calling an empty std::function is an error.
    if (onClick) button->addClickEventListener([onClick](Ref*) { onClick(); });
    parent->addChild(button, z);
    return button;
}

ui::Button* addButton(Node* parent, const std::string& normal, const std::string& pressed,
                      const std::string& disabled, const Vec2& pos, int z, std::function<void()> onClick,
                      ui::TextureResType kind) {
    ui::Button* button = ui::Button::create(normal, pressed, disabled, kind);
    // Transparent tap areas and the jump areas fade through the button's own opacity.
    button->setCascadeOpacityEnabled(true);
    button->setPosition(pos);
    if (onClick) button->addClickEventListener([onClick](Ref*) { onClick(); });
    parent->addChild(button, z);
    return button;
}

// `size` is used as a scale, so it equals the area's real size only for a one-pixel image: 200 x
// 80 then covers 200 by 80 units. Opacity 0 hides the images because addButton turned cascading
// on.
ui::Button* addTapArea(Node* parent, const std::string& file, const Vec2& pos, const Size& size, int z,
                       std::function<void()> onClick) {
    ui::Button* area = addButton(parent, file, file, "", pos, z, std::move(onClick), ui::TextureResType::LOCAL);
    area->setScale(size.width, size.height);
    area->setOpacity(0);
    return area;
}

Label* addText(Node* parent, const std::string& text, const std::string& font, float size, const Color3B& color,
               const Vec2& pos, int z, const Size& box) {
    Label* label = Label::createWithTTF(text, font, size, box);
    label->setTextColor(Color4B(color.r, color.g, color.b, 255));
    label->setPosition(pos);
    parent->addChild(label, z);
    return label;
}

// Sets the scale outright, replacing any earlier one: a label 300 wide with a limit of 200 gets
// 2/3, one 150 wide gets 1. The test for a positive width keeps an empty label out of the
// division.
void fitWidth(Label* label, float maxWidth) {
    const float width = label->getContentSize().width;
    label->setScale(width > maxWidth && width > 0.f ? maxWidth / width : 1.f);
}

ui::ScrollView* addListView(Node* parent, const Size& size, const Vec2& corner, int z) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setDirection(ui::ScrollView::Direction::VERTICAL);
    view->setContentSize(size);
    view->setAnchorPoint(Vec2(0.f, 0.f));
    view->setPosition(corner);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    view->setScrollBarWidth(12);
    view->setScrollBarPositionFromCorner(Vec2(10, 12));
    view->setScrollBarColor(Color3B(232, 160, 35));
    view->setScrollBarOpacity(255);
    view->setInnerContainerSize(Size(size.width, 0));
    view->setTouchEnabled(false);
    parent->addChild(view, z);
    return view;
}

// Touch is on only when the rows are strictly taller than the view: 900 in a view of 600 scrolls,
// exactly 600 does not. The jump comes last because the top depends on the new height.
void fitListHeight(ui::ScrollView* view, float height) {
    const Size viewSize = view->getContentSize();
    view->setInnerContainerSize(Size(viewSize.width, height));
    view->setTouchEnabled(viewSize.height < height);
    view->jumpToTop();
}

ui::ScrollView* addTableHolder(Node* parent, const Size& size, const Vec2& pos, const Vec2& anchor, int z) {
    ui::ScrollView* holder = ui::ScrollView::create();
    holder->setContentSize(size);
    // An inner container as large as the view leaves nothing to scroll.
    holder->setInnerContainerSize(size);
    holder->setAnchorPoint(anchor);
    holder->setPosition(pos);
    holder->setBounceEnabled(false);
    holder->setTouchEnabled(false);
    holder->setScrollBarEnabled(false);
    parent->addChild(holder, z);
    return holder;
}

// One cycle takes 1.8 s. The scales are absolute, so a node that had a scale of its own loses it.
Action* breathing() {
    return RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.0f, 0.95f), ScaleTo::create(0.8f, 0.95f, 1.0f)));
}

// The moves are relative and cancel out, so the node bobs around wherever it stands; stopped
// midway, it keeps the offset. A pause of 1 s makes a cycle of 1.6 s.
Action* bobbing(const Vec2& delta, float pause) {
    return RepeatForever::create(Sequence::create(MoveBy::create(0.3f, delta), MoveBy::create(0.3f, Vec2(-delta.x, -delta.y)),
                                                  DelayTime::create(pause)));
}

void sfx(const std::string& name) { AudioManager::getInstance()->playSfx(name, false); }

}  // namespace kitchenkit
