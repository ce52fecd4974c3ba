#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;

// The base of everything in the scene graph: a transform (position, anchor, scale, rotation),
// display state (visibility, opacity and colour with optional cascade), an ordered list of
// children, and access to the scheduler and the action manager. A node's timers, update and
// actions run only while it is attached to the running scene (between onEnter and onExit).
class Node : public Ref {
public:
    // A new empty node, autoreleased.
    static Node* create();

    Node();
    ~Node() override;

    // Second-phase construction used by create(); subclasses extend it.
    virtual bool init() { return true; }

    // --- Transform ---
    // Position of the anchor point in the parent's space.
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Anchor point as a fraction of the content size (0,0 bottom-left, 1,1 top-right).
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    // The anchor point in the node's own points.
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the bottom-left corner instead of the anchor (scenes and
    // layers work this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    // Untransformed size of the node's content.
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // Uniform scale; getScale() answers the x scale. Virtual so that a composite node can
    // scale an inner node instead of itself.
    virtual void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Rotation in degrees, positive turns clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // The transform from this node's space to its parent's.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    // The transform from this node's space to the world (the space of the root ancestor).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // World point to this node's space (origin at the bottom-left corner).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // This node's point (origin at the bottom-left corner) to world space.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, with the origin at the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle mapped into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    // --- Display state ---
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Own opacity 0-255; the displayed opacity also multiplies the parent's when the parent
    // cascades its opacity.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Own colour; the displayed colour also multiplies the parent's when the parent cascades.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Recomputes the displayed opacity / colour from the parent's; called down the tree.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- Identity ---
    // Virtual so that a node can keep a tag of its own meaning apart from the graph's look-up.
    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    static constexpr int kInvalidTag = -1;

    // --- Children ---
    // Draw order among siblings: lower first; equal values keep insertion order.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Adds a child (retained). A child that already has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // The children in their current order (sorted by z before each visit and dispatch).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return parent_; }
    // Changes a child's z-order (it then counts as the latest inserted among equals).
    void reorderChild(Node* child, int localZOrder);
    // Sorts the children by z-order, insertion order breaking ties.
    void sortAllChildren();
    // Detaches a child; with `cleanup` its actions, timers and listeners are dropped too.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // Detaches this node from its parent (if any); with `cleanup` its actions, timers and
    // listeners are dropped too, without it they wait until the node is attached again.
    void removeFromParent(bool cleanup = true) { removeFromParentAndCleanup(cleanup); }
    void removeFromParentAndCleanup(bool cleanup);
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- Life cycle (called by the parent / the director) ---
    // Attached to the running scene: timers, update, actions and listeners resume.
    virtual void onEnter();
    // The transition that brought this node's scene in has finished.
    virtual void onEnterTransitionDidFinish();
    // A transition taking this node's scene away starts.
    virtual void onExitTransitionDidStart();
    // Detached from the running scene: timers, update, actions and listeners pause.
    virtual void onExit();
    // Drops every action, timer and listener of this node and its children.
    virtual void cleanup();
    // True between onEnter and onExit.
    bool isRunning() const { return running_; }

    // --- Drawing ---
    // Walks this node and its children in draw order: children with z < 0, this node, the
    // rest. Invisible nodes are skipped with their subtree.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    // Draws this node alone with its world transform; nothing for a plain node.
    virtual void draw(Renderer* /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

    // --- Scheduling ---
    // Calls update(dt) every frame, lower priorities first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // The per-frame work of scheduleUpdate().
    virtual void update(float /*dt*/) {}
    // Runs `callback(dt)` every `interval` seconds (0: every frame) under `key`; scheduling a
    // key again replaces it.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Runs `callback` `repeat` + 1 times, the first after `delay`, then every `interval`.
    void schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    // Runs `callback` once after `delay` seconds (0: on the next frame).
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Drops every timer and the update of this node.
    void unscheduleAllCallbacks();
    // Holds / restarts this node's timers, update, actions and listeners.
    virtual void pause();
    virtual void resume();

    // --- Actions ---
    // Starts `action` on this node (retained); it takes its first step on the next frame.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

protected:
    // Marks the transform as changed.
    void invalidateTransform() { transformDirty_ = true; }

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool ignoreAnchor_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool reorderDirty_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
};

}  // namespace engine
