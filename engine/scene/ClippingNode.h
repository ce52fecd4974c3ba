#pragma once
#include "engine/base/RefPtr.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a region: a stencil node and its visible descendants (the
// stencil itself is not drawn; a mask scaled to nothing shows nothing), or a rectangle in this
// node's space. Below an alpha threshold of 1 (or inverted) the stencil cuts along its pixels
// where the renderer can (the SDL one); otherwise, and for hit tests, along its bounding box.
class ClippingNode : public Node, public Clipper {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    // The node whose bounds clip the children (retained; null: no stencil).
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    // Pixels of the stencil at or below this alpha (0 to 1) do not let the children through;
    // 1, the default, lets the stencil's whole rectangle through.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    // Shows the children outside the stencil instead (needs a renderer with masks; logged
    // and clipped to the inside without one).
    void setInverted(bool inverted);
    bool isInverted() const { return inverted_; }
    // A rectangle in this node's space used when there is no stencil.
    void setClippingRect(const Rect& rect);
    void clearClippingRect() { hasRect_ = false; }

    // The clipping region in world space (empty when nothing clips).
    Rect getWorldClip() const;
    bool isClippingActive() const override { return stencil_ || hasRect_; }
    bool clipContainsWorldPoint(const Vec2& worldPoint) const override;

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;

protected:
    ClippingNode() = default;

private:
    Rect clipIn(const AffineTransform& world) const;
    bool usesStencilShape() const;

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
    bool hasRect_ = false;
    Rect rect_;
};

}  // namespace engine
