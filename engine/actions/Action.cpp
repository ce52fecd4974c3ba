#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {
// Frame times are floats; 60 steps of 1/60 s must finish a 1 s action on the 60th frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInterval::initWithDuration(float duration) { duration_ = std::max(0.f, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

bool ActionInterval::isDone() const { return elapsed_ + kEpsilon >= duration_; }

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1.f;
    if (duration_ > 0.f && elapsed_ + kEpsilon < duration_) {
        t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1.f);
}

}  // namespace engine
