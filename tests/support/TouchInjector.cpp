/*
 * Each call forwards one touch event to the dispatcher the director holds at that moment. Nothing
 * is remembered here, so a test itself pairs a down with an up or a cancel under the same id.
 */
#include "support/TouchInjector.h"

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace testsupport {
namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void TouchInjector::down(const engine::Vec2& world, int id) { dispatcher()->touchBegan(id, world); }
void TouchInjector::move(const engine::Vec2& world, int id) { dispatcher()->touchMoved(id, world); }
void TouchInjector::up(const engine::Vec2& world, int id) { dispatcher()->touchEnded(id, world); }
void TouchInjector::cancel(const engine::Vec2& world, int id) { dispatcher()->touchCancelled(id, world); }

void TouchInjector::tap(const engine::Vec2& world, int id) {
    down(world, id);
    up(world, id);
}

void TouchInjector::tapNode(const engine::Node* node, int id) { tap(centreOf(node), id); }

// The middle is taken in the node's own space, then converted: a content size of 100 by 40 gives
// the local point (50, 20).
engine::Vec2 TouchInjector::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

}  // namespace testsupport
