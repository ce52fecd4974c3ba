#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node: one step per frame each, in the order the targets first got
// an action. A target is retained while it has actions. Main thread only.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Marks the start of a frame: actions added from now on take their first step next frame.
    void beginFrame() { ++frame_; }
    // Steps every action of every unpaused target that was added before this frame began;
    // finished actions are stopped and dropped.
    void update(float dt);

    // Starts `action` on `target` (both retained). `paused` applies to a target that has no
    // actions yet; else the target's state holds.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Total running actions (for tests and diagnostics).
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

private:
    struct Entry;
    Entry* entryFor(const Node* target) const;
    void removeAt(Entry* entry, size_t index);
    void dropEntry(Entry* entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    uint64_t frame_ = 0;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
