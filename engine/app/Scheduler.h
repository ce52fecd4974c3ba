#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame updates and timers, each belonging to an owner (any pointer; nodes use themselves).
// An owner can be paused as a whole; nodes pause while detached from the running scene.
// Work registered during a frame first runs on the next frame. Main thread only.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // A timer repeat count meaning "until unscheduled".
    static constexpr unsigned int kRepeatForever = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs one frame: the updates by ascending priority (insertion order among equals), then
    // the timers in registration order.
    void update(float dt);

    // Calls `fn(dt)` every frame for `owner` (one update per owner; a second call replaces it).
    // `paused` applies when the owner has nothing scheduled yet; else the owner's state holds.
    void scheduleUpdate(const void* owner, int priority, bool paused, Callback fn);
    void unscheduleUpdate(const void* owner);
    // Calls `fn(dt)` every `interval` seconds (0: every frame), `repeat` + 1 times in all
    // (kRepeatForever: until unscheduled), the first time after `delay`. The same key and owner
    // again replace the timer. dt is the time since the previous call.
    void schedule(const void* owner, const std::string& key, Callback fn, float interval,
                  unsigned int repeat, float delay, bool paused);
    // One call of `fn` after `delay` seconds; a delay of 0 runs on the next frame.
    void scheduleOnce(const void* owner, const std::string& key, Callback fn, float delay, bool paused) {
        schedule(owner, key, std::move(fn), 0.f, 0, delay, paused);
    }
    void unschedule(const void* owner, const std::string& key);
    // Drops every timer and the update of `owner`.
    void unscheduleAllForOwner(const void* owner);
    // Drops everything.
    void unscheduleAll();
    bool isScheduled(const void* owner, const std::string& key) const;
    bool isUpdateScheduled(const void* owner) const;

    // Holds / restarts everything of `owner`.
    void pauseOwner(const void* owner);
    void resumeOwner(const void* owner);
    bool isOwnerPaused(const void* owner) const;

    // Multiplies every dt (1 = real time).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    // Number of live timers and updates (for tests and diagnostics).
    size_t timerCount() const;
    size_t updateCount() const;

private:
    struct OwnerState;
    struct UpdateEntry;
    struct TimerEntry;
    struct TimerKey {
        const void* owner;
        std::string key;
        bool operator==(const TimerKey& o) const { return owner == o.owner && key == o.key; }
    };
    struct TimerKeyHash {
        size_t operator()(const TimerKey& k) const;
    };

    OwnerState* ownerFor(const void* owner, bool paused);
    void dropOwnerRef(const void* owner, OwnerState* state);
    void removeTimer(TimerEntry* entry);
    void removeUpdate(UpdateEntry* entry);
    void compact();

    std::unordered_map<const void*, OwnerState> owners_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    std::unordered_map<const void*, UpdateEntry*> updateByOwner_;
    std::unordered_map<TimerKey, TimerEntry*, TimerKeyHash> timerByKey_;
    uint64_t frame_ = 0;
    bool updating_ = false;
    bool updatesUnsorted_ = false;
    bool needsCompact_ = false;
    float timeScale_ = 1.f;
};

}  // namespace engine
