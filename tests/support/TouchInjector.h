#pragma once
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace testsupport {

// Feeds touches to the director's event dispatcher as the host would, in world coordinates.
class TouchInjector {
public:
    void down(const engine::Vec2& world, int id = 0);
    void move(const engine::Vec2& world, int id = 0);
    void up(const engine::Vec2& world, int id = 0);
    void cancel(const engine::Vec2& world, int id = 0);
    // Down and up at one point.
    void tap(const engine::Vec2& world, int id = 0);
    // Down and up at the centre of `node`'s content.
    void tapNode(const engine::Node* node, int id = 0);
    // The world position of the centre of `node`'s content.
    static engine::Vec2 centreOf(const engine::Node* node);
};

}  // namespace testsupport
