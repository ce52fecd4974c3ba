#include "services/TimeManager.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "services/DataManager.h"

namespace {
const long long kEarliestTimestamp = 20171013185201LL;
// A clock may go back this far when the zone changes too (a flight across the date line).
const long kMaxBackwardWithZoneChange = -97200;
const char kKeyTimestamp[] = "KEY_TIMESTAMP";
const char kKeyTimezone[] = "KEY_TIMEZONE";

std::string dateText(int year, int month, int day) {
    char buf[48];
    snprintf(buf, sizeof buf, "%d-%d-%d", year, month, day);
    return buf;
}

TimeManager*& instanceSlot() {
    static TimeManager* instance = nullptr;
    return instance;
}
}  // namespace

TimeManager* TimeManager::getInstance() {
    TimeManager*& slot = instanceSlot();
    if (!slot) slot = new TimeManager();
    return slot;
}

void TimeManager::resetInstance() {
    TimeManager*& slot = instanceSlot();
    delete slot;
    slot = new TimeManager();
}

TimeManager::TimeManager() {
    DataManager* data = DataManager::getInstance();
    const long long timestamp = data->loadData(kKeyTimestamp, 0LL, true);
    const int timezone = data->loadData(kKeyTimezone, 0, true);
    current_ = loadSmartTime(timestamp, timezone);
    lastValid_ = current_;
    pauseTime_ = current_;
}

void TimeManager::setClock(Clock clock) { clock_ = std::move(clock); }

time_t TimeManager::now() const { return clock_ ? clock_() : time(nullptr); }

void TimeManager::pause() { updateTimeFromLocal(TimeState::PAUSE); }
void TimeManager::resume() { updateTimeFromLocal(TimeState::RESUME); }
void TimeManager::updateTime(TimeState state) { updateTimeFromLocal(state); }

void TimeManager::updateTimeFromLocal(TimeState state) {
    const time_t t = now();
    struct tm local {};
    localtime_r(&t, &local);
    const SmartTime current = loadSmartTime(&local);
    const bool valid = isValidTime(current);
    current_ = current;

    if (valid || lastValid_.timestamp == 0) {
        lastValid_ = current;
        DataManager::getInstance()->saveData(kKeyTimestamp, static_cast<long long>(lastValid_.timestamp), true);
        DataManager::getInstance()->saveData(kKeyTimezone, lastValid_.timezone, true);
        if (state == TimeState::PAUSE) pauseTime_ = current;
    } else if (state == TimeState::PAUSE) {
        pauseTime_ = lastValid_;
    }

    // The listener may end the update by clearing itself, so it is read afresh each time.
    if (state == TimeState::RESUME && listener_) {
        const long sleep = calculateTimeDiff(pauseTime_, current_);
        listener_->onSleepTimeUpdated(sleep < 0 ? 0 : sleep);
    }
    if (listener_) listener_->onTimeUpdated(current_);
}

bool TimeManager::isValidTime(SmartTime t) {
    const long diff = calculateTimeDiff(lastValid_, t);
    const bool sameZone = lastValid_.timezone == t.timezone;
    if (diff >= 0) return sameZone;
    return !sameZone && diff >= kMaxBackwardWithZoneChange;
}

long TimeManager::calculateTimeDiff(SmartTime from, SmartTime to) {
    const time_t t = now();
    struct tm base {};
    localtime_r(&t, &base);
    auto toEpoch = [&base](const SmartTime& s) {
        struct tm local = base;
        local.tm_year = s.year - 1900;
        local.tm_mon = s.month - 1;
        local.tm_mday = s.day;
        local.tm_hour = s.hour;
        local.tm_min = s.minute;
        local.tm_sec = s.second;
        return mktime(&local);
    };
    return long(std::floor(difftime(toEpoch(to), toEpoch(from))));
}

SmartTime TimeManager::loadSmartTime(long long timestamp, int timezone) {
    if (timestamp < kEarliestTimestamp) timestamp = 0;
    SmartTime s;
    s.year = int(timestamp / 10000000000LL);
    s.month = int((timestamp / 100000000LL) % 100);
    s.day = int((timestamp / 1000000LL) % 100);
    s.hour = int((timestamp / 10000LL) % 100);
    s.minute = int((timestamp / 100LL) % 100);
    s.second = int(timestamp % 100);
    s.timezone = timezone;
    s.timestamp = timestamp;
    s.date = dateText(s.year, s.month, s.day);
    return s;
}

SmartTime TimeManager::loadSmartTime(struct tm* local) {
    SmartTime s;
    if (!local) return s;
    s.year = local->tm_year + 1900;
    s.month = local->tm_mon + 1;
    s.day = local->tm_mday;
    s.hour = local->tm_hour;
    s.minute = local->tm_min;
    s.second = local->tm_sec;
    s.timezone = int(local->tm_gmtoff / 3600);
    s.timestamp = ((((static_cast<long long>(s.year) * 100 + s.month) * 100 + s.day) * 100 + s.hour) * 100 +
                   s.minute) * 100 + s.second;
    s.date = dateText(s.year, s.month, s.day);
    return s;
}

long TimeManager::stringToLong(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin) return 0;
    if (errno == ERANGE || !std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18)
        return -1;
    return long(value);
}

std::string TimeManager::getTimeString(SmartTime t) { return dateText(t.year, t.month, t.day); }
