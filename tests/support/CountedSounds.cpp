/*
 * Lets a test hear which sounds the game starts by standing a recording backend in for real
 * output. Installing hands the backend to the audio engine and keeps a plain pointer for the
 * queries; removing clears both.
 */
#include "support/CountedSounds.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "services/AudioManager.h"
#include "support/TestPaths.h"

namespace testsupport {

void CountedSounds::install() {
    // The launch's relative "artworks" would look for the sounds in the test's own empty asset
    // folder.
    engine::FileUtils::getInstance().addSearchPath(binDir() + "/assets/artworks");
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // Taken before the move, because the engine owns the backend afterwards and the local pointer
    // is empty.
    backend_ = backend.get();
    engine::AudioEngine::getInstance().setBackend(std::move(backend));
    AudioManager::resetInstance();
}

void CountedSounds::remove() {
    engine::AudioEngine::getInstance().setBackend(nullptr);
    backend_ = nullptr;
}

int CountedSounds::played(const std::string& sound) const {
    if (!backend_) return 0;
    int n = 0;
    for (const auto& voice : backend_->voices()) {
        // The folder and extension bound the name: "tap" matches "sounds/tap.ogg" but not
        // "sounds/bigtap.ogg".
        if (voice.fullPath.find("sounds/" + sound + ".ogg") != std::string::npos) ++n;
    }
    return n;
}

void CountedSounds::endAll() {
    if (backend_) backend_->endAllVoices();
}

}  // namespace testsupport
