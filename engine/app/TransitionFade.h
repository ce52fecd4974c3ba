#pragma once
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// A running fade between two scenes: the outgoing scene fades to a colour during the first
// half, the incoming one fades in from it during the second. The Director owns it and makes
// the life-cycle calls; this class keeps the time and tells what to show.
class TransitionFade {
public:
    // `outgoing` may be null (a first scene run with a fade). `destroyOutgoing` is set for a
    // replace or a pop, clear for a push (the covered scene stays on the stack).
    TransitionFade(Scene* outgoing, Scene* incoming, float duration, bool destroyOutgoing,
                   const Color3B& color = Color3B::black());

    // Advances the fade; true once it has run its full duration.
    bool step(float dt);
    bool isFinished() const { return elapsed_ >= duration_; }
    // Fraction of the duration done, 0..1.
    float getProgress() const;
    // The scene to draw now: the outgoing one in the first half, then the incoming one.
    Scene* getVisibleScene() const;
    // Opacity (0-255) of the colour drawn over the visible scene.
    uint8_t getOverlayOpacity() const;
    const Color3B& getColor() const { return color_; }
    Scene* getOutgoing() const { return outgoing_.get(); }
    Scene* getIncoming() const { return incoming_.get(); }
    bool destroysOutgoing() const { return destroyOutgoing_; }
    float getDuration() const { return duration_; }

private:
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> incoming_;
    float duration_;
    double elapsed_ = 0.0;
    bool destroyOutgoing_;
    Color3B color_;
};

}  // namespace engine
