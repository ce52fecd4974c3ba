#pragma once
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Animation.h"

namespace engine {

class Sprite;

// Plays an Animation on a Sprite: over the animation's duration the sprite shows each frame
// in turn. Run on a node that is not a sprite, it does nothing (logged once).
class Animate : public ActionInterval {
public:
    // Null when `animation` is null.
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame shown last (-1 before the first).
    int getCurrentFrameIndex() const { return current_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;

private:
    Animate() = default;
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
    int current_ = -1;
};

}  // namespace engine
