#pragma once
#include <functional>
#include <string>

namespace engine {

// The device side of AudioEngine: decodes files into its cache and mixes voices. A voice is
// one start of one cached file, named by a number that is never reused. AudioEngine owns the
// ids, states and callbacks; a backend only plays.
class AudioBackend {
public:
    using VoiceEnded = std::function<void(int voice)>;

    virtual ~AudioBackend() = default;

    // A short name for logs ("sdl", "null").
    virtual const char* name() const = 0;

    // Told when a voice reaches its end by itself (not when stopped). May be called on the
    // mixer's own thread. Set before the first play().
    void setVoiceEndedHandler(VoiceEnded handler) { onVoiceEnded_ = std::move(handler); }

    // Decodes the file at `fullPath` into the cache; true when it is (or already was) there.
    virtual bool load(const std::string& fullPath) = 0;

    // Drops one cached file, or all; voices still playing them must be stopped first.
    virtual void unload(const std::string& fullPath) = 0;
    virtual void unloadAll() = 0;

    // Starts a loaded file; the new voice, or -1 when it cannot start.
    virtual int play(const std::string& fullPath, bool loop, float volume) = 0;

    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;

    // Plays the voice on from `seconds` after its beginning, keeping its pause state; a looping
    // voice starts its next round from the beginning. False when it cannot (unknown voice, a
    // time past the end).
    virtual bool seek(int voice, float seconds) = 0;

    // Length in seconds of a loaded file; a negative value when it is not known.
    virtual float duration(const std::string& fullPath) const = 0;

protected:
    void reportVoiceEnded(int voice) {
        if (onVoiceEnded_) onVoiceEnded_(voice);
    }

private:
    VoiceEnded onVoiceEnded_;
};

}  // namespace engine
