/*
 * Turns elapsed time into what a fade shows: step() advances the clock, and the visible scene and
 * overlay strength are derived from the resulting progress.
 */
#include "engine/app/TransitionFade.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransitionFade::TransitionFade(Scene* outgoing, Scene* incoming, float duration, bool destroyOutgoing,
                               const Color3B& color)
    : outgoing_(outgoing), incoming_(incoming), duration_(std::max(0.f, duration)),
      destroyOutgoing_(destroyOutgoing), color_(color) {}

bool TransitionFade::step(float dt) {
    elapsed_ += dt;
    // Frame times are floats: 18 steps of 1/60 s must end a 0.3 s fade.
    if (elapsed_ + 1e-6 >= duration_) elapsed_ = duration_;
    return isFinished();
}

float TransitionFade::getProgress() const {
    // A zero duration counts as complete, which also avoids dividing by zero.
    return duration_ <= 0.f ? 1.f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

Scene* TransitionFade::getVisibleScene() const {
    return getProgress() < 0.5f && outgoing_ ? outgoing_.get() : incoming_.get();
}

uint8_t TransitionFade::getOverlayOpacity() const {
    const float p = getProgress();
    // Rises to opaque at 0.5, where getVisibleScene() switches scenes, then falls: progress 0.25
    // gives 0.5, which is 128 after rounding.
    const float a = p < 0.5f ? p * 2.f : (1.f - p) * 2.f;
    return static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
}

}  // namespace engine
