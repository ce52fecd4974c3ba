/*
 * Changes a node's position, scale, rotation, opacity or colour gradually over a duration.
 * Starting an action reads the node's current value, and each update computes a new value from
 * that start and the progress t, so update relies on a start having come first. The By forms work
 * from an offset or factor, while the To forms aim at a fixed value and work out the difference at
 * start. Clones are made from the creation parameters, not from the values of a run.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <typename T>
T* make(float duration) {
    T* action = newAutoreleased<T>();
    // A negative duration counts as zero.
    action->setDuration(duration < 0.f ? 0.f : duration);
    return action;
}

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    // The bytes are promoted to int, so b - a may be negative and fading down works. Rounding
    // turns 127.5, halfway from 0 to 255, into 128. The clamp matters when t leaves 0..1: at t =
    // 1.1 the value 280.5 would otherwise wrap to 25.
    const float v = a + (b - a) * t;
    return static_cast<uint8_t>(std::lround(v < 0.f ? 0.f : (v > 255.f ? 255.f : v)));
}

// At t = 0 only a counts, and at t = 1 only d. For 0, 0, 10, 10 at t = 0.5 the result is 3.75 +
// 1.25 = 5.
float cubicBezier(float a, float b, float c, float d, float t) {
    const float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

}  // namespace

// --- MoveBy / MoveTo ---
MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* a = make<MoveBy>(duration);
    a->delta_ = delta;
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last step (another MoveBy) is kept.
    start_ += target_->getPosition() - previous_;
    // Say a move by 100 from 0 stood at 50 and something else pushed the node to 60. The start
    // shifts to 10, and t = 0.6 gives 10 + 60 = 70.
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = make<MoveTo>(duration);
    a->end_ = position;
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at each start, so the same action can run from different places; the update is
    // inherited from MoveBy.
    delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

// --- ScaleTo / ScaleBy ---
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = make<ScaleTo>(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* a = make<ScaleBy>(duration);
    a->factorX_ = factorX;
    a->factorY_ = factorY;
    return a;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base start, which reads the current scale. A factor of 1.5 on a scale of 2
    // ends at 3, and a second run ends at 4.5.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

// --- RotateTo / RotateBy ---
RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = make<RotateTo>(duration);
    a->end_ = degrees;
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);
    // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
    // node turns on to 370 rather than back. The difference lies strictly between -360 and 360, so
    // a single correction is enough.
    diff_ = std::fmod(end_ - start_, 360.f);
    if (diff_ > 180.f) diff_ -= 360.f;
    if (diff_ < -180.f) diff_ += 360.f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* a = make<RotateBy>(duration);
    a->delta_ = degrees;
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The angle is not wrapped, so a delta of 720 makes two full turns.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

// --- Fades and tint ---
FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = make<FadeTo>(duration);
    a->end_ = opacity;
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = make<FadeIn>(duration);
    // Only the end is fixed: the fade begins at the node's current opacity, so a node already at
    // 255 shows no change.
    a->end_ = 255;
    return a;
}

// Overridden so that a copy is again a FadeIn and not a plain FadeTo.
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = make<FadeOut>(duration);
    a->end_ = 0;
    return a;
}

FadeOut* FadeOut::clone() const { return create(duration_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    TintTo* a = make<TintTo>(duration);
    a->end_ = Color3B(r, g, b);
    return a;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(
        Color3B(lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)));
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

// --- Bezier paths ---
BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    BezierBy* a = make<BezierBy>(duration);
    a->config_ = config;
    return a;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    // The curve begins at 0 because the control points and the end are offsets from the start
    // position.
    const Vec2 offset(cubicBezier(0.f, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t),
                      cubicBezier(0.f, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t));
    // Movement from elsewhere is added to the start, as in MoveBy, so the path shifts with it.
    start_ += target_->getPosition() - previous_;
    const Vec2 next = start_ + offset;
    target_->setPosition(next);
    previous_ = next;
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    BezierTo* a = make<BezierTo>(duration);
    a->absolute_ = config;
    return a;
}

void BezierTo::startWithTarget(Node* target) {
    const Vec2 from = target->getPosition();
    // The absolute points are kept apart and turned into offsets at each start: from (10, 0), an
    // end of (100, 50) becomes (90, 50). Thus a later run from another place still aims at the
    // same points.
    config_ = BezierConfig{absolute_.controlPoint1 - from, absolute_.controlPoint2 - from, absolute_.endPosition - from};
    BezierBy::startWithTarget(target);
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

// In a Sequence, its length pushes back the start of the parts after it.
DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace engine
