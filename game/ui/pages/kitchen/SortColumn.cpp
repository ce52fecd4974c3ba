/*
 * Builds the scrolling column of the product sort pages and its select-all row. createColumn makes
 * the view with an empty content layout, and setColumnHeight then has to be called with the height
 * of the rows, since until then the column takes no touches.
 */
#include "ui/pages/kitchen/SortColumn.h"

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/pages/kitchen/KitchenUi.h"

using engine::Vec2;

namespace sortcolumn {

namespace {
const engine::Size kView(575, 660);
}

engine::ui::ScrollView* createColumn(engine::Node* base, const Vec2& frame) {
    auto* view = engine::ui::ScrollView::create();
    view->setAnchorPoint(Vec2());
    view->setContentSize(kView);
    view->setInnerContainerSize(engine::Size(kView.width, 0));
    // The anchor is the lower-left corner, so half the view is subtracted to centre it, then it is
    // raised by 40: a frame at (0, 0) puts the corner at (-287.5, -290).
    view->setPosition(frame - Vec2(kView.width / 2, kView.height / 2) + Vec2(0, 40));
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    kitchenui::styleScrollBar(view);
    view->setTouchEnabled(false);
    base->addChild(view, 3000);
    auto* content = engine::ui::Layout::create();
    view->addChild(content, 2000);
    content->setPosition(Vec2(0, view->getInnerContainerSize().height));
    return view;
}

// `content` is the layout createColumn added. It sits at the top of the inner container, so rows
// go at negative y: with height 900, a row at -100 lands at 800. The height is read back so that
// the layout follows the size the view really has.
void setColumnHeight(engine::ui::ScrollView* view, engine::Node* content, float height) {
    view->setInnerContainerSize(engine::Size(kView.width, height));
    const float inner = view->getInnerContainerSize().height;
    content->setPosition(Vec2(0, inner));
    view->setTouchEnabled(inner > kView.height);
}

engine::Sprite* addSelectAllRow(engine::Node* parent, const Vec2& boxPosition, std::function<void()> tap,
                                engine::ui::Button** areaOut) {
    engine::Sprite* box = kitchenui::addSprite(parent, "box.png", boxPosition, 2000);
    engine::Sprite* check = kitchenui::addSprite(parent, "check.png", boxPosition + Vec2(5, 5), 2005);
    // The tap area is a square half as wide again as the box: a box 40 wide gets 60 x 60.
    const float side = 1.5f * box->getContentSize().width;
    engine::ui::Button* area = kitchenui::addTouchArea(parent, "Game/bg/bg_black.png", boxPosition, side, side, 2000,
                                                       std::move(tap));
    // Anchored at its left middle, the text starts 30 to the right of the box's centre and grows
    // rightwards with any translation.
    kitchenui::addLabel(parent, kitchenui::text("GAME_TXT_SELECT_ALL"), Game::getTxtFontName(), 22,
                        engine::Color4B(78, 31, 0, 255), area->getPosition() + Vec2(30, 0), Vec2(0, 0.5f), 2000);
    if (areaOut) *areaOut = area;
    return check;
}

}  // namespace sortcolumn
