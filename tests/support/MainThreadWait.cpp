/*
 * Alternates between running the queued work and asking `done`, with 2 ms of sleep in between for
 * other threads to queue more; `done` is asked at least once, even with a limit of 0.
 */
#include "support/MainThreadWait.h"

#include <chrono>
#include <thread>

#include "engine/base/MainThreadQueue.h"

namespace testsupport {

bool drainMainThreadUntil(const std::function<bool()>& done, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto& queue = engine::MainThreadQueue::getInstance();
    for (;;) {
        queue.drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace testsupport
