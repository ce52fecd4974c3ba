#include "engine/ui/VBox.h"

namespace engine::ui {

VBox* VBox::create(const Size& size) {
    auto* b = new VBox();
    b->init();
    b->setAnchorPoint(Vec2());
    b->setLayoutType(Type::VERTICAL);
    b->setContentSize(size);
    b->autorelease();
    return b;
}

}  // namespace engine::ui
