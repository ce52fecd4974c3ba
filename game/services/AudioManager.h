#pragma once
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "services/SmartAudio.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Scheduler;
}  // namespace engine

// The game's sound service: every sound is played by its short name through the sound table
// "config/config_sound.json" ({"BGM":[{"name","file"}...],"SFX":[...]}). Music loops and can
// cross-fade; at most 20 effects play at once. Three switches and three volumes are kept as
// native values of the key-value store. A missing name, an unplayable file or a switch that
// is off gives no sound and no error. Main thread only.
class AudioManager {
public:
    static constexpr int kMaxLiveEffects = 20;

    // The manager, built on first use with the stored switches and volumes; never freed.
    static AudioManager* getInstance();

    // Reads a sound table and appends its entries; false (nothing changes) when the file
    // does not parse or its root is not an object.
    bool loadConfigFile(const std::string& path);

    // Starts the music of `name`, fading the current music out over `fadeOut` seconds and the
    // new one in over `fadeIn` (0: at once). The same music again only restarts it when it
    // is not playing.
    void playBgm(const std::string& name, float fadeIn, float fadeOut);
    // Stops the current music, fading out when `fadeOut` > 0.
    void stopBgm(float fadeOut);
    // Pause or resume the current music (nothing when there is none).
    void pauseBgm();
    void resumeBgm();

    // Starts the effect of `name`; dropped while 20 effects are live.
    void playSfx(const std::string& name, bool loop);
    // Stops the oldest live effect of `name`, or every live effect for an empty name.
    void stopSfx(const std::string& name);
    // Pause or resume the oldest live effect of `name`, or every one for an empty name.
    void pauseSfx(const std::string& name);
    void resumeSfx(const std::string& name);

    // Pause or resume every sound of the audio engine, music and effects.
    void pauseAll();
    void resumeAll();
    // Stops every sound and forgets every live sound.
    void stopAll();

    // The switches: all sound, music, effects. Turning music or effects off stops what plays.
    void setAudio(bool on);
    void setBgm(bool on);
    void setSfx(bool on);
    bool getAudio() const { return audio_; }
    bool getBgm() const { return bgm_; }
    bool getSfx() const { return sfx_; }

    // The volumes (0..1, not clamped here); the music and effect volumes apply at once to
    // what plays. `save` keeps them in the store.
    void setVolume(float volume, bool save);
    void setBgmVolume(float volume, bool save);
    void setSfxVolume(float volume, bool save);
    float getVolume() const { return volume_; }
    float getBgmVolume() const { return bgmVolume_; }
    float getSfxVolume() const { return sfxVolume_; }

    // Has the audio engine decode the first entry of `name` ahead of play, or every entry of
    // the kind for an empty name.
    void preloadBgm(const std::string& name);
    void preloadSfx(const std::string& name);
    void preloadAll();
    // The completion of every preload; nothing to do.
    void preloadCallback(bool ok, std::shared_ptr<SmartAudioInfo> entry);

    // Actions on `node` that, when run, call the operation of the same name.
    engine::FiniteTimeAction* playBgmWithAction(engine::Node* node, const std::string& name, float fadeIn, float fadeOut);
    engine::FiniteTimeAction* stopBgmWithAction(engine::Node* node, float fadeOut);
    engine::FiniteTimeAction* playSfxWithAction(engine::Node* node, const std::string& name, bool loop);
    engine::FiniteTimeAction* stopSfxWithAction(engine::Node* node, const std::string& name);

    // Start a 0.1 s fade timer on a live sound: in from 0 to full volume 1.0, or out from its
    // volume to 0, when it is stopped and dropped.
    void fadeIn(std::shared_ptr<SmartAudio> audio, float duration);
    void fadeOut(std::shared_ptr<SmartAudio> audio, float duration);

    // The audio engine's report that an effect ended.
    void audioFinishCallback(int id, const std::string& file, std::shared_ptr<SmartAudio> audio);

    // Drop a live sound from its list (music or effects by its type).
    void removeAudio(const std::shared_ptr<SmartAudio>& audio);
    void removeBgm(const std::shared_ptr<SmartAudio>& audio);
    void removeSfx(const std::shared_ptr<SmartAudio>& audio);

    // What plays now, oldest first (the last music is the current one).
    const std::vector<std::shared_ptr<SmartAudio>>& getLiveBgm() const { return liveBgm_; }
    const std::vector<std::shared_ptr<SmartAudio>>& getLiveSfx() const { return liveSfx_; }
    // The path of the last sound table loaded.
    const std::string& getConfigPath() const { return configPath_; }

    // Rebuilds the manager from the store, with no table and nothing live (tests).
    static void resetInstance();

private:
    AudioManager();
    std::shared_ptr<SmartAudioInfo> findEntry(const std::vector<std::shared_ptr<SmartAudioInfo>>& list,
                                              const std::string& name) const;
    void preload(const std::vector<std::shared_ptr<SmartAudioInfo>>& list, const std::string& name);
    std::string newKey(const char* kind, const std::string& name);
    void cancelFade(const SmartAudio& audio);
    void storeBool(const char* key, bool value);
    void storeFloat(const char* key, float value);

    engine::Scheduler* scheduler_ = nullptr;
    std::string configPath_;
    std::vector<std::shared_ptr<SmartAudioInfo>> bgmEntries_;
    std::vector<std::shared_ptr<SmartAudioInfo>> sfxEntries_;
    bool audio_ = true;
    bool bgm_ = true;
    bool sfx_ = true;
    float volume_ = 1.0f;
    float bgmVolume_ = 1.0f;
    float sfxVolume_ = 1.0f;
    std::vector<std::shared_ptr<SmartAudio>> liveBgm_;
    std::vector<std::shared_ptr<SmartAudio>> liveSfx_;
    std::mt19937 random_;
};
