#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"

// The button of every page and scene: the engine's button that is drawn smaller by its zoom
// scale while held, with optional long-press reports (once when the hold reaches the trigger
// time, then every frame while it goes on) besides the ordinary click.
class SmartButton : public engine::ui::Button {
public:
    using LongPressCallback = std::function<void(engine::Ref* sender)>;

    // A button without images; null when the button cannot be made.
    static SmartButton* create();
    // A button with the three images (files or frames of loaded sheets).
    static SmartButton* create(const std::string& normalImage, const std::string& pressedImage,
                               const std::string& disabledImage,
                               engine::ui::TextureResType textureKind = engine::ui::TextureResType::LOCAL);

    // Back to not selecting, normal scale 1.
    void setup();
    // How long a hold lasts before the long press fires (from the next press).
    void setLongPressTriggerTime(float seconds) { triggerTime_ = seconds; }
    float getLongPressTriggerTime() const { return triggerTime_; }
    // Called every frame after the long press fired (replaces the previous one).
    void addLongPressEventListener(LongPressCallback callback) { repeatListener_ = std::move(callback); }
    // Called once when the hold reaches the trigger time (replaces the previous one).
    void addLongPressEventOnceListener(LongPressCallback callback) { onceListener_ = std::move(callback); }
    // True from a press to the next normal state.
    bool isSelecting() const { return selecting_; }

    // The two frame steps of a hold.
    void longPressTimer(float dt);
    void longPress(float dt);

protected:
    SmartButton() = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void stopHold();

    bool selecting_ = false;
    float normalScale_ = 1.f;
    float triggerTime_ = 1.f;
    float remaining_ = 0.f;
    LongPressCallback repeatListener_;
    LongPressCallback onceListener_;
};
