#include "ui/widgets/RewardCoinIconImage.h"

RewardCoinIconImage* RewardCoinIconImage::create() {
    auto* badge = new RewardCoinIconImage();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    badge->setCascadeOpacityEnabled(true);
    badge->addChild(engine::Sprite::createWithSpriteFrameName("icon_share_get_money.png"), 2000);
    return badge;
}
