#pragma once
// Actions made of other actions: in turn, together, repeated, sped up, or aimed at another
// node. They share a file because each is a thin rule over its children.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// Runs actions one after another. create() takes any number of actions; null ones (a
// trailing nullptr, say) are skipped.
class Sequence : public ActionInterval {
public:
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        float start;
        bool started = false;
        bool finished = false;
    };
    std::vector<Part> parts_;
};

// Runs actions at the same time; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool finished = false;
    };
    std::vector<Part> parts_;
};

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned int times_ = 1;
    unsigned int done_ = 0;
};

// Runs an action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    RepeatForever* clone() const override;

private:
    RefPtr<ActionInterval> inner_;
};

// Runs an action faster (speed > 1) or slower.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(float dt) override;
    Speed* clone() const override;
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1.f;
};

// Runs an action on another node (retained) while being run on this one; lets a sequence
// on one node drive a second node.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TargetedAction* clone() const override;

private:
    RefPtr<Node> forced_;
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
