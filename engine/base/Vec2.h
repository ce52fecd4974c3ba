#pragma once
#include <cmath>

namespace engine {

// A point or a vector in 2D, in points (y grows upwards).
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    // Euclidean length.
    float length() const { return std::sqrt(x * x + y * y); }
    // Distance to another point.
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Dot product.
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // True when both components are within `eps` of the other's.
    bool fuzzyEquals(const Vec2& o, float eps) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }

    static constexpr Vec2 zero() { return {0.f, 0.f}; }
};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

}  // namespace engine
