#pragma once
#include "engine/base/Vec2.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

// The two eased moves that pages and the tutorial box slide with. Each hides `node`, puts it
// at `from` at once, waits `delay`, shows it and moves it to `to` over `d` seconds; a `d` of
// -1 takes the time from the distance (points per second named per move). Answers the action
// run on the node, so that a caller can tag or stop it.
namespace AnimationManager {

// Back-out ease (overshoots, then settles); -1: distance / 1800.
engine::Action* moveWithBackOut(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay,
                                float d);
// Exponential-out ease (fast start, soft landing); -1: distance / 900.
engine::Action* moveWithEaseOut(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay,
                                float d);

// The bob of pointing fingers and arrows: moves `node` by `delta` and back in 0.3 s each, then
// rests 0.2 s, forever. Answers the action run on the node.
engine::Action* bobForever(engine::Node* node, const engine::Vec2& delta);

// The time a move of `from` to `to` takes at `pointsPerSecond`, or `d` when it is not -1.
float resolveDuration(const engine::Vec2& from, const engine::Vec2& to, float d, float pointsPerSecond);

}  // namespace AnimationManager
