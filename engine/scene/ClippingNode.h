#pragma once
#include "engine/base/RefPtr.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a region: the bounds of a stencil node and its visible
// descendants (the stencil itself is not drawn; a mask scaled to nothing shows nothing), or a
// rectangle in this node's space. Our renderers clip to rectangles, so a stencil
// cuts along its bounding box; the alpha threshold is kept for stencils that come with it.
class ClippingNode : public Node, public Clipper {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    // The node whose bounds clip the children (retained; null: no stencil).
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    // Pixels of the stencil at or below this alpha do not show (kept for the stencil's use).
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    // Shows the outside of the stencil instead (not supported by rectangle clipping; logged).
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

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
    bool hasRect_ = false;
    Rect rect_;
};

}  // namespace engine
