/*
 * Formats tagged lines and writes them to stderr, with one mutex guarding both the output and the
 * set of keys already seen.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
std::atomic<bool> gQuiet{false};
std::mutex gMutex;

void vlog(const char* tag, const char* fmt, va_list args) {
    if (gQuiet.load()) return;
    // Longer messages are cut to 2047 characters plus the terminator.
    char buffer[2048];
    vsnprintf(buffer, sizeof buffer, fmt, args);
    std::lock_guard<std::mutex> lock(gMutex);
    std::fprintf(stderr, "[%s] %s\n", tag, buffer);
}
}  // namespace

void log(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlog(tag, fmt, args);
    va_end(args);
}

void logOnce(const std::string& onceKey, const char* tag, const char* fmt, ...) {
    static std::set<std::string> seen;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // The lock ends with this block because vlog takes the same non-recursive mutex. A key
        // counts as seen even while the log is quiet.
        if (!seen.insert(onceKey).second) return;
    }
    va_list args;
    va_start(args, fmt);
    vlog(tag, fmt, args);
    va_end(args);
}

bool setLogQuiet(bool quiet) { return gQuiet.exchange(quiet); }

}  // namespace engine
