#pragma once
#include "engine/scene/Layer.h"

// What every gameplay screen (shop floor, kitchen, farm, town, office) does alike: it clears
// the HUD's pending tutorial tap when it is built, takes the HUD in when it is entered, and
// drives the game's frame step while it runs.
class GameplayLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;
    // The game manager's and the HUD's frame step.
    void update(float dt) override;

protected:
    GameplayLayer() = default;
};
