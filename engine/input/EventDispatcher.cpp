#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Numbers every node of the tree under `root` in draw order (the order Node::visit walks).
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

Node* rootOf(Node* node) {
    while (node->getParent()) node = node->getParent();
    return node;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (EventListener* l : listeners_) {
        l->registered_ = false;
        l->release();
    }
}

void EventDispatcher::addListener(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
    listener->order_ = ++nextOrder_;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher", "listener or node missing; not registered");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher", "listener already registered; ignored");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->paused_ = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0) {
        log("EventDispatcher", "fixed priority 0 or missing listener; not registered");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher", "listener already registered; ignored");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    addListener(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    listener->node_ = nullptr;
    // A listener registered again later must not hear the rest of a touch it claimed before.
    if (listener->type_ == EventListener::Type::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) unregister(listener);
}

void EventDispatcher::forTargets(Node* node, bool recursive, void (*fn)(EventListener*)) {
    if (!node) return;
    std::vector<EventListener*> hit;
    for (EventListener* l : listeners_) {
        if (l->node_ == node) hit.push_back(l);
    }
    for (EventListener* l : hit) fn(l);
    if (recursive) {
        for (Node* child : node->getChildren()) forTargets(child, true, fn);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (listeners_.empty() || !node) return;
    std::vector<EventListener*> hit;
    for (EventListener* l : listeners_) {
        if (l->node_ == node) hit.push_back(l);
    }
    for (EventListener* l : hit) unregister(l);
    if (recursive) {
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty()) unregister(listeners_.back());
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (listeners_.empty()) return;
    forTargets(node, recursive, [](EventListener* l) { l->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (listeners_.empty()) return;
    forTargets(node, recursive, [](EventListener* l) { l->paused_ = false; });
}

size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

std::vector<EventListener*> EventDispatcher::sortedListeners(int type) const {
    std::vector<EventListener*> out;
    std::unordered_map<const Node*, size_t> drawOrder;
    std::vector<Node*> numberedRoots;
    for (EventListener* l : listeners_) {
        if (static_cast<int>(l->type_) != type) continue;
        out.push_back(l);
        if (l->node_) {
            Node* root = rootOf(l->node_);
            if (std::find(numberedRoots.begin(), numberedRoots.end(), root) == numberedRoots.end()) {
                numberedRoots.push_back(root);
                numberInDrawOrder(root, drawOrder);
            }
        }
    }
    auto rank = [](const EventListener* l) { return l->node_ ? 0 : (l->fixedPriority_ < 0 ? -1 : 1); };
    std::stable_sort(out.begin(), out.end(), [&](const EventListener* a, const EventListener* b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        if (ra != 0) {
            if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
            return a->order_ < b->order_;
        }
        const size_t da = drawOrder[a->node_], db = drawOrder[b->node_];
        if (da != db) return da > db;  // front-most (drawn last) first
        return a->order_ > b->order_;  // on one node, the later listener is in front
    });
    return out;
}

void EventDispatcher::claimTouch(EventListener* listener, int id) {
    if (listener == nullptr || !listener->registered_ || !touches_.count(id) ||
        listener->type_ != EventListener::Type::TouchOneByOne) {
        return;
    }
    static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.insert(id);
}

void EventDispatcher::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    if (!enabled) {
        // Claimed touches must hear that they end; a button held during a scene change would
        // otherwise stay pressed.
        std::vector<int> ids;
        for (auto& t : touches_) ids.push_back(t.first);
        for (int id : ids) {
            auto it = touches_.find(id);
            if (it != touches_.end()) touchCancelled(id, it->second->getLocation());
        }
    }
    touchEnabled_ = enabled;
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    if (!touchEnabled_) return;
    if (touches_.count(id)) touchEnded(id, touches_[id]->getLocation());
    auto touch = std::make_unique<Touch>(id, location);
    Touch* raw = touch.get();
    touches_[id] = std::move(touch);
    dispatchTouch(Phase::Began, raw);
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (!touchEnabled_ || it == touches_.end()) return;
    it->second->moveTo(location);
    dispatchTouch(Phase::Moved, it->second.get());
}

void EventDispatcher::touchEnded(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    std::unique_ptr<Touch> touch = std::move(it->second);
    touches_.erase(it);
    touch->moveTo(location);
    dispatchTouch(Phase::Ended, touch.get());
}

void EventDispatcher::touchCancelled(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    std::unique_ptr<Touch> touch = std::move(it->second);
    touches_.erase(it);
    touch->moveTo(location);
    dispatchTouch(Phase::Cancelled, touch.get());
}

void EventDispatcher::dispatchTouch(Phase phase, Touch* touch) {
    const int id = touch->getId();
    ++touchSerial_;
    // The snapshot holds references, so listeners (and their handlers) removed by a handler
    // stay valid until the dispatch is over; `registered_` tells whether to still call them.
    std::vector<RefPtr<EventListener>> snapshot;
    for (EventListener* l : sortedListeners(static_cast<int>(EventListener::Type::TouchOneByOne))) {
        snapshot.emplace_back(l);
    }
    ++dispatching_;
    Event event;
    for (auto& ref : snapshot) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (phase == Phase::Began) {
            if (!l->registered_ || !l->enabled_ || l->paused_) continue;
        } else if (!l->claimed_.count(id)) {
            continue;
        }
        if (phase == Phase::Ended || phase == Phase::Cancelled) l->claimed_.erase(id);
        if (!l->registered_) continue;
        // A listener whose node left the screen while holding the touch (detached, or its
        // scene covered by a pushed one) must not act on it: no moves, and the end comes as a
        // cancel, so a button that is no longer shown does not click.
        Phase delivered = phase;
        if (phase != Phase::Began && l->paused_) {
            if (phase == Phase::Moved) continue;
            delivered = Phase::Cancelled;
        }
        // The node may remove itself inside its own handler; keep it alive until we return.
        RefPtr<Node> node(l->node_);
        event.setCurrentTarget(node.get());
        bool claimed = false;
        switch (delivered) {
        case Phase::Began:
            claimed = l->onTouchBegan && l->onTouchBegan(touch, &event);
            // A handler that removed its own listener claims nothing it could be told about.
            if (claimed && l->registered_) l->claimed_.insert(id);
            break;
        case Phase::Moved:
            if (l->onTouchMoved) l->onTouchMoved(touch, &event);
            claimed = true;
            break;
        case Phase::Ended:
            if (l->onTouchEnded) l->onTouchEnded(touch, &event);
            claimed = true;
            break;
        case Phase::Cancelled:
            if (l->onTouchCancelled) l->onTouchCancelled(touch, &event);
            claimed = true;
            break;
        }
        // Swallowing decides who takes a touch as it begins; the rest of a touch reaches every
        // listener that holds it (a scroll view that claimed a row's touch as well), else a
        // claim left unended would take the end of the next touch with the same id.
        if (event.isStopped() || (claimed && l->swallow_ && phase == Phase::Began)) break;
    }
    --dispatching_;
}

void EventDispatcher::keyPressed(KeyCode key) { dispatchKey(key, true); }
void EventDispatcher::keyReleased(KeyCode key) { dispatchKey(key, false); }

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    std::vector<RefPtr<EventListener>> snapshot;
    for (EventListener* l : sortedListeners(static_cast<int>(EventListener::Type::Keyboard))) {
        snapshot.emplace_back(l);
    }
    ++dispatching_;
    Event event;
    for (auto& ref : snapshot) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        if (!l->isRegistered() || !l->isEnabled() || l->isPaused()) continue;
        RefPtr<Node> node(l->getSceneGraphNode());
        event.setCurrentTarget(node.get());
        auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(key, &event);
        if (event.isStopped()) break;
    }
    --dispatching_;
}

}  // namespace engine
