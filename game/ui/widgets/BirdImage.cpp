/*
 * Shows a bird as ten stacked pictures, one per status, of which setBirdStatus() makes one visible
 * at a time. setup() creates them from a table that also says how each animation runs: some loop
 * from creation even while hidden, others are started afresh when their status is entered.
 * One-shot animations end by calling setBirdStatus() again with the status that follows. A single
 * tap area is moved and scaled to the current picture, and taps on it reach the callback through
 * clickBtnCallback().
 */
#include "ui/widgets/BirdImage.h"

#include <cstdio>

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/core/UIParts.h"

namespace {

using BirdConstant::BirdStatus;

// How a status's animation runs.
enum class Run {
    Still,          // no animation
    Once,           // on entering the status, then the status it leads to
    RestartForever, // for ever, restarted on entering the status
    Forever,        // for ever from creation
};

// One row of the status table: the starting picture and its position, the two animation frames,
// the delay per frame before delayFactor is applied, and the way it runs. A Still row has null
// frames, which are never read.
struct StatusLook {
    const char* picture;
    float x, y;
    const char* frames[2];
    float delay;
    Run run;
};

// Index = status.
const StatusLook kLooks[BirdConstant::BIRD_STATUS_COUNT] = {
    {"bluebird_emergence_02_03.png", 0, 0, {"bluebird_emergence_05.png", "bluebird_emergence_06.png"}, 0.6f,
     Run::RestartForever},
    {"bluebird_emergence_03_03.png", 0, 0, {"bluebird_emergence_03_03.png", "bluebird_emergence_04_03.png"}, 0.6f,
     Run::Once},
    {"ad_movie_bluebird_wait_01.png", 0, -40, {"ad_movie_bluebird_wait_01.png", "ad_movie_bluebird_wait_02.png"},
     0.6f, Run::RestartForever},
    {"ad_movie_bluebird_03.png", 0, -40, {"ad_movie_bluebird_03.png", "ad_movie_bluebird_04.png"}, 0.6f, Run::Once},
    {"ad_movie_bluebird_03.png", -20, -5, {"btn_ad_movie_01.png", "btn_ad_movie_02.png"}, 0.6f, Run::Once},
    {"bird_wait_01.png", -15, -30, {"bird_wait_01.png", "bird_wait_02.png"}, 0.6f, Run::Forever},
    {"bird_wait_time.png", -15, -30, {nullptr, nullptr}, 0.f, Run::Still},
    {"ef_bluebird_01.png", 0, 0, {"ef_bluebird_01.png", "ef_bluebird_02.png"}, 0.2f, Run::Forever},
    {"ad_movie_bluebird_01.png", 0, 0, {"ad_movie_bluebird_01.png", "ad_movie_bluebird_02.png"}, 0.2f, Run::Forever},
    {"ad_movie_bluebird_01.png", 0, -10, {"bluebird_wait_01_06.png", "bluebird_wait_02_06.png"}, 0.8f,
     Run::Forever},
};

const char kTimeFont[] = "fonts/japanese.ttc";

// Names the two statuses for which setup() creates a label; for the others labels_ stays null.
bool hasTimeText(int status) {
    return status == BirdConstant::BIRD_STATUS_FEVER_TIME || status == BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN;
}

}  // namespace

BirdImage* BirdImage::create(const std::function<void(engine::Ref*)>& callback, float delayFactor) {
    return UIParts::adoptNode(new BirdImage(), callback, delayFactor);
}

BirdImage::~BirdImage() = default;

// Pictures, labels and tap area must all exist before the closing setBirdStatus() call, which uses
// them without null checks.
void BirdImage::setup(const std::function<void(engine::Ref*)>& callback, float delayFactor) {
    callback_ = callback;
    setCascadeOpacityEnabled(true);
    for (int s = 0; s < BirdConstant::BIRD_STATUS_COUNT; ++s) {
        const StatusLook& look = kLooks[s];
        auto* picture = engine::Sprite::createWithSpriteFrameName(look.picture);
        // Opacity has to cascade at this level too, so that fading the bird also reaches the time
        // text attached to a picture.
        picture->setCascadeOpacityEnabled(true);
        picture->setPosition(look.x, look.y);
        addChild(picture, 2000);
        images_[s] = picture;
        if (look.run == Run::Still) continue;
        // A factor of 0.7 turns a delay of 0.6 into 0.42 seconds per frame.
        engine::Animation* animation =
            engine::Animation::createWithFrameNames({look.frames[0], look.frames[1]}, look.delay * delayFactor);
        if (look.run == Run::Forever) {
            picture->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        } else {
            // No action holds this animation yet, so the RefPtr keeps it alive until its status is
            // entered. The picture name is kept to reset the sprite at each start.
            animations_[s] = animation;
            firstFrames_[s] = look.picture;
        }
    }

    auto* yellowTime = engine::Label::createWithTTF("00:00", kTimeFont, 24);
    yellowTime->setTextColor(engine::Color4B(255, 213, 8, 255));
    yellowTime->enableOutline(engine::Color4B(92, 0, 6, 255), 3);
    engine::Sprite* feverPicture = images_[BirdConstant::BIRD_STATUS_FEVER_TIME];
    yellowTime->setPosition(feverPicture->getContentSize().width / 2 + 18, 40);
    yellowTime->setRotation(-7);
    // As a child of the picture, the text is shown, hidden and moved along with it.
    feverPicture->addChild(yellowTime, 2000);
    labels_[BirdConstant::BIRD_STATUS_FEVER_TIME] = yellowTime;

    auto* blueTime = engine::Label::createWithTTF("00:00", kTimeFont, 24);
    blueTime->setTextColor(engine::Color4B(19, 77, 223, 255));
    blueTime->enableOutline(engine::Color4B(255, 255, 255, 255), 3);
    blueTime->enableShadow(engine::Color4B(150, 163, 236, 255), engine::Size(2, -2), 0);
    engine::Sprite* countdownPicture = images_[BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN];
    blueTime->setPosition(countdownPicture->getContentSize().width / 2, 15);
    countdownPicture->addChild(blueTime, 2000);
    labels_[BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN] = blueTime;

    tapArea_ = UIParts::makeTapArea([this] { clickBtnCallback(this); });
    addChild(tapArea_, 3000);
    fitTapArea(images_[0]);
    setBirdStatus(BirdConstant::BIRD_STATUS_FLYING);
}

// The picture's size is applied as scale factors, so a 120 by 90 picture gives scales of 120 and
// 90. This matches the picture as long as the tap area itself measures one unit each way.
void BirdImage::fitTapArea(engine::Sprite* picture) {
    tapArea_->setPosition(picture->getPosition());
    tapArea_->setScale(picture->getContentSize().width, picture->getContentSize().height);
}

// Values outside the table are ignored. Setting the current status again is not a no-op: a
// one-shot or restarting animation begins anew.
void BirdImage::setBirdStatus(BirdConstant::BirdStatus status) {
    if (status < 0 || status >= BirdConstant::BIRD_STATUS_COUNT) return;
    // Leaving a one-shot status drops its pending change of status.
    if (kLooks[status_].run == Run::Once) images_[status_]->stopAllActions();
    // Changed only after the check above, which needs the status being left.
    status_ = status;
    for (int s = 0; s < BirdConstant::BIRD_STATUS_COUNT; ++s) images_[s]->setVisible(s == status);
    engine::Sprite* picture = images_[status];
    fitTapArea(picture);

    const Run run = kLooks[status].run;
    // Still pictures have nothing to run, and Forever ones have been looping since setup().
    if (run != Run::Once && run != Run::RestartForever) return;
    // Without this, entering the status again would stack a second animation on the first.
    picture->stopAllActions();
    // An earlier run may have stopped on its second frame, so the starting picture is put back.
    picture->setSpriteFrame(firstFrames_[status]);
    auto* animate = engine::Animate::create(animations_[status].get());
    if (run == Run::RestartForever) {
        picture->runAction(engine::RepeatForever::create(animate));
        return;
    }
    // Emerging leads to idle, the other two one-shots to the movie wait. With a factor of 1, two
    // frames of 0.6 seconds delay the change by 1.2 seconds.
    const BirdStatus next =
        status == BirdConstant::BIRD_STATUS_EMERGING ? BirdConstant::BIRD_STATUS_IDLE : BirdConstant::BIRD_STATUS_MOVIE_WAIT;
    picture->runAction(
        engine::Sequence::create(animate, engine::CallFunc::create([this, next] { setBirdStatus(next); })));
}

void BirdImage::setFlippedX(bool flipped) {
    // Hidden pictures are flipped as well, so the direction survives a change of status.
    for (engine::Sprite* picture : images_) picture->setFlippedX(flipped);
}

void BirdImage::setTimeTxt(int minutes, int seconds) {
    // Set the status before the time: a time given in another status is dropped, not remembered.
    // The check also keeps null labels from being used.
    if (!hasTimeText(status_)) return;
    char text[16];
    // 3 minutes and 5 seconds become "03:05". Minutes are not wrapped into hours, so 75 and 0 give
    // "75:00".
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    labels_[status_]->setString(text);
}

void BirdImage::setTouchEnabled(bool enabled) {
    tapArea_->setTouchEnabled(enabled);
    tapArea_->setSwallowTouches(enabled);
}

void BirdImage::clickBtnCallback(engine::Ref* sender) {
    (void)sender;
    // The lambda holds its own copy and doesn't read callback_ when it runs. With no callback set,
    // a null function is passed on instead. The receiver gets the bird itself, whatever `sender`
    // was.
    auto callback = callback_;
    UIParts::runWithButtonSound(callback ? std::function<void()>([callback, this] { callback(this); }) : nullptr);
}

engine::Sprite* BirdImage::getStatusImage(BirdConstant::BirdStatus status) const {
    return status >= 0 && status < BirdConstant::BIRD_STATUS_COUNT ? images_[status] : nullptr;
}

engine::Label* BirdImage::getStatusLabel(BirdConstant::BirdStatus status) const {
    return status >= 0 && status < BirdConstant::BIRD_STATUS_COUNT ? labels_[status] : nullptr;
}
