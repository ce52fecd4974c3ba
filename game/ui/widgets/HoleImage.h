#pragma once
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A spotlight over the screen: a dark layer with a clear hole in the shape of a sprite, used
// to point at one control during a tutorial. The overlay is drawn once into a texture; later
// changes of the hole sprite do not reach it. The owner removes it.
class HoleImage : public engine::Node {
public:
    // `image` is the one-pixel file image of the overlay, stretched to a screen centred on
    // `pos`; `hole` is drawn out of it where it is opaque (and thins it where half clear).
    static HoleImage* create(const std::string& image, const engine::Vec2& pos, engine::Sprite* hole);
    ~HoleImage() override;
    void setup(const std::string& image, const engine::Vec2& pos, engine::Sprite* hole);

protected:
    HoleImage() = default;
};
