/*
 * Reads a whole touch script into a list of steps, then plays it against the running game. After
 * each frame the scene's age in frames is updated and the steps at the front of the list that are
 * due go to the event dispatcher. Parsing comes first and rewinds the list.
 */
#include "TouchScript.h"

#include <fstream>
#include <sstream>

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace {

// The match is exact, so "Tap" is refused; `kind` is left alone when nothing matches.
bool parseKind(const std::string& word, TouchScript::Kind& kind) {
    static const struct {
        const char* word;
        TouchScript::Kind kind;
    } kinds[] = {{"down", TouchScript::Kind::Down},
                 {"move", TouchScript::Kind::Move},
                 {"up", TouchScript::Kind::Up},
                 {"tap", TouchScript::Kind::Tap}};
    for (const auto& k : kinds) {
        if (word == k.word) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

}  // namespace

bool TouchScript::parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Counting '\r' as blank lets empty lines of a file with Windows line ends be skipped.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        Step step;
        std::string kind, rest;
        // Exactly five words are allowed: a sixth would be read into `rest` and refuse the line.
        // Scene names therefore cannot contain spaces.
        if (!(words >> step.scene >> step.frames >> kind >> step.point.x >> step.point.y) || step.frames < 0 ||
            !parseKind(kind, step.kind) || (words >> rest)) {
            error = "touch script line " + std::to_string(number) +
                    ": expected \"SCENE FRAMES down|move|up|tap X Y\", got \"" + line + "\"";
            // A bad line discards the steps already read, so no part of a refused script is
            // played.
            steps_.clear();
            return false;
        }
        steps_.push_back(step);
    }
    return true;
}

bool TouchScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the touch script " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

int TouchScript::afterFrame() {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running != scene_) {
        // The first frame seen in a new scene counts as 0. If it is seen after frame 10, a step
        // with FRAMES 2 is fed after frame 12.
        scene_ = running;
        framesInScene_ = 0;
    } else {
        ++framesInScene_;
    }
    int fedNow = 0;
    while (next_ < steps_.size()) {
        const Step& step = steps_[next_];
        // The first step not yet due holds back those behind it. Frames count from the scene's
        // start, not from the previous step, so several steps can be fed in one call.
        if (!scene_ || scene_->getName() != step.scene || framesInScene_ < step.frames) break;
        feed(step);
        ++next_;
        ++fedNow;
    }
    return fedNow;
}

void TouchScript::feed(const Step& step) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // One id for every step makes down, move and up the same finger across calls.
    const int id = 0;
    switch (step.kind) {
        case Kind::Down:
            dispatcher->touchBegan(id, step.point);
            break;
        case Kind::Move:
            dispatcher->touchMoved(id, step.point);
            break;
        case Kind::Up:
            dispatcher->touchEnded(id, step.point);
            break;
        case Kind::Tap:
            // Both halves go out in one call, with no frame drawn between them.
            dispatcher->touchBegan(id, step.point);
            dispatcher->touchEnded(id, step.point);
            break;
    }
}
