#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Clipper.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A clipped view onto a larger inner container that the player drags vertically or
// horizontally. Children added to the scroll view go into the container. Dragging past an edge
// stretches (bounce on) or stops (bounce off); a released drag glides on and slows down; the
// view can jump or glide to a percentage or an edge. Position changes are reported as events.
// Motion advances in update(dt), which runs every frame while the view is in the scene.
class ScrollView : public Widget, public Clipper {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP, SCROLL_TO_BOTTOM, SCROLL_TO_LEFT, SCROLL_TO_RIGHT, SCROLLING,
        BOUNCE_TOP, BOUNCE_BOTTOM, BOUNCE_LEFT, BOUNCE_RIGHT, CONTAINER_MOVED,
        SCROLLING_BEGAN, SCROLLING_ENDED, AUTOSCROLL_ENDED
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    static ScrollView* create();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // Whether a released drag glides on.
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // The container; its size is never smaller than the view.
    Widget* getInnerContainer() const { return inner_; }
    // Resizes the container keeping its top-left corner in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Places the container (its bottom-left corner, in the view's space), within the edges
    // unless bouncing.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 shows the top (left) edge, 100 the bottom (right) edge.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    // Glides the container to `position` over `seconds` (0: at once).
    void scrollToPosition(const Vec2& position, float seconds, bool attenuated = true);
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    // Stops any glide where it is.
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    // True while a finger drags the view.
    bool isDragging() const { return dragging_; }

    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarWidth(float width) { barWidth_ = width; }
    float getScrollBarWidth() const { return barWidth_; }
    // Distance of the bar from the view's right (vertical) or bottom (horizontal) edge.
    void setScrollBarPositionFromCorner(const Vec2& offset) { barOffset_ = offset; }
    const Vec2& getScrollBarPositionFromCorner() const { return barOffset_; }
    void setScrollBarColor(const Color3B& color) { barColor_ = color; }
    const Color3B& getScrollBarColor() const { return barColor_; }
    void setScrollBarOpacity(uint8_t opacity) { barOpacity_ = opacity; }
    uint8_t getScrollBarOpacity() const { return barOpacity_; }
    // The bar's rectangle in the view's space (empty when hidden or nothing scrolls).
    Rect getScrollBarRect() const;

    void addEventListener(const ccScrollViewCallback& callback) { scrollCallback_ = callback; }
    // Clipping to the view's rectangle (on by default).
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool isClippingActive() const override { return clipping_; }
    bool clipContainsWorldPoint(const Vec2& worldPoint) const override;

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void setTouchEnabled(bool enabled) override;

    void update(float dt) override;
    void onEnter() override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    std::string getDescription() const override { return "ScrollView"; }

    // Moves that count as a drag rather than a tap, in points.
    static constexpr float kDragThreshold = 8.f;

protected:
    ScrollView() = default;
    bool init() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create(); }
    const std::vector<Node*>& getCloneableChildren() const override { return inner_->getChildren(); }
    void copySpecialProperties(const Widget* model) override;
    // Reports an event to the listener; subclasses hook in here.
    virtual void dispatchEvent(EventType type);
    // The container moved (by any cause).
    virtual void onContainerMoved() {}
    // A drag started, moved the container, or ended; subclasses may take over the release.
    virtual void handlePress(const Vec2& location);
    virtual void handleMove(const Vec2& location, const Vec2& delta);
    virtual void handleRelease(const Vec2& location);
    // The edges of the container position.
    float minX() const;
    float minY() const;
    Vec2 clampPosition(const Vec2& p) const;
    bool isOutOfBounds(const Vec2& p) const;
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);

private:
    // Whether our own listener must move us for the touch a descendant took: it is the one
    // we follow, and the descendant no longer hears it.
    bool carriesChildTouch(const Touch* touch) const;
    void endAdoptedTouch(Touch* touch);
    void moveContainer(const Vec2& position);
    void reportEdges(const Vec2& before, const Vec2& after);

    Widget* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    bool clipping_ = true;
    bool pressed_ = false, dragging_ = false;
    // The touch a descendant widget reports to us; our own listener leaves it alone so a drag
    // that both see (a non-swallowing button in a row) moves the content once.
    const Touch* childTouch_ = nullptr;
    const Touch* ownTouch_ = nullptr;
    // The descendant's touch our own listener also claimed.
    const Touch* adoptedTouch_ = nullptr;
    // Held: a recycled or removed row must not leave us asking a freed widget about the touch.
    RefPtr<Widget> childSender_;
    uint64_t childTouchFrame_ = 0;
    uint64_t childEventSerial_ = 0;
    Vec2 pressStart_, lastDelta_;
    Vec2 velocity_;
    bool gliding_ = false;
    bool autoScrolling_ = false;
    Vec2 autoStart_, autoTarget_;
    float autoTime_ = 0.f, autoElapsed_ = 0.f;
    bool autoAttenuated_ = true;
    bool scrollBar_ = true;
    float barWidth_ = 4.f;
    Vec2 barOffset_{4.f, 4.f};
    Color3B barColor_{52, 65, 87};
    uint8_t barOpacity_ = 100;
    ccScrollViewCallback scrollCallback_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::ScrollView.
namespace engine {
using ui::ScrollView;
}  // namespace engine
