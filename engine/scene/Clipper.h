#pragma once
#include "engine/base/Vec2.h"

namespace engine {

// Something in the scene graph that cuts its descendants to a region: clipping nodes and
// clipping widgets. Hit tests ask every ancestor that is a Clipper before taking a touch.
class Clipper {
public:
    virtual ~Clipper() = default;
    // Whether clipping is on now.
    virtual bool isClippingActive() const = 0;
    // Whether a world point lies inside the visible region.
    virtual bool clipContainsWorldPoint(const Vec2& worldPoint) const = 0;

    // True unless some Clipper among the ancestors of `node` hides `worldPoint`.
    template <typename NodeT>
    static bool ancestorsShow(const NodeT* node, const Vec2& worldPoint) {
        for (const NodeT* p = node ? node->getParent() : nullptr; p; p = p->getParent())
            if (const auto* c = dynamic_cast<const Clipper*>(p))
                if (c->isClippingActive() && !c->clipContainsWorldPoint(worldPoint)) return false;
        return true;
    }
};

}  // namespace engine
