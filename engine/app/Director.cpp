/*
 * Runs the frame loop and owns the scene stack, the screen metrics and the per-frame services.
 * Scene calls only append to a queue, which mainLoop empties at the start of a frame; each
 * operation changes the stack first and then notifies the scenes, either at once through
 * enterPlain or over several frames through startTransition and finishTransition. While a fade
 * exists it blocks the queue and decides which scene is drawn. Both size setters end in
 * updateWinSize, which keeps the scale and canvas in step.
 */
#include "engine/app/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/app/Scheduler.h"
#include "engine/app/TransitionFade.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach the scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    updateWinSize();
}

Director::~Director() = default;

void Director::setFrameSize(const Size& pixels) {
    if (pixels.isEmpty()) {
        log("Director", "frame size %.0fx%.0f ignored", pixels.width, pixels.height);
        return;
    }
    frameSize_ = pixels;
    updateWinSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) {
        log("Director", "design resolution %.0fx%.0f ignored", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    updateWinSize();
}

// The fixed side sets the scale and the other side is rounded up so the canvas covers the frame.
// With a 640 wide design and a 750x1334 frame, the scale is 1.171875 and the height 1334 /
// 1.171875 = 1138.35 becomes 1139.
void Director::updateWinSize() {
    if (policy_ == ResolutionPolicy::FixedWidth) {
        scale_ = frameSize_.width / designSize_.width;
        winSize_ = Size(designSize_.width, std::ceil(frameSize_.height / scale_));
    } else {
        scale_ = frameSize_.height / designSize_.height;
        winSize_ = Size(std::ceil(frameSize_.width / scale_), designSize_.height);
    }
}

void Director::setSafeAreaRect(const Rect& rect) {
    safeArea_ = rect;
    safeAreaSet_ = true;
}

// Until the host sets a rectangle the answer follows the canvas; after that it stays as set, even
// when the frame or design size changes.
Rect Director::getSafeAreaRect() const {
    return safeAreaSet_ ? safeArea_ : Rect(getVisibleOrigin(), getVisibleSize());
}

Vec2 Director::convertToGL(const Vec2& framePoint) const {
    // With scale 2 and a canvas height of 1000, frame point (100, 200) becomes (50, 900).
    return {framePoint.x / scale_, winSize_.height - framePoint.y / scale_};
}

void Director::queue(OpType type, Scene* scene, float fade) {
    if (type != OpType::Pop && !scene) {
        log("Director", "scene operation without a scene ignored");
        return;
    }
    // The RefPtr keeps the scene alive while the operation waits, even if the caller drops its own
    // reference.
    pending_.push_back(SceneOp{type, RefPtr<Scene>(scene), fade});
}

void Director::runWithScene(Scene* scene) { queue(OpType::Run, scene, 0.f); }
void Director::replaceScene(Scene* scene) { queue(OpType::Replace, scene, 0.f); }
void Director::pushScene(Scene* scene) { queue(OpType::Push, scene, 0.f); }
void Director::popScene() { queue(OpType::Pop, nullptr, 0.f); }
void Director::runWithScene(Scene* scene, float fade) { queue(OpType::Run, scene, fade); }
void Director::replaceScene(Scene* scene, float fade) { queue(OpType::Replace, scene, fade); }
void Director::pushScene(Scene* scene, float fade) { queue(OpType::Push, scene, fade); }
void Director::popScene(float fade) { queue(OpType::Pop, nullptr, fade); }

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

std::vector<Scene*> Director::getSceneStack() const {
    std::vector<Scene*> out;
    for (const auto& s : stack_) out.push_back(s.get());
    return out;
}

void Director::applyPendingSceneOps() {
    // A fade holds the rest of the queue until it ends, so the order of calls is kept.
    while (!pending_.empty() && !transition_) {
        // Taken off the queue before it is applied, because scene callbacks may append further
        // operations. Those run in this same loop unless a fade has started.
        SceneOp op = std::move(pending_.front());
        pending_.pop_front();
        apply(op);
    }
}

void Director::apply(const SceneOp& op) {
    Scene* scene = op.scene.get();
    if (scene) {
        // A scene may hold only one place on the stack. This also guarantees that the incoming and
        // outgoing scenes differ.
        for (const auto& s : stack_) {
            if (s.get() == scene) {
                log("Director", "scene already on the stack; operation ignored");
                return;
            }
        }
    }
    // Holds the outgoing scene through its exit callbacks, since the switch below may remove the
    // stack's reference to it.
    RefPtr<Scene> outgoing = stack_.empty() ? RefPtr<Scene>() : stack_.back();
    bool destroyOutgoing = true;
    switch (op.type) {
    case OpType::Run:
    case OpType::Replace:
        if (stack_.empty()) {
            stack_.push_back(RefPtr<Scene>(scene));
        } else {
            stack_.back() = RefPtr<Scene>(scene);
        }
        break;
    case OpType::Push:
        stack_.push_back(RefPtr<Scene>(scene));
        // A covered scene will enter again later, so it must exit without cleanup.
        destroyOutgoing = false;
        break;
    case OpType::Pop:
        if (stack_.size() < 2) {
            log("Director", "popScene with %zu scene(s) on the stack ignored", stack_.size());
            return;
        }
        stack_.pop_back();
        // A pop carries no scene of its own; the one now uncovered becomes the incoming scene.
        scene = stack_.back().get();
        break;
    }
    if (op.fade > 0.f) {
        startTransition(outgoing.get(), scene, op.fade, destroyOutgoing);
    } else {
        enterPlain(outgoing.get(), scene, destroyOutgoing);
    }
}

void Director::enterPlain(Scene* outgoing, Scene* incoming, bool destroyOutgoing) {
    if (outgoing) {
        outgoing->onExitTransitionDidStart();
        // The old scene has fully exited before the new one enters, so the two never run together
        // on this path.
        outgoing->onExit();
        if (destroyOutgoing) outgoing->cleanup();
    }
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

// Unlike enterPlain, this leaves the outgoing scene without its onExit until the fade ends, so
// both scenes are entered meanwhile.
void Director::startTransition(Scene* outgoing, Scene* incoming, float duration, bool destroyOutgoing) {
    transition_ = std::make_unique<TransitionFade>(outgoing, incoming, duration, destroyOutgoing);
    eventDispatcher_->setTouchEnabled(false);
    if (outgoing) outgoing->onExitTransitionDidStart();
    incoming->onEnter();
}

void Director::finishTransition() {
    // Moving the fade out first makes getTransition return null during the callbacks below, while
    // the local pointer keeps the object alive for them.
    std::unique_ptr<TransitionFade> done = std::move(transition_);
    if (Scene* outgoing = done->getOutgoing()) {
        outgoing->onExit();
        if (done->destroysOutgoing()) outgoing->cleanup();
    }
    // Touches return before the last callback, so a scene that turns them off there is not
    // overridden.
    eventDispatcher_->setTouchEnabled(true);
    done->getIncoming()->onEnterTransitionDidFinish();
}

// The order matters: timers run before actions, and both before drawing, so a frame shows their
// results. The pool is emptied last, so objects released into it during the frame last through the
// drawing. While stopped, neither the queues nor the pool are worked off.
void Director::mainLoop(float dt) {
    if (!animating_) return;
    applyPendingSceneOps();
    ++totalFrames_;
    actionManager_->beginFrame();
    // A fade begun above is already stepped by this frame's dt. Operations queued behind a fade
    // that ends here wait for the next frame.
    if (transition_ && transition_->step(dt)) finishTransition();
    scheduler_->update(dt);
    actionManager_->update(dt);
    MainThreadQueue::getInstance().drain();
    drawScene();
    AutoreleasePool::getInstance().clear();
}

void Director::drawScene() {
    if (!renderer_) return;
    // The frame starts from black and ends presented, with any screen capture taken.
    renderer_->beginFrame(Color4B(0, 0, 0, 255));
    Scene* scene = transition_ ? transition_->getVisibleScene() : getRunningScene();
    // With no scene to visit, the frame is still begun and ended, giving plain black.
    if (scene) scene->visit(renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

void Director::reset() {
    pending_.clear();
    if (transition_) {
        std::unique_ptr<TransitionFade> t = std::move(transition_);
        if (Scene* out = t->getOutgoing()) {
            // Scenes covered by a push have had their onExit already, so it is sent only to those
            // still running.
            if (out->isRunning()) out->onExit();
            out->cleanup();
        }
    }
    while (!stack_.empty()) {
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        if (top->isRunning()) top->onExit();
        top->cleanup();
    }
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1.f);
    actionManager_->removeAllActions();
    eventDispatcher_->setTouchEnabled(false);
    eventDispatcher_->removeAllEventListeners();
    // Needed even without listeners: a fade dropped above never reaches finishTransition, which
    // would have turned touches back on.
    eventDispatcher_->setTouchEnabled(true);
    MainThreadQueue::getInstance().clear();
    AutoreleasePool::getInstance().clear();
    frameSize_ = Size(640, 1136);
    designSize_ = Size(640, 1136);
    policy_ = ResolutionPolicy::FixedWidth;
    // Clearing the flag is enough, as the old rectangle is not read without it.
    safeAreaSet_ = false;
    updateWinSize();
    displayStats_ = false;
    animating_ = true;
    totalFrames_ = 0;
    renderer_ = nullptr;
}

}  // namespace engine
