#pragma once
#include <functional>

namespace testsupport {

// Drains engine::MainThreadQueue on the calling thread (as the frame loop would) until `done`
// answers true or `timeoutMs` passed. True when `done` came true. The limit only keeps a broken
// test from hanging; it is not a measure of speed.
bool drainMainThreadUntil(const std::function<bool()>& done, int timeoutMs = 20000);

}  // namespace testsupport
