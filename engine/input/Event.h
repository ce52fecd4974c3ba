#pragma once

namespace engine {

class Node;

// What a listener receives besides the touch or key: the node it is registered on and a way
// to keep the event from later listeners.
class Event {
public:
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    // No later listener gets this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    // Set by the dispatcher before each listener call.
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
