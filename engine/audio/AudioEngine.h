#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The engine's sound player. Plays files found through FileUtils' search paths and hands out
// an id for every sound it starts; all operations run on the main thread, and finish
// callbacks are delivered there through the MainThreadQueue. The device side is a backend:
// SDL2_mixer when an audio device opens, else a null backend that plays nothing.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    enum class AudioState { Error = -1, Initializing = 0, Playing = 1, Paused = 2 };

    using FinishCallback = std::function<void(int audioId, const std::string& filePath)>;

    // The process-wide engine; its backend is made on first use (see createDefaultBackend).
    static AudioEngine& getInstance();

    // The SDL2_mixer backend when an audio device opens, else the null backend.
    static std::unique_ptr<AudioBackend> createDefaultBackend();

    // Stops everything, drops the cache and plays through `backend` from now on (tests pass a
    // NullAudioBackend; nullptr selects the default again at next use).
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // The backend in use (made when there is none yet).
    AudioBackend& getBackend();

    // Starts `file`; its id, or INVALID_AUDIO_ID when it cannot start (missing or undecodable
    // file, no free voice). A missing file is logged once.
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f);

    // Decodes `file` into the cache ahead of play2d; `callback` (optional) is told at once
    // whether it worked.
    void preload(const std::string& file, std::function<void(bool ok)> callback = nullptr);

    void stop(int audioId);
    void pause(int audioId);
    void resume(int audioId);
    void stopAll();
    void pauseAll();
    void resumeAll();

    // The volume of a live sound, 0 to 1 (clamped); getVolume gives 1 for an unknown id.
    void setVolume(int audioId, float volume);
    float getVolume(int audioId) const;

    // Whether a live sound loops (false for an unknown id).
    bool isLoop(int audioId) const;

    // Moves a live sound to `seconds` after its beginning, keeping it paused or playing; a
    // looping sound starts its next round from the beginning. False for an unknown id, a
    // negative time or one past the sound's end.
    bool setCurrentTime(int audioId, float seconds);

    // Length of a live sound in seconds; TIME_UNKNOWN for an unknown id or when the backend
    // cannot tell.
    float getDuration(int audioId) const;
    static constexpr float TIME_UNKNOWN = -1.0f;

    // Playing or Paused for a live sound, Error for an id that is not (or no longer) live.
    AudioState getState(int audioId) const;

    // Called on the main thread when the sound ends by itself (not when stopped); replaces an
    // earlier callback of the id. Looping sounds never end by themselves.
    void setFinishCallback(int audioId, FinishCallback callback);

    // Number of live sounds.
    int getPlayingAudioCount() const { return static_cast<int>(sounds_.size()); }

    // The file a live sound was started with; empty for an unknown id.
    std::string getFilePath(int audioId) const;

    // Stops the sounds of `file` and drops it from the cache; uncacheAll does so for all.
    void uncache(const std::string& file);
    void uncacheAll();

    // Stops everything and releases the backend (process end).
    void end();

private:
    struct Sound {
        int voice;
        std::string file;      // as the caller named it
        std::string fullPath;  // as found
        bool loop;
        float volume;
        AudioState state;
        FinishCallback onFinish;
    };

    AudioEngine();
    ~AudioEngine();
    Sound* find(int audioId);
    const Sound* find(int audioId) const;
    std::string resolve(const std::string& file) const;
    void onVoiceEnded(int voice);
    void stopWhere(const std::function<bool(const Sound&)>& match);

    std::unique_ptr<AudioBackend> backend_;
    std::map<int, Sound> sounds_;
    std::map<int, int> idOfVoice_;
    int nextId_ = 0;
    // Bumped by every backend change, so ends reported by a replaced backend are ignored.
    int generation_ = 0;
};

}  // namespace engine
