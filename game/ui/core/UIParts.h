#pragma once
#include <functional>
#include <string>
#include <utility>

namespace engine::ui {
class Button;
}

// Small pieces every dialog, box and bird of the screens shares.
namespace UIParts {

// The tail of a node factory: initialises `node` (allocated by the class's own create()),
// runs its setup with `args` and hands it out autoreleased; a node that cannot be initialised
// is deleted and null comes back.
template <class T, class... Args> T* adoptNode(T* node, Args&&... args) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    node->setup(std::forward<Args>(args)...);
    return node;
}

// Plays the ordinary button sound once, then runs `callback` when it is set (a button whose
// callback is empty only sounds).
void runWithButtonSound(const std::function<void()>& callback);

// An engine button showing the sprite-sheet frames `normal` and `pressed`, running `onClick`.
engine::ui::Button* makeFrameButton(const std::string& normal, const std::string& pressed,
                                    std::function<void()> onClick);

// An invisible, non-swallowing tap area: the one-pixel file image at opacity 0, to be scaled
// to the wanted size.
engine::ui::Button* makeTapArea(std::function<void()> onClick);

}  // namespace UIParts
