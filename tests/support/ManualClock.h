#pragma once

namespace testsupport {

// Drives the engine's frame loop by hand: each step is one whole Director::mainLoop frame of a
// fixed length (1/60 s unless told otherwise).
class ManualClock {
public:
    explicit ManualClock(float frameSeconds = 1.f / 60.f) : frameSeconds_(frameSeconds) {}

    // Runs `frames` frames.
    void step(int frames = 1);
    // Runs as many whole frames as fit in `seconds` (rounded to the nearest); returns them.
    int advance(float seconds);
    float frameSeconds() const { return frameSeconds_; }
    // Frames run and the time they add up to.
    int frames() const { return frames_; }
    double elapsed() const { return frames_ * static_cast<double>(frameSeconds_); }

private:
    float frameSeconds_;
    int frames_ = 0;
};

}  // namespace testsupport
