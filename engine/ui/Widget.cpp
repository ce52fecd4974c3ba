#include "engine/ui/Widget.h"

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Clipper.h"
#include "engine/ui/LinearLayoutParameter.h"

namespace engine::ui {

Widget* Widget::create() {
    auto* w = new Widget();
    w->init();
    w->autorelease();
    return w;
}

Widget::Widget() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Widget::~Widget() {
    if (listener_ && listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled) {
        registerListener();
    } else if (listener_) {
        // Switched off mid-gesture: the touch in progress ends as cancelled.
        if (highlighted_) {
            setHighlighted(false);
            fireTouchEvent(TouchEventType::CANCELED);
        }
        dispatcher->removeEventListener(listener_.get());
        listener_.reset();
    }
}

void Widget::registerListener() {
    EventListenerTouchOneByOne* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow_);
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    listener_ = l;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
}

void Widget::onEnter() {
    // A cleanup (removal with cleanup, a recycled table cell) dropped our listener; a widget
    // that comes back still takes touches.
    if (touchEnabled_ && (!listener_ || !listener_->isRegistered())) registerListener();
    Node::onEnter();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) highlighted_ = false;
    pressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    pressStateChanged();
}

void Widget::pressStateChanged() {
    if (!enabled_)
        onPressStateChangedToDisabled();
    else if (highlighted_)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(Vec2(), getContentSize()).containsPoint(p);
}

bool Widget::isVisibleWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Widget::isTouchableAt(const Vec2& worldPoint) const {
    return touchEnabled_ && enabled_ && isVisibleWithAncestors() && Clipper::ancestorsShow<Node>(this, worldPoint) &&
           hitTest(worldPoint);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    touchBegan_ = touch->getLocation();
    if (!isTouchableAt(touchBegan_)) return false;
    setHighlighted(true);
    RefPtr<Widget> self(this);
    propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    fireTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMoved_ = touch->getLocation();
    setHighlighted(hitTest(touchMoved_) && Clipper::ancestorsShow<Node>(this, touchMoved_));
    RefPtr<Widget> self(this);
    propagateTouchEvent(TouchEventType::MOVED, this, touch);
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEnded_ = touch->getLocation();
    // Disabled or hidden (itself or a parent) while held: the release no longer clicks.
    bool inside = highlighted_ && enabled_ && isVisibleWithAncestors();
    setHighlighted(false);
    // The callbacks may remove this widget; keep it alive until they return.
    RefPtr<Widget> self(this);
    propagateTouchEvent(TouchEventType::ENDED, this, touch);
    if (inside) {
        fireTouchEvent(TouchEventType::ENDED);
        // A copy runs, so a handler that replaces its own widget's handler keeps running.
        if (clickCallback_) {
            ccWidgetClickCallback running = clickCallback_;
            running(this);
        }
    } else {
        fireTouchEvent(TouchEventType::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    touchEnded_ = touch->getLocation();
    setHighlighted(false);
    RefPtr<Widget> self(this);
    propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::claimTouch(const Touch* touch) {
    if (listener_) Director::getInstance()->getEventDispatcher()->claimTouch(listener_.get(), touch->getId());
}

bool Widget::holdsTouch(const Touch* touch) const {
    return listener_ && listener_->isRegistered() && listener_->isClaimed(touch->getId());
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    propagateTouchEvent(event, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!propagate_) return;
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* w = dynamic_cast<Widget*>(p)) {
            w->interceptTouchEvent(event, sender, touch);
            return;
        }
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (touchCallback_) {
        RefPtr<Widget> self(this);
        ccWidgetTouchCallback running = touchCallback_;
        running(this, type);
    }
}

void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::setLayoutParameter(LinearLayoutParameter* parameter) { layoutParameter_ = parameter; }

LinearLayoutParameter* Widget::getLayoutParameter() const {
    return static_cast<LinearLayoutParameter*>(layoutParameter_.get());
}

Widget* Widget::createCloneInstance() const { return create(); }

void Widget::copyProperties(const Widget* model) {
    setContentSize(model->getContentSize());
    setPosition(model->getPosition());
    setAnchorPoint(model->getAnchorPoint());
    setScale(model->getScaleX(), model->getScaleY());
    setRotation(model->getRotation());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setTag(model->getTag());
    setName(model->getName());
    setLocalZOrder(model->getLocalZOrder());
    setTouchEnabled(model->isTouchEnabled());
    setSwallowTouches(model->isSwallowTouches());
    setEnabled(model->isEnabled());
    touchCallback_ = model->touchCallback_;
    clickCallback_ = model->clickCallback_;
    layoutParameter_ = model->layoutParameter_;
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    for (Node* child : getCloneableChildren())
        if (auto* w = dynamic_cast<Widget*>(child)) copy->addChild(w->clone());
    return copy;
}

}  // namespace engine::ui
