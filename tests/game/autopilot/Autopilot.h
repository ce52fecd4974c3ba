#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "support/ManualClock.h"
#include "support/TouchInjector.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Plays the game by touches alone, the way a new player who only follows the tutorial does.
// Each frame, unless a touch was made a moment ago, it looks at the screen in this order and
// touches the first thing it finds: a tutorial message box waiting for a tap; the tutorial
// pointer (its tap area, or the control under a plain pointer); the footer tab the tutorial
// points at; else the running screen's own step (a language button, the recipe page's guide,
// a grown farm field). It reads the node tree and the model to decide, and reaches the game
// only through the engine's touch dispatch.
class Autopilot {
public:
    // Frames between two touches: about a fifth of a second, a brisk player.
    static constexpr int kFramesBetweenTouches = 12;

    Autopilot(testsupport::ManualClock& clock, testsupport::TouchInjector& touch)
        : clock_(clock), touch_(touch) {}

    // Plays frame by frame until `reached` holds (true) or `frameBudget` frames have run
    // (false; failure() then says where it stuck).
    bool playUntil(const std::string& step, const std::function<bool()>& reached, int frameBudget);
    // Runs frames without touching anything (the Java side's answers arrive meanwhile).
    void idle(int frames);

    // Why the last playUntil gave up: the step, the scene, the frames and the last touches.
    const std::string& failure() const { return failure_; }
    // Every scene the game ran, by name, in order, each once per stay.
    const std::vector<std::string>& scenesSeen() const { return scenes_; }
    // What the autopilot had to do beyond what the screens show a player, one line each.
    const std::vector<std::string>& notes() const { return notes_; }
    // The touches made so far.
    int touchCount() const { return touches_; }

    // The running scene's name: the scene's own, else its layer's class name ("" for none).
    static std::string sceneName();
    // True when `node` and all its ancestors are visible and it hangs in the running scene
    // (for a page: its content too).
    static bool isShown(const engine::Node* node);
    // Every node of the running scene's tree, and the trees the HUD keeps out of the scene.
    static std::vector<engine::Node*> liveNodes();

private:
    // One frame: maybe a touch, then the frame itself.
    void frame();
    // The touch to make now, described ("" when there is nothing to touch).
    std::string touchSomething();
    std::string tapTutorialBox();
    std::string tapPointer();
    std::string tapFooterTarget();
    std::string tapRecipePageGuide();
    std::string sceneOwnStep();
    std::string tap(const engine::Vec2& world, const std::string& what);
    // Taps `control`, or (tapped at the same place just before) a little beside its centre.
    std::string tapControl(const engine::Node* control, const std::string& what);
    std::string tapAround(const engine::Vec2& centre, const engine::Size& size,
                          const std::string& what);
    std::string swipe(const engine::Vec2& from, const engine::Vec2& to, const std::string& what);
    void noteScene();
    void note(const std::string& text);
    // The shown buttons whose rectangle holds `world`, each with its parents and z-orders.
    static std::string buttonsAt(const engine::Vec2& world);

    testsupport::ManualClock& clock_;
    testsupport::TouchInjector& touch_;
    int wait_ = 0;
    int touches_ = 0;
    int sweep_ = 0;
    // Taps at the same target so far, each a little beside the last.
    int retries_ = 0;
    engine::Vec2 lastTarget_;
    engine::Vec2 lastPoint_;
    std::deque<std::string> lastTouches_;
    std::vector<std::string> scenes_;
    std::string failure_;
    std::vector<std::string> notes_;
};
