#include "ui/pages/office/PageKit.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "services/AudioManager.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace pagekit {

Color3B bodyColour() { return Color3B(105, 76, 42); }

namespace {
Sprite* place(Node* parent, Sprite* s, const Vec2& pos, int z, const Vec2& anchor) {
    if (!s) return nullptr;
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent->addChild(s, z);
    return s;
}
}  // namespace

Sprite* frame(Node* parent, const std::string& name, const Vec2& pos, int z, const Vec2& anchor) {
    return place(parent, Sprite::createWithSpriteFrameName(name), pos, z, anchor);
}

Sprite* file(Node* parent, const std::string& name, const Vec2& pos, int z, const Vec2& anchor) {
    return place(parent, Sprite::create(name), pos, z, anchor);
}

SmartButton* button(Node* parent, const std::string& normal, const std::string& pressed, const std::string& disabled,
                    const Vec2& pos, int z, std::function<void()> onClick) {
    SmartButton* b = SmartButton::create(normal, pressed, disabled, ui::TextureResType::PLIST);
    if (!b) return nullptr;
    b->setPosition(pos);
    b->addClickEventListener([onClick = std::move(onClick)](Ref*) {
        if (onClick) onClick();
    });
    parent->addChild(b, z);
    return b;
}

Label* text(Node* parent, const std::string& txt, const std::string& font, float size, const Color3B& colour,
            const Vec2& pos, int z, const Vec2& anchor) {
    Label* l = Label::createWithTTF(txt, font, size);
    if (!l) return nullptr;
    l->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
    l->setAnchorPoint(anchor);
    l->setPosition(pos);
    parent->addChild(l, z);
    return l;
}

Node* newMark(Node* parent, const Vec2& pos, int z) { return frame(parent, "new.png", pos, z); }

void fitWidth(Label* label, float maxWidth) {
    const float w = label->getContentSize().width;
    if (w > maxWidth && w > 0.f) label->setScale(maxWidth / w);
}

void sfx(const char* name) { AudioManager::getInstance()->playSfx(name, false); }

void RowList::build(Node* parent, float width, float height, const Vec2& pos) {
    view_ = ui::ScrollView::create();
    view_->setAnchorPoint(Vec2());
    view_->setContentSize(Size(width, height));
    view_->setPosition(pos);
    view_->setBounceEnabled(true);
    view_->setScrollBarEnabled(true);
    view_->setScrollBarWidth(12);
    view_->setScrollBarPositionFromCorner(Vec2(10, 12));
    view_->setScrollBarColor(Color3B(232, 160, 35));
    view_->setScrollBarOpacity(255);
    view_->setInnerContainerSize(Size(width, 0));
    view_->setTag(0);
    view_->setTouchEnabled(false);
    content_ = ui::Layout::create();
    view_->addChild(content_, 2000);
    parent->addChild(view_, 3000);
    total_ = 0.f;
}

ui::Layout* RowList::addRow(float rowHeight) {
    const float width = view_->getContentSize().width;
    ui::Layout* row = ui::Layout::create();
    row->setPosition(Vec2(width / 2, -(total_ + rowHeight / 2)));
    content_->addChild(row, 0);
    total_ += rowHeight;
    view_->setTag(view_->getTag() + 1);
    view_->setInnerContainerSize(Size(width, total_));
    content_->setPosition(Vec2(0, view_->getInnerContainerSize().height));
    view_->setTouchEnabled(total_ > view_->getContentSize().height);
    return row;
}

void RowList::clear() {
    content_->removeAllChildrenWithCleanup(true);
    total_ = 0.f;
    view_->setTag(0);
    view_->setInnerContainerSize(Size(view_->getContentSize().width, 0));
    content_->setPosition(Vec2(0, view_->getInnerContainerSize().height));
    view_->setTouchEnabled(false);
}

int RowList::rowCount() const { return view_ ? view_->getTag() : 0; }

}  // namespace pagekit
