/*
 * Plays music and sound effects by name through the engine's audio player. The names come from a
 * JSON table, so loadConfigFile has to run first: playing an unknown name does nothing. Each
 * started sound gets a record in liveBgm_ or liveSfx_ with its player id and a scheduler key, and
 * stopping, fading and volume changes work through these records. Fades are repeating scheduler
 * jobs that nudge the volume until they end themselves. Switches and volumes are read from the
 * key-value store on construction and written back when they change.
 */
#include "services/AudioManager.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {
// These names are the stored form of the settings; renaming one makes the constructor miss the
// saved value and fall back to its default.
const char kKeyAudio[] = "KEY_AUDIO";
const char kKeyBgm[] = "KEY_AUDIO_BGM";
const char kKeySfx[] = "KEY_AUDIO_SFX";
const char kKeyVolume[] = "KEY_AUDIO_VOLUME";
const char kKeyBgmVolume[] = "KEY_AUDIO_BGM_VOLUME";
const char kKeySfxVolume[] = "KEY_AUDIO_SFX_VOLUME";
const float kFadeStep = 0.1f;
// A fade this short (or shorter) is done at its first step.
const float kShortestFade = 0.09f;
const int kKeyRange = 9999;

engine::AudioEngine& player() { return engine::AudioEngine::getInstance(); }
engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// Returns the pointer by reference, so getInstance and resetInstance read and replace the same
// one.
AudioManager*& instanceSlot() {
    static AudioManager* instance = nullptr;
    return instance;
}

// Appends the usable entries of one array to the list. A missing array or a malformed entry is
// skipped without failing the load, so one bad line does not cost the other sounds.
void readEntries(const rapidjson::Document& doc, const char* member, AudioType type,
                 std::vector<std::shared_ptr<SmartAudioInfo>>& out) {
    auto list = doc.FindMember(member);
    if (list == doc.MemberEnd() || !list->value.IsArray()) return;
    for (const auto& element : list->value.GetArray()) {
        if (!element.IsObject()) continue;
        auto name = element.FindMember("name");
        auto file = element.FindMember("file");
        if (name == element.MemberEnd() || file == element.MemberEnd() || !name->value.IsString() ||
            !file->value.IsString())
            continue;
        auto info = std::make_shared<SmartAudioInfo>();
        info->type = type;
        info->name.assign(name->value.GetString(), name->value.GetStringLength());
        info->file.assign(file->value.GetString(), file->value.GetStringLength());
        out.push_back(std::move(info));
    }
}
}  // namespace

AudioManager* AudioManager::getInstance() {
    AudioManager*& slot = instanceSlot();
    if (!slot) slot = new AudioManager();
    return slot;
}

// Replaces the manager with a fresh one. Pointers taken earlier from getInstance are invalid
// afterwards, and the new manager knows no sounds until loadConfigFile is called again.
void AudioManager::resetInstance() {
    AudioManager*& slot = instanceSlot();
    if (slot) {
        slot->stopAll();
        // Fade jobs hold a raw pointer to the manager, so they must go before the delete.
        if (slot->scheduler_) slot->scheduler_->unscheduleAllForOwner(slot);
    }
    delete slot;
    slot = new AudioManager();
}

AudioManager::AudioManager() : random_(std::random_device{}()) {
    scheduler_ = engine::Director::getInstance()->getScheduler();
    // Without a saved value everything is on and at full volume.
    audio_ = store().getBool(kKeyAudio, true);
    bgm_ = store().getBool(kKeyBgm, true);
    sfx_ = store().getBool(kKeySfx, true);
    volume_ = store().getFloat(kKeyVolume, 1.0f);
    bgmVolume_ = store().getFloat(kKeyBgmVolume, 1.0f);
    sfxVolume_ = store().getFloat(kKeySfxVolume, 1.0f);
}

bool AudioManager::loadConfigFile(const std::string& path) {
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(path);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // Empty text is a parse error too, so it also ends here, with the entries loaded earlier
    // untouched.
    if (doc.HasParseError() || !doc.IsObject()) {
        engine::log("AudioManager", "sound table %s is not a JSON object; no sounds", path.c_str());
        return false;
    }
    // Entries are appended; sounds already playing stay known, so they can still be stopped.
    readEntries(doc, "BGM", AudioType::BGM, bgmEntries_);
    readEntries(doc, "SFX", AudioType::SFX, sfxEntries_);
    configPath_ = path;
    return true;
}

std::shared_ptr<SmartAudioInfo> AudioManager::findEntry(const std::vector<std::shared_ptr<SmartAudioInfo>>& list,
                                                        const std::string& name) const {
    // The first match wins: if a name is listed twice, the entry loaded earlier is used.
    for (const auto& entry : list)
        if (entry->name == name) return entry;
    return nullptr;
}

// Builds a scheduler key such as audio_key_sfx_coin_4821. The random part, 0 to 9998, is there to
// keep two sounds of the same name from sharing a fade job.
std::string AudioManager::newKey(const char* kind, const std::string& name) {
    std::uniform_int_distribution<int> pick(0, kKeyRange - 1);
    char suffix[16];
    snprintf(suffix, sizeof suffix, "_%d", pick(random_));
    return std::string("audio_key_") + kind + "_" + name + suffix;
}

// Removes the job only; the volume stays where the last step left it.
void AudioManager::cancelFade(const SmartAudio& audio) {
    if (scheduler_ && scheduler_->isScheduled(this, audio.key)) scheduler_->unschedule(this, audio.key);
}

// ---- music ----

void AudioManager::playBgm(const std::string& name, float fadeInTime, float fadeOutTime) {
    // Both the master switch and the music switch must be on. A request made while either is off
    // is dropped, not remembered.
    if (!audio_ || !bgm_) return;
    auto entry = findEntry(bgmEntries_, name);
    if (!entry || entry->name.empty() || entry->file.empty()) return;

    if (!liveBgm_.empty()) {
        // The last record is the current track; those before it are still fading out.
        auto current = liveBgm_.back();
        if (current->name == name) {
            // Asking for the current track again does not restart it while it plays. If it is
            // paused, it starts over from the beginning.
            if (player().getState(current->id) != engine::AudioEngine::AudioState::Playing) {
                player().setCurrentTime(current->id, 0.0f);
                player().resume(current->id);
            }
            return;
        }
        // With a fade-out time the old track plays on while the new one starts, so the two
        // overlap; without one it ends here.
        stopBgm(fadeOutTime);
    }

    preloadBgm(name);
    const int id = player().play2d(entry->file, true, bgmVolume_);
    // No record is kept for a sound that failed to start, so the live list holds only ids the
    // player gave out.
    if (id == engine::AudioEngine::INVALID_AUDIO_ID) return;
    auto audio = std::make_shared<SmartAudio>();
    audio->type = AudioType::BGM;
    audio->name = entry->name;
    audio->file = entry->file;
    audio->id = id;
    audio->key = newKey("bgm", entry->name);
    audio->loop = true;
    liveBgm_.push_back(audio);
    if (fadeInTime > 0) fadeIn(audio, fadeInTime);
}

// Stops the current track only. With a fade the record stays in the list until the last step of
// fadeOut removes it.
void AudioManager::stopBgm(float fadeOutTime) {
    if (liveBgm_.empty()) return;
    auto current = liveBgm_.back();
    if (fadeOutTime > 0) {
        fadeOut(current, fadeOutTime);
        return;
    }
    // A fade step does nothing unless the track is playing, so a job left behind on a stopped
    // track would never reach its end.
    cancelFade(*current);
    player().stop(current->id);
    removeBgm(current);
}

void AudioManager::pauseBgm() {
    if (!liveBgm_.empty()) player().pause(liveBgm_.back()->id);
}

void AudioManager::resumeBgm() {
    if (!liveBgm_.empty()) player().resume(liveBgm_.back()->id);
}

void AudioManager::fadeIn(std::shared_ptr<SmartAudio> audio, float duration) {
    if (!audio || !scheduler_) return;
    // Fading in and out use the same key, so a track has one fade at a time and the newer one
    // replaces the older.
    cancelFade(*audio);
    player().setVolume(audio->id, 0.0f);
    scheduler_->schedule(
        this, audio->key,
        [this, audio, duration](float dt) {
            // While the track is paused the step changes nothing, so the fade waits and carries on
            // after a resume.
            if (player().getState(audio->id) != engine::AudioEngine::AudioState::Playing) return;
            const float v = player().getVolume(audio->id);
            if (v < 1.0f && duration > kShortestFade) {
                player().setVolume(audio->id, std::min(1.0f, v + dt / duration));
            } else {
                // Copied because unscheduling destroys this closure along with its hold on the
                // record that owns the key.
                const std::string key = audio->key;
                player().setVolume(audio->id, 1.0f);
                scheduler_->unschedule(this, key);
            }
        },
        kFadeStep, engine::Scheduler::kRepeatForever, 0.0f, false);
}

// Lowers the volume from its present level, then stops the track and drops its record. The
// duration is for the full range: over 2 s a step of 0.1 s takes off 0.05, so a track at 1.0 needs
// about twenty steps and one at 0.5 about ten.
void AudioManager::fadeOut(std::shared_ptr<SmartAudio> audio, float duration) {
    if (!audio || !scheduler_) return;
    cancelFade(*audio);
    scheduler_->schedule(
        this, audio->key,
        [this, audio, duration](float dt) {
            if (player().getState(audio->id) != engine::AudioEngine::AudioState::Playing) return;
            const float v = player().getVolume(audio->id);
            if (v > 0.0f && duration > kShortestFade) {
                player().setVolume(audio->id, std::max(0.0f, v - dt / duration));
            } else {
                // The unschedule drops this closure: keep what is used after it on the stack.
                std::shared_ptr<SmartAudio> keep = audio;
                AudioManager* self = this;
                player().stop(keep->id);
                self->scheduler_->unschedule(self, keep->key);
                self->removeAudio(keep);
            }
        },
        kFadeStep, engine::Scheduler::kRepeatForever, 0.0f, false);
}

// ---- effects ----

void AudioManager::playSfx(const std::string& name, bool loop) {
    if (!audio_ || !sfx_) return;
    // At the limit a new effect is dropped, not queued. Looping effects hold their place until
    // they are stopped.
    if (int(liveSfx_.size()) >= kMaxLiveEffects) return;
    auto entry = findEntry(sfxEntries_, name);
    if (!entry || entry->name.empty() || entry->file.empty()) return;

    preloadSfx(name);
    const int id = player().play2d(entry->file, loop, sfxVolume_);
    if (id == engine::AudioEngine::INVALID_AUDIO_ID) return;
    auto audio = std::make_shared<SmartAudio>();
    audio->type = AudioType::SFX;
    audio->name = entry->name;
    audio->file = entry->file;
    audio->id = id;
    audio->key = newKey("sfx", entry->name);
    audio->loop = loop;
    // When the effect ends, this takes its record off the live list and frees a place under the
    // limit. The closure shares ownership, so the record outlives its removal from the list.
    player().setFinishCallback(id, [this, audio](int finishedId, const std::string& file) {
        audioFinishCallback(finishedId, file, audio);
    });
    liveSfx_.push_back(audio);
}

void AudioManager::audioFinishCallback(int, const std::string&, std::shared_ptr<SmartAudio> audio) {
    if (!audio) return;
    cancelFade(*audio);
    // If the record was already taken out by stopSfx or stopAll, the search finds nothing and the
    // list is unchanged.
    removeAudio(audio);
}

// An empty name stops all effects; a given name stops only the first live one that matches, which
// is the oldest.
void AudioManager::stopSfx(const std::string& name) {
    if (name.empty()) {
        // Moved out first, so a finish callback fired by a stop cannot change the list this loop
        // walks.
        auto all = std::move(liveSfx_);
        liveSfx_.clear();
        for (const auto& audio : all) player().stop(audio->id);
        return;
    }
    for (const auto& audio : liveSfx_) {
        if (audio->name != name) continue;
        // The loop variable refers to an element that removeSfx erases, so a copy keeps the record
        // alive. The return is needed as well, because the erase invalidates the loop.
        auto keep = audio;
        player().stop(keep->id);
        removeSfx(keep);
        return;
    }
}

// As in stopSfx, an empty name means all effects and a given name the first match; resumeSfx
// follows the same rule.
void AudioManager::pauseSfx(const std::string& name) {
    for (const auto& audio : liveSfx_) {
        if (!name.empty() && audio->name != name) continue;
        player().pause(audio->id);
        if (!name.empty()) return;
    }
}

void AudioManager::resumeSfx(const std::string& name) {
    for (const auto& audio : liveSfx_) {
        if (!name.empty() && audio->name != name) continue;
        player().resume(audio->id);
        if (!name.empty()) return;
    }
}

// Goes straight to the player, so it covers music and effects together, including tracks that are
// fading out.
void AudioManager::pauseAll() { player().pauseAll(); }
void AudioManager::resumeAll() { player().resumeAll(); }

void AudioManager::stopAll() {
    player().pauseAll();
    player().stopAll();
    // The keys exist only in the records, so the fades have to be cancelled before the lists are
    // cleared.
    for (const auto& audio : liveBgm_) cancelFade(*audio);
    liveBgm_.clear();
    liveSfx_.clear();
}

void AudioManager::removeAudio(const std::shared_ptr<SmartAudio>& audio) {
    if (!audio) return;
    if (audio->type == AudioType::BGM) removeBgm(audio);
    else removeSfx(audio);
}

void AudioManager::removeBgm(const std::shared_ptr<SmartAudio>& audio) {
    // Compares the pointers, not the names, so another live sound of the same name is not removed
    // by mistake.
    auto it = std::find(liveBgm_.begin(), liveBgm_.end(), audio);
    if (it != liveBgm_.end()) liveBgm_.erase(it);
}

void AudioManager::removeSfx(const std::shared_ptr<SmartAudio>& audio) {
    auto it = std::find(liveSfx_.begin(), liveSfx_.end(), audio);
    if (it != liveSfx_.end()) liveSfx_.erase(it);
}

// ---- switches and volumes ----

void AudioManager::storeBool(const char* key, bool value) {
    store().setBool(key, value);
    // Flushed with each change, so a setting does not depend on a later save.
    store().flush();
}

void AudioManager::storeFloat(const char* key, float value) {
    store().setFloat(key, value);
    store().flush();
}

// Turning music off stops the current track at once. Turning it on starts nothing; the next
// playBgm does.
void AudioManager::setBgm(bool on) {
    if (on == bgm_) return;
    bgm_ = on;
    if (!on) stopBgm(0);
    storeBool(kKeyBgm, on);
}

void AudioManager::setSfx(bool on) {
    if (on == sfx_) return;
    sfx_ = on;
    if (!on) stopSfx("");
    storeBool(kKeySfx, on);
}

// The master switch carries the other two with it and does not remember them: with music off and
// effects on, switching off and on again leaves both on.
void AudioManager::setAudio(bool on) {
    if (on == audio_) return;
    audio_ = on;
    if (bgm_ != on) {
        bgm_ = on;
        if (!on) stopBgm(0);
        storeBool(kKeyBgm, on);
    }
    if (sfx_ != on) {
        sfx_ = on;
        if (!on) stopSfx("");
        storeBool(kKeySfx, on);
    }
    storeBool(kKeyAudio, on);
}

void AudioManager::setBgmVolume(float volume, bool save) {
    bgmVolume_ = volume;
    // Reaches fading tracks too; their next step reads this volume and goes on from there.
    for (const auto& audio : liveBgm_) player().setVolume(audio->id, volume);
    // Without saving, the value holds only for this manager, as a new one reads the store again.
    if (save) storeFloat(kKeyBgmVolume, volume);
}

void AudioManager::setSfxVolume(float volume, bool save) {
    sfxVolume_ = volume;
    for (const auto& audio : liveSfx_) player().setVolume(audio->id, volume);
    if (save) storeFloat(kKeySfxVolume, volume);
}

// Overwrites both volumes instead of scaling them: with music at 0.3 and effects at 0.8, a call
// with 0.5 sets both to 0.5.
void AudioManager::setVolume(float volume, bool save) {
    volume_ = volume;
    setBgmVolume(volume, save);
    setSfxVolume(volume, save);
    if (save) storeFloat(kKeyVolume, volume);
}

// ---- preloading and actions ----

void AudioManager::preload(const std::vector<std::shared_ptr<SmartAudioInfo>>& list, const std::string& name) {
    // An empty name preloads the whole list, a given name just its first entry.
    for (const auto& entry : list) {
        if (!name.empty() && entry->name != name) continue;
        player().preload(entry->file, [this, entry](bool ok) { preloadCallback(ok, entry); });
        if (!name.empty()) return;
    }
}

void AudioManager::preloadBgm(const std::string& name) { preload(bgmEntries_, name); }
void AudioManager::preloadSfx(const std::string& name) { preload(sfxEntries_, name); }

void AudioManager::preloadAll() {
    preloadBgm("");
    preloadSfx("");
}

// The result is not used, and playBgm and playSfx call play2d straight after asking for the
// preload, without waiting for it.
void AudioManager::preloadCallback(bool, std::shared_ptr<SmartAudioInfo>) {}

namespace {
// With a node, the call is wrapped so that it runs on that node, whichever node runs the sequence
// around it. With null the plain call is returned.
engine::FiniteTimeAction* aimedAt(engine::Node* node, std::function<void()> fn) {
    engine::FiniteTimeAction* call = engine::CallFunc::create(std::move(fn));
    return node ? static_cast<engine::FiniteTimeAction*>(engine::TargetedAction::create(node, call)) : call;
}
}  // namespace

// The name is copied into the action, and the switches and the table are checked when it runs, not
// when it is made. The action holds a raw pointer to this manager, so it must not run after
// resetInstance.
engine::FiniteTimeAction* AudioManager::playBgmWithAction(engine::Node* node, const std::string& name, float fadeInTime,
                                                          float fadeOutTime) {
    return aimedAt(node, [this, name, fadeInTime, fadeOutTime] { playBgm(name, fadeInTime, fadeOutTime); });
}

engine::FiniteTimeAction* AudioManager::stopBgmWithAction(engine::Node* node, float fadeOutTime) {
    // Stops whichever track is current when the action runs, which may not be the one playing when
    // it was created.
    return aimedAt(node, [this, fadeOutTime] { stopBgm(fadeOutTime); });
}

engine::FiniteTimeAction* AudioManager::playSfxWithAction(engine::Node* node, const std::string& name, bool loop) {
    return aimedAt(node, [this, name, loop] { playSfx(name, loop); });
}

engine::FiniteTimeAction* AudioManager::stopSfxWithAction(engine::Node* node, const std::string& name) {
    // An empty name stops all effects here too.
    return aimedAt(node, [this, name] { stopSfx(name); });
}
