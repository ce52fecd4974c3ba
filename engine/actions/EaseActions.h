#pragma once
// Easing wrappers: each runs an inner action with its time bent by a curve of Tween.h. All
// share one class template, so they live together.
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The shared part: forwards start, stop and update(curve(t)) to the inner action.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    void initWithAction(ActionInterval* action);
    // The curve; t in 0..1.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

// An ease with a rate (the power of the curve).
class ActionEaseRate : public ActionEase {
public:
    float getRate() const { return rate_; }

protected:
    float rate_ = 2.f;
};

// An elastic ease with a period (default 0.3).
class ActionEaseElastic : public ActionEase {
public:
    float getPeriod() const { return period_; }

protected:
    float period_ = 0.3f;
};

#define ENGINE_DECLARE_EASE(Name, Base, ...)                      \
    class Name : public Base {                                   \
    public:                                                      \
        static Name* create(ActionInterval* action __VA_ARGS__); \
        Name* clone() const override;                            \
                                                                 \
    protected:                                                   \
        float ease(float t) const override;                      \
    };

ENGINE_DECLARE_EASE(EaseIn, ActionEaseRate, , float rate)
ENGINE_DECLARE_EASE(EaseOut, ActionEaseRate, , float rate)
ENGINE_DECLARE_EASE(EaseInOut, ActionEaseRate, , float rate)
ENGINE_DECLARE_EASE(EaseExponentialIn, ActionEase)
ENGINE_DECLARE_EASE(EaseExponentialOut, ActionEase)
ENGINE_DECLARE_EASE(EaseExponentialInOut, ActionEase)
ENGINE_DECLARE_EASE(EaseSineIn, ActionEase)
ENGINE_DECLARE_EASE(EaseSineOut, ActionEase)
ENGINE_DECLARE_EASE(EaseSineInOut, ActionEase)
ENGINE_DECLARE_EASE(EaseBackIn, ActionEase)
ENGINE_DECLARE_EASE(EaseBackOut, ActionEase)
ENGINE_DECLARE_EASE(EaseBackInOut, ActionEase)
ENGINE_DECLARE_EASE(EaseBounceIn, ActionEase)
ENGINE_DECLARE_EASE(EaseBounceOut, ActionEase)
ENGINE_DECLARE_EASE(EaseBounceInOut, ActionEase)
ENGINE_DECLARE_EASE(EaseElasticIn, ActionEaseElastic, , float period = 0.3f)
ENGINE_DECLARE_EASE(EaseElasticOut, ActionEaseElastic, , float period = 0.3f)
ENGINE_DECLARE_EASE(EaseElasticInOut, ActionEaseElastic, , float period = 0.3f)

#undef ENGINE_DECLARE_EASE

}  // namespace engine
