/*
 * Turns a duration into whole engine frames and runs them one by one; at 1/60 s, 0.4 s becomes 24
 * frames.
 */
#include "support/ManualClock.h"

#include <cmath>

#include "engine/app/Director.h"

namespace testsupport {

void ManualClock::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(frameSeconds_);
        ++frames_;
    }
}

int ManualClock::advance(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / frameSeconds_));
    step(frames);
    return frames;
}

}  // namespace testsupport
