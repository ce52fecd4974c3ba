/*
 * Gives buttons their shared click behaviour: the factories move the handler into the button's
 * listener and test it at each click, so an empty one is allowed.
 */
#include "ui/core/UIParts.h"

#include "engine/ui/Button.h"
#include "services/AudioManager.h"

namespace UIParts {

// The sound starts before the callback and plays even when there is none.
void runWithButtonSound(const std::function<void()>& callback) {
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    if (callback) {
        // The callback may free the button's owner, and with it the function itself.
        auto run = callback;
        run();
    }
}

// Makes no sound by itself; a handler that wants the click sound calls runWithButtonSound.
engine::ui::Button* makeFrameButton(const std::string& normal, const std::string& pressed,
                                    std::function<void()> onClick) {
    auto* button = engine::ui::Button::create(normal, pressed, "", engine::ui::TextureResType::PLIST);
    button->addClickEventListener([onClick = std::move(onClick)](engine::Ref*) {
        if (onClick) onClick();
    });
    return button;
}

engine::ui::Button* makeTapArea(std::function<void()> onClick) {
    const std::string image = "Game/bg/bg_black_150.png";
    auto* button = engine::ui::Button::create(image, image, "", engine::ui::TextureResType::LOCAL);
    // Passes the zero opacity on to the button's children, so that none of them shows.
    button->setCascadeOpacityEnabled(true);
    button->setOpacity(0);
    // Lets a touch also reach what lies beneath the area.
    button->setSwallowTouches(false);
    button->addClickEventListener([onClick = std::move(onClick)](engine::Ref*) {
        if (onClick) onClick();
    });
    return button;
}

}  // namespace UIParts
