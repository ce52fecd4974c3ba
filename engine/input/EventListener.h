#pragma once
#include "engine/base/Ref.h"

namespace engine {

class Node;

// The common part of touch and keyboard listeners: how it is ordered and whether it may be
// called. A listener is either tied to a node (scene-graph priority: front-most node first,
// paused while the node is detached) or has a fixed priority (lower first).
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    // True while registered with the dispatcher.
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener, else null.
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;
};

}  // namespace engine
