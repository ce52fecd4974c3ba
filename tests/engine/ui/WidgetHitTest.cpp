/*
 * Sends touches through the running scene's event dispatcher and checks which widgets click, what
 * their listeners hear and how a button looks while held. The touch tests put widgets under the
 * fixture's scene, touch fixed points, then compare counters that the listeners bump. Those
 * listeners point at counters on the test's stack, so a widget has to leave the scene before its
 * counter goes out of scope if more touches follow. Tests that look at or change something in
 * mid-press call touchBegan and touchEnded themselves, since tap() leaves no gap between the two.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectFactory.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {
// A 100x100 touchable widget with its bottom-left corner at `origin`, counting clicks.
Widget* box(Node* parent, const Vec2& origin, int* clicks) {
    Widget* w = Widget::create();
    w->setContentSize(Size(100, 100));
    // A zero anchor makes the position the bottom-left corner, so an origin of (100, 100) covers
    // 100 to 200 on both axes. The tap points in the tests rely on this.
    w->setAnchorPoint(Vec2());
    w->setPosition(origin);
    w->setTouchEnabled(true);
    w->addClickEventListener([clicks](Ref*) { ++*clicks; });
    parent->addChild(w);
    return w;
}
}  // namespace

TEST_F(UiTest, HitTestRespectsVisibilityOpacityClippingAndOwnRect) {
    struct Case {
        const char* what;
        std::function<void(Widget*, Node*, ClippingNode*)> setup;
        Vec2 at;
        bool clicked;
    };
    // The box covers 100 to 200, so (150, 150) is inside it and (250, 150) is to its right. The
    // clip ends at x = 130: the tap at x = 150 is on the box but cut off, while the one at x = 120
    // is on the box and inside the clip. Opacity 0 is the odd one out, as a fully transparent
    // widget still takes touches.
    std::vector<Case> cases = {
        {"inside", [](Widget*, Node*, ClippingNode*) {}, Vec2(150, 150), true},
        {"outside its rectangle", [](Widget*, Node*, ClippingNode*) {}, Vec2(250, 150), false},
        {"hidden", [](Widget* w, Node*, ClippingNode*) { w->setVisible(false); }, Vec2(150, 150), false},
        {"hidden parent", [](Widget*, Node* p, ClippingNode*) { p->setVisible(false); }, Vec2(150, 150), false},
        {"opacity 0", [](Widget* w, Node*, ClippingNode*) { w->setOpacity(0); }, Vec2(150, 150), true},
        {"clipped by an ancestor", [](Widget*, Node*, ClippingNode* c) { c->setClippingRect(Rect(0, 0, 130, 400)); },
         Vec2(150, 150), false},
        {"inside the clip", [](Widget*, Node*, ClippingNode* c) { c->setClippingRect(Rect(0, 0, 130, 400)); },
         Vec2(120, 150), true},
        {"disabled", [](Widget* w, Node*, ClippingNode*) { w->setEnabled(false); }, Vec2(150, 150), false},
        {"touch disabled", [](Widget* w, Node*, ClippingNode*) { w->setTouchEnabled(false); }, Vec2(150, 150), false},
    };
    for (const Case& c : cases) {
        // The setups alter the nodes for good, so each case gets a new tree. The old box must also
        // go because its listener points at the previous round's counter.
        scene->removeAllChildren();
        ClippingNode* clip = ClippingNode::create();
        scene->addChild(clip);
        Node* parent = Node::create();
        // The plain node in between makes the clip a grandparent of the box, so the hit test has
        // to look further up than the direct parent.
        clip->addChild(parent);
        int clicks = 0;
        Widget* w = box(parent, Vec2(100, 100), &clicks);
        c.setup(w, parent, clip);
        tap(c.at);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
    }
}

// The boxes cover 100 to 200 and 150 to 250, so (175, 175) lies on both. The one added later is in
// front and gets the touch first.
TEST_F(UiTest, FrontWidgetSwallowsUnlessSwallowingIsOff) {
    int back = 0, front = 0;
    box(scene, Vec2(100, 100), &back);
    Widget* top = box(scene, Vec2(150, 150), &front);
    tap(Vec2(175, 175));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // With swallowing off the front box still clicks and the touch also goes on to the one behind,
    // so both counters rise by one.
    top->setSwallowTouches(false);
    tap(Vec2(175, 175));
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 1);
    tap(Vec2(120, 120));  // only the back one is there
    EXPECT_EQ(back, 2);
}

TEST_F(UiTest, ClickFiresOnReleaseInsideOnly) {
    int clicks = 0;
    std::vector<Widget::TouchEventType> seen;
    Widget* w = box(scene, Vec2(100, 100), &clicks);
    w->addTouchEventListener([&](Ref*, Widget::TouchEventType t) { seen.push_back(t); });
    input()->touchBegan(1, Vec2(150, 150));
    EXPECT_TRUE(w->isHighlighted());
    // The point is outside the box, and the highlight has to drop on the move already, before the
    // finger lifts.
    input()->touchMoved(1, Vec2(300, 300));
    EXPECT_FALSE(w->isHighlighted());
    input()->touchEnded(1, Vec2(300, 300));
    EXPECT_EQ(clicks, 0);
    // A release outside reaches the touch listener as CANCELED instead of ENDED, in step with the
    // missing click.
    EXPECT_EQ(seen.back(), Widget::TouchEventType::CANCELED);
    // A tap with the same touch id then clicks normally, which shows that the cancelled press left
    // nothing behind.
    tap(Vec2(150, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen.back(), Widget::TouchEventType::ENDED);
}

namespace {
// Counts the press-state hooks and passes each one on to Button. Without the base calls the test
// would no longer exercise Button's own reaction to a state change.
class CountingButton : public Button {
public:
    static CountingButton* create() {
        auto* b = new CountingButton();
        b->init();
        b->autorelease();
        return b;
    }
    int pressed = 0, normal = 0, disabled = 0;

protected:
    void onPressStateChangedToPressed() override { ++pressed; Button::onPressStateChangedToPressed(); }
    void onPressStateChangedToNormal() override { ++normal; Button::onPressStateChangedToNormal(); }
    void onPressStateChangedToDisabled() override { ++disabled; Button::onPressStateChangedToDisabled(); }
};
}  // namespace

// One button goes through pressing, disabling, new images and cloning, so later steps depend on
// earlier ones: the click count stays at 1 from the first release on, and the clone is expected to
// carry the swapped image and the title.
TEST_F(UiTest, ButtonStatesZoomHooksAndTitle) {
    CountingButton* b = CountingButton::create();
    b->loadTextures("btn_normal.png", "btn_pressed.png", "btn_off.png");
    b->setPosition(320, 500);
    scene->addChild(b);
    // The button takes its size from the normal image; no size is set by hand.
    EXPECT_EQ(b->getContentSize(), b->getRendererNormal()->getContentSize());
    int clicks = 0;
    b->addClickEventListener([&](Ref*) { ++clicks; });

    EXPECT_EQ(b->getVirtualRenderer(), b->getRendererNormal());
    // Down and up are sent apart so the held state can be inspected. No frame runs in between, so
    // the image swap and the 1.1 zoom must take effect within the touch call itself.
    input()->touchBegan(1, Vec2(320, 500));
    EXPECT_EQ(b->pressed, 1);
    EXPECT_EQ(b->getVirtualRenderer(), b->getRendererClicked());
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(b->getRendererScale(), 1.1f);
    input()->touchEnded(1, Vec2(320, 500));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(b->getRendererScale(), 1.f);

    // Disabled: the disabled image, no clicks, though touches still reach it.
    b->setEnabled(false);
    EXPECT_EQ(b->disabled, 1);
    EXPECT_TRUE(b->getRendererDisabled()->isVisible());
    tap(Vec2(320, 500));
    EXPECT_EQ(clicks, 1);
    b->setEnabled(true);
    // Enabled and touch-enabled are separate switches: with only touch off the tap is ignored, yet
    // isEnabled() stays true.
    b->setTouchEnabled(false);
    tap(Vec2(320, 500));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->isEnabled());

    // Images swap at run time, from files or frames.
    b->loadTextureNormal("other.png", TextureResType::PLIST);
    EXPECT_TRUE(b->getRendererNormal()->isShowing("other.png"));
    b->setTitleText("Buy");
    b->setTitleFontSize(30);
    b->setTitleColor(Color3B(1, 2, 3));
    b->setTitleUnderline(true);
    EXPECT_EQ(b->getTitleText(), "Buy");
    EXPECT_EQ(b->getTitleColor(), Color3B(1, 2, 3));
    EXPECT_TRUE(b->getTitleLabel()->isUnderlined());

    Widget* copy = b->clone();
    // clone() returns a plain Widget pointer, so the cast proves that the copy is still a button.
    // The assertion stops the test before a null result is used.
    auto* cb = dynamic_cast<Button*>(copy);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->getTitleText(), "Buy");
    EXPECT_EQ(cb->getNormalTextureName(), "other.png");
}

TEST_F(UiTest, ObjectFactoryMakesWidgetsByClassName) {
    auto& f = ObjectFactory::getInstance();
    for (const char* name : {"Widget", "Button", "ScrollView", "PageView", "Slider", "EditBox", "Layout", "VBox", "HBox"}) {
        Ref* r = f.createObject(name);
        ASSERT_NE(r, nullptr) << name;
        auto* w = dynamic_cast<Widget*>(r);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->getDescription(), name);
    }
    EXPECT_EQ(f.createObject("NoSuchWidget"), nullptr);
    // The cast gives the lambda the return type Ref*, where it would otherwise be deduced as
    // Widget*.
    f.registerType("Custom", [] { return static_cast<Ref*>(Widget::create()); });
    EXPECT_NE(f.createObject("Custom"), nullptr);
}

TEST_F(UiTest, ButtonInsideAScrollViewLosesItsClickWhenTheViewScrolls) {
    ScrollView* view = ScrollView::create();
    view->setContentSize(Size(300, 300));
    view->setAnchorPoint(Vec2());
    // The content is 600 taller than the view, which leaves room to scroll: 300 - 900 = -600 is
    // the container's lowest position, with its top edge level with the view's.
    view->setInnerContainerSize(Size(300, 900));
    scene->addChild(view);
    Button* b = Button::create("btn.png");
    b->setPosition(150, 750);  // the container starts at y = -600, so 150 on screen
    view->addChild(b);
    int clicks = 0;
    b->addClickEventListener([&](Ref*) { ++clicks; });
    // The button's anchor point in world coordinates, so the touches follow the button wherever
    // the container has put it.
    Vec2 at = b->convertToWorldSpaceAR(Vec2());
    // The plain tap proves that the button can click inside the view. Only then does the unchanged
    // count after the drag show that scrolling took the click away.
    tap(at);
    EXPECT_EQ(clicks, 1);
    float before = view->getInnerContainerPosition().y;
    // Ten moves of 6 units each, 60 upwards in all. The content follows the finger, so the
    // container's y rises above its start.
    drag(at, at + Vec2(0, 60));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(view->getInnerContainerPosition().y, before);
}

// A button held while it is disabled, or it or a parent is hidden, does not click at the
// release; one left as it was does.
TEST_F(UiTest, ReleaseClicksOnlyAButtonStillEnabledAndShown) {
    struct Case {
        const char* what;
        void (*change)(Node* parent, Button* button);
        bool clicks;
    };
    const Case cases[] = {
        {"unchanged", [](Node*, Button*) {}, true},
        {"disabled", [](Node*, Button* b) { b->setEnabled(false); }, false},
        {"hidden", [](Node*, Button* b) { b->setVisible(false); }, false},
        {"parent hidden", [](Node* p, Button*) { p->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        // Takes out the last round's button, whose listener refers to a counter that no longer
        // exists.
        scene->removeAllChildrenWithCleanup(true);
        Node* parent = Node::create();
        scene->addChild(parent);
        Button* b = Button::create("btn.png");
        b->setContentSize(Size(100, 100));
        b->setAnchorPoint(Vec2());
        b->setPosition(Vec2(100, 100));
        int clicks = 0;
        b->addClickEventListener([&clicks](Ref*) { ++clicks; });
        parent->addChild(b);
        input()->touchBegan(1, Vec2(150, 150));
        // The change comes after the touch went down on a working button, so the outcome depends
        // on what is checked at the release and not on the hit test at the start.
        c.change(parent, b);
        input()->touchEnded(1, Vec2(150, 150));
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.what;
    }
}

// A click handler that puts a new handler on its own button goes on running with what it
// captured (the old closure stays alive until it returns); the next click runs the new one.
TEST_F(UiTest, ClickHandlerMayReplaceItself) {
    Button* b = Button::create("btn.png");
    b->setContentSize(Size(100, 100));
    b->setAnchorPoint(Vec2());
    b->setPosition(Vec2(100, 100));
    scene->addChild(b);
    std::vector<std::string> log;
    const std::string first(64, 'a');  // long enough to live on the heap inside the closure
    // The handler holds its own copy of the string and reads it after the inner call has replaced
    // the handler. If the button destroyed the old closure at once, that read would touch freed
    // memory.
    b->addClickEventListener([b, &log, first](Ref*) {
        b->addClickEventListener([&log](Ref*) { log.push_back("second"); });
        log.push_back(first);
    });
    b->addTouchEventListener([b, &log, first](Ref*, Widget::TouchEventType t) {
        if (t == Widget::TouchEventType::BEGAN) {
            // The same check for the touch listener, this time by removing it: the copied string
            // is read after the listener has been cleared.
            b->addTouchEventListener(nullptr);
            log.push_back("touch " + first.substr(0, 3));
        }
    });
    tap(Vec2(150, 150));
    tap(Vec2(150, 150));
    // The first tap logs "touch aaa" at the press and the 64 letters at the release. By the second
    // tap the touch listener is gone and the new click handler adds only "second".
    EXPECT_EQ(log, (std::vector<std::string>{"touch aaa", first, "second"}));
}
