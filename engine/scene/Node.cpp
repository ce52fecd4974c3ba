/*
 * Keeps a tree of retained children and turns position, rotation, scale and anchor into a cached
 * matrix per node. The setters for these only mark the matrix dirty; it is rebuilt when next asked
 * for, and a visit multiplies the matrices from parent to child while drawing in z order.
 * Displayed opacity and colour are pushed down the tree as they change, stopping where cascading
 * is off. Timers, actions and event listeners live in the Director's scheduler, action manager and
 * dispatcher, registered under the node. Entering resumes them and exiting pauses them, while
 * cleanup drops them for the whole subtree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Shared by all nodes and raised on each insert or reorder, so no two siblings hold the same
// number. The sort needs this tie-breaker because std::sort does not keep equal elements in order.
uint64_t gArrivalCounter = 0;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Life-cycle calls may add or remove siblings; walking a retained copy keeps them safe.
template <typename Fn>
void forEachChild(const std::vector<Node*>& children, Fn fn) {
    // The copy is fixed at this point: a child removed during the walk still gets its call, and
    // one added during it does not get one from here.
    std::vector<RefPtr<Node>> copy(children.begin(), children.end());
    for (auto& child : copy) fn(child.get());
}
}  // namespace

Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node, so its parent pointer is cleared
    // before the reference is dropped. No exit or cleanup calls are made on this path.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director* director = Director::getInstance();
    // The update callback captures a raw pointer to this node, so the scheduler must forget it
    // before the memory goes.
    director->getScheduler()->unscheduleAllForOwner(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        const Vec2 anchor = getAnchorPointInPoints();
        // When the anchor is ignored, the position names the bottom-left corner, but rotation and
        // scale still pivot on the anchor. Example: a 100 x 50 node with anchor (0.5, 0.5) at (10,
        // 10) gets origin (60, 35), and the final shift by (-50, -25) puts its corner back at (10,
        // 10). Otherwise the corner would land at (-40, -15).
        const Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
        // The rightmost factor acts first on a point: move the anchor to zero, scale, rotate, then
        // move to the origin. Swapping factors would change the pivot or skew rotated nodes that
        // scale unevenly.
        AffineTransform t = AffineTransform::translation(origin.x, origin.y);
        if (rotation_ != 0.f) t = t * AffineTransform::rotationClockwise(rotation_);
        if (scaleX_ != 1.f || scaleY_ != 1.f) t = t * AffineTransform::scaling(scaleX_, scaleY_);
        if (anchor != Vec2::zero()) t = t * AffineTransform::translation(-anchor.x, -anchor.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // 255 is the neutral value, used when there is no parent or the parent does not cascade.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under a parent at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching cascading off passes 255, which returns the children to their own opacity instead
    // of leaving the last dimmed value.
    const uint8_t passed = enabled ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parentColor.r / 255),
                              static_cast<uint8_t>(color_.g * parentColor.g / 255),
                              static_cast<uint8_t>(color_.b * parentColor.b / 255));
    if (cascadeColor_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    const Color3B passed = enabled ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setLocalZOrder(int z) {
    // With a parent, the change must go through it so that the list is marked for sorting. Without
    // one, the value is just stored, and addChild without an explicit order picks it up.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// A null child passes 0 here so that the overload doing the checks can log and ignore it.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    addChild(child, localZOrder);
    if (child && child->parent_ == this) child->tag_ = tag;
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChild(child, localZOrder);
    if (child && child->parent_ == this) child->name_ = name;
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node", "addChild: null child ignored");
        return;
    }
    if (child->parent_ || child == this) {
        log("Node", "addChild: the child already has a parent; ignored");
        return;
    }
    // The walk starts at the parent because the child being this node was ruled out above.
    for (const Node* p = parent_; p; p = p->parent_) {
        if (p == child) {
            log("Node", "addChild: adding an ancestor would make a cycle; ignored");
            return;
        }
    }
    // This reference belongs to the child list and is given back in detachChild or the destructor.
    child->retain();
    insertChild(child, localZOrder);
    child->parent_ = this;
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    // A child joining a running parent catches up at once. If the parent's transition is still
    // under way, the second call comes later, when the parent passes it on.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gArrivalCounter;
    children_.push_back(child);
    reorderDirty_ = true;
}

// With duplicate tags the first in the current list order wins, and that order can change when the
// children are sorted.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // The fresh number moves the child behind its equals in the list even if z is unchanged.
    // Example: A and B at z 0 have arrivals 1 and 2; reordering A to 0 gives it 3, so A now draws
    // after B, on top.
    child->orderOfArrival_ = ++gArrivalCounter;
    reorderDirty_ = true;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through its exit calls even if they drop other references.
    RefPtr<Node> hold(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, timers, actions and listeners stay registered but paused by onExit, so
    // adding the node again to a running parent resumes them.
    if (cleanup) child->cleanup();
    // The exit calls may have changed the list; find the child again.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // An exit call already removed the child and released the list's reference, so going on
        // would release it twice.
        if (it == children_.end()) return;
        index = static_cast<size_t>(it - children_.begin());
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // The parent's share no longer applies, so the child goes back to its own opacity.
    if (cascadeOpacity_) child->updateDisplayedOpacity(255);
    if (cascadeColor_) child->updateDisplayedColor(Color3B::white());
    child->release();
}

// Taking from the back avoids shifting the rest on each erase. The list is tested anew each round,
// so children added by exit calls are removed too.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Climbs to the root and returns null when that is not a Scene, as for a detached subtree.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are walked, so a child added by one of their onEnter calls is
    // entered by addChild, as the walk's copy does not hold it.
    running_ = true;
    resume();
    forEachChild(children_, [](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild(children_, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so that anything scheduled or run on this node from here on starts paused.
    running_ = false;
    pause();
    forEachChild(children_, [](Node* c) { c->onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    dispatcher()->removeEventListenersForTarget(this);
    forEachChild(children_, [](Node* c) { c->cleanup(); });
}

// An invisible node hides its whole subtree. Children with negative z draw before the node itself,
// the others after: with z -1, 0 and 2 the order is -1, the node, 0, 2.
void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform world = parentToWorld * getNodeToParentTransform();
    sortAllChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The paused flag is set while the node is not running; onEnter's resume then starts the
    // updates. The same holds for the other schedule calls and for runAction.
    scheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler()->scheduleOnce(this, key, std::move(callback), delay, !running_);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(this, key); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForOwner(this); }

void Node::pause() {
    scheduler()->pauseOwner(this);
    actions()->pauseTarget(this);
    dispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeOwner(this);
    actions()->resumeTarget(this);
    dispatcher()->resumeEventListenersForTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node", "runAction: null action ignored");
        return nullptr;
    }
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

}  // namespace engine
