/*
 * Builds the image child of a badge widget and hands it back, so that the caller can animate it
 * apart from the widget.
 */
#include "ui/widgets/WidgetParts.h"

#include "engine/scene/Sprite.h"

namespace WidgetParts {

engine::Sprite* addBadge(engine::Node* widget, const std::string& frame) {
    widget->setCascadeOpacityEnabled(true);
    auto* badge = engine::Sprite::createWithSpriteFrameName(frame);
    badge->setCascadeOpacityEnabled(true);
    badge->setPosition(0, 0);
    widget->addChild(badge, 2000);
    return badge;
}

}  // namespace WidgetParts
