#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that plays nothing and records everything, for tests and headless runs. Its voices
// never end by themselves; a test ends them with endVoicesOf() or endAllVoices(), as the
// device would at the end of each sound.
class NullAudioBackend : public AudioBackend {
public:
    // What the backend knows of one live voice.
    struct Voice {
        int voice = -1;
        std::string fullPath;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        int rewinds = 0;        // seeks to the very start
        int seeks = 0;          // all seeks, rewinds included
        float position = 0.0f;  // where the last seek moved it
    };

    const char* name() const override { return "null"; }
    bool load(const std::string& fullPath) override;
    void unload(const std::string& fullPath) override;
    void unloadAll() override;
    int play(const std::string& fullPath, bool loop, float volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void setVolume(int voice, float volume) override;
    bool seek(int voice, float seconds) override;
    float duration(const std::string& fullPath) const override;

    // Gives a file a length, as decoding it would; without one its length is unknown and any
    // time can be sought.
    void setDuration(const std::string& fullPath, float seconds);

    // Live voices, oldest first.
    std::vector<Voice> voices() const;

    // Files in the cache.
    std::set<std::string> cachedFiles() const;

    // Lets every live voice of a file that does not loop reach its end (a path ending in
    // `file`, so a name relative to the search paths will do). Returns how many ended.
    int endVoicesOf(const std::string& file);

    // Lets every live voice that does not loop reach its end. Returns how many ended.
    int endAllVoices();

    // Makes the next plays fail, as a device out of voices would (-1 for the next `count`).
    void refuseNextPlays(int count);

private:
    int endMatching(const std::string& suffix);

    mutable std::mutex mutex_;
    std::set<std::string> cache_;
    std::map<int, Voice> voices_;
    std::map<std::string, float> durations_;
    int nextVoice_ = 1;
    int refusals_ = 0;
};

}  // namespace engine
