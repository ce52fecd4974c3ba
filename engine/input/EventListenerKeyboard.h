#pragma once
#include <functional>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {


// Keys the game reacts to. On the phone only the back key exists; the desktop host maps
// Escape to it.
enum class KeyCode { Back, Enter, Space, Unknown };

// Key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    // A new listener, autoreleased.
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
