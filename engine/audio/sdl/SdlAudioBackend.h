#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer: every file is decoded whole into a chunk (music included, so two
// tracks can cross-fade) and each voice is a mixer channel. Only one can exist at a time,
// since the mixer is process-wide.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr (and the reason logged) when there is none.
    static std::unique_ptr<SdlAudioBackend> open();

    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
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

private:
    SdlAudioBackend() = default;
    static void channelFinished(int channel);
    void onChannelFinished(int channel);
    int channelOf(int voice) const;
    int freeChannel();
    void releaseTail(int channel);
    void continueLoop(int voice);

    struct Channel {
        int voice = -1;  // -1: no voice of ours
        bool loop = false;
        // After a seek the channel plays a view of the cached chunk that starts later; it
        // shares the chunk's samples and is freed once the channel is done with it.
        Mix_Chunk* tail = nullptr;
        const Mix_Chunk* whole = nullptr;  // the cached chunk the voice plays
    };

    // Guards the maps below, which the mixer thread reads when a channel ends. Never held
    // while calling the mixer, whose own lock the mixer thread holds when it calls back.
    mutable std::mutex mutex_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
};

}  // namespace engine
