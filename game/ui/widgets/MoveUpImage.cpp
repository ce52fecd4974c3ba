/*
 * Runs two action sequences side by side on one child sprite, one for the rise and one for
 * showing, fading and removal, both opening with the same delay so that they stay in step.
 */
#include "ui/widgets/MoveUpImage.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "ui/core/UIParts.h"

MoveUpImage* MoveUpImage::create(const std::string& image, int dy, float delay, bool fromSheet) {
    return UIParts::adoptNode(new MoveUpImage(), image, dy, delay, fromSheet);
}

MoveUpImage::~MoveUpImage() = default;

void MoveUpImage::setup(const std::string& image, int dy, float delay, bool fromSheet) {
    setCascadeOpacityEnabled(true);
    engine::Sprite* picture =
        fromSheet ? engine::Sprite::createWithSpriteFrameName(image) : engine::Sprite::create(image);
    picture->setCascadeOpacityEnabled(true);
    picture->setPosition(0, 0);
    if (delay != 0.f) picture->setOpacity(0);
    addChild(picture, 2000);

    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::MoveTo::create(0.8f, engine::Vec2(0, static_cast<float>(dy)))));
    // Removal comes 0.3 + 0.3 = 0.6 s after the delay and takes the 0.8 s move with it, so with dy
    // 40 the picture gets to about 30.
    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([picture] { picture->setOpacity(255); }),
        engine::DelayTime::create(0.3f), engine::FadeOut::create(0.3f), engine::RemoveSelf::create(true)));
}
