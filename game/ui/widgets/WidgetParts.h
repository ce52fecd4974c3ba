#pragma once
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// What the small widgets share.
namespace WidgetParts {

// Turns on cascading opacity on `widget` and adds the sheet frame `frame` at its origin
// (z-order 2000, cascading too), so that fading the widget or a parent fades the image.
engine::Sprite* addBadge(engine::Node* widget, const std::string& frame);

}  // namespace WidgetParts
