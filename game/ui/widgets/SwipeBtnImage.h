#pragma once
#include "engine/scene/Sprite.h"

// A two-state on/off switch: a track whose on colour opens from the left under a sliding knob.
// Its lower-left corner is its origin and its size the track's. It takes no touches: the owner
// puts its own button over it, reads isBtnOn and calls setIsBtnOn.
class SwipeBtnImage : public engine::Sprite {
public:
    static SwipeBtnImage* create(bool on);
    ~SwipeBtnImage() override;
    void setup(bool on);

    bool isBtnOn() const { return isOn; }
    // Switches to `on`, over 0.1 s when `animate`, else at once; nothing when already so. A
    // switch during a slide ends where the new state puts the knob.
    void setIsBtnOn(bool on, bool animate);

protected:
    SwipeBtnImage() = default;

private:
    // Where the knob rests in state `on`.
    engine::Vec2 knobPosition(bool on) const;

    engine::Sprite* knobImg = nullptr;
    engine::Sprite* baseImg = nullptr;
    engine::Sprite* onFillMaskImg = nullptr;
    bool isOn = false;
};
