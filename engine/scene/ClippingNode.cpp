#include "engine/scene/ClippingNode.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* n = new ClippingNode();
    n->init();
    n->setStencil(stencil);
    n->autorelease();
    return n;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::setInverted(bool inverted) {
    inverted_ = inverted;
    if (inverted) logOnce("clip-inverted", "ClippingNode", "inverted clipping is not supported; clipping to the inside");
}

void ClippingNode::setClippingRect(const Rect& rect) {
    rect_ = rect;
    hasRect_ = true;
}

Rect ClippingNode::clipIn(const AffineTransform& world) const {
    if (stencil_) {
        AffineTransform toWorld = world * stencil_->getNodeToParentTransform();
        return toWorld.apply(Rect(Vec2(), stencil_->getContentSize()));
    }
    if (hasRect_) return world.apply(rect_);
    return Rect();
}

Rect ClippingNode::getWorldClip() const { return clipIn(getNodeToWorldTransform()); }

bool ClippingNode::clipContainsWorldPoint(const Vec2& worldPoint) const {
    return !isClippingActive() || getWorldClip().containsPoint(worldPoint);
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    bool clipping = renderer && isClippingActive();
    if (clipping) renderer->pushClip(clipIn(parentToWorld * getNodeToParentTransform()));
    Node::visit(renderer, parentToWorld);
    if (clipping) renderer->popClip();
}

// The stencil is not a child, yet its actions (a growing spotlight) should run with us.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

}  // namespace engine
