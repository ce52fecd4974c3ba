#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A layer holding a horizontal scroll view as a child, and a listener of the layer's own that
// takes a touch over from the view when it begins inside `takeOver` (a harvest on a farm, a
// drawing on a board): it turns the view's touch off then, and on again at the end.
struct Takeover {
    Layer* layer = nullptr;
    ScrollView* view = nullptr;
    Rect takeOver;
    std::vector<std::string> heard;
    int moves = 0;

    void build(Scene* scene) {
        layer = Layer::create();
        scene->addChild(layer);
        view = ScrollView::create();
        view->setDirection(ScrollView::Direction::HORIZONTAL);
        view->setBounceEnabled(false);
        view->setSwallowTouches(false);
        view->setAnchorPoint(Vec2());
        view->setContentSize(Size(300, 300));
        view->setInnerContainerSize(Size(1200, 300));
        view->jumpToPercentHorizontal(50);
        view->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::BEGAN) heard.push_back("view");
        });
        layer->addChild(view, 2000);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            heard.push_back("layer");
            if (!takeOver.containsPoint(t->getLocation())) return false;
            view->setTouchEnabled(false);
            return true;
        };
        listener->onTouchMoved = [this](Touch*, Event*) { ++moves; };
        listener->onTouchEnded = [this](Touch*, Event*) { view->setTouchEnabled(true); };
        listener->onTouchCancelled = [this](Touch*, Event*) { view->setTouchEnabled(true); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    }
};

}  // namespace

TEST_F(UiTest, ScrollViewChildHearsATouchBeforeItsParentLayer) {
    Takeover t;
    t.build(scene);
    t.takeOver = Rect(0, 0, 10, 10);
    tap(Vec2(150, 150));
    EXPECT_EQ(t.heard, (std::vector<std::string>{"view", "layer"}));
}

// Switched off by another listener while it holds a touch, the view lets go of that touch at
// once: the rest of the gesture neither scrolls it nor leaves a press or a glide behind, and the
// next touch scrolls from its own start.
TEST_F(UiTest, ScrollViewSwitchedOffDuringItsTouchEndsItWithNoHalfBegunDrag) {
    struct Case {
        const char* name;
        int movesBeforeTakeover;  // the view's own moves before the layer takes the touch
    } cases[] = {{"taken as it begins", 0}, {"taken mid-drag", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director()->reset();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
        Takeover t;
        t.build(scene);
        Vec2 finger(150, 150);
        if (c.movesBeforeTakeover == 0) {
            t.takeOver = Rect(100, 100, 100, 100);
            input()->touchBegan(1, finger);
            EXPECT_FALSE(t.view->isTouchEnabled());
        } else {
            // The layer takes over through a second look at the touch: a finger that moves
            // onto its area (as a drag across a slot would) ends the view's drag.
            t.takeOver = Rect(0, 0, 1, 1);
            input()->touchBegan(1, finger);
            for (int i = 0; i < c.movesBeforeTakeover; ++i) {
                finger.x -= 20;
                input()->touchMoved(1, finger);
            }
            ASSERT_TRUE(t.view->isDragging());
            t.view->setTouchEnabled(false);
        }
        EXPECT_FALSE(t.view->isDragging());
        const float held = t.view->getInnerContainerPosition().x;
        for (int i = 0; i < 5; ++i) {
            finger.x -= 30;
            input()->touchMoved(1, finger);
        }
        EXPECT_FLOAT_EQ(t.view->getInnerContainerPosition().x, held) << "the rest of the touch does not scroll";
        frames(10);
        EXPECT_FLOAT_EQ(t.view->getInnerContainerPosition().x, held) << "no glide after letting go";
        input()->touchEnded(1, finger);
        t.view->setTouchEnabled(true);
        frames(1);
        EXPECT_FALSE(t.view->isDragging());

        // A fresh drag outside the layer's area moves the content by its own distance only.
        t.takeOver = Rect(0, 0, 1, 1);
        t.view->setInertiaScrollEnabled(false);
        const float before = t.view->getInnerContainerPosition().x;
        drag(Vec2(250, 150), Vec2(150, 150), 5, 2);
        EXPECT_NEAR(t.view->getInnerContainerPosition().x, before - 100, 1.f);
    }
}

// A touch the view adopted from a row it holds (a button that does not swallow) is dropped too
// when the view is switched off: the row's later phases do not drag the view once it is on again.
TEST_F(UiTest, ScrollViewSwitchedOffForgetsTheRowTouchItAdopted) {
    Takeover t;
    t.build(scene);
    t.takeOver = Rect(0, 0, 1, 1);
    Button* row = Button::create();
    row->setContentSize(Size(80, 80));
    row->setSwallowTouches(false);
    row->setTouchEnabled(true);
    row->setPosition(Vec2(-t.view->getInnerContainerPosition().x + 150, 150));
    t.view->addChild(row);
    input()->touchBegan(1, Vec2(150, 150));
    t.view->setTouchEnabled(false);
    t.view->setTouchEnabled(true);
    const float held = t.view->getInnerContainerPosition().x;
    for (int i = 1; i <= 5; ++i) input()->touchMoved(1, Vec2(150 - 30 * i, 150));
    input()->touchEnded(1, Vec2(0, 150));
    EXPECT_FLOAT_EQ(t.view->getInnerContainerPosition().x, held);
    EXPECT_FALSE(t.view->isDragging());
}
