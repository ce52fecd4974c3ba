/*
 * Tests the Scheduler on its own, without a Director or scene, so time passes just when a test
 * calls update. Callbacks count their calls or append to a log, and the tests compare these with
 * the frames that were stepped. Addresses of local variables serve as owners; they are plain
 * identities that group timers for lookup, pausing and removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Scheduler.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

void steps(Scheduler& s, int n) {
    for (int i = 0; i < n; ++i) s.update(kFrame);
}

TEST(SchedulerTest, UpdatesRunByPriorityThenInsertionOrder) {
    Scheduler s;
    std::vector<std::string> order;
    // Only the addresses are used, so the values are left unset.
    int a, b, c, d;
    // Lower numbers run first, and the two with priority 5 keep the order in which they were
    // added.
    s.scheduleUpdate(&a, 5, false, [&](float) { order.push_back("a5"); });
    s.scheduleUpdate(&b, -1, false, [&](float) { order.push_back("b-1"); });
    s.scheduleUpdate(&c, 5, false, [&](float) { order.push_back("c5"); });
    s.scheduleUpdate(&d, 0, false, [&](float) { order.push_back("d0"); });
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"b-1", "d0", "a5", "c5"}));
}

TEST(SchedulerTest, TimerFiringFramesTable) {
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        int frames;
        int expectedCalls;
    };
    // The repeat count is the number of calls after the first, so 2 gives three calls, and the
    // rest of the 600 frames shows that the timer stops. With a delay, the first call comes at its
    // end and the interval counts from there: 0.5 s and 1.5 s are frames 30 and 90, two calls.
    const Case cases[] = {
        {"one-shot of 0 runs on the next frame", 0.f, 0, 0.f, 1, 1},
        {"one-shot runs once only", 0.f, 0, 0.f, 10, 1},
        {"one-shot of 1 s not before 60 frames", 0.f, 0, 1.f, 59, 0},
        {"one-shot of 1 s on the 60th frame", 0.f, 0, 1.f, 60, 1},
        {"every frame", 0.f, Scheduler::kRepeatForever, 0.f, 5, 5},
        {"every 0.5 s over 2 s", 0.5f, Scheduler::kRepeatForever, 0.f, 120, 4},
        {"repeat 2 means three calls", 0.1f, 2, 0.f, 600, 3},
        {"delay then interval", 1.f, Scheduler::kRepeatForever, 0.5f, 90, 2},
    };
    for (const auto& c : cases) {
        Scheduler s;
        int owner = 0;
        int calls = 0;
        s.schedule(&owner, "k", [&](float) { ++calls; }, c.interval, c.repeat, c.delay, false);
        steps(s, c.frames);
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
    }
}

TEST(SchedulerTest, BigFrameCatchesUpRepeatingTimerButNotEndlessly) {
    Scheduler s;
    int owner = 0, calls = 0;
    s.schedule(&owner, "k", [&](float) { ++calls; }, 1.f, Scheduler::kRepeatForever, 0.f, false);
    s.update(3.f);
    EXPECT_EQ(calls, 3);
    // In 3600 s this timer alone would be due 36 million times. The limit below covers both
    // timers, as they share the counter.
    s.schedule(&owner, "tiny", [&](float) { ++calls; }, 0.0001f, Scheduler::kRepeatForever, 0.f, false);
    calls = 0;
    s.update(3600.f);
    EXPECT_LE(calls, 200) << "a stalled frame must not become millions of calls";
}

TEST(SchedulerTest, KeysAreScopedByOwnerAndReplacedOnReschedule) {
    Scheduler s;
    int a = 0, b = 0;
    std::vector<std::string> log;
    s.schedule(&a, "k", [&](float) { log.push_back("a1"); }, 0.f, Scheduler::kRepeatForever, 0.f, false);
    s.schedule(&b, "k", [&](float) { log.push_back("b"); }, 0.f, Scheduler::kRepeatForever, 0.f, false);
    // Same owner and key, so this replaces "a1". The new entry goes to the end, which is why "b"
    // is logged before "a2".
    s.schedule(&a, "k", [&](float) { log.push_back("a2"); }, 0.f, Scheduler::kRepeatForever, 0.f, false);
    EXPECT_EQ(s.timerCount(), 2u);
    s.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a2"}));
    s.unscheduleAllForOwner(&a);
    EXPECT_FALSE(s.isScheduled(&a, "k"));
    EXPECT_TRUE(s.isScheduled(&b, "k"));
}

TEST(SchedulerTest, CallbacksMayChangeTheSchedulerWhileItRuns) {
    Scheduler s;
    int owner = 0, other = 0;
    std::vector<std::string> log;
    // The callback removes its own entry while it is running, so the rest of the update must not
    // depend on that entry.
    s.schedule(&owner, "self", [&](float) {
        log.push_back("self");
        s.unschedule(&owner, "self");
    }, 0.f, Scheduler::kRepeatForever, 0.f, false);
    bool first = true;
    // It runs before the victim in the same update, so the victim gets no call at all. The flag
    // makes it schedule "late" just once.
    s.schedule(&owner, "killer", [&](float) {
        log.push_back("killer");
        s.unschedule(&other, "victim");
        if (first) s.scheduleOnce(&other, "late", [&](float) { log.push_back("late"); }, 0.f, false);
        first = false;
    }, 0.f, Scheduler::kRepeatForever, 0.f, false);
    s.schedule(&other, "victim", [&](float) { log.push_back("victim"); }, 0.f, Scheduler::kRepeatForever, 0.f, false);
    s.schedule(&owner, "again", [&](float) {
        log.push_back("again");
        // A one-shot that schedules its own key again keeps the new registration.
        s.scheduleOnce(&owner, "again", [&](float) { log.push_back("again2"); }, 0.f, false);
    }, 0.f, 0, 0.f, false);
    s.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "killer", "again"}));
    log.clear();
    // What was added during the first update gets its first call now, after the timers already
    // present.
    s.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "late", "again2"}));
}

TEST(SchedulerTest, PausedOwnerHoldsItsTimeAndResumes) {
    Scheduler s;
    int owner = 0, calls = 0, updates = 0;
    s.schedule(&owner, "k", [&](float) { ++calls; }, 0.5f, Scheduler::kRepeatForever, 0.f, false);
    s.scheduleUpdate(&owner, 0, false, [&](float) { ++updates; });
    steps(s, 20);
    s.pauseOwner(&owner);
    EXPECT_TRUE(s.isOwnerPaused(&owner));
    // Paused frames add neither update calls nor timer time: the timer keeps its 20 frames and
    // needs 10 more to reach 30.
    steps(s, 100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(updates, 20);
    s.resumeOwner(&owner);
    steps(s, 10);
    EXPECT_EQ(calls, 1) << "20 frames before the pause and 10 after make 0.5 s";
    // An owner registered as paused waits for resume.
    int late = 0, lateCalls = 0;
    // The last argument registers the owner as paused, so even a one-shot with no delay waits
    // until it is resumed.
    s.scheduleOnce(&late, "once", [&](float) { ++lateCalls; }, 0.f, true);
    steps(s, 5);
    EXPECT_EQ(lateCalls, 0);
    s.resumeOwner(&late);
    steps(s, 1);
    EXPECT_EQ(lateCalls, 1);
}

}  // namespace
