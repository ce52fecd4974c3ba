/*
 * Drives TimeManager with a clock and a time zone that the test controls, and checks which times
 * it accepts as valid. An update is reported to the listener in either case, but only an accepted
 * one is stored and becomes the last valid time. Acceptance compares local time and zone with the
 * last stored pair, so the cases move now_ and TZ separately. Timestamps are decimal local times
 * in the form YYYYMMDDhhmmss, not seconds.
 */
#include <cstdlib>
#include <ctime>
#include <vector>

#include "ServicesFixture.h"

namespace {

// 2024-03-01 12:00:00 UTC.
const time_t kBase = 1709294400;

class RecordingListener : public TimeUpdateListener {
public:
    void onTimeUpdated(SmartTime now) override { updates.push_back(now); }
    void onTimeUpdateFailed() override { ++failures; }
    void onSleepTimeUpdated(long long seconds) override { sleeps.push_back(seconds); }
    std::vector<SmartTime> updates;
    std::vector<long long> sleeps;
    int failures = 0;
};

class TimeManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        // The value is copied because the setenv() below may invalidate the pointer that getenv()
        // returned.
        if (tz) oldTz_ = tz;
        setZone("UTC0");
        // The zone is set before the rebuild, so the new manager starts in UTC. Clock and listener
        // are attached afterwards, as both belong to the instance.
        TimeManager::resetInstance();
        clock().setClock([this] { return now_; });
        clock().setTimeUpdateListener(&listener_);
    }
    void TearDown() override {
        // An unset TZ differs from an empty one, so the case without a former value removes the
        // variable again.
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
        ServicesTest::TearDown();
    }

    static void setZone(const char* tz) {
        setenv("TZ", tz, 1);
        // localtime_r() need not reread TZ by itself, so a changed zone takes effect reliably only
        // after tzset().
        tzset();
    }
    TimeManager& clock() { return *TimeManager::getInstance(); }
    long long storedTimestamp() { return data().loadData("KEY_TIMESTAMP", 0LL, true); }
    int storedZone() { return data().loadData("KEY_TIMEZONE", 0, true); }

    time_t now_ = kBase;
    RecordingListener listener_;
    bool hadTz_ = false;
    std::string oldTz_;
};

}  // namespace

TEST_F(TimeManagerTest, FirstRunAcceptsAndStoresTheLocalTime) {
    // POSIX zone strings count hours west of UTC as positive, so "JST-9" lies nine hours east:
    // 12:00 UTC becomes 21:00.
    setZone("JST-9");
    clock().resume();
    EXPECT_EQ(storedTimestamp(), 20240301210000LL);
    EXPECT_EQ(storedZone(), 9);
    ASSERT_EQ(listener_.updates.size(), 1u);
    EXPECT_EQ(listener_.updates[0].timestamp, 20240301210000LL);
    // Month and day carry no leading zeros in the date text.
    EXPECT_EQ(listener_.updates[0].date, "2024-3-1");
    ASSERT_EQ(listener_.sleeps.size(), 1u);
    EXPECT_GE(listener_.sleeps[0], 0);
}

TEST_F(TimeManagerTest, ClockSetBackAnHourInTheSameZoneIsNotAccepted) {
    clock().updateTime(TimeState::UPDATE);
    now_ -= 3600;
    clock().updateTime(TimeState::UPDATE);
    // The stored time stays at 12:00, so setting the clock back within a zone does not lower the
    // mark that later updates are compared with.
    EXPECT_EQ(storedTimestamp(), 20240301120000LL);
    ASSERT_EQ(listener_.updates.size(), 2u);
    EXPECT_EQ(listener_.updates[1].timestamp, 20240301110000LL) << "the listener still hears the new time";
    EXPECT_EQ(clock().getCurrentTime().timestamp, 20240301110000LL);
    EXPECT_EQ(clock().getLastValidTime().timestamp, 20240301120000LL);
}

// The starting local time in JST is 21:00 on 1 March. Moving to UTC with the instant 18 hours
// earlier gives 18:00 on 29 February, 27 hours back, which is accepted; one more hour back is
// refused. A move east is refused even though local time goes forward.
TEST_F(TimeManagerTest, ZoneMovesTable) {
    struct Case {
        const char* why;
        const char* fromZone;
        const char* toZone;
        long shift;  // seconds the instant moves
        bool accepted;
    } cases[] = {
        {"nine hours west, local clock back nine hours", "JST-9", "UTC0", 0, true},
        {"west with the local clock back 27 hours", "JST-9", "UTC0", -18 * 3600, true},
        {"local clock back 28 hours with a zone change", "JST-9", "UTC0", -19 * 3600, false},
        {"east: forward with a zone change", "UTC0", "JST-9", 0, false},
        {"same zone, forward", "JST-9", "JST-9", 3600, true},
        {"half-hour zone west of a whole-hour one", "IST-5:30", "UTC0", 0, true},
    };
    for (const Case& c : cases) {
        now_ = kBase;
        // Without the stored pair, each row's first update is a first run and is accepted, which
        // gives the row a known starting point.
        engine::KeyValueStore::getInstance().deleteKey("KEY_TIMESTAMP");
        engine::KeyValueStore::getInstance().deleteKey("KEY_TIMEZONE");
        setZone(c.fromZone);
        TimeManager::resetInstance();
        // The rebuilt manager has lost the test clock, so it is set again before the first update.
        clock().setClock([this] { return now_; });
        clock().updateTime(TimeState::UPDATE);
        const long long before = storedTimestamp();
        setZone(c.toZone);
        now_ += c.shift;
        clock().updateTime(TimeState::UPDATE);
        EXPECT_EQ(storedTimestamp() != before, c.accepted) << c.why;
        EXPECT_EQ(clock().getLastValidTime().timestamp == clock().getCurrentTime().timestamp, c.accepted) << c.why;
    }
}

TEST_F(TimeManagerTest, AfterMovingEastLaterUpdatesStayUnaccepted) {
    clock().updateTime(TimeState::UPDATE);
    setZone("JST-9");
    for (int i = 0; i < 3; ++i) {
        now_ += 600;
        clock().updateTime(TimeState::UPDATE);
        // A refused update leaves the stored zone at 0 as well, so each later one is again
        // compared with the UTC record and refused in turn.
        EXPECT_EQ(storedTimestamp(), 20240301120000LL);
        EXPECT_EQ(storedZone(), 0);
    }
}

TEST_F(TimeManagerTest, SleepSecondsAcrossPauseAndResume) {
    clock().pause();
    now_ += 5400;
    clock().resume();
    ASSERT_EQ(listener_.sleeps.size(), 1u);
    // The pause is at 12:00 and the return at 13:30, which makes 5400 seconds.
    EXPECT_EQ(listener_.sleeps[0], 5400);

    // Paused, then the clock is set back before the return: no negative sleep.
    now_ += 100;
    clock().pause();
    // Paused at 13:31:40 and resumed at 11:31:40, the difference would be -7200; it is reported as
    // 0.
    now_ -= 7200;
    clock().resume();
    ASSERT_EQ(listener_.sleeps.size(), 2u);
    EXPECT_EQ(listener_.sleeps[1], 0);

    // An unaccepted pause measures from the last valid time.
    clock().pause();
    // The clock still reads 11:31:40, behind the last valid time, so the pause takes over that
    // valid time and not the current one.
    EXPECT_EQ(clock().getPauseTime().timestamp, clock().getLastValidTime().timestamp);
    EXPECT_EQ(listener_.failures, 0);
}

TEST_F(TimeManagerTest, StoredTimeIsLoadedAtFirstUse) {
    data().saveData("KEY_TIMESTAMP", 20240301120000LL, true);
    data().saveData("KEY_TIMEZONE", 9, true);
    TimeManager::resetInstance();
    EXPECT_EQ(clock().getLastValidTime().timestamp, 20240301120000LL);
    EXPECT_EQ(clock().getLastValidTime().timezone, 9);
    // The stored time also serves as the pause time, so sleep can be measured across a restart of
    // the app.
    EXPECT_EQ(clock().getPauseTime().timestamp, 20240301120000LL);

    engine::KeyValueStore::getInstance().setString("KEY_TIMESTAMP", "damaged");
    TimeManager::resetInstance();
    // Damaged text must not stop the start; it leaves a zero time, as if nothing had been stored.
    EXPECT_EQ(clock().getLastValidTime().timestamp, 0);
}

TEST_F(TimeManagerTest, LoadSmartTimeAndZones) {
    // One second below the earliest time accepted, 20171013185201, the fields are zeroed but the
    // zone is kept.
    SmartTime early = clock().loadSmartTime(20171013185200LL, 3);
    EXPECT_EQ(early.timestamp, 0);
    EXPECT_EQ(early.year + early.month + early.day + early.hour + early.minute + early.second, 0);
    EXPECT_EQ(early.date, "0-0-0");
    EXPECT_EQ(early.timezone, 3);

    SmartTime first = clock().loadSmartTime(20171013185201LL, 9);
    EXPECT_EQ(first.year, 2017);
    EXPECT_EQ(first.month, 10);
    EXPECT_EQ(first.day, 13);
    EXPECT_EQ(first.hour, 18);
    EXPECT_EQ(first.minute, 52);
    EXPECT_EQ(first.second, 1);
    EXPECT_EQ(clock().getTimeString(first), "2017-10-13");

    struct Zone {
        const char* tz;
        int hours;
    } zones[] = {{"UTC0", 0}, {"JST-9", 9}, {"IST-5:30", 5}, {"NST3:30", -3}, {"EST5", -5}};
    for (const Zone& z : zones) {
        setZone(z.tz);
        struct tm local {};
        localtime_r(&kBase, &local);
        EXPECT_EQ(clock().loadSmartTime(&local).timezone, z.hours) << z.tz;
    }
}

TEST_F(TimeManagerTest, StringToLong) {
    struct Case {
        const char* text;
        long expected;
    } cases[] = {{"20171013185201", 20171013185201L}, {"42abc", 42}, {"  -7.9", -7}, {"abc", 0}, {"", 0},
                 {"1e30", -1}, {"3.5e2", 350}};
    for (const Case& c : cases) EXPECT_EQ(clock().stringToLong(c.text), c.expected) << c.text;
}
