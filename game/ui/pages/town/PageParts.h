#pragma once
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace engine
class SmartButton;

// The building blocks the town and office pages lay themselves out with: sheet pictures,
// buttons, labels and the shared scrolling list.
namespace pageparts {

// A sprite-sheet frame at `pos` in `parent`.
engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, const engine::Vec2& pos, int z);
// A game button of sheet frames (an empty name: no image for that state) calling `tap`.
SmartButton* addSmartButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                            const std::string& disabled, const engine::Vec2& pos, int z, std::function<void()> tap);
// The engine's plain button of sheet frames calling `tap`.
engine::ui::Button* addButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                              const std::string& disabled, const engine::Vec2& pos, int z,
                              std::function<void()> tap);
// A text label in `font`, anchored at `anchor`.
engine::Label* addText(engine::Node* parent, const std::string& text, const std::string& font, float size,
                       const engine::Color3B& color, const engine::Vec2& anchor, const engine::Vec2& pos, int z);
// Scales `label` down to `maxWidth` when it is wider.
void fitWidth(engine::Label* label, float maxWidth);
// The bought-item cue: a copy of the icon rises and fades while the icon fades back in.
void flyUpIcon(engine::Sprite* icon);
// The pulsing new badge at `pos`.
engine::Node* addNewMark(engine::Node* parent, const engine::Vec2& pos, int z);
// Plays one of the game's effects.
void playSfx(const char* name);

// A vertical list: a scroll view whose inner container grows as rows are added, with the
// rows running down from the top and scrolling only once they overflow the view.
struct ScrollList {
    engine::ui::ScrollView* view = nullptr;
    engine::ui::Layout* content = nullptr;
};
// The list of `size` with its lower-left corner at `corner`, added to `parent` at z 3000.
ScrollList createScrollList(engine::Node* parent, const engine::Size& size, const engine::Vec2& corner);
// Appends a row `rowHeight` high (the view's tag counts the rows) and gives its node, centred
// horizontally in the view.
engine::ui::Layout* addScrollRow(ScrollList& list, float rowHeight);
// Fits the inner container to `height` (stacked lists of rows of differing heights).
void setScrollHeight(ScrollList& list, float height);

}  // namespace pageparts
