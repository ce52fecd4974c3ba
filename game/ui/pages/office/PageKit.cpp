#include "ui/pages/office/PageKit.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/pages/town/PageParts.h"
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
    Sprite* s = pageparts::addFrame(parent, name, pos, z);
    s->setAnchorPoint(anchor);
    return s;
}

Sprite* file(Node* parent, const std::string& name, const Vec2& pos, int z, const Vec2& anchor) {
    return place(parent, Sprite::create(name), pos, z, anchor);
}

SmartButton* button(Node* parent, const std::string& normal, const std::string& pressed, const std::string& disabled,
                    const Vec2& pos, int z, std::function<void()> onClick) {
    return pageparts::addSmartButton(parent, normal, pressed, disabled, pos, z, std::move(onClick));
}

Label* text(Node* parent, const std::string& txt, const std::string& font, float size, const Color3B& colour,
            const Vec2& pos, int z, const Vec2& anchor) {
    return pageparts::addText(parent, txt, font, size, colour, anchor, pos, z);
}

Node* newMark(Node* parent, const Vec2& pos, int z) { return frame(parent, "new.png", pos, z); }

}  // namespace pagekit
