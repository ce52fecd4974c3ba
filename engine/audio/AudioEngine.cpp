/*
 * Maps the ids given to callers onto voices of the current backend and keeps the state of each
 * live sound. play2d() resolves the name, loads the file, starts a voice and records it in sounds_
 * and idOfVoice_; the two maps are changed together. A voice that ends by itself is reported
 * through the main thread queue to onVoiceEnded(), which drops the sound and then runs its finish
 * callback. Sounds exist only while there is a backend, so methods that have found a sound use
 * backend_ without a null check.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

const char* kTag = "Audio";

// NaN and both infinities become silence; std::clamp alone would let NaN through to the backend.
float clampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() {
    // The queue must outlive the engine, whose backend posts to it until it is released.
    MainThreadQueue::getInstance();
}

AudioEngine::~AudioEngine() { end(); }

std::unique_ptr<AudioBackend> AudioEngine::createDefaultBackend() {
    if (auto sdl = SdlAudioBackend::open()) return sdl;
    return std::make_unique<NullAudioBackend>();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        // The backend requires voices to be stopped before their files are unloaded. Stopped
        // sounds do not run their finish callbacks.
        stopAll();
        backend_->unloadAll();
    }
    sounds_.clear();
    idOfVoice_.clear();
    ++generation_;
    backend_ = std::move(backend);
    if (!backend_) return;
    int generation = generation_;
    // May run on the mixer's thread, so it just posts; the generation is compared later, on the
    // main thread. Voice numbers can start over in a new backend, and a late report for the old
    // voice 1 would otherwise end the new voice 1.
    backend_->setVoiceEndedHandler([this, generation](int voice) {
        MainThreadQueue::getInstance().post([this, generation, voice] {
            if (generation == generation_) onVoiceEnded(voice);
        });
    });
}

AudioBackend& AudioEngine::getBackend() {
    if (!backend_) {
        // Made on demand, so after setBackend(nullptr) or end() the next play or preload of a file
        // that is found opens a default backend again.
        setBackend(createDefaultBackend());
        log(kTag, "playing through the %s backend", backend_->name());
    }
    return *backend_;
}

AudioEngine::Sound* AudioEngine::find(int audioId) {
    auto it = sounds_.find(audioId);
    return it == sounds_.end() ? nullptr : &it->second;
}

const AudioEngine::Sound* AudioEngine::find(int audioId) const {
    auto it = sounds_.find(audioId);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::string AudioEngine::resolve(const std::string& file) const {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(file);
    if (fullPath.empty())
        logOnce("Audio.missing:" + file, kTag, "sound file not found: %s", file.c_str());
    return fullPath;
}

void AudioEngine::preload(const std::string& file, std::function<void(bool ok)> callback) {
    std::string fullPath = resolve(file);
    bool ok = !fullPath.empty() && getBackend().load(fullPath);
    if (callback) callback(ok);
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    std::string fullPath = resolve(file);
    if (fullPath.empty()) return INVALID_AUDIO_ID;
    AudioBackend& backend = getBackend();
    if (!backend.load(fullPath)) return INVALID_AUDIO_ID;
    volume = clampVolume(volume);
    int voice = backend.play(fullPath, loop, volume);
    if (voice < 0) return INVALID_AUDIO_ID;
    int id = nextId_++;
    if (nextId_ < 0) nextId_ = 0;
    sounds_[id] = Sound{voice, file, fullPath, loop, volume, AudioState::Playing, nullptr};
    // A very short sound may end on the mixer's thread before this line. Its report waits in the
    // queue for the main thread, so the voice is known by the time onVoiceEnded() looks it up.
    idOfVoice_[voice] = id;
    return id;
}

void AudioEngine::onVoiceEnded(int voice) {
    auto it = idOfVoice_.find(voice);
    // The sound was stopped after its end had been queued, so there is nothing left to finish.
    if (it == idOfVoice_.end()) return;
    int id = it->second;
    idOfVoice_.erase(it);
    auto soundIt = sounds_.find(id);
    if (soundIt == sounds_.end()) return;
    // Callback and name are taken out before the erase, and the callback runs last. It sees its
    // own id as no longer live and may start or stop sounds without disturbing this method.
    FinishCallback onFinish = std::move(soundIt->second.onFinish);
    std::string file = soundIt->second.file;
    sounds_.erase(soundIt);
    if (onFinish) onFinish(id, file);
}

void AudioEngine::stop(int audioId) {
    Sound* sound = find(audioId);
    if (!sound) return;
    // Copied first, because erasing the sound leaves the pointer dangling.
    int voice = sound->voice;
    idOfVoice_.erase(voice);
    sounds_.erase(audioId);
    backend_->stop(voice);
}

void AudioEngine::pause(int audioId) {
    Sound* sound = find(audioId);
    if (!sound || sound->state != AudioState::Playing) return;
    backend_->pause(sound->voice);
    sound->state = AudioState::Paused;
}

void AudioEngine::resume(int audioId) {
    Sound* sound = find(audioId);
    if (!sound || sound->state != AudioState::Paused) return;
    backend_->resume(sound->voice);
    sound->state = AudioState::Playing;
}

void AudioEngine::stopWhere(const std::function<bool(const Sound&)>& match) {
    std::vector<int> ids;
    // Ids are gathered before stopping, since stop() erases from sounds_ and would invalidate the
    // iterator of this loop.
    for (const auto& [id, sound] : sounds_)
        if (match(sound)) ids.push_back(id);
    for (int id : ids) stop(id);
}

void AudioEngine::stopAll() {
    stopWhere([](const Sound&) { return true; });
}

void AudioEngine::pauseAll() {
    for (auto& [id, sound] : sounds_) pause(id);
}

// Also resumes sounds that were paused one by one, as no record is kept of who paused them.
void AudioEngine::resumeAll() {
    for (auto& [id, sound] : sounds_) resume(id);
}

void AudioEngine::setVolume(int audioId, float volume) {
    Sound* sound = find(audioId);
    if (!sound) return;
    sound->volume = clampVolume(volume);
    backend_->setVolume(sound->voice, sound->volume);
}

float AudioEngine::getVolume(int audioId) const {
    const Sound* sound = find(audioId);
    return sound ? sound->volume : 1.0f;
}

bool AudioEngine::isLoop(int audioId) const {
    const Sound* sound = find(audioId);
    return sound && sound->loop;
}

bool AudioEngine::setCurrentTime(int audioId, float seconds) {
    Sound* sound = find(audioId);
    if (!sound) return false;
    // Rejects NaN and infinity as well as negative times; a time past the end is left for the
    // backend to refuse.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log(kTag, "cannot move %s to %g s", sound->file.c_str(), static_cast<double>(seconds));
        return false;
    }
    return backend_->seek(sound->voice, seconds);
}

float AudioEngine::getDuration(int audioId) const {
    const Sound* sound = find(audioId);
    if (!sound) return TIME_UNKNOWN;
    float length = backend_->duration(sound->fullPath);
    return length >= 0.0f ? length : TIME_UNKNOWN;
}

AudioEngine::AudioState AudioEngine::getState(int audioId) const {
    const Sound* sound = find(audioId);
    return sound ? sound->state : AudioState::Error;
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    Sound* sound = find(audioId);
    // A sound that has just been started cannot miss its callback: its end is handled on this same
    // thread, after the caller returns to the queue.
    if (sound) sound->onFinish = std::move(callback);
}

std::string AudioEngine::getFilePath(int audioId) const {
    const Sound* sound = find(audioId);
    return sound ? sound->file : std::string();
}

void AudioEngine::uncache(const std::string& file) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(file);
    // Without a backend nothing is cached, so none is created just to unload.
    if (fullPath.empty() || !backend_) return;
    // Compares resolved paths, so sounds started under different names for the same file are
    // stopped too, before the unload.
    stopWhere([&](const Sound& s) { return s.fullPath == fullPath; });
    backend_->unload(fullPath);
}

void AudioEngine::uncacheAll() {
    if (!backend_) return;
    stopAll();
    backend_->unloadAll();
}

void AudioEngine::end() { setBackend(nullptr); }

}  // namespace engine
