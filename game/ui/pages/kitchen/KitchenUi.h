#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Button.h"

namespace engine {
namespace ui {
class ScrollView;
}
class Label;
class Node;
class Sprite;
}  // namespace engine
class SmartButton;

// Small builders shared by the kitchen and product pages: every page places dozens of frames
// and buttons, and these keep each placement to one line.
namespace kitchenui {

using Tap = std::function<void()>;

// A sprite-sheet frame at `pos` in `parent` (null parent: not added).
engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& pos, int z);
// An image file at `pos` in `parent`.
engine::Sprite* addFileSprite(engine::Node* parent, const std::string& file, const engine::Vec2& pos, int z);
// An engine button from sprite frames; an empty name leaves that state without an image.
engine::ui::Button* addButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                              const std::string& disabled, const engine::Vec2& pos, int z, Tap tap);
// The game's button from sprite frames.
SmartButton* addSmartButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                            const std::string& disabled, const engine::Vec2& pos, int z, Tap tap);
// A transparent touch area: a one-pixel image file scaled to the area, opacity 0.
engine::ui::Button* addTouchArea(engine::Node* parent, const std::string& file, const engine::Vec2& pos,
                                 float width, float height, int z, Tap tap);
// A TrueType label anchored at `anchor`.
engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font, float size,
                        const engine::Color4B& color, const engine::Vec2& pos, const engine::Vec2& anchor, int z);

// The scroll bar every list of these pages shows: 12 wide, (10, 12) from the corner, orange.
void styleScrollBar(engine::ui::ScrollView* view);

// The node's position in world space, through its parent; the zero point without a parent.
engine::Vec2 worldPosition(const engine::Node* node);
// A sound effect, never looping.
void sfx(const std::string& name);
// The localized text of a key (the key itself when missing).
std::string text(const std::string& key);
// The localized text at an index path of a key, empty when the path leads nowhere.
std::string text(const std::string& key, const std::vector<int>& path);
// Whether the current language is English.
bool isEnglish();
// The font of product names: the rounded font for English, the text font otherwise.
std::string productNameFont();
// Scales `node` down so its width is at most `maxWidth` (scale 1 otherwise).
void fitWidth(engine::Node* node, float maxWidth);
// "%03d"-style image name: prefix, number padded to three digits, suffix.
std::string numbered(const std::string& prefix, int number, const std::string& suffix = ".png");

}  // namespace kitchenui
