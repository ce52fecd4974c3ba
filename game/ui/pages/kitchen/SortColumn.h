#pragma once
#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

// The scrolling column the two product sort pages share.
namespace sortcolumn {

// A 575 x 660 column under the frame at `frame` in `base`, with one content layout inside
// whose x 287.5 is the centre and y 0 the top edge; not scrolling until it is made taller.
engine::ui::ScrollView* createColumn(engine::Node* base, const engine::Vec2& frame);
// Resizes the column's content to `height`; scrolling is on only when it passes the view.
void setColumnHeight(engine::ui::ScrollView* view, engine::Node* content, float height);
// A select-all row: the box at `boxPosition`, its check, a transparent tap area over the box
// and the select-all text beside it. Returns the check; `area`, when given, gets the tap area.
engine::Sprite* addSelectAllRow(engine::Node* parent, const engine::Vec2& boxPosition, std::function<void()> tap,
                                engine::ui::Button** area = nullptr);

}  // namespace sortcolumn
