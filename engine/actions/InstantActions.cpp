/*
 * Does the whole work of each action in a single update that ignores progress; an action without a
 * target or function does nothing.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return newAutoreleased<Show>(); }
void Show::update(float /*t*/) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return newAutoreleased<Hide>(); }
void Hide::update(float /*t*/) {
    if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    Place* a = newAutoreleased<Place>();
    a->position_ = position;
    return a;
}
void Place::update(float /*t*/) {
    if (target_) target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    CallFunc* a = newAutoreleased<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}
void CallFunc::update(float /*t*/) {
    // Calling an empty std::function would throw, hence the test.
    if (fn_) fn_();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = newAutoreleased<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}
void RemoveSelf::update(float /*t*/) {
    // Removing the node can stop the action that contains this one, which is why Sequence and
    // Repeat look at target_ again after finishing a child.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
