/*
 * Shows a yellow bird with two pictures, one waiting and one flying, whose animations both loop
 * from setup() on. setBirdStatus() only switches which one is visible and fits the shared tap area
 * to it. Taps go through clickBtnCallback() to the callback given at creation.
 */
#include "ui/widgets/BirdYellowImage.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/core/UIParts.h"

BirdYellowImage* BirdYellowImage::create(const std::function<void(engine::Ref*)>& callback) {
    return UIParts::adoptNode(new BirdYellowImage(), callback);
}

BirdYellowImage::~BirdYellowImage() = default;

// Leaves the bird flying. The status is set last because setBirdStatus() needs both pictures and
// the tap area.
void BirdYellowImage::setup(const std::function<void(engine::Ref*)>& callback) {
    callback_ = callback;
    setCascadeOpacityEnabled(true);
    // The order matters: entry 0 is the waiting look and entry 1 the flying one, and images_ takes
    // over these positions.
    struct Look {
        const char* frames[2];
        float delay;
    } looks[2] = {{{"bird_yel_wait_01.png", "bird_yel_wait_02.png"}, 0.6f}, {{"bird_yel_01.png", "bird_yel_02.png"}, 0.2f}};
    for (int s = 0; s < 2; ++s) {
        auto* picture = engine::Sprite::createWithSpriteFrameName(looks[s].frames[0]);
        picture->setCascadeOpacityEnabled(true);
        picture->setPosition(0, 0);
        addChild(picture, 2000);
        images_[s] = picture;
        engine::Animation* animation =
            engine::Animation::createWithFrameNames({looks[s].frames[0], looks[s].frames[1]}, looks[s].delay);
        picture->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        if (s == 0) waitAnimation_ = animation;
    }
    waitFirstFrame_ = looks[0].frames[0];
    tapArea_ = UIParts::makeTapArea([this] { clickBtnCallback(this); });
    addChild(tapArea_, 3000);
    setBirdStatus(BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING);
}

// Any other value is ignored, which also protects the array access below. That access uses the
// status as an index, so waiting must stay 0 and flying 1.
void BirdYellowImage::setBirdStatus(BirdYellowConstant::BirdYellowStatus status) {
    if (status != BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT && status != BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING)
        return;
    status_ = status;
    images_[0]->setVisible(status == BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT);
    images_[1]->setVisible(status == BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING);
    engine::Sprite* picture = images_[status];
    tapArea_->setPosition(picture->getPosition());
    tapArea_->setScale(picture->getContentSize().width, picture->getContentSize().height);
}

void BirdYellowImage::setFlippedX(bool flipped) {
    // Repeated calls with the same direction stop here, so flipped_ must always match what the
    // sprites show.
    if (flipped == flipped_) return;
    flipped_ = flipped;
    for (engine::Sprite* picture : images_) picture->setFlippedX(flipped);
}

void BirdYellowImage::setTouchEnabled(bool enabled) {
    tapArea_->setTouchEnabled(enabled);
    // Swallowing follows the touch state, so a bird with touches off is not left set to swallow
    // them.
    tapArea_->setSwallowTouches(enabled);
}

void BirdYellowImage::clickBtnCallback(engine::Ref*) {
    // The lambda keeps its own copy of the callback and passes the bird, not the sender.
    auto callback = callback_;
    UIParts::runWithButtonSound(callback ? std::function<void()>([callback, this] { callback(this); }) : nullptr);
}

engine::Sprite* BirdYellowImage::getStatusImage(BirdYellowConstant::BirdYellowStatus status) const {
    // Gives null for any value but 0 and 1.
    return status == 0 || status == 1 ? images_[status] : nullptr;
}
