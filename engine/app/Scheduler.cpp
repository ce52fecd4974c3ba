/*
 * Runs callbacks once per frame from two lists, updates and timers, with maps beside them to find
 * an entry by owner, or by owner and key. The lists own the entries; the maps point to the live
 * ones. Removal takes an entry out of its map at once but merely flags it in its list, and
 * compact() frees it when no frame is running, so a callback can cancel work, its own included,
 * while update() walks the lists. Entries of one owner share a counted OwnerState with the pause
 * flag.
 */
#include "engine/app/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Frame deltas are floats summed in doubles; without a little slack a 1 s timer stepped at
// 1/60 s could fire one frame late.
constexpr double kEpsilon = 1e-6;
// A stalled frame must not turn a short timer into a burst of thousands of calls.
constexpr int kMaxCatchUpCalls = 100;
}  // namespace

// Pause flag shared by one owner's entries. It stays in owners_ while refs, the number of entries
// not yet removed, is above zero.
struct Scheduler::OwnerState {
    bool paused = false;
    size_t refs = 0;
};

struct Scheduler::UpdateEntry {
    const void* owner;
    // Points into owners_, whose elements keep their address through a rehash. Once the entry is
    // removed the state may be erased, so test removed before following this.
    OwnerState* state;
    int priority;
    uint64_t addedFrame;
    Callback fn;
    bool removed = false;
};

struct Scheduler::TimerEntry {
    const void* owner;
    OwnerState* state;
    std::string key;
    Callback fn;
    double interval;
    double delay;
    unsigned int repeat;
    uint64_t addedFrame;
    double elapsed = 0.0;
    unsigned int executed = 0;
    bool useDelay;
    bool removed = false;
};

size_t Scheduler::TimerKeyHash::operator()(const TimerKey& k) const {
    return std::hash<std::string>()(k.key) ^ (std::hash<const void*>()(k.owner) * 31u);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::OwnerState* Scheduler::ownerFor(const void* owner, bool paused) {
    auto it = owners_.find(owner);
    if (it == owners_.end()) {
        it = owners_.emplace(owner, OwnerState{}).first;
        it->second.paused = paused;
    }
    ++it->second.refs;
    return &it->second;
}

// Erasing the state with its last reference also forgets the pause flag and leaves `state`
// dangling.
void Scheduler::dropOwnerRef(const void* owner, OwnerState* state) {
    if (state->refs > 0) --state->refs;
    if (state->refs == 0) owners_.erase(owner);
}

void Scheduler::scheduleUpdate(const void* owner, int priority, bool paused, Callback fn) {
    auto it = updateByOwner_.find(owner);
    if (it != updateByOwner_.end()) removeUpdate(it->second);
    auto entry = std::make_unique<UpdateEntry>();
    entry->owner = owner;
    entry->state = ownerFor(owner, paused);
    entry->priority = priority;
    entry->addedFrame = frame_;
    entry->fn = std::move(fn);
    updateByOwner_[owner] = entry.get();
    // Comparing with the last entry is enough: after priorities 0 and 5, adding 3 sets the flag
    // and adding 5 does not. If a callback sets it, the sort happens at the next frame.
    if (!updates_.empty() && updates_.back()->priority > priority) updatesUnsorted_ = true;
    updates_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* owner) {
    auto it = updateByOwner_.find(owner);
    if (it != updateByOwner_.end()) removeUpdate(it->second);
}

void Scheduler::schedule(const void* owner, const std::string& key, Callback fn, float interval,
                         unsigned int repeat, float delay, bool paused) {
    // Without this the old entry would keep firing from timers_ with no map entry left to cancel
    // it by.
    unschedule(owner, key);
    auto entry = std::make_unique<TimerEntry>();
    entry->owner = owner;
    entry->state = ownerFor(owner, paused);
    entry->key = key;
    entry->fn = std::move(fn);
    entry->interval = std::max(0.f, interval);
    entry->delay = std::max(0.f, delay);
    entry->repeat = repeat;
    entry->addedFrame = frame_;
    // A one-shot waits for its delay; a repeating timer without a delay waits one interval.
    entry->useDelay = delay > 0.f || repeat == 0;
    timerByKey_[TimerKey{owner, key}] = entry.get();
    timers_.push_back(std::move(entry));
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
    auto it = timerByKey_.find(TimerKey{owner, key});
    if (it != timerByKey_.end()) removeTimer(it->second);
}

void Scheduler::removeTimer(TimerEntry* entry) {
    // Keeps the owner's reference from being dropped twice, as when a timer unschedules itself in
    // its last call and update() then removes it again.
    if (entry->removed) return;
    entry->removed = true;
    auto it = timerByKey_.find(TimerKey{entry->owner, entry->key});
    if (it != timerByKey_.end() && it->second == entry) timerByKey_.erase(it);
    dropOwnerRef(entry->owner, entry->state);
    needsCompact_ = true;
}

void Scheduler::removeUpdate(UpdateEntry* entry) {
    if (entry->removed) return;
    entry->removed = true;
    auto it = updateByOwner_.find(entry->owner);
    if (it != updateByOwner_.end() && it->second == entry) updateByOwner_.erase(it);
    dropOwnerRef(entry->owner, entry->state);
    needsCompact_ = true;
}

void Scheduler::unscheduleAllForOwner(const void* owner) {
    auto state = owners_.find(owner);
    if (state == owners_.end()) return;
    unscheduleUpdate(owner);
    for (auto& timer : timers_) {
        if (!timer->removed && timer->owner == owner) removeTimer(timer.get());
    }
    // During a frame this waits for the end of update(), because erasing would shift the lists
    // under the index loops and could destroy a callback that is still running.
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& u : updates_) removeUpdate(u.get());
    for (auto& t : timers_) removeTimer(t.get());
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
    return timerByKey_.count(TimerKey{owner, key}) != 0;
}

bool Scheduler::isUpdateScheduled(const void* owner) const { return updateByOwner_.count(owner) != 0; }

// An owner without entries has no state, so pausing it here has no effect on work scheduled later.
void Scheduler::pauseOwner(const void* owner) {
    auto it = owners_.find(owner);
    if (it != owners_.end()) it->second.paused = true;
}

void Scheduler::resumeOwner(const void* owner) {
    auto it = owners_.find(owner);
    if (it != owners_.end()) it->second.paused = false;
}

bool Scheduler::isOwnerPaused(const void* owner) const {
    auto it = owners_.find(owner);
    return it != owners_.end() && it->second.paused;
}

size_t Scheduler::timerCount() const { return timerByKey_.size(); }
size_t Scheduler::updateCount() const { return updateByOwner_.size(); }

void Scheduler::compact() {
    auto gone = [](const auto& e) { return e->removed; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), gone), updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), gone), timers_.end());
    needsCompact_ = false;
}

void Scheduler::update(float rawDt) {
    const float dt = rawDt * timeScale_;
    // Raised before the loops: entries added between frames carry a lower number and run now,
    // while those added by a callback match it and are skipped.
    ++frame_;
    updating_ = true;
    if (updatesUnsorted_) {
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
        updatesUnsorted_ = false;
    }
    // Index loops: callbacks may add entries (the vectors may grow); those carry this frame's
    // number and wait for the next one.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* e = updates_[i].get();
        if (e->removed || e->addedFrame == frame_ || e->state->paused) continue;
        e->fn(dt);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        TimerEntry* e = timers_[i].get();
        // A paused timer is skipped before its elapsed time grows, so it resumes where it stopped.
        if (e->removed || e->addedFrame == frame_ || e->state->paused) continue;
        e->elapsed += dt;
        // Catches up after a long frame: with an interval of 0.1 and 0.35 s elapsed, fn runs three
        // times with 0.1, and about 0.05 s stays for the next frame.
        for (int calls = 0; calls < kMaxCatchUpCalls; ++calls) {
            const double threshold = e->useDelay ? e->delay : e->interval;
            if (e->elapsed + kEpsilon < threshold) break;
            // A zero threshold has no period to report, so the gathered time is passed and
            // cleared. With a delay of 0.5, an interval of 0 and 0.52 s elapsed, the first call
            // gets 0.5 and 0.02 is kept.
            const float passed = static_cast<float>(threshold > 0.0 ? threshold : e->elapsed);
            e->elapsed = threshold > 0.0 ? e->elapsed - threshold : 0.0;
            e->useDelay = false;
            ++e->executed;
            const bool last = e->repeat != kRepeatForever && e->executed > e->repeat;
            // The entry stays allocated until compact(), so the callback may unschedule or
            // replace its own key safely.
            e->fn(passed);
            if (last) removeTimer(e);
            // The removed test comes first because the owner's state may be gone by now. A zero
            // interval leaves after one call, since its threshold is met at once and the loop
            // would run to its limit.
            if (e->removed || e->state->paused || e->interval <= 0.0) break;
        }
        if (!e->removed && e->elapsed > e->interval * kMaxCatchUpCalls && e->interval > 0.0) {
            e->elapsed = 0.0;
        }
    }
    updating_ = false;
    if (needsCompact_) compact();
}

}  // namespace engine
