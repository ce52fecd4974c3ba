#pragma once
#include "services/SmartTime.h"

// The kind of a clock update.
enum class TimeState { UPDATE = 0, PAUSE = 1, RESUME = 2 };

// Told by TimeManager about each update, before the update returns.
class TimeUpdateListener {
public:
    virtual ~TimeUpdateListener() = default;
    // An update ended; `now` is the current time, whether or not it passed the check.
    virtual void onTimeUpdated(SmartTime now) = 0;
    // An update failed (the device clock never reports this).
    virtual void onTimeUpdateFailed() = 0;
    // On a resume: seconds since the pause time, never negative.
    virtual void onSleepTimeUpdated(long long seconds) { (void)seconds; }
};
