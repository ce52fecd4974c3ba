#pragma once
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Scene;
}

// Scripted touches for headless runs. Each line of the script reads
// "SCENE FRAMES down|move|up|tap X Y": once the running scene is named SCENE, FRAMES frames
// after it became the running scene, the touch goes to the event dispatcher at (X, Y) in
// design points. Lines run in file order, each waiting for its own scene and frame, so a
// script follows the game from screen to screen whatever time the start-up took. Blank lines
// and lines starting with '#' are skipped.
class TouchScript {
public:
    enum class Kind { Down, Move, Up, Tap };
    struct Step {
        std::string scene;
        int frames = 0;
        Kind kind = Kind::Tap;
        engine::Vec2 point;
    };

    // Reads the script text; on a bad line answers false and names the line in `error`.
    bool parse(const std::string& text, std::string& error);
    // Reads the script file; false with `error` when it cannot be read or parsed.
    bool load(const std::string& path, std::string& error);

    // Called once after every frame: notes a change of the running scene and feeds every step
    // that is due. Returns the number of steps fed.
    int afterFrame();

    const std::vector<Step>& steps() const { return steps_; }
    // Steps fed so far.
    size_t fed() const { return next_; }
    bool finished() const { return next_ >= steps_.size(); }

private:
    static void feed(const Step& step);

    std::vector<Step> steps_;
    size_t next_ = 0;
    const engine::Scene* scene_ = nullptr;
    int framesInScene_ = 0;
};
