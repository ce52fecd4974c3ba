#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/EventListenerKeyboard.h"

namespace engine {

class EventListener;
class Node;
class Touch;

// Delivers touches and keys to listeners. Order: fixed priorities below 0 (ascending), then
// scene-graph listeners front-most first (reverse draw order), then fixed priorities above 0.
// Listeners removed during a dispatch are skipped from then on; listeners added during a
// dispatch first hear the next event. A listener paused while it holds a touch (its node
// detached or covered) hears no moves and gets the end as a cancel. Main thread only.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registers `listener` (retained) on `node`; it is paused while the node is not running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers `listener` (retained) with a fixed priority; 0 is taken by scene-graph
    // listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    // Lets a registered one-by-one touch listener hear the rest of touch `id`, already in
    // progress, as if it had claimed the touch at its start. A listener in front that claimed
    // it and swallows still hears it first and alone.
    void claimTouch(EventListener* listener, int id);
    // Counts touch dispatches: listeners that hear one phase through two paths compare it to
    // act on it once.
    uint64_t getTouchDispatchSerial() const { return touchSerial_; }
    // Drops the listeners registered on `node` (and its descendants when `recursive`).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    // Number of registered listeners (for tests).
    size_t listenerCount() const;
    // The registered listeners, in registration order (for tests).
    const std::vector<EventListener*>& getListeners() const { return listeners_; }

    // Turns all touch delivery off (while a scene transition runs) and on again. Turning it
    // off cancels the touches in progress.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    // Touch input from the host, in world coordinates. An id that is already down is ended
    // before it begins again.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    // Number of touches down (for tests).
    size_t activeTouchCount() const { return touches_.size(); }

    // Key input from the host.
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void addListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<EventListener*> sortedListeners(int type) const;
    void dispatchTouch(Phase phase, Touch* touch);
    void dispatchKey(KeyCode key, bool pressed);
    void forTargets(Node* node, bool recursive, void (*fn)(EventListener*));

    std::vector<EventListener*> listeners_;
    std::map<int, std::unique_ptr<Touch>> touches_;
    unsigned long long nextOrder_ = 0;
    int dispatching_ = 0;
    bool touchEnabled_ = true;
    uint64_t touchSerial_ = 0;
};

}  // namespace engine
