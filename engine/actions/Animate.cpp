/*
 * Shows the frames of an Animation on a sprite by turning interval progress into a frame index.
 * Starting records the sprite and the frame it shows, each update picks an index, and stopping can
 * put the recorded frame back before both are let go.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->animation_ = animation;
    a->initWithDuration(animation->getDuration());
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_ && target) logOnce("animate-target", "Animate", "an animation runs only on a sprite");
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    current_ = -1;
}

void Animate::stop() {
    if (sprite_ && animation_->getRestoreOriginalFrame() && original_) sprite_->setSpriteFrame(original_.get());
    sprite_ = nullptr;
    original_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const int n = static_cast<int>(frames.size());
    const float loops = static_cast<float>(std::max(1u, animation_->getLoops()));
    // With 4 frames and 2 loops, t = 0.6 gives 4.8 units, so index 4, which wraps to frame 0 of
    // the second loop.
    float units = std::max(0.f, t) * loops * static_cast<float>(n);
    int index = static_cast<int>(std::floor(units));
    // t reaching the end shows the last frame rather than wrapping to the first.
    index = t >= 1.f ? n - 1 : index % n;
    // The -1 set at each start matches no index, so the first update sets a frame.
    if (index != current_) {
        current_ = index;
        sprite_->setSpriteFrame(frames[static_cast<size_t>(index)].get());
    }
}

Animate* Animate::clone() const { return create(animation_->clone()); }

}  // namespace engine
