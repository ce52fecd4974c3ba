#pragma once
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

class LinearLayoutParameter;

// The base of all widgets: a node that can take touches. A touch begins on a widget only when
// it is touch enabled and enabled, it and every ancestor are visible, no clipping ancestor cuts
// the point away, and the point is inside its own rectangle. Opacity plays no part (a fully
// transparent widget still takes touches). A click fires when a touch that began on the widget
// is released inside it. Swallowing (on by default) keeps the touch from widgets behind.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;

    // Whether the widget listens for touches at all.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Whether a touch the widget takes is kept from the widgets behind it.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // Whether our listener is registered and follows the touch.
    bool holdsTouch(const Touch* touch) const;
    // A disabled widget shows its disabled look and takes no touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether the widget shows pressed.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // Whether a world point falls on the widget's own rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether the widget could take a touch at `worldPoint` now (all the rules above).
    bool isTouchableAt(const Vec2& worldPoint) const;
    // Whether this widget and all its ancestors are visible.
    bool isVisibleWithAncestors() const;

    void addTouchEventListener(const ccWidgetTouchCallback& callback) { touchCallback_ = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { clickCallback_ = callback; }
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // Touch handlers; subclasses extend them and call the base.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Whether this widget's touches are also shown to the widgets above it (a scroll view
    // behind a button still scrolls when the drag starts on the button). On by default.
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }
    // A touch phase of descendant `sender`; the default hands it on to the next widget up.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    // The node that shows the widget's look (null for a plain widget) and its natural size.
    virtual Node* getVirtualRenderer() const { return nullptr; }
    virtual Size getVirtualRendererSize() const { return getContentSize(); }

    void setContentSize(const Size& size) override;
    void onEnter() override;
    // Placement inside a box layout (retained; null: defaults).
    void setLayoutParameter(LinearLayoutParameter* parameter);
    LinearLayoutParameter* getLayoutParameter() const;

    // A copy of the widget with its properties and its widget children.
    Widget* clone() const;
    // The class name the object factory knows the widget by.
    virtual std::string getDescription() const { return "Widget"; }

protected:
    Widget();
    // Called after the content size changed.
    virtual void onSizeChanged() {}
    // Press-state hooks: the look for normal, pressed and disabled.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // Clone hooks: a fresh instance of the same class, and the class's own properties.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* /*model*/) {}
    // The children a clone copies (a scroll view's are those of its container).
    virtual const std::vector<Node*>& getCloneableChildren() const { return getChildren(); }
    // Reports a touch phase to the listeners.
    void fireTouchEvent(TouchEventType type);
    void pressStateChanged();
    // Hands a touch phase to the nearest ancestor widget.
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    // Our own listener hears the rest of a touch in progress (one a descendant took).
    void claimTouch(const Touch* touch);

private:
    void copyProperties(const Widget* model);
    void registerListener();

    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool propagate_ = true;
    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<Ref> layoutParameter_;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::Widget.
namespace engine {
using ui::Widget;
}  // namespace engine
