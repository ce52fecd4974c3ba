#pragma once
#include <cstddef>

namespace engine {

// Drives the director's frames for a host. The headless form steps a fixed frame time as fast
// as it can; a windowed host adds its own pacing and event polling around step().
class FrameLoop {
public:
    // What a run did, for the host to print.
    struct Summary {
        int framesRun = 0;
        double simulatedSeconds = 0.0;
        size_t scenesOnStack = 0;
        size_t timers = 0;
        size_t runningActions = 0;
    };

    explicit FrameLoop(float frameSeconds = 1.f / 60.f) : frameSeconds_(frameSeconds) {}

    // Runs one frame.
    void step();
    // Runs `frames` frames back to back and reports on the state afterwards.
    Summary runHeadless(int frames);
    float frameSeconds() const { return frameSeconds_; }

private:
    float frameSeconds_;
    int framesRun_ = 0;
};

}  // namespace engine
