#pragma once
#include <string>

namespace engine {

// Writes one line to the engine's log (stderr), prefixed with a tag. printf-style.
void log(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Like log(), but only the first time this `onceKey` is seen in the process.
void logOnce(const std::string& onceKey, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));

// Silences the log (tests that feed bad data on purpose); returns the previous state.
bool setLogQuiet(bool quiet);

}  // namespace engine
