#pragma once
#include <array>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture;

// One textured (or plain coloured) quadrilateral in world space, the unit every node draws in.
// Corners go bottom-left, bottom-right, top-left, top-right of the image as it should appear;
// `texRect` is in texture pixels with the origin at the top-left of the image, and `rotated`
// says the region is stored turned 90 degrees clockwise in the texture (packed sheets).
struct QuadCommand {
    Texture* texture = nullptr;  // null: a solid colour
    Rect texRect;
    bool rotated = false;
    std::array<Vec2, 4> corners;
    Color4B color;
    BlendFunc blend;
    // What the quad shows, for records and diagnostics (a frame name, else the texture key).
    std::string name;

    // Sets the corners to `rect` (in a node's space, corners x0 <= x1 and y0 <= y1 unless
    // mirrored) mapped to world space by `toWorld`.
    void setRect(const AffineTransform& toWorld, float x0, float y0, float x1, float y1) {
        corners = {toWorld.apply(Vec2(x0, y0)), toWorld.apply(Vec2(x1, y0)), toWorld.apply(Vec2(x0, y1)),
                   toWorld.apply(Vec2(x1, y1))};
    }
    void setRect(const AffineTransform& toWorld, const Rect& rect) {
        setRect(toWorld, rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMaxY());
    }
};

// What the null backend keeps of each draw: enough to assert on a scene without pixels.
struct DrawRecord {
    std::string texture;  // texture key ("" for a solid colour)
    std::string name;     // frame or file name
    std::array<Vec2, 4> corners;
    Color4B color;
    BlendFunc blend;
    bool clipped = false;
    Rect clip;               // world rectangle when clipped
    std::string target;      // render-texture key when drawn off screen, else ""

    // The axis-aligned bounds of the corners.
    Rect bounds() const;
};

}  // namespace engine
