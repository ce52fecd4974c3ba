/*
 * Builds, combines and inverts 2D affine matrices and maps rectangles through them.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Negated because a positive angle turns counter-clockwise when y grows upwards. For 90
    // degrees cs is about 0 and sn -1, so (0, 1) maps to (1, 0).
    const float r = -degrees * 3.14159265358979323846f / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& m) const {
    // The order matters: scaling(2, 2) * translation(3, 0) has tx = 6, the reverse has tx = 3.
    return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
            b * m.c + d * m.d,         a * m.tx + c * m.ty + tx,  b * m.tx + d * m.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return identity();
    const float id = 1.f / det;
    // The translation is undone through the inverted matrix. Scale 2 with tx = 6 gives det = 4,
    // scale 0.5 and tx = -12 / 4 = -3.
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one.
    const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x); maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y); maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
