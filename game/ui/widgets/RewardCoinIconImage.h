#pragma once
#include "engine/scene/Sprite.h"

// A bobbing coin badge on buttons whose action pays a coin reward, centred on its own origin.
// It fades with a faded parent.
class RewardCoinIconImage : public engine::Sprite {
public:
    static RewardCoinIconImage* create();
    ~RewardCoinIconImage() override;
    void setup();

protected:
    RewardCoinIconImage() = default;
};
