/*
 * Small building blocks for pages: sprites, buttons, texts, marks and a vertical scroll list. The
 * add helpers create a node, place it, hand it to the parent and return it, so the parent owns it
 * and the caller may adjust it further. A list starts with createScrollList and grows by
 * addScrollRow, which counts the rows in the view's tag and calls setScrollHeight to fit the
 * scroll area to them.
 */
#include "ui/pages/town/PageParts.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "services/AudioManager.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace pageparts {

Sprite* addFrame(Node* parent, const std::string& frame, const Vec2& pos, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(pos);
    parent->addChild(sprite, z);
    return sprite;
}

SmartButton* addSmartButton(Node* parent, const std::string& normal, const std::string& pressed,
                            const std::string& disabled, const Vec2& pos, int z, std::function<void()> tap) {
    SmartButton* button = SmartButton::create(normal, pressed, disabled, TextureResType::PLIST);
    button->setPosition(pos);
    button->addClickEventListener([tap = std::move(tap)](Ref*) {
        // Calling an empty std::function throws, so a button made without an action simply does
        // nothing.
        if (tap) tap();
    });
    parent->addChild(button, z);
    return button;
}

ui::Button* addButton(Node* parent, const std::string& normal, const std::string& pressed,
                      const std::string& disabled, const Vec2& pos, int z, std::function<void()> tap) {
    ui::Button* button = ui::Button::create(normal, pressed, disabled, TextureResType::PLIST);
    button->setPosition(pos);
    button->addClickEventListener([tap = std::move(tap)](Ref*) {
        if (tap) tap();
    });
    parent->addChild(button, z);
    return button;
}

Label* addText(Node* parent, const std::string& text, const std::string& font, float size, const Color3B& color,
               const Vec2& anchor, const Vec2& pos, int z) {
    Label* label = Label::createWithTTF(text, font, size);
    label->setTextColor(Color4B(color, 255));
    label->setAnchorPoint(anchor);
    label->setPosition(pos);
    parent->addChild(label, z);
    return label;
}

// Shrinks a label that is too wide and leaves others as they are. The content size ignores scale,
// so the result replaces any earlier scale: 300 wide with a limit of 240 gives 0.8.
void fitWidth(Label* label, float maxWidth) {
    const float width = label->getContentSize().width;
    if (width > maxWidth) label->setScale(maxWidth / width);
}

// A copy rises by 60, starts to fade after 0.2 s and removes itself at 0.3 s, while the icon
// itself fades back in from 0.1 s to 0.3 s. The icon must have a parent, which takes the copy.
void flyUpIcon(Sprite* icon) {
    Sprite* flying = Sprite::createWithSpriteFrame(icon->getSpriteFrame());
    flying->setPosition(icon->getPosition());
    flying->setScale(icon->getScale());
    icon->getParent()->addChild(flying, 2005);
    flying->runAction(MoveBy::create(0.3f, Vec2(0, 60)));
    flying->runAction(Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.1f), RemoveSelf::create()));
    // Ends the fade of an earlier call, which would otherwise run against the new one.
    icon->stopAllActions();
    icon->setOpacity(0);
    icon->runAction(Sequence::create(DelayTime::create(0.1f), FadeIn::create(0.2f)));
}

Node* addNewMark(Node* parent, const Vec2& pos, int z) {
    NewIconImage* mark = NewIconImage::create();
    mark->setPosition(pos);
    parent->addChild(mark, z);
    return mark;
}

void playSfx(const char* name) { AudioManager::getInstance()->playSfx(name, false); }

ScrollList createScrollList(Node* parent, const Size& size, const Vec2& corner) {
    ScrollList list;
    list.view = ui::ScrollView::create();
    list.view->setContentSize(size);
    list.view->setInnerContainerSize(Size(size.width, 0));
    list.view->setAnchorPoint(Vec2(0, 0));
    list.view->setPosition(corner);
    list.view->setBounceEnabled(true);
    list.view->setScrollBarEnabled(true);
    list.view->setScrollBarWidth(12);
    list.view->setScrollBarPositionFromCorner(Vec2(10, 12));
    list.view->setScrollBarColor(Color3B(232, 160, 35));
    list.view->setScrollBarOpacity(255);
    list.view->addEventListener([](Ref*, ui::ScrollView::EventType) {});
    // The tag serves as the row counter of addScrollRow, so nothing else may change it.
    list.view->setTag(0);
    list.view->setTouchEnabled(false);
    parent->addChild(list.view, 3000);
    list.content = ui::Layout::create();
    list.view->addChild(list.content, 2000);
    return list;
}

ui::Layout* addScrollRow(ScrollList& list, float rowHeight) {
    const int r = list.view->getTag();
    ui::Layout* row = ui::Layout::create();
    // Rows hang below the content's origin, so their y is negative: with a height of 215 the first
    // centre is at -107.5 and the next at -322.5.
    row->setPosition(Vec2(list.view->getContentSize().width * 0.5f, (static_cast<float>(r) + 0.5f) * -rowHeight));
    list.content->addChild(row, 2000);
    list.view->setTag(r + 1);
    setScrollHeight(list, static_cast<float>(r + 1) * rowHeight);
    return row;
}

void setScrollHeight(ScrollList& list, float height) {
    list.view->setInnerContainerSize(Size(list.view->getContentSize().width, height));
    // Read back because the scroll view keeps the inner area at least as high as itself. Two rows
    // of 215 in a view of 600 give 600, not 430, and the rows still start at the top.
    const float inner = list.view->getInnerContainerSize().height;
    list.content->setPosition(Vec2(0, inner));
    // Rows that fit in the view need no scrolling, so touch stays off until they are higher than
    // it.
    list.view->setTouchEnabled(height > list.view->getContentSize().height);
}

}  // namespace pageparts
