/*
 * Moves an inner container under a window the size of the view. Drags, glides, timed scrolls and
 * jumps all end in moveContainer(), which sets the position and fires the edge and scroll events.
 * Positions within bounds run from minX() and minY(), zero or below, up to 0; y at minY() shows
 * the top of the content and y at 0 the bottom. Touches come through the view's own listener or
 * from a descendant through interceptTouchEvent(), and both feed handlePress(), handleMove() and
 * handleRelease(). A release may start a bounce-back or a glide, which update() then advances.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

namespace {
constexpr float kBounceBackSeconds = 0.3f;
// Fraction of the glide speed left after one second.
constexpr float kGlideDecayPerSecond = 0.02f;
// In points per second. The decay only approaches zero, so the glide needs a speed at which to
// end.
constexpr float kGlideStopSpeed = 5.f;
// Frames per second the drag speed is measured against.
constexpr float kMoveRate = 60.f;
}  // namespace

ScrollView* ScrollView::create() {
    auto* v = new ScrollView();
    v->init();
    v->autorelease();
    return v;
}

bool ScrollView::init() {
    inner_ = Widget::create();
    // With a zero anchor the container's position is its lower left corner, which all the bounds
    // arithmetic takes for granted.
    inner_->setAnchorPoint(Vec2());
    // Calls Node's version because this class's own addChild() puts children into inner_, which
    // would add the container to itself.
    Node::addChild(inner_, 0);
    setTouchEnabled(true);
    return Widget::init();
}

void ScrollView::onSizeChanged() {
    if (!inner_) return;
    // Applying the old size again widens the container to the new view if needed and brings its
    // position back into bounds.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& cs = getContentSize();
    Size s(std::max(size.width, cs.width), std::max(size.height, cs.height));
    // The top edge is held still while the size changes. In a view 200 high, a container 300 high
    // at y = -100 has its top at 200; grown to 400 it moves to y = -200.
    float top = inner_->getPositionY() + inner_->getContentSize().height;
    // An empty container has no top edge to keep, so the content starts at the top of the view.
    if (inner_->getContentSize().isEmpty()) top = cs.height;
    inner_->setContentSize(s);
    // Clamped only after the new size is set, since minX() and minY() read it.
    moveContainer(clampPosition(Vec2(inner_->getPositionX(), top - s.height)));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }
const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // With bounce on, a position past the edges is kept as given.
    moveContainer(bounce_ ? position : clampPosition(position));
}

// A view 300 wide over content 1000 wide gives -700. Content that fits gives 0, which also keeps
// the lower bound from exceeding the upper one in std::clamp.
float ScrollView::minX() const { return std::min(0.f, getContentSize().width - inner_->getContentSize().width); }
float ScrollView::minY() const { return std::min(0.f, getContentSize().height - inner_->getContentSize().height); }

Vec2 ScrollView::clampPosition(const Vec2& p) const {
    return Vec2(std::clamp(p.x, minX(), 0.f), std::clamp(p.y, minY(), 0.f));
}

bool ScrollView::isOutOfBounds(const Vec2& p) const { return clampPosition(p) != p; }

void ScrollView::moveContainer(const Vec2& position) {
    Vec2 before = inner_->getPosition();
    // Setting the same position again fires no events.
    if (before == position) return;
    inner_->setPosition(position);
    // The container is already in its new place, so listeners that ask for the position get the
    // new one.
    reportEdges(before, position);
    dispatchEvent(EventType::SCROLLING);
    dispatchEvent(EventType::CONTAINER_MOVED);
    onContainerMoved();
}

void ScrollView::reportEdges(const Vec2& before, const Vec2& after) {
    if (direction_ != Direction::HORIZONTAL) {
        // Fires only on the step that reaches the edge; further moves at or beyond it stay quiet
        // until the content has come back inside.
        if (before.y > minY() && after.y <= minY()) dispatchEvent(EventType::SCROLL_TO_TOP);
        if (before.y < 0.f && after.y >= 0.f) dispatchEvent(EventType::SCROLL_TO_BOTTOM);
    }
    if (direction_ != Direction::VERTICAL) {
        if (before.x < 0.f && after.x >= 0.f) dispatchEvent(EventType::SCROLL_TO_LEFT);
        if (before.x > minX() && after.x <= minX()) dispatchEvent(EventType::SCROLL_TO_RIGHT);
    }
}

void ScrollView::dispatchEvent(EventType type) {
    if (scrollCallback_) {
        // Keeps the view alive if the listener removes it.
        RefPtr<Widget> self(this);
        // Running a copy lets the listener replace scrollCallback_ without destroying the function
        // being run.
        ccScrollViewCallback running = scrollCallback_;
        running(this, type);
    }
}

void ScrollView::jumpToTop() { moveContainer(Vec2(inner_->getPositionX(), minY())); }
void ScrollView::jumpToBottom() { moveContainer(Vec2(inner_->getPositionX(), 0.f)); }
void ScrollView::jumpToLeft() { moveContainer(Vec2(0.f, inner_->getPositionY())); }
void ScrollView::jumpToRight() { moveContainer(Vec2(minX(), inner_->getPositionY())); }

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    float p = std::clamp(percent, 0.f, 100.f);
    // Percent counts from the top, where y is lowest: with minY() at -700, 0 gives -700, 25 gives
    // -525 and 100 gives 0.
    moveContainer(Vec2(inner_->getPositionX(), minY() - minY() * p / 100.f));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    float p = std::clamp(percent, 0.f, 100.f);
    // Horizontally the start is x = 0, so with minX() at -400, 25 percent gives -100.
    moveContainer(Vec2(minX() * p / 100.f, inner_->getPositionY()));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), minY()), seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), 0.f), seconds, attenuated);
}
void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    float p = std::clamp(percent, 0.f, 100.f);
    startAutoScroll(Vec2(inner_->getPositionX(), minY() - minY() * p / 100.f), seconds, attenuated);
}
void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    float p = std::clamp(percent, 0.f, 100.f);
    startAutoScroll(Vec2(minX() * p / 100.f, inner_->getPositionY()), seconds, attenuated);
}
void ScrollView::scrollToPosition(const Vec2& position, float seconds, bool attenuated) {
    startAutoScroll(position, seconds, attenuated);
}

float ScrollView::getScrolledPercentVertical() const {
    float range = -minY();
    // With minY() at -700, y = -525 gives 175 / 700, or 25 percent. Content that fits has no range
    // and answers 0 instead of dividing by zero. Pulled past an edge, the result leaves 0 to 100.
    return range <= 0.f ? 0.f : (inner_->getPositionY() - minY()) / range * 100.f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float range = -minX();
    return range <= 0.f ? 0.f : -inner_->getPositionX() / range * 100.f;
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    // A timed scroll and a glide never run together. The target is used as given, without
    // clamping.
    gliding_ = false;
    // No duration means arriving at once, yet the end event still fires for callers such as
    // PageView that wait for it. It also keeps autoTime_ above zero for the division in update().
    if (seconds <= 0.f) {
        autoScrolling_ = false;
        moveContainer(target);
        dispatchEvent(EventType::AUTOSCROLL_ENDED);
        return;
    }
    autoScrolling_ = true;
    autoStart_ = inner_->getPosition();
    autoTarget_ = target;
    autoTime_ = seconds;
    autoElapsed_ = 0.f;
    autoAttenuated_ = attenuated;
}

void ScrollView::stopAutoScroll() {
    // Both motions stop where they are, and no AUTOSCROLL_ENDED is sent.
    autoScrolling_ = false;
    gliding_ = false;
}

void ScrollView::update(float dt) {
    if (autoScrolling_) {
        autoElapsed_ += dt;
        float t = std::min(1.f, autoElapsed_ / autoTime_);
        // The attenuated curve starts fast and eases out: at half the time k is 1 - 0.125 = 0.875.
        float k = autoAttenuated_ ? 1.f - (1.f - t) * (1.f - t) * (1.f - t) : t;
        moveContainer(autoStart_ + (autoTarget_ - autoStart_) * k);
        if (t >= 1.f) {
            // Cleared before the event, so a listener can start another scroll from it.
            autoScrolling_ = false;
            dispatchEvent(EventType::AUTOSCROLL_ENDED);
        }
        return;
    }
    if (!gliding_) return;
    Vec2 p = inner_->getPosition() + velocity_ * dt;
    // Raising to the power dt makes the decay independent of the frame rate: two half-second steps
    // each leave about 0.141 of the speed, together the 0.02 of one whole second.
    velocity_ *= std::pow(kGlideDecayPerSecond, dt);
    if (isOutOfBounds(p)) {
        gliding_ = false;
        // A glide that meets an edge stops there, even with bounce on.
        moveContainer(clampPosition(p));
        return;
    }
    moveContainer(p);
    if (velocity_.length() < kGlideStopSpeed) gliding_ = false;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

void ScrollView::handlePress(const Vec2& location) {
    // A finger put down catches moving content.
    stopAutoScroll();
    pressed_ = true;
    dragging_ = false;
    pressStart_ = location;
    lastDelta_ = Vec2();
}

void ScrollView::handleMove(const Vec2& location, const Vec2& delta) {
    // After setTouchEnabled(false) has ended a press, later moves of that finger do nothing.
    if (!pressed_) return;
    if (!dragging_) {
        // Shorter movement still counts as a tap. The distance is taken from the press point, so
        // slow small steps add up to a drag.
        if (location.distance(pressStart_) < kDragThreshold) return;
        dragging_ = true;
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    Vec2 d = delta;
    if (direction_ == Direction::VERTICAL) d.x = 0.f;
    if (direction_ == Direction::HORIZONTAL) d.y = 0.f;
    // Direction NONE still reports SCROLLING_BEGAN, but the content stays put.
    if (direction_ == Direction::NONE) d = Vec2();
    Vec2 p = inner_->getPosition() + d;
    if (isOutOfBounds(p)) {
        if (bounce_) {
            // Past the edge the content follows the finger at half speed.
            p = inner_->getPosition() + d * 0.5f;
        } else {
            p = clampPosition(p);
        }
    }
    // Records the distance really moved, after halving or clamping, because handleRelease() turns
    // it into glide speed. Content held at a hard edge therefore gets none. It must be taken
    // before moveContainer() changes the position.
    lastDelta_ = p - inner_->getPosition();
    moveContainer(p);
}

void ScrollView::handleRelease(const Vec2&) {
    if (!pressed_) return;
    pressed_ = false;
    bool wasDragging = dragging_;
    // Cleared before any event, so listeners see the drag as over.
    dragging_ = false;
    if (wasDragging) dispatchEvent(EventType::SCROLLING_ENDED);
    Vec2 p = inner_->getPosition();
    // Checked without a drag as well: a press may have stopped a bounce-back halfway, and lifting
    // the finger has to start it again.
    if (isOutOfBounds(p)) {
        Vec2 target = clampPosition(p);
        // A y below the lower bound means the content was pulled down past its top.
        if (p.y < target.y) dispatchEvent(EventType::BOUNCE_TOP);
        if (p.y > target.y) dispatchEvent(EventType::BOUNCE_BOTTOM);
        if (p.x > target.x) dispatchEvent(EventType::BOUNCE_LEFT);
        if (p.x < target.x) dispatchEvent(EventType::BOUNCE_RIGHT);
        startAutoScroll(target, kBounceBackSeconds, true);
    } else if (wasDragging && inertia_ && lastDelta_.length() > 0.5f) {
        gliding_ = true;
        // The last move is taken as one frame's worth, so 4 points become 240 points per second.
        velocity_ = lastDelta_ * kMoveRate;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // The same touch already reached us through a descendant this frame.
    if (touch == childTouch_ && childTouchFrame_ == Director::getInstance()->getTotalFrames()) return false;
    // A new touch: whatever an earlier one at this address was, it is over.
    if (touch == adoptedTouch_) adoptedTouch_ = nullptr;
    if (!Widget::onTouchBegan(touch, event)) return false;
    // Lets interceptTouchEvent() ignore this touch if a descendant reports it too.
    ownTouch_ = touch;
    handlePress(touch->getLocation());
    return true;
}

bool ScrollView::carriesChildTouch(const Touch* touch) const {
    // The row that took the touch reports it to us itself while it still hears it; once it
    // does not (its cell recycled, the row removed), our own listener carries the drag on.
    // The phase that recycled the row reached us through it already.
    return touch == childTouch_ && !(childSender_ && childSender_->holdsTouch(touch)) &&
           childEventSerial_ != Director::getInstance()->getEventDispatcher()->getTouchDispatchSerial();
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    // A touch adopted from a descendant skips Widget's own handling; it only scrolls, and only
    // when the descendant no longer reports it.
    if (touch == adoptedTouch_) {
        if (carriesChildTouch(touch)) handleMove(touch->getLocation(), touch->getDelta());
        return;
    }
    Widget::onTouchMoved(touch, event);
    handleMove(touch->getLocation(), touch->getDelta());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (touch == adoptedTouch_) {
        endAdoptedTouch(touch);
        return;
    }
    ownTouch_ = nullptr;
    Widget::onTouchEnded(touch, event);
    handleRelease(touch->getLocation());
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (touch == adoptedTouch_) {
        endAdoptedTouch(touch);
        return;
    }
    ownTouch_ = nullptr;
    Widget::onTouchCancelled(touch, event);
    // A cancelled touch is released like an ended one, so content past an edge still returns.
    handleRelease(touch->getLocation());
}

void ScrollView::endAdoptedTouch(Touch* touch) {
    adoptedTouch_ = nullptr;
    // While the descendant still holds the touch, its own report makes the release; releasing here
    // as well would do it twice.
    if (!carriesChildTouch(touch)) return;
    childTouch_ = nullptr;
    childSender_.reset();
    handleRelease(touch->getLocation());
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // A touch our own listener already follows is not followed twice, nor one touch reported by
    // two widgets (neighbouring rows that share an edge and do not swallow).
    const uint64_t frame = Director::getInstance()->getTotalFrames();
    bool follow = sender != this && isTouchEnabled() && touch != ownTouch_;
    if (follow && event == TouchEventType::BEGAN) {
        follow = !(touch == childTouch_ && childTouchFrame_ == frame);
        if (follow) {
            childTouch_ = touch;
            childTouchFrame_ = frame;
            childSender_ = sender;
            // Our own listener hears the rest of the touch too, so the drag goes on whatever
            // happens to the row that took it.
            adoptedTouch_ = touch;
            claimTouch(touch);
        }
    } else if (follow) {
        // After the start, only the widget that began the touch may drive the scroll.
        follow = touch == childTouch_ && sender == childSender_.get();
    }
    if (follow) {
        // Marks this dispatch as handled. When our own listener gets the same move in it,
        // carriesChildTouch() says no, and the delta is not applied twice.
        childEventSerial_ = Director::getInstance()->getEventDispatcher()->getTouchDispatchSerial();
        switch (event) {
            case TouchEventType::BEGAN:
                handlePress(touch->getLocation());
                break;
            case TouchEventType::MOVED:
                handleMove(touch->getLocation(), touch->getDelta());
                break;
            case TouchEventType::ENDED:
            case TouchEventType::CANCELED:
                // Forgotten before the release, whose events may reach listeners that change the
                // view.
                childTouch_ = nullptr;
                childSender_.reset();
                handleRelease(touch->getLocation());
                break;
        }
    }
    // Once the view scrolls, the widget under the finger is no longer pressed.
    if (sender != this && dragging_ && event == TouchEventType::MOVED) sender->setHighlighted(false);
    // Passed on whether or not this view follows the touch.
    Widget::interceptTouchEvent(event, sender, touch);
}

void ScrollView::setTouchEnabled(bool enabled) {
    Widget::setTouchEnabled(enabled);
    if (enabled) return;
    // Switched off while a finger is down (another listener took the gesture): that touch is
    // over for us, whoever reported it, so nothing of it is left to resume when we are on again.
    ownTouch_ = nullptr;
    adoptedTouch_ = nullptr;
    childTouch_ = nullptr;
    childSender_.reset();
    // Let go where the content is, bouncing back if past an edge, without gliding on: the
    // finger's last move belongs to the gesture that took over.
    if (pressed_) {
        // A zero delta fails the 0.5 test in handleRelease(), and that is what prevents the glide.
        lastDelta_ = Vec2();
        handleRelease(inner_ ? inner_->getPosition() : Vec2());
    }
}

bool ScrollView::clipContainsWorldPoint(const Vec2& worldPoint) const {
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

Rect ScrollView::getScrollBarRect() const {
    if (!scrollBar_) return Rect();
    const Size& cs = getContentSize();
    const Size& in = inner_->getContentSize();
    // Every direction but HORIZONTAL gets the vertical bar, and only when the content is taller
    // than the view.
    if (direction_ != Direction::HORIZONTAL && in.height > cs.height) {
        float travel = cs.height - 2.f * barOffset_.y;
        // The bar's share of its track equals the view's share of the content, but never less than
        // twice its width. With a view 200 high, content 800 and offset 10, the track is 180 and
        // the bar 45.
        float length = std::max(2.f * barWidth_, travel * cs.height / in.height);
        // In that example y runs from 145 at the top of the content down to 10 at the bottom.
        float y = cs.height - barOffset_.y - length - getScrolledPercentVertical() / 100.f * (travel - length);
        return Rect(cs.width - barOffset_.x - barWidth_, y, barWidth_, length);
    }
    if (direction_ == Direction::HORIZONTAL && in.width > cs.width) {
        float travel = cs.width - 2.f * barOffset_.x;
        float length = std::max(2.f * barWidth_, travel * cs.width / in.width);
        float x = barOffset_.x + getScrolledPercentHorizontal() / 100.f * (travel - length);
        return Rect(x, barOffset_.y, length, barWidth_);
    }
    return Rect();
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    AffineTransform world = parentToWorld * getNodeToParentTransform();
    if (clipping_ && renderer) renderer->pushClip(world.apply(Rect(Vec2(), getContentSize())));
    // Takes the parent's transform, not `world`, which already includes this node's own.
    Node::visit(renderer, parentToWorld);
    if (clipping_ && renderer) renderer->popClip();
    // Drawn after the children and outside the clip, so the bar lies over the content.
    Rect bar = getScrollBarRect();
    if (renderer && !bar.size.isEmpty() && barOpacity_ > 0) {
        QuadCommand q;
        q.color = Color4B(barColor_, static_cast<uint8_t>(barOpacity_ * getDisplayedOpacity() / 255));
        q.name = "scrollbar";
        q.setRect(world, bar);
        renderer->drawQuad(q);
    }
}

// Children go into the container, so they move with the scroll.
void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container itself is a direct child of the view, so nodes not inside it go to Node's
    // version.
    if (child && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

// Empties the container but keeps it, as the rest of the class uses inner_ without testing it.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::copySpecialProperties(const Widget* model) {
    const auto* v = dynamic_cast<const ScrollView*>(model);
    if (!v) return;
    direction_ = v->direction_;
    bounce_ = v->bounce_;
    inertia_ = v->inertia_;
    clipping_ = v->clipping_;
    scrollBar_ = v->scrollBar_;
    barWidth_ = v->barWidth_;
    barOffset_ = v->barOffset_;
    barColor_ = v->barColor_;
    barOpacity_ = v->barOpacity_;
    scrollCallback_ = v->scrollCallback_;
    // Size comes before position: resizing moves the container to hold its top edge and would undo
    // a position set earlier.
    setInnerContainerSize(v->getInnerContainerSize());
    moveContainer(v->getInnerContainerPosition());
}

}  // namespace engine::ui
