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

void ClippingNode::setInverted(bool inverted) { inverted_ = inverted; }

void ClippingNode::setClippingRect(const Rect& rect) {
    rect_ = rect;
    hasRect_ = true;
}

namespace {
// The union of the world bounds of `node` and its visible descendants that have a size.
void stencilBounds(const Node* node, const AffineTransform& parentToWorld, Rect& out, bool& any) {
    if (!node->isVisible()) return;
    AffineTransform toWorld = parentToWorld * node->getNodeToParentTransform();
    const Size& cs = node->getContentSize();
    if (cs.width > 0.f && cs.height > 0.f && node->getScaleX() != 0.f && node->getScaleY() != 0.f) {
        Rect r = toWorld.apply(Rect(Vec2(), cs));
        out = any ? out.unionWithRect(r) : r;
        any = true;
    }
    for (const Node* child : node->getChildren()) stencilBounds(child, toWorld, out, any);
}
}  // namespace

Rect ClippingNode::clipIn(const AffineTransform& world) const {
    if (stencil_) {
        // A stencil is often a plain node holding the mask sprite, so its whole subtree counts.
        Rect bounds;
        bool any = false;
        stencilBounds(stencil_.get(), world, bounds, any);
        return any ? bounds : Rect(world.apply(Vec2()), Size());
    }
    if (hasRect_) return world.apply(rect_);
    return Rect();
}

Rect ClippingNode::getWorldClip() const { return clipIn(getNodeToWorldTransform()); }

bool ClippingNode::clipContainsWorldPoint(const Vec2& worldPoint) const {
    return !isClippingActive() || getWorldClip().containsPoint(worldPoint);
}

bool ClippingNode::usesStencilShape() const {
    // At a threshold of 1 every pixel of the stencil's quads counts, which is its rectangle.
    return stencil_ && (alphaThreshold_ < 1.f || inverted_);
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = parentToWorld * getNodeToParentTransform();
    const bool shaped = renderer && usesStencilShape() && renderer->supportsMasks();
    if (shaped) {
        // Outside the stencil's bounds there is nothing to cut unless the clip is inverted.
        if (!inverted_) renderer->pushClip(clipIn(world));
        if (renderer->beginMaskedContent()) {
            Node::visit(renderer, parentToWorld);
            renderer->beginMaskShape();
            stencil_->visit(renderer, world);
            renderer->endMaskedContent(alphaThreshold_, inverted_);
        }
        if (!inverted_) renderer->popClip();
        return;
    }
    if (inverted_ && stencil_)
        logOnce("clip-inverted", "ClippingNode", "inverted clipping needs a renderer with masks; clipping to the inside");
    const bool clipping = renderer && isClippingActive();
    if (clipping) renderer->pushClip(clipIn(world));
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
