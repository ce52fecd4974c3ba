#pragma once
#include <ctime>
#include <functional>
#include <string>

#include "services/SmartTime.h"
#include "services/TimeUpdateListener.h"

struct tm;

// Follows the device's local clock across pauses and resumes. It keeps the current time, the
// last time that passed the plausibility check (stored enciphered in KEY_TIMESTAMP and
// KEY_TIMEZONE) and the time of the last pause, and tells one listener about each update.
// The economy does not read it; it only guards against a clock turned back. Main thread only.
class TimeManager {
public:
    // The clock, built on first use from the stored last valid time; never freed.
    static TimeManager* getInstance();

    // The app goes to the background: an update of kind PAUSE.
    void pause();
    // The app returns (and at launch): an update of kind RESUME.
    void resume();
    // One update of the given kind; the listener hears of it before this returns.
    void updateTime(TimeState state);
    void updateTimeFromLocal(TimeState state);

    // The listener told of updates (null clears it).
    void setTimeUpdateListener(TimeUpdateListener* listener) { listener_ = listener; }

    // Whether `t` is plausible after the last valid time: forward (or still) in the same zone,
    // or back by at most 27 hours together with a change of zone.
    bool isValidTime(SmartTime t);

    // Seconds from `from` to `to`, both read as local times of the device's current zone.
    long calculateTimeDiff(SmartTime from, SmartTime to);

    // A time from a stored YYYYMMDDhhmmss number (below 20171013185201 counts as 0).
    SmartTime loadSmartTime(long long timestamp, int timezone);
    // A time from a broken-down local time.
    SmartTime loadSmartTime(struct tm* local);

    // The number at the start of `text`, truncated toward zero; 0 when there is none, -1 when
    // it does not fit.
    long stringToLong(const std::string& text);

    // "%d-%d-%d" of the year, month and day of `t`.
    std::string getTimeString(SmartTime t);

    const SmartTime& getCurrentTime() const { return current_; }
    const SmartTime& getLastValidTime() const { return lastValid_; }
    const SmartTime& getPauseTime() const { return pauseTime_; }

    // Where "now" comes from: the system clock unless a test sets another (null restores it).
    using Clock = std::function<time_t()>;
    void setClock(Clock clock);

    // Rebuilds the clock from the store, as at first use (tests between cases).
    static void resetInstance();

private:
    TimeManager();
    time_t now() const;

    SmartTime current_;
    SmartTime lastValid_;
    SmartTime pauseTime_;
    TimeUpdateListener* listener_ = nullptr;
    Clock clock_;
};
