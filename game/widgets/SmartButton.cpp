/*
 * Adds a hold gesture to the engine's button: a press shrinks the whole button and starts a
 * countdown, whose end calls one listener once and then hands over to a second, repeating one.
 * Release or disabling restores the scale and cancels both timers. Both factories run setup after
 * a successful init, which gives a known scale before the first press.
 */
#include "widgets/SmartButton.h"

namespace {
const char* const kTimerKey = "SmartButton.longPressTimer";
const char* const kRepeatKey = "SmartButton.longPress";
}  // namespace

SmartButton* SmartButton::create() {
    auto* button = new SmartButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->setup();
    button->autorelease();
    return button;
}

SmartButton* SmartButton::create(const std::string& normalImage, const std::string& pressedImage,
                                 const std::string& disabledImage, engine::ui::TextureResType textureKind) {
    auto* button = new SmartButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->loadTextures(normalImage, pressedImage, disabledImage, textureKind);
    button->setup();
    button->autorelease();
    return button;
}

void SmartButton::setup() {
    selecting_ = false;
    normalScale_ = 1.f;
    setScale(1.f);
    // The whole button shrinks while held; the images must not also grow inside it.
    setPressedActionEnabled(false);
}

void SmartButton::onPressStateChangedToPressed() {
    selecting_ = true;
    Button::onPressStateChangedToPressed();
    normalScale_ = getScale();
    setScale(normalScale_ - getZoomScale());
    remaining_ = triggerTime_;
    // Clears whatever an earlier press left scheduled, so that one countdown runs at a time.
    stopHold();
    schedule([this](float dt) { longPressTimer(dt); }, 0.f, kTimerKey);
}

void SmartButton::onPressStateChangedToNormal() {
    selecting_ = false;
    Button::onPressStateChangedToNormal();
    setScale(normalScale_);
    stopHold();
}

void SmartButton::onPressStateChangedToDisabled() {
    Button::onPressStateChangedToDisabled();
    setScale(normalScale_);
    stopHold();
}

void SmartButton::stopHold() {
    unschedule(kTimerKey);
    unschedule(kRepeatKey);
}

void SmartButton::longPressTimer(float dt) {
    if (remaining_ > 0.f) {
        remaining_ -= dt;
        return;
    }
    if (onceListener_) onceListener_(this);
    unschedule(kTimerKey);
    schedule([this](float step) { longPress(step); }, 0.f, kRepeatKey);
}

void SmartButton::longPress(float) {
    if (repeatListener_) repeatListener_(this);
}
