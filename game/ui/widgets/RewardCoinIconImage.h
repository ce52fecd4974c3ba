#pragma once
#include "engine/scene/Sprite.h"

// Temporary badge until the real one lands: the picture centred on the widget's origin.
class RewardCoinIconImage : public engine::Sprite {
public:
    static RewardCoinIconImage* create();
};
