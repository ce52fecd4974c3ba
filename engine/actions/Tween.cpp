/*
 * Reshapes a progress value t in 0..1 with stateless functions that share just two constants. The
 * power, exponential, sine, back and elastic curves are computed directly, while the bounce family
 * rests on bounceOut, which bounceIn mirrors and bounceInOut joins in halves. Several curves
 * return their end values outright, because the formula only comes close to them there.
 */
#include "engine/actions/Tween.h"

#include <cmath>

namespace engine {
namespace tween {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
}  // namespace

float easeIn(float t, float rate) { return std::pow(t, rate); }

// A rate of zero or less has no usable reciprocal, so t comes back unchanged.
float easeOut(float t, float rate) { return rate > 0.f ? std::pow(t, 1.f / rate) : t; }

// With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float easeInOut(float t, float rate) {
    t *= 2.f;
    if (t < 1.f) return 0.5f * std::pow(t, rate);
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

// Without the test, t = 0 would give 2^-10, about 0.001, and a visible jump at the start.
float exponentialIn(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }

float exponentialOut(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }

float exponentialInOut(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    t *= 2.f;
    if (t < 1.f) return 0.5f * std::pow(2.f, 10.f * (t - 1.f));
    return 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
}

float sineIn(float t) { return t >= 1.f ? 1.f : 1.f - std::cos(t * kPi / 2.f); }

float sineOut(float t) { return std::sin(t * kPi / 2.f); }

float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.f); }

float backIn(float t) { return t * t * ((kBack + 1.f) * t - kBack); }

float backOut(float t) {
    t -= 1.f;
    return t * t * ((kBack + 1.f) * t + kBack) + 1.f;
}

float backInOut(float t) {
    const float s = kBack * 1.525f;
    t *= 2.f;
    if (t < 1.f) return 0.5f * (t * t * ((s + 1.f) * t - s));
    t -= 2.f;
    return 0.5f * (t * t * ((s + 1.f) * t + s) + 2.f);
}

// Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 2.75^2 = 1, and the
// second starts at 0.25 + 0.75 = 1.
float bounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    if (t >= 1.f) return 1.f;
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t) { return 1.f - bounceOut(1.f - t); }

float bounceInOut(float t) {
    if (t < 0.5f) return 0.5f * bounceIn(t * 2.f);
    return 0.5f * bounceOut(t * 2.f - 1.f) + 0.5f;
}

float elasticIn(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // A quarter period of phase shift makes the sine -1 at t = 1, so the curve lands on 1. The
    // period is a divisor and must not be zero.
    const float s = period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

float elasticInOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float s = period / 4.f;
    t = t * 2.f - 1.f;
    if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) * 0.5f + 1.f;
}

}  // namespace tween
}  // namespace engine
