#pragma once
#include <string>

namespace engine {
class NullAudioBackend;
}

namespace testsupport {

// The shipped sounds played into the null audio backend, which keeps every voice started, so
// that a test counts the sounds by file name.
class CountedSounds {
public:
    // Adds the shipped artworks folder (where the sounds are) to the search paths, puts a new
    // null backend into the audio engine and rebuilds the sound service on it.
    void install();
    // Takes the backend out of the audio engine.
    void remove();

    // Times a sound was started, by its file name.
    int played(const std::string& sound) const;
    // Ends every voice started so far (their ends reach the sound service in the next frame).
    void endAll();

    engine::NullAudioBackend* backend() const { return backend_; }

private:
    engine::NullAudioBackend* backend_ = nullptr;
};

}  // namespace testsupport
