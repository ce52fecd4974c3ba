/*
 * Drives the audio manager by sound name over a null backend, then checks its lists of live music
 * and effects, the engine's state for each id and the backend's voices. Every test starts from a
 * freshly loaded sound table and a new manager. Time passes only through hand-made scheduler
 * steps, so fades can be checked at exact points. Manager, engine and scheduler are process-wide
 * singletons, which is why the fixture resets the manager and swaps the backend on both sides of a
 * test.
 */
#include "ServicesFixture.h"
#include "engine/actions/Action.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "services/AudioManager.h"

namespace {

// Mixes good entries with awkward ones that the tests rely on: bgm_main appears twice with
// different files, sfx_no_file has no file at all, and sfx_missing_asset names a file that SetUp
// does not write.
const char kTable[] = R"({
  "BGM": [{"name":"bgm_main","file":"sounds/bgm_main.ogg"},
          {"name":"bgm_town","file":"sounds/bgm_town.ogg"},
          {"name":"bgm_broken","file":""},
          {"name":"bgm_main","file":"sounds/other.ogg"}],
  "SFX": [{"name":"sfx_btn_tap","file":"sounds/tap.ogg"},
          {"name":"sfx_loop","file":"sounds/loop.ogg"},
          {"name":"sfx_no_file"},
          {"name":"sfx_missing_asset","file":"sounds/none.ogg"},
          {"name":"sfx_sell_all","file":"sounds/sell.ogg"}]
})";

class AudioManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The engine takes ownership on the next line, so this raw pointer is kept for inspection
        // only and must not be used after TearDown installs another backend.
        backend_ = backend.get();
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
        for (const char* f : {"bgm_main", "bgm_town", "other", "tap", "loop", "sell"})
            writeAsset(std::string("sounds/") + f + ".ogg", "not really audio");
        writeAsset("config/config_sound.json", kTable);
        // Drops any manager left by an earlier test, so that the next audio() call builds a new
        // one that holds no table yet.
        AudioManager::resetInstance();
        // The earlier log setting is remembered here and put back in TearDown.
        quiet_ = engine::setLogQuiet(true);
        ASSERT_TRUE(audio().loadConfigFile("config/config_sound.json"));
    }
    void TearDown() override {
        AudioManager::resetInstance();
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::setLogQuiet(quiet_);
        ServicesTest::TearDown();
    }

    AudioManager& audio() { return *AudioManager::getInstance(); }
    engine::AudioEngine& player() { return engine::AudioEngine::getInstance(); }
    // Each step is 0.1 seconds, so tick(5) advances fades by half a second.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) engine::Director::getInstance()->getScheduler()->update(0.1f);
    }
    // The newest music is last in the live list. During a cross-fade the outgoing music is still
    // listed before it, so back() gives the incoming one; -1 means no music is live.
    int currentBgmId() { return audio().getLiveBgm().empty() ? -1 : audio().getLiveBgm().back()->id; }
    float currentVolume() { return player().getVolume(currentBgmId()); }

    engine::NullAudioBackend* backend_ = nullptr;
    bool quiet_ = false;
};

}  // namespace

TEST_F(AudioManagerTest, AtMostTwentyEffects) {
    // Looping effects fill all 20 places, so none of them ends by itself during the test.
    for (int i = 0; i < 20; ++i) audio().playSfx("sfx_loop", true);
    EXPECT_EQ(audio().getLiveSfx().size(), 20u);
    audio().playSfx("sfx_btn_tap", false);
    EXPECT_EQ(audio().getLiveSfx().size(), 20u);
    EXPECT_EQ(backend_->voices().size(), 20u) << "the request is dropped, no live effect is stopped";

    // Stopping by name takes away one effect, not all twenty: 20 becomes 19, and the tap brings it
    // back to 20.
    audio().stopSfx("sfx_loop");
    audio().playSfx("sfx_btn_tap", false);
    ASSERT_EQ(audio().getLiveSfx().size(), 20u);
    EXPECT_EQ(audio().getLiveSfx().back()->name, "sfx_btn_tap");

    // An effect that ends frees its place once the end reaches the main thread.
    EXPECT_EQ(backend_->endVoicesOf("sounds/tap.ogg"), 1);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(audio().getLiveSfx().size(), 19u);
}

TEST_F(AudioManagerTest, StoppingEffectsByNameAndAll) {
    audio().playSfx("sfx_btn_tap", false);
    audio().playSfx("sfx_sell_all", false);
    audio().playSfx("sfx_btn_tap", false);
    // The ids are read before the stop, because the list shifts afterwards. Entries 0 and 2 share
    // a name, and only the older one may go.
    const int older = audio().getLiveSfx()[0]->id;
    const int newer = audio().getLiveSfx()[2]->id;
    audio().stopSfx("sfx_btn_tap");
    ASSERT_EQ(audio().getLiveSfx().size(), 2u);
    // A stopped id is no longer known to the engine, which shows as the Error state here and in
    // the tests below.
    EXPECT_EQ(player().getState(older), engine::AudioEngine::AudioState::Error);
    EXPECT_EQ(player().getState(newer), engine::AudioEngine::AudioState::Playing);

    audio().pauseSfx("");
    EXPECT_EQ(player().getState(newer), engine::AudioEngine::AudioState::Paused);
    EXPECT_EQ(audio().getLiveSfx().size(), 2u);
    audio().resumeSfx("sfx_btn_tap");
    EXPECT_EQ(player().getState(newer), engine::AudioEngine::AudioState::Playing);

    audio().stopSfx("");
    EXPECT_TRUE(audio().getLiveSfx().empty());
    EXPECT_TRUE(backend_->voices().empty());
}

TEST_F(AudioManagerTest, UnknownOrUnplayableNamesGiveNoSound) {
    audio().playBgm("bgm_main", 0, 0);
    const int id = currentBgmId();
    for (const char* name : {"bgm_unknown", "bgm_broken", ""}) {
        audio().playBgm(name, 0, 0);
        EXPECT_EQ(currentBgmId(), id) << name << ": the current music goes on";
        EXPECT_EQ(player().getState(id), engine::AudioEngine::AudioState::Playing);
    }
    for (const char* name : {"sfx_unknown", "sfx_no_file", "sfx_missing_asset", ""}) audio().playSfx(name, false);
    EXPECT_TRUE(audio().getLiveSfx().empty());

    // The name and its file are good this time, so only the backend's refusal can keep the effect
    // out of the live list.
    backend_->refuseNextPlays(1);
    audio().playSfx("sfx_btn_tap", false);
    EXPECT_TRUE(audio().getLiveSfx().empty()) << "a sound that cannot start is not recorded";
    audio().pauseBgm();
    // With no fade time even paused music ends at once, whereas a timed fade-out would wait for
    // the music to resume.
    audio().stopBgm(0);
    audio().pauseBgm();  // no live music: nothing
    audio().resumeBgm();
    EXPECT_TRUE(audio().getLiveBgm().empty());
}

TEST_F(AudioManagerTest, SameMusicAgainAndSwitchingMusic) {
    audio().setBgmVolume(0.6f, false);
    audio().playBgm("bgm_main", 0, 0);
    const int id = currentBgmId();
    EXPECT_EQ(player().getFilePath(id), "sounds/bgm_main.ogg") << "the first entry of a name";
    // Asking for the music that is already playing keeps its id and does not rewind it.
    audio().playBgm("bgm_main", 0, 0);
    EXPECT_EQ(currentBgmId(), id);
    EXPECT_EQ(backend_->voices().front().rewinds, 0);

    audio().pauseBgm();
    audio().playBgm("bgm_main", 0, 0);
    EXPECT_EQ(currentBgmId(), id);
    EXPECT_EQ(player().getState(id), engine::AudioEngine::AudioState::Playing);
    EXPECT_EQ(backend_->voices().front().rewinds, 1) << "a paused current music starts again from 0";

    audio().playBgm("bgm_town", 0, 0);
    EXPECT_EQ(player().getState(id), engine::AudioEngine::AudioState::Error) << "stopped at once";
    ASSERT_EQ(audio().getLiveBgm().size(), 1u);
    EXPECT_FLOAT_EQ(currentVolume(), 0.6f);
    EXPECT_TRUE(player().isLoop(currentBgmId()));
    // rfind with position 0 tests for a prefix; whatever follows the name in the key is left open.
    EXPECT_EQ(audio().getLiveBgm().back()->key.rfind("audio_key_bgm_bgm_town_", 0), 0u);
}

TEST_F(AudioManagerTest, FadesSteppedByTheScheduler) {
    audio().setBgmVolume(0.5f, false);
    audio().playBgm("bgm_main", 2.0f, 0);
    EXPECT_FLOAT_EQ(currentVolume(), 0.0f);
    tick();
    // One step of 0.1 s in a 2 s fade gives 0.1 / 2 = 0.05. The fade heads for 1.0; scaled to the
    // music volume of 0.5 it would be 0.025.
    EXPECT_NEAR(currentVolume(), 0.05f, 1e-4);
    tick(19);
    EXPECT_NEAR(currentVolume(), 1.0f, 1e-3);
    // Twenty steps add up to the 2 s only within float rounding, so extra steps carry the fade
    // past its end before the exact comparison.
    tick(2);
    EXPECT_EQ(currentVolume(), 1.0f) << "a fade-in ends at full volume, whatever the music volume";

    // Cross-fade: the old music fades out while the new one, already current, fades in.
    const int old = currentBgmId();
    audio().playBgm("bgm_town", 1.0f, 1.0f);
    ASSERT_EQ(audio().getLiveBgm().size(), 2u);
    // Half of both 1 s fades: the old music falls from 1.0 to 0.5 while the new one rises from 0
    // to 0.5.
    tick(5);
    EXPECT_NEAR(player().getVolume(old), 0.5f, 1e-3);
    EXPECT_NEAR(currentVolume(), 0.5f, 1e-3);
    // Eleven steps in all, 1.1 s, so the fade-out is surely over and the old music has been
    // stopped and unlisted.
    tick(6);
    EXPECT_EQ(player().getState(old), engine::AudioEngine::AudioState::Error);
    EXPECT_EQ(audio().getLiveBgm().size(), 1u);
}

TEST_F(AudioManagerTest, ShortFadesAndPausedFadeOut) {
    // The fade is shorter than one 0.1 s step, so it starts silent and a single step completes it.
    audio().playBgm("bgm_main", 0.05f, 0);
    EXPECT_FLOAT_EQ(currentVolume(), 0.0f);
    tick();
    EXPECT_FLOAT_EQ(currentVolume(), 1.0f);

    audio().stopBgm(0.05f);
    EXPECT_EQ(audio().getLiveBgm().size(), 1u) << "stays live until its fade-out ends";
    tick();
    EXPECT_TRUE(audio().getLiveBgm().empty());

    audio().playBgm("bgm_main", 0, 0);
    const int id = currentBgmId();
    audio().pauseBgm();
    audio().stopBgm(1.0f);
    // Two seconds pass, twice the fade's length, without touching the volume. After the resume,
    // five steps give 0.5, so none of the paused time was counted.
    tick(20);
    EXPECT_FLOAT_EQ(player().getVolume(id), 1.0f) << "a paused sound's fade waits";
    audio().resumeBgm();
    tick(5);
    EXPECT_NEAR(player().getVolume(id), 0.5f, 1e-3);
    tick(6);
    EXPECT_TRUE(audio().getLiveBgm().empty());
}

TEST_F(AudioManagerTest, SwitchesAndVolumesAreStoredNatively) {
    audio().playBgm("bgm_main", 0, 0);
    audio().playSfx("sfx_loop", true);
    audio().setBgm(false);
    EXPECT_TRUE(audio().getLiveBgm().empty());
    EXPECT_EQ(store().typeOf("KEY_AUDIO_BGM"), engine::KeyValueStore::Type::Bool);
    // The default passed is the opposite of the expected value, so a key that was never written
    // would fail the check.
    EXPECT_FALSE(store().getBool("KEY_AUDIO_BGM", true));
    audio().playBgm("bgm_main", 0, 0);
    EXPECT_TRUE(audio().getLiveBgm().empty()) << "music is off";
    audio().setBgm(true);
    EXPECT_TRUE(audio().getLiveBgm().empty()) << "turning music on starts nothing";

    // The master switch turns effects off as well, stops the live ones and stores both its own key
    // and the effects key.
    audio().setAudio(false);
    EXPECT_FALSE(audio().getSfx());
    EXPECT_TRUE(audio().getLiveSfx().empty());
    EXPECT_FALSE(store().getBool("KEY_AUDIO", true));
    EXPECT_FALSE(store().getBool("KEY_AUDIO_SFX", true));
    audio().playSfx("sfx_btn_tap", false);
    EXPECT_TRUE(audio().getLiveSfx().empty());
    audio().setAudio(true);
    EXPECT_TRUE(audio().getBgm() && audio().getSfx());

    audio().playBgm("bgm_main", 0, 0);
    // One call sets the music and effects volumes too, and true saves all three keys.
    audio().setVolume(0.25f, true);
    EXPECT_FLOAT_EQ(currentVolume(), 0.25f) << "applied at once to live music";
    for (const char* key : {"KEY_AUDIO_VOLUME", "KEY_AUDIO_BGM_VOLUME", "KEY_AUDIO_SFX_VOLUME"}) {
        EXPECT_EQ(store().typeOf(key), engine::KeyValueStore::Type::Float) << key;
        EXPECT_FLOAT_EQ(store().getFloat(key, 1.f), 0.25f) << key;
    }
    // With false the 0.75 stays in memory, and the stored value remains 0.25.
    audio().setSfxVolume(0.75f, false);
    EXPECT_FLOAT_EQ(store().getFloat("KEY_AUDIO_SFX_VOLUME", 1.f), 0.25f) << "not saved";
    EXPECT_EQ(store().pendingWrites(), 0u);

    // Written behind the manager's back, so only a new manager reading the store can see it. That
    // manager also comes up with an effects volume of 0.25, the unsaved 0.75 being lost.
    store().setBool("KEY_AUDIO_SFX", false);
    AudioManager::resetInstance();
    EXPECT_FALSE(audio().getSfx());
    EXPECT_TRUE(audio().getBgm());
    EXPECT_FLOAT_EQ(audio().getBgmVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio().getSfxVolume(), 0.25f);
}

TEST_F(AudioManagerTest, SoundTables) {
    // hasTap and hasMain tell whether the tap effect and the main music must be playable after the
    // load, also when the load itself fails.
    struct Case {
        const char* why;
        const char* text;
        bool loads;
        bool hasTap;
        bool hasMain;
    } cases[] = {
        {"effects without music", R"({"SFX":[{"name":"sfx_btn_tap","file":"sounds/tap.ogg"}]})", true, true, false},
        {"root is an array", R"([{"BGM":[]}])", false, false, false},
        {"not JSON", "{\"BGM\":[", false, false, false},
        {"element lacking file is skipped, the next loads",
         R"({"BGM":[{"name":"x"},7,{"name":"bgm_main","file":"sounds/bgm_main.ogg"}]})", true, false, true},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so sounds from the previous table or still live cannot
        // satisfy the counts.
        AudioManager::resetInstance();
        writeAsset("config/t.json", c.text);
        EXPECT_EQ(audio().loadConfigFile("config/t.json"), c.loads) << c.why;
        audio().playSfx("sfx_btn_tap", false);
        audio().playBgm("bgm_main", 0, 0);
        EXPECT_EQ(audio().getLiveSfx().size(), c.hasTap ? 1u : 0u) << c.why;
        EXPECT_EQ(audio().getLiveBgm().size(), c.hasMain ? 1u : 0u) << c.why;
    }
    AudioManager::resetInstance();
    EXPECT_FALSE(audio().loadConfigFile("config/absent.json"));
}

TEST_F(AudioManagerTest, ActionsAndPreload) {
    audio().preloadAll();
    // The table names seven different sound files, and one of them does not end up in the cache.
    EXPECT_EQ(backend_->cachedFiles().size(), 6u);
    engine::FiniteTimeAction* play = audio().playSfxWithAction(nullptr, "sfx_btn_tap", false);
    ASSERT_NE(play, nullptr);
    // The action is stepped by hand instead of being run by a node; once updated to 1.0 it must
    // have started the effect.
    play->startWithTarget(nullptr);
    play->update(1.0f);
    EXPECT_EQ(audio().getLiveSfx().size(), 1u);
    engine::FiniteTimeAction* stop = audio().stopSfxWithAction(nullptr, "");
    stop->startWithTarget(nullptr);
    stop->update(1.0f);
    EXPECT_TRUE(audio().getLiveSfx().empty());
}
