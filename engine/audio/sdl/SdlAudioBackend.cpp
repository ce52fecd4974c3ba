/*
 * Turns play, stop, seek and loop requests into SDL_mixer calls, using a table with one entry per
 * mixer channel. play() takes a decoded chunk from the cache, claims a free channel and returns a
 * voice number, which later calls map back to the channel. When a channel finishes, the mixer
 * calls back through the global instance pointer; the entry's voice field then decides whether an
 * end is reported, so code that halts a channel on purpose clears that field first. A looping
 * voice that was seeked plays the rest of its sound once, and a task posted to the main thread
 * then restarts the whole.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

const char* kTag = "Audio";
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 128;
std::atomic<SdlAudioBackend*> gActive{nullptr};
// Voice numbers are never reused, not even by a later backend, so a late loop restart posted
// by one cannot reach a voice of the next.
std::atomic<int> gNextVoice{1};

// Bytes of one sample frame (all channels) of the mixer's output format; 0 before it opens.
int frameBytes(int* frequency) {
    // The format is asked of the mixer because the device may not have opened exactly as
    // requested. For 16-bit stereo this gives 2 * (16 / 8) = 4 bytes.
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(frequency, &format, &channels) == 0) return 0;
    return channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64. The clamp also matters because Mix_Volume
// takes a negative value as a query and changes nothing. NaN and infinities become silence.
int mixVolume(float volume) {
    float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (gActive.load()) {
        log(kTag, "the SDL mixer is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(kTag, "no audio device (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(kTag, "cannot open the mixer (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    backend->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
    // Set before the callback is registered, so that the callback finds the instance from its
    // first call.
    gActive = backend.get();
    Mix_ChannelFinished(&SdlAudioBackend::channelFinished);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Unhooked before the halt below, which would otherwise report an end for each voice still
    // playing.
    Mix_ChannelFinished(nullptr);
    // A loop restart still waiting in the main thread queue now finds no backend and does nothing.
    gActive = nullptr;
    Mix_HaltChannel(-1);
    // Only after the halt is no channel reading its view any more. The views go before the chunks,
    // whose samples they point into.
    for (size_t i = 0; i < channels_.size(); ++i) releaseTail(static_cast<int>(i));
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer takes a plain function pointer without user data, so the instance comes from gActive.
void SdlAudioBackend::channelFinished(int channel) {
    SdlAudioBackend* backend = gActive.load();
    if (backend) backend->onChannelFinished(channel);
}

void SdlAudioBackend::onChannelFinished(int channel) {
    int voice = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
        Channel& c = channels_[channel];
        if (c.voice >= 0 && c.loop && c.tail) {
            // The rest of a looping sound after a seek has played; its next round starts from
            // the beginning. The mixer may not be called from here, so the main thread does it.
            const int looping = c.voice;
            // The task carries the voice, not the channel: by the time it runs the voice may be
            // stopped and the channel taken by another sound. The entry keeps its voice meanwhile,
            // so freeChannel() does not hand the channel out.
            MainThreadQueue::getInstance().post([looping] {
                if (SdlAudioBackend* backend = gActive.load()) backend->continueLoop(looping);
            });
            return;
        }
        voice = c.voice;
        c.voice = -1;
    }
    // Reported with the lock released: mutex_ is not recursive, so a handler that came back into
    // this class on the same thread would deadlock.
    if (voice >= 0) reportVoiceEnded(voice);
}

void SdlAudioBackend::continueLoop(int voice) {
    int channel = channelOf(voice);
    // The voice may have been stopped since the task was posted, or a seek may already have
    // started the channel again. In both cases there is nothing to restart.
    if (channel < 0 || Mix_Playing(channel)) return;
    const Mix_Chunk* whole = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        whole = channels_[channel].whole;
    }
    const bool paused = Mix_Paused(channel) != 0;
    releaseTail(channel);
    if (!whole || Mix_PlayChannel(channel, const_cast<Mix_Chunk*>(whole), -1) < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The voice is dropped without an end report, which frees the channel for reuse.
        channels_[channel].voice = -1;
        return;
    }
    if (paused) Mix_Pause(channel);
}

// Frees the channel's seek view, which must no longer be playing.
void SdlAudioBackend::releaseTail(int channel) {
    Mix_Chunk* tail = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::swap(tail, channels_[channel].tail);
    }
    if (tail) Mix_FreeChunk(tail);  // the samples belong to the cached chunk
}

// A linear search over at most kMaxChannels entries. Negative voices are turned away first,
// because -1 would match an idle channel.
int SdlAudioBackend::channelOf(int voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (voice < 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice) return static_cast<int>(i);
    return -1;
}

bool SdlAudioBackend::load(const std::string& fullPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (chunks_.count(fullPath)) return true;
    }
    std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(fullPath);
    if (bytes.empty()) return false;
    // SDL reads straight from `bytes` without copying, so the vector must live until the decoding
    // below is done. The 1 passed to Mix_LoadWAV_RW makes it close the reader, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        // Keyed by path, so a broken file that is requested again and again is logged once.
        logOnce("Audio.undecodable:" + fullPath, kTag, "cannot decode %s: %s", fullPath.c_str(),
                Mix_GetError());
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    chunks_[fullPath] = chunk;
    return true;
}

void SdlAudioBackend::unload(const std::string& fullPath) {
    Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chunks_.find(fullPath);
        if (it == chunks_.end()) return;
        chunk = it->second;
        chunks_.erase(it);
    }
    Mix_FreeChunk(chunk);
}

void SdlAudioBackend::unloadAll() {
    std::map<std::string, Mix_Chunk*> chunks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        chunks.swap(chunks_);
    }
    for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
}

// A channel that neither plays nor waits for its end report; grows the mixer when all are busy.
int SdlAudioBackend::freeChannel() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].voice < 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    // An argument of -1 only asks for the current count.
    int have = Mix_AllocateChannels(-1);
    if (have >= kMaxChannels) return -1;
    // Doubles the count up to the limit: 32, 64, then 128.
    int now = Mix_AllocateChannels(std::min(have * 2, kMaxChannels));
    std::lock_guard<std::mutex> lock(mutex_);
    channels_.resize(static_cast<size_t>(now));
    // The old channels are numbered 0 to have - 1, so `have` is the first of the new ones.
    return now > have ? have : -1;
}

int SdlAudioBackend::play(const std::string& fullPath, bool loop, float volume) {
    Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chunks_.find(fullPath);
        if (it == chunks_.end()) return -1;
        chunk = it->second;
    }
    int channel = freeChannel();
    if (channel < 0) return -1;
    // The view of an earlier seeked voice stays on its channel after the sound ends. It must be
    // freed here, before the entry is overwritten and the pointer lost.
    releaseTail(channel);
    int voice;
    {
        // The voice is on the channel before the sound starts, so even a sound that ends at
        // once is reported.
        std::lock_guard<std::mutex> lock(mutex_);
        voice = gNextVoice++;
        channels_[channel] = Channel{voice, loop, nullptr, chunk};
    }
    Mix_Volume(channel, mixVolume(volume));
    // The mixer counts extra repeats: 0 plays once, -1 repeats until halted.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        channels_[channel].voice = -1;
        return -1;
    }
    return voice;
}

void SdlAudioBackend::stop(int voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channels_[channel].voice = -1;  // a stop is not an end
    }
    // The halt runs the finish callback, which finds no voice and stays silent. The view can be
    // freed only after it.
    Mix_HaltChannel(channel);
    releaseTail(channel);
}

void SdlAudioBackend::pause(int voice) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::resume(int voice) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::setVolume(int voice, float volume) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

bool SdlAudioBackend::seek(int voice, float seconds) {
    int channel = channelOf(voice);
    if (channel < 0) return false;
    Channel saved;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        saved = channels_[channel];
    }
    Mix_Chunk* whole = const_cast<Mix_Chunk*>(saved.whole);
    int frequency = 0;
    const int frame = frameBytes(&frequency);
    if (!whole || frame <= 0) return false;
    // Rounded down to a whole frame, so that playback never starts in the middle of a sample or
    // with the channels swapped. With 4-byte frames at 44100 Hz, 1.5 seconds is frame 66150, byte
    // 264600.
    const double frames = std::floor(static_cast<double>(seconds) * frequency);
    const double offset = frames * frame;
    // A position at or past the end is refused before anything is touched, so the voice plays on
    // as it was.
    if (offset >= static_cast<double>(whole->alen)) return false;
    const Uint32 start = static_cast<Uint32>(offset);

    Mix_Chunk* tail = nullptr;
    if (start > 0) {
        // Builds a chunk header that points into the cached samples and copies none of them. It
        // starts at full volume, hence the copied volume below.
        tail = Mix_QuickLoad_RAW(whole->abuf + start, whole->alen - start);
        if (!tail) return false;
        tail->volume = whole->volume;
    }
    // Read before the halt and applied again at the end, because starting a channel clears its
    // pause.
    const bool paused = Mix_Paused(channel) != 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channels_[channel].voice = -1;  // the halt below is not the voice's end
    }
    Mix_HaltChannel(channel);
    releaseTail(channel);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        saved.tail = tail;
        // Puts the same voice number back before the sound starts, so the caller's handle stays
        // valid and even a very short rest reports its end.
        channels_[channel] = saved;
    }
    // The rest of a looping sound plays once; continueLoop then loops the whole.
    const int loops = saved.loop && !tail ? -1 : 0;
    if (Mix_PlayChannel(channel, tail ? tail : whole, loops) < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        channels_[channel].voice = -1;
        return false;
    }
    if (paused) Mix_Pause(channel);
    return true;
}

// Works on the decoded size, since chunks are held in the mixer's output format: 352800 bytes / 4
// bytes per frame / 44100 Hz = 2 seconds. The result is -1 when the file is not loaded or the
// mixer is not open.
float SdlAudioBackend::duration(const std::string& fullPath) const {
    const Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chunks_.find(fullPath);
        if (it == chunks_.end()) return -1.0f;
        chunk = it->second;
    }
    int frequency = 0;
    const int frame = frameBytes(&frequency);
    if (frame <= 0 || frequency <= 0) return -1.0f;
    return static_cast<float>(static_cast<double>(chunk->alen) / frame / frequency);
}

}  // namespace engine
