#pragma once
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on a target, steps it
// once per frame until it is done, then stops it. Actions are Refs made by create() factories.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and records its starting state; called again to restart.
    virtual void startWithTarget(Node* target);
    // Unbinds the target; the action may be started again afterwards.
    virtual void stop();
    // True when the action has nothing left to do.
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds of frame time.
    virtual void step(float /*dt*/) {}
    // Applies the state at `t`, the fraction of the duration (0..1; easing may overshoot).
    virtual void update(float /*t*/) {}
    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    // The node the action was run on (a TargetedAction points its target elsewhere).
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration (0 for instant ones); the building block of sequences.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0.f;
};

// An action spread over its duration: each step moves its elapsed time and applies update().
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    // Seconds since the start.
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    // Sets the duration; negative values count as 0.
    void initWithDuration(float duration);

    double elapsed_ = 0.0;
};

// An action done in one step (show, hide, place, call a function, remove).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

}  // namespace engine
