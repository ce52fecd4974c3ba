/*
 * Stacks a container's children along one axis and draws the container with an optional clip and
 * background. Changes to children, type or size only raise dirty_, and visit() runs doLayout()
 * once before drawing, so adding many children costs one pass. doLayout() walks the children with
 * a cursor that margins and scaled sizes push along.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/ui/LinearLayoutParameter.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* l = new Layout();
    l->init();
    l->setAnchorPoint(Vec2());
    l->autorelease();
    return l;
}

void Layout::setLayoutType(Type type) {
    type_ = type;
    dirty_ = true;
}

void Layout::addChild(Node* child, int localZOrder) {
    Widget::addChild(child, localZOrder);
    dirty_ = true;
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    dirty_ = true;
}

void Layout::doLayout() {
    // Cleared before the type test, so an ABSOLUTE layout does not come back here on each visit.
    dirty_ = false;
    if (type_ == Type::ABSOLUTE) return;
    using G = LinearLayoutParameter::LinearGravity;
    const Size& cs = getContentSize();
    // Stacking follows the sorted child order, not simply the order of adding.
    sortAllChildren();
    // Y grows upwards, so a vertical stack starts at the full height and counts down.
    float cursor = type_ == Type::VERTICAL ? cs.height : 0.f;
    for (Node* child : getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        LinearLayoutParameter* lp = w ? w->getLayoutParameter() : nullptr;
        // Children that are not widgets, or have no parameter, stack with zero margins.
        LinearLayoutParameter::Margin m = lp ? lp->getMargin() : LinearLayoutParameter::Margin();
        G gravity = lp ? lp->getGravity() : G::NONE;
        Size s(child->getContentSize().width * child->getScaleX(), child->getContentSize().height * child->getScaleY());
        Vec2 a = child->isIgnoreAnchorPointForPosition() ? Vec2() : child->getAnchorPoint();
        if (type_ == Type::VERTICAL) {
            cursor -= m.top;
            // In a box 100 high, a child 20 high with top margin 10 and anchor 0.5 lands at y = 90
            // - 10 = 80 and covers 70 to 90.
            float y = cursor - s.height * (1.f - a.y);
            float x = m.left + s.width * a.x;
            // Centring ignores the side margins.
            if (gravity == G::CENTER_HORIZONTAL) x = (cs.width - s.width) * 0.5f + s.width * a.x;
            if (gravity == G::RIGHT) x = cs.width - m.right - s.width * (1.f - a.x);
            child->setPosition(x, y);
            cursor -= s.height + m.bottom;
        } else {
            cursor += m.left;
            float x = cursor + s.width * a.x;
            float y = cs.height - m.top - s.height * (1.f - a.y);
            if (gravity == G::CENTER_VERTICAL) y = (cs.height - s.height) * 0.5f + s.height * a.y;
            // A gravity meant for the other axis, such as RIGHT, matches neither test and leaves
            // the child at the top.
            if (gravity == G::BOTTOM) y = m.bottom + s.height * a.y;
            child->setPosition(x, y);
            cursor += s.width + m.right;
        }
    }
}

bool Layout::clipContainsWorldPoint(const Vec2& worldPoint) const {
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (dirty_) doLayout();
    bool clip = clipping_ && renderer;
    // The local `clip` decides both push and pop, so they stay paired even if clipping is switched
    // during the visit.
    if (clip) renderer->pushClip((parentToWorld * getNodeToParentTransform()).apply(Rect(Vec2(), getContentSize())));
    Widget::visit(renderer, parentToWorld);
    if (clip) renderer->popClip();
}

void Layout::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || bgType_ != BackGroundColorType::SOLID) return;
    const Size& cs = getContentSize();
    QuadCommand q;
    // The two opacities multiply: 128 and 128 give 16384 / 255, cut to 64.
    q.color = Color4B(bgColor_, static_cast<uint8_t>(bgOpacity_ * getDisplayedOpacity() / 255));
    q.name = "layout-background";
    q.setRect(nodeToWorld, Rect(Vec2(), cs));
    renderer->drawQuad(q);
}

void Layout::copySpecialProperties(const Widget* model) {
    const auto* l = dynamic_cast<const Layout*>(model);
    if (!l) return;
    type_ = l->type_;
    clipping_ = l->clipping_;
    bgType_ = l->bgType_;
    bgColor_ = l->bgColor_;
    bgOpacity_ = l->bgOpacity_;
    dirty_ = true;
}

}  // namespace engine::ui
