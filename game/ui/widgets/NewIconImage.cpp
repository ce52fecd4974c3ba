#include "ui/widgets/NewIconImage.h"

NewIconImage* NewIconImage::create() {
    auto* badge = new NewIconImage();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    badge->setCascadeOpacityEnabled(true);
    badge->addChild(engine::Sprite::createWithSpriteFrameName("new.png"), 2000);
    return badge;
}
