#pragma once
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Action;
class Label;
class Node;
class Sprite;
}  // namespace engine
class SmartButton;

// Small builders shared by the recipe, hint, produce, mission, reward and catalogue pages:
// each places one node the way these pages place all of theirs.
namespace kitchenkit {

// The body-text colour of the kitchen pages.
const engine::Color3B kBrown(105, 76, 42);

// A sprite-sheet frame at `pos` in `parent` at `z`.
engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, const engine::Vec2& pos, int z);
// An image file at `pos` in `parent` at `z`.
engine::Sprite* addFile(engine::Node* parent, const std::string& file, const engine::Vec2& pos, int z);
// A SmartButton from sprite-sheet frames whose click runs `onClick`.
SmartButton* addSmartButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                            const std::string& disabled, const engine::Vec2& pos, int z,
                            std::function<void()> onClick);
// An engine button from sprite-sheet frames (`kind` for files) whose click runs `onClick`.
engine::ui::Button* addButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                              const std::string& disabled, const engine::Vec2& pos, int z,
                              std::function<void()> onClick,
                              engine::ui::TextureResType kind = engine::ui::TextureResType::PLIST);
// A transparent tap area from the one-pixel black image, scaled to `size`.
engine::ui::Button* addTapArea(engine::Node* parent, const std::string& file, const engine::Vec2& pos,
                               const engine::Size& size, int z, std::function<void()> onClick);
// A TrueType label; a zero box means the text's own size.
engine::Label* addText(engine::Node* parent, const std::string& text, const std::string& font, float size,
                       const engine::Color3B& color, const engine::Vec2& pos, int z,
                       const engine::Size& box = engine::Size());
// Scales `label` down so it is at most `maxWidth` wide (never up).
void fitWidth(engine::Label* label, float maxWidth);

// The pages' scrolled list: a vertical scroll view of `size` with its lower-left corner at
// `corner`, bouncing, with the orange scroll bar; added to `parent` at `z`.
engine::ui::ScrollView* addListView(engine::Node* parent, const engine::Size& size, const engine::Vec2& corner, int z);
// Sizes the list's inner container to `height` of rows and lets it scroll only when they
// do not fit.
void fitListHeight(engine::ui::ScrollView* view, float height);

// A plain holder that only clips a table: a scroll view of `size` that neither scrolls nor
// takes touches, placed at `pos` by `anchor`.
engine::ui::ScrollView* addTableHolder(engine::Node* parent, const engine::Size& size, const engine::Vec2& pos,
                                       const engine::Vec2& anchor, int z);

// The breathing of the page birds: a squash and a stretch, for ever.
engine::Action* breathing();
// A move by `delta` and back, then a pause, for ever (arrows and fingers).
engine::Action* bobbing(const engine::Vec2& delta, float pause);

// Plays a button sound once.
void sfx(const std::string& name);

}  // namespace kitchenkit
