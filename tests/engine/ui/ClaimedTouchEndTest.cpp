#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {
Button* countingButton(Node* parent, const Vec2& at, int z, int* clicks) {
    Button* b = Button::create();
    b->setContentSize(Size(80, 80));
    b->setPosition(at);
    b->addClickEventListener([clicks](Ref*) { ++*clicks; });
    parent->addChild(b, z);
    return b;
}
}  // namespace

// A scroll view that also holds its row's touch must hear that touch end even when the row
// swallows it; a claim left over would take the end of the next touch of the same id, and the
// button under that touch would never click.
TEST_F(UiTest, AButtonInAScrollViewLeavesNoClaimOnTheNextTouch) {
    ScrollView* view = ScrollView::create();
    view->setAnchorPoint(Vec2());
    view->setContentSize(Size(300, 300));
    view->setInnerContainerSize(Size(300, 600));
    view->setPosition(Vec2(0, 0));
    scene->addChild(view, 10);
    int rowClicks = 0, outsideClicks = 0;
    countingButton(view, Vec2(150, 450), 0, &rowClicks);
    countingButton(scene, Vec2(150, 400), 5, &outsideClicks);
    director()->mainLoop(1.f / 60);
    const Vec2 row = view->getInnerContainer()->convertToWorldSpace(Vec2(150, 450));
    for (int round = 1; round <= 2; ++round) {
        tap(row);
        director()->mainLoop(1.f / 60);
        tap(Vec2(150, 400));
        director()->mainLoop(1.f / 60);
        EXPECT_EQ(rowClicks, round);
        EXPECT_EQ(outsideClicks, round);
    }
}
