/*
 * Makes a horizontally stacking Layout of a given size, anchored at its lower left corner.
 */
#include "engine/ui/HBox.h"

namespace engine::ui {

HBox* HBox::create(const Size& size) {
    auto* b = new HBox();
    b->init();
    b->setAnchorPoint(Vec2());
    b->setLayoutType(Type::HORIZONTAL);
    b->setContentSize(size);
    b->autorelease();
    return b;
}

}  // namespace engine::ui
