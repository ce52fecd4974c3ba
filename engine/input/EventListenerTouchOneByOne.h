#pragma once
#include <functional>
#include <set>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {


// Touches one at a time. onTouchBegan returning true claims the touch: only a claimed touch is
// then given to onTouchMoved, onTouchEnded and onTouchCancelled of this listener. A swallowing
// listener that claims a touch keeps it from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    // A new listener, autoreleased.
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // True while this listener holds the touch with `id`.
    bool isClaimed(int id) const { return claimed_.count(id) != 0; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallow_ = false;
    std::set<int> claimed_;
};

}  // namespace engine
