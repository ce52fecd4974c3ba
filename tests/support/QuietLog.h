#pragma once
#include "engine/base/Log.h"

namespace testsupport {

// Silences the log while a test feeds damaged data on purpose; the previous setting comes
// back when it goes.
class QuietLog {
public:
    QuietLog() : previous_(engine::setLogQuiet(true)) {}
    ~QuietLog() { engine::setLogQuiet(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool previous_;
};

}  // namespace testsupport
