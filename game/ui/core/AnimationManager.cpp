#include "ui/core/AnimationManager.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

namespace AnimationManager {
namespace {

template <class Ease>
engine::Action* move(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay, float d,
                     float pointsPerSecond) {
    if (!node) return nullptr;
    const float duration = resolveDuration(from, to, d, pointsPerSecond);
    // Hidden and at the start from this frame on, not only from the action's first step on
    // the next one: otherwise the node shows one frame where it was.
    node->setVisible(false);
    node->setPosition(from);
    return node->runAction(engine::Sequence::create(engine::Hide::create(), engine::Place::create(from),
                                                    engine::DelayTime::create(delay), engine::Show::create(),
                                                    Ease::create(engine::MoveTo::create(duration, to))));
}

}  // namespace

float resolveDuration(const engine::Vec2& from, const engine::Vec2& to, float d, float pointsPerSecond) {
    if (d != -1.f) return d;
    return from.distance(to) / pointsPerSecond;
}

engine::Action* moveWithBackOut(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay,
                                float d) {
    return move<engine::EaseBackOut>(node, from, to, delay, d, 1800.f);
}

engine::Action* moveWithEaseOut(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay,
                                float d) {
    return move<engine::EaseExponentialOut>(node, from, to, delay, d, 900.f);
}

engine::Action* bobForever(engine::Node* node, const engine::Vec2& delta) {
    if (!node) return nullptr;
    return node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.3f, delta), engine::MoveBy::create(0.3f, delta * -1.f), engine::DelayTime::create(0.2f))));
}

}  // namespace AnimationManager
