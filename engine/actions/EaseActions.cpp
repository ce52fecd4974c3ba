/*
 * Wraps an interval action so that it runs over the same time but with its progress bent by a
 * curve. ActionEase holds the inner action and forwards start, stop and update to it, calling the
 * virtual ease() on the way. The two macros then generate create, clone and ease for each concrete
 * class, with the curve taken from the tween namespace.
 */
#include "engine/actions/EaseActions.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Tween.h"

namespace engine {

void ActionEase::initWithAction(ActionInterval* action) {
    // A null action becomes an empty sequence, so inner_ is set before anything forwards to it.
    // The wrapper copies the inner length.
    inner_ = action ? action : Sequence::create();
    initWithDuration(inner_->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The inner update is called directly, so the inner action's own clock does not run; the wrapper's
// progress alone drives it.
void ActionEase::update(float t) { inner_->update(ease(t)); }

// The curve argument is pasted after tween::, so exponentialIn makes ease() call
// tween::exponentialIn(t).
#define ENGINE_DEFINE_EASE(Name, curve)                                   \
    Name* Name::create(ActionInterval* action) {                          \
        Name* e = newAutoreleased<Name>();                                     \
        e->initWithAction(action);                                        \
        return e;                                                         \
    }                                                                     \
    Name* Name::clone() const { return create(inner_->clone()); }         \
    float Name::ease(float t) const { return tween::curve(t); }

// The member is stored after the shared set-up and handed to create again by clone, so a copy
// keeps its rate or period.
#define ENGINE_DEFINE_EASE_PARAM(Name, member, curve)                             \
    Name* Name::create(ActionInterval* action, float value) {                     \
        Name* e = newAutoreleased<Name>();                                             \
        e->initWithAction(action);                                                \
        e->member = value;                                                        \
        return e;                                                                 \
    }                                                                             \
    Name* Name::clone() const { return create(inner_->clone(), member); }         \
    float Name::ease(float t) const { return tween::curve(t, member); }

// Each class declared through the header's macro needs its line here, with the member its base
// class holds: rate_ or period_.
ENGINE_DEFINE_EASE_PARAM(EaseIn, rate_, easeIn)
ENGINE_DEFINE_EASE_PARAM(EaseOut, rate_, easeOut)
ENGINE_DEFINE_EASE_PARAM(EaseInOut, rate_, easeInOut)
ENGINE_DEFINE_EASE(EaseExponentialIn, exponentialIn)
ENGINE_DEFINE_EASE(EaseExponentialOut, exponentialOut)
ENGINE_DEFINE_EASE(EaseExponentialInOut, exponentialInOut)
ENGINE_DEFINE_EASE(EaseSineIn, sineIn)
ENGINE_DEFINE_EASE(EaseSineOut, sineOut)
ENGINE_DEFINE_EASE(EaseSineInOut, sineInOut)
ENGINE_DEFINE_EASE(EaseBackIn, backIn)
ENGINE_DEFINE_EASE(EaseBackOut, backOut)
ENGINE_DEFINE_EASE(EaseBackInOut, backInOut)
ENGINE_DEFINE_EASE(EaseBounceIn, bounceIn)
ENGINE_DEFINE_EASE(EaseBounceOut, bounceOut)
ENGINE_DEFINE_EASE(EaseBounceInOut, bounceInOut)
ENGINE_DEFINE_EASE_PARAM(EaseElasticIn, period_, elasticIn)
ENGINE_DEFINE_EASE_PARAM(EaseElasticOut, period_, elasticOut)
ENGINE_DEFINE_EASE_PARAM(EaseElasticInOut, period_, elasticInOut)

#undef ENGINE_DEFINE_EASE
#undef ENGINE_DEFINE_EASE_PARAM

}  // namespace engine
