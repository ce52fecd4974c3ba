/*
 * Keeps the bookkeeping of an audio device without producing sound: a set of loaded paths, a map
 * of live voices and optional file lengths, guarded by one mutex. play() needs a path that load()
 * has added. Voices leave the map through stop(), silently, or through endMatching(), which
 * reports them to the handler as ended.
 */
#include "engine/audio/null/NullAudioBackend.h"

namespace engine {

// Accepts whatever path it is given; the file is not opened.
bool NullAudioBackend::load(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    cache_.insert(fullPath);
    return true;
}

void NullAudioBackend::unload(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    cache_.erase(fullPath);
}

// Live voices and the lengths given by setDuration() stay as they are.
void NullAudioBackend::unloadAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    cache_.clear();
}

int NullAudioBackend::play(const std::string& fullPath, bool loop, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked before the cache, so a play of an unloaded file also uses up a refusal. After
    // refuseNextPlays(2), two plays return -1 and the third can start. A failed play takes no
    // voice number.
    if (refusals_ > 0) {
        --refusals_;
        return -1;
    }
    if (!cache_.count(fullPath)) return -1;
    int voice = nextVoice_++;
    voices_[voice] = Voice{voice, fullPath, loop, volume, false, 0, 0, 0.0f};
    return voice;
}

void NullAudioBackend::stop(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(voice);
}

void NullAudioBackend::pause(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::resume(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = false;
}

void NullAudioBackend::setVolume(int voice, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool NullAudioBackend::seek(int voice, float seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    auto length = durations_.find(it->second.fullPath);
    // The end itself is out of range: with a length of 2, seeking to 1.9 works and 2.0 is refused.
    // A refused seek leaves the counters and position unchanged.
    if (length != durations_.end() && seconds >= length->second) return false;
    ++it->second.seeks;
    if (seconds == 0.0f) ++it->second.rewinds;
    it->second.position = seconds;
    return true;
}

float NullAudioBackend::duration(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = durations_.find(fullPath);
    return it == durations_.end() ? -1.0f : it->second;
}

void NullAudioBackend::setDuration(const std::string& fullPath, float seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    durations_[fullPath] = seconds;
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::voices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Voice> out;
    // The map is ordered by voice number and numbers rise with each start, which gives oldest
    // first.
    for (const auto& [id, v] : voices_) out.push_back(v);
    return out;
}

std::set<std::string> NullAudioBackend::cachedFiles() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cache_;
}

// Works in two steps: matching voices that do not loop are erased under the lock, then reported.
int NullAudioBackend::endMatching(const std::string& suffix) {
    std::vector<int> ended;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = voices_.begin(); it != voices_.end();) {
            const std::string& p = it->second.fullPath;
            // The size test must come first, because the unsigned subtraction after it would wrap
            // for a path shorter than the suffix.
            bool matches = p.size() >= suffix.size() &&
                           p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0;
            if (matches && !it->second.loop) {
                ended.push_back(it->first);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Reported after the lock is released. The mutex is not recursive, so a handler calling back
    // into this backend, for example to play the next sound, would otherwise deadlock.
    for (int voice : ended) reportVoiceEnded(voice);
    return static_cast<int>(ended.size());
}

// An empty suffix would match every path, so an empty name ends nothing.
int NullAudioBackend::endVoicesOf(const std::string& file) { return file.empty() ? 0 : endMatching(file); }

int NullAudioBackend::endAllVoices() { return endMatching(""); }

void NullAudioBackend::refuseNextPlays(int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    refusals_ = count;
}

}  // namespace engine
