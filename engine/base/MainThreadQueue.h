#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one hand-off from other threads to the main thread: any thread posts, the frame loop
// drains once per frame (after actions, before the autorelease pool).
class MainThreadQueue {
public:
    static MainThreadQueue& getInstance();

    // Queues `fn` to run on the main thread at the next drain. Safe from any thread.
    void post(std::function<void()> fn);

    // Runs everything queued before this call, in posting order. Functions posted while
    // draining run at the next drain. Main thread only.
    void drain();

    // Number of functions waiting (for tests).
    size_t pending() const;

    // Drops everything queued (tests between cases).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
