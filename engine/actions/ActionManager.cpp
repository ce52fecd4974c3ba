/*
 * Keeps actions grouped by the node they run on and steps them from update(). entries_ owns the
 * per-node records, byTarget_ finds the live record of a node, and both the node and its actions
 * are retained while held. Removal can come from inside a step, so it only nulls a slot or flags a
 * record; compact() does the erasing when update() is not walking the lists.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    Node* target;
    bool paused;
    bool removed = false;
    struct Slot {
        Action* action;
        uint64_t addedFrame;
    };
    std::vector<Slot> actions;  // a null action is a removed slot, compacted later
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
}

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = entryFor(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        // The paused argument counts only for a new record: adding with paused true to a node that
        // is already running leaves it running.
        fresh->paused = paused;
        target->retain();
        entry = fresh.get();
        byTarget_[target] = entry;
        entries_.push_back(std::move(fresh));
    }
    action->retain();
    entry->actions.push_back({action, frame_});
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry* entry, size_t index) {
    Action* action = entry->actions[index].action;
    if (!action) return;
    // The slot is emptied before the release, so code run by the action's destruction no longer
    // finds it here. An action removed before it is done is released without stop().
    entry->actions[index].action = nullptr;
    needsCompact_ = true;
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Looked up by the original target, because the current one can be pointed at another node.
    // The record stays until the next compact(), even if this was its last action.
    Entry* entry = entryFor(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action == action) {
            removeAt(entry, i);
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Action* a = entry->actions[i].action;
        // Only the earliest match goes: two actions sharing a tag need two calls.
        if (a && a->getTag() == tag) {
            removeAt(entry, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) removeAt(entry, i);
    dropEntry(entry);
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_) {
        if (entry->removed) continue;
        for (size_t i = 0; i < entry->actions.size(); ++i) removeAt(entry.get(), i);
        dropEntry(entry.get());
    }
    if (!updating_) compact();
}

void ActionManager::dropEntry(Entry* entry) {
    if (entry->removed) return;
    entry->removed = true;
    // Leaves the map at once, so an action added to this node later in the same update() gets a
    // new record. The node itself stays retained until compact().
    byTarget_.erase(entry->target);
    needsCompact_ = true;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return nullptr;
    for (const auto& slot : entry->actions) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return 0;
    return std::count_if(entry->actions.begin(), entry->actions.end(),
                         [](const Entry::Slot& s) { return s.action != nullptr; });
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& entry : entries_) {
        // A node dropped and added again during an update has two records here. Counting the
        // flagged one by its target would count the new record's actions twice.
        if (!entry->removed) n += getNumberOfRunningActionsInTarget(entry->target);
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // A node without a record is ignored, so pausing it before its first action has no effect.
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

void ActionManager::compact() {
    // Targets are released outside the loops: the last release of a node may call back into
    // this manager through its cleanup.
    std::vector<Node*> released;
    for (auto& entry : entries_) {
        auto& slots = entry->actions;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const Entry::Slot& s) { return s.action == nullptr; }),
                    slots.end());
        if (!entry->removed && slots.empty()) {
            entry->removed = true;
            byTarget_.erase(entry->target);
        }
        // The pointer is saved now because the erase below destroys the record that holds it.
        if (entry->removed) released.push_back(entry->target);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->removed; }),
                   entries_.end());
    // Cleared before the releases, so a removal they trigger can set it again.
    needsCompact_ = false;
    for (Node* node : released) node->release();
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Index loops throughout: steps may add targets and actions (the vectors may grow) and
    // remove any of them, which only marks slots.
    for (size_t e = 0; e < entries_.size(); ++e) {
        Entry* entry = entries_[e].get();
        if (entry->removed || entry->paused) continue;
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            // Checked before each slot, since the previous step may have paused or dropped this
            // very target.
            if (entry->removed || entry->paused) break;
            Action* action = entry->actions[i].action;
            if (!action || entry->actions[i].addedFrame == frame_) continue;
            action->retain();  // a step may remove its own action (RemoveSelf, a callback)
            action->step(dt);
            // During the loop slots are only nulled or appended, so index i still means the same
            // slot. If the step removed its own action, the slot is null and must not be removed
            // again.
            if (entry->actions[i].action == action && action->isDone()) {
                action->stop();
                removeAt(entry, i);
            }
            action->release();
        }
    }
    updating_ = false;
    if (needsCompact_) compact();
}

}  // namespace engine
