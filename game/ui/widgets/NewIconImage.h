#pragma once
#include "engine/scene/Sprite.h"

// The pulsing "new" badge on buttons, list cells and footer tabs that lead to something new,
// centred on its own origin. It fades with a faded parent.
class NewIconImage : public engine::Sprite {
public:
    static NewIconImage* create();
    ~NewIconImage() override;
    void setup();

protected:
    NewIconImage() = default;
};
