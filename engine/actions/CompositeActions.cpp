/*
 * Builds actions out of other actions and drives the children through the same start, progress and
 * stop calls that a plain action gets. Sequence, Spawn and Repeat turn their own 0..1 progress
 * into seconds, compare it with the children's lengths and hand a running child its own share of
 * 0..1. RepeatForever and Speed pass on frame time through the child's step instead.
 * TargetedAction forwards progress unchanged but starts its child on another node. Progress flags
 * and counters are reset at each start.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Brings an action to its end state when the step that finished it came in one go.
void finish(FiniteTimeAction* action) { action->update(1.f); }
}  // namespace

// --- Sequence ---
Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    // Each part's start is the sum of the lengths before it: children of 1 s and 0.5 s start at 0
    // and 1, and the whole lasts 1.5 s.
    Sequence* seq = newAutoreleased<Sequence>();
    float total = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        seq->parts_.push_back(Part{RefPtr<FiniteTimeAction>(a), total});
        total += a->getDuration();
    }
    seq->initWithDuration(total);
    return seq;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Part& p : parts_) p.started = p.finished = false;
}

void Sequence::stop() {
    for (Part& p : parts_) {
        // At most one part is started but unfinished; finished ones were stopped in update, and
        // later ones never began.
        if (p.started && !p.finished) p.action->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // Children start only when their turn comes, so a MoveTo after a MoveBy reads the position
    // the MoveBy left behind.
    const float now = t * duration_;
    // One call can pass through several parts. With lengths 1 and 0.5, t = 0.8 gives now = 1.2:
    // the first child is finished and stopped, then the second starts and gets (1.2 - 1) / 0.5 =
    // 0.4.
    for (Part& p : parts_) {
        if (p.finished) continue;
        const float d = p.action->getDuration();
        // A child with a length waits until its start time has passed, while an instant one runs
        // as soon as now reaches it, even at t = 0. Instant children always take the finishing
        // branch below, so the division by d never sees zero.
        if (now < p.start || (d > 0.f && now <= p.start && t < 1.f)) break;
        if (!p.started) {
            p.action->startWithTarget(target_);
            p.started = true;
        }
        if (now >= p.start + d || t >= 1.f) {
            finish(p.action.get());
            p.finished = true;
            p.action->stop();
            if (!target_) return;  // a child removed this sequence's node (RemoveSelf)
            continue;
        }
        p.action->update((now - p.start) / d);
        break;
    }
}

Sequence* Sequence::clone() const {
    // Children are cloned as well because each carries the target and starting values of its own
    // run.
    std::vector<FiniteTimeAction*> copies;
    for (const Part& p : parts_) copies.push_back(p.action->clone());
    return createWithVector(copies);
}

// --- Spawn ---
Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* spawn = newAutoreleased<Spawn>();
    float longest = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        spawn->parts_.push_back(Part{RefPtr<FiniteTimeAction>(a)});
        longest = std::max(longest, a->getDuration());
    }
    spawn->initWithDuration(longest);
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // All children start before any is updated, so each reads the node as it was when the spawn
    // began.
    for (Part& p : parts_) {
        p.finished = false;
        p.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Part& p : parts_) {
        if (!p.finished) p.action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * duration_;
    for (Part& p : parts_) {
        if (p.finished) continue;
        const float d = p.action->getDuration();
        // With children of 1 s and 2 s, t = 0.75 gives now = 1.5: the first is finished and the
        // second gets 0.75. The test on d comes first and keeps the division from meeting zero.
        if (d <= 0.f || now >= d || t >= 1.f) {
            finish(p.action.get());
            p.finished = true;
            p.action->stop();
        } else {
            p.action->update(now / d);
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Part& p : parts_) copies.push_back(p.action->clone());
    return createWithVector(copies);
}

// --- Repeat ---
Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat", "no action to repeat");
        // An empty sequence has length 0 and no parts, so inner_ is never null and the round logic
        // needs no check for it.
        action = newAutoreleased<Sequence>();
    }
    Repeat* r = newAutoreleased<Repeat>();
    r->inner_ = action;
    r->times_ = times;
    r->initWithDuration(action->getDuration() * static_cast<float>(times));
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // A round is open only while done_ is below times_; with times_ = 0 the inner action was never
    // started.
    if (done_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    // Three rounds of 2 s last 6 s. A jump to t = 0.5 gives now = 3: round one is finished, the
    // next is started, and it gets (3 - 2) / 2 = 0.5.
    const float d = inner_->getDuration();
    const float now = t * duration_;
    // Finish every round whose end has passed, then place the current one.
    while (done_ < times_ && (d <= 0.f || t >= 1.f || now >= d * static_cast<float>(done_ + 1))) {
        finish(inner_.get());
        inner_->stop();
        ++done_;
        if (!target_) return;
        // Starting again makes the inner action read the node as the last round left it, so a
        // repeated MoveBy goes on from there.
        if (done_ < times_) inner_->startWithTarget(target_);
        if (d <= 0.f && t < 1.f) return;  // instant rounds: one per step
    }
    if (done_ < times_ && d > 0.f) inner_->update((now - d * static_cast<float>(done_)) / d);
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

// --- RepeatForever ---
RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* r = newAutoreleased<RepeatForever>();
    r->inner_ = action ? action : Sequence::create();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (inner_->isDone() && target_) {
        // The time past the end carries into the next round, so rounds keep their rhythm.
        const float overflow = std::max(0.f, inner_->getElapsed() - inner_->getDuration());
        // With a round of 1 s and an elapsed time of 1.1 s, the new round is stepped by 0.1 s at
        // once. A round without length is not stepped here and waits for the next call, and there
        // is at most one restart per call.
        inner_->startWithTarget(target_);
        if (inner_->getDuration() > 0.f) inner_->step(overflow);
    }
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

// --- Speed ---
Speed* Speed::create(ActionInterval* action, float speed) {
    Speed* s = newAutoreleased<Speed>();
    s->inner_ = action ? action : Sequence::create();
    s->speed_ = speed;
    return s;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// Speed keeps no clock of its own; the inner action's scaled time decides when it ends.
bool Speed::isDone() const { return inner_->isDone(); }

void Speed::step(float dt) { inner_->step(dt * speed_); }

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

// --- TargetedAction ---
TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    TargetedAction* a = newAutoreleased<TargetedAction>();
    a->forced_ = target;
    a->inner_ = action ? action : Sequence::create();
    a->initWithDuration(a->inner_->getDuration());
    return a;
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action gets the forced node, not the one this action runs on. Without a forced
    // node it is never started, and update skips it too.
    if (forced_) inner_->startWithTarget(forced_.get());
}

void TargetedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    if (forced_) inner_->update(t);
}

TargetedAction* TargetedAction::clone() const { return create(forced_.get(), inner_->clone()); }

}  // namespace engine
