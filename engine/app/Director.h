#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TransitionFade;

// How the design canvas is fitted to the frame.
enum class ResolutionPolicy {
    FixedWidth,   // the design width fills the frame; the height follows the frame's shape
    FixedHeight,  // the design height fills the frame; the width follows the frame's shape
};

// The one frame loop: screen metrics, the scene stack and the per-frame work. Scene changes
// asked for during a frame are queued and applied, in call order, at the start of the next
// frame. Main thread only.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // --- Screen metrics ---
    // The window or screen size in pixels (set by the host).
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    // The canvas the game lays out on; one side is fixed, the other follows the frame.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The canvas after the policy (the whole frame in design points).
    const Size& getWinSize() const { return winSize_; }
    // The part of the canvas that is on screen, and its bottom-left corner.
    Size getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::zero(); }
    // Pixels per design point.
    float getContentScale() const { return scale_; }
    // The area free of notches and system bars, in design points (set by the host; the whole
    // visible area until then).
    void setSafeAreaRect(const Rect& rect);
    Rect getSafeAreaRect() const;
    // A frame pixel position (origin top-left, y down) to the canvas (origin bottom-left, y up).
    Vec2 convertToGL(const Vec2& framePoint) const;
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // --- Scene stack (all deferred to the next frame) ---
    // Starts the first scene; with a running scene it replaces it.
    void runWithScene(Scene* scene);
    // Replaces the running scene, which is exited and destroyed.
    void replaceScene(Scene* scene);
    // Covers the running scene (it gets onExit, keeps its place) with `scene`.
    void pushScene(Scene* scene);
    // Drops the running scene; the one below enters again. The last scene is never popped.
    void popScene();
    // The same, through a fade to black of `duration` seconds. Touches are off during the
    // fade; the entered scene gets onEnterTransitionDidFinish when it ends.
    void runWithScene(Scene* scene, float fadeDuration);
    void replaceScene(Scene* scene, float fadeDuration);
    void pushScene(Scene* scene, float fadeDuration);
    void popScene(float fadeDuration);
    // The scene on top of the stack (the incoming one during a fade), or null.
    Scene* getRunningScene() const;
    // The stack, bottom first (for tests and the HUD's bookkeeping).
    std::vector<Scene*> getSceneStack() const;
    // The fade in progress, or null.
    TransitionFade* getTransition() const { return transition_.get(); }
    // Scene operations waiting for the next frame.
    size_t pendingSceneOperations() const { return pending_.size(); }

    // --- Frame loop ---
    // Stops / restarts the frames (the app in the background); mainLoop() does nothing while
    // stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame: pending scene changes, the fade, node updates and timers, actions, the
    // main-thread queue, drawing (when a renderer is set), then the autorelease pool.
    void mainLoop(float dt);
    // Frames run so far.
    uint64_t getTotalFrames() const { return totalFrames_; }
    // The renderer the frame draws with (null: no drawing, as in headless runs).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Draws the visible scene (or the fade's) through the renderer.
    void drawScene();

    // Ends every scene, drops all timers, actions, listeners and queued work and restores the
    // defaults (between tests).
    void reset();

private:
    Director();
    ~Director();
    enum class OpType { Run, Replace, Push, Pop };
    struct SceneOp {
        OpType type;
        RefPtr<Scene> scene;
        float fade;
    };
    void queue(OpType type, Scene* scene, float fade);
    void applyPendingSceneOps();
    void apply(const SceneOp& op);
    void enterPlain(Scene* outgoing, Scene* incoming, bool destroyOutgoing);
    void startTransition(Scene* outgoing, Scene* incoming, float duration, bool destroyOutgoing);
    void finishTransition();
    void updateWinSize();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::vector<RefPtr<Scene>> stack_;
    std::deque<SceneOp> pending_;
    std::unique_ptr<TransitionFade> transition_;
    Size frameSize_{640, 1136};
    Size designSize_{640, 1136};
    Size winSize_{640, 1136};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scale_ = 1.f;
    Rect safeArea_;
    bool safeAreaSet_ = false;
    bool displayStats_ = false;
    bool animating_ = true;
    uint64_t totalFrames_ = 0;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
