#pragma once
#include <functional>
#include <string>

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "widgets/SmartButton.h"

// What the pages the HUD opens share while their content is not built: a frame at the page's
// centre and buttons placed from the frame's centre.
namespace pagestandin {

// The frame, centred on the page's origin (the owner places the page at the screen centre).
template <class Page> engine::Node* addFrame(Page* page, const std::string& image) {
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(image);
    page->getBaseNode()->addChild(frame, 5);
    return frame;
}

template <class Page>
SmartButton* addButton(Page* page, const std::string& image, engine::Node* frame, const engine::Vec2& offset,
                       std::function<void()> tap) {
    SmartButton* button = SmartButton::create(image, image, image, engine::TextureResType::PLIST);
    button->setPosition(frame->getPosition() + offset);
    button->setTouchEnabled(true);
    button->addClickEventListener([tap](engine::Ref*) { tap(); });
    page->getBaseNode()->addChild(button, 2000);
    return button;
}

}  // namespace pagestandin
