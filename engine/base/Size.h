#pragma once
#include "engine/base/Vec2.h"

namespace engine {

// A width and a height, in points.
struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }

    // The size as a vector (width, height).
    constexpr Vec2 toVec2() const { return {width, height}; }
    // True when either side is zero or negative.
    constexpr bool isEmpty() const { return width <= 0.f || height <= 0.f; }
};

}  // namespace engine
