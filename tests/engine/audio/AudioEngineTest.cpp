/*
 * Runs the AudioEngine singleton against a NullAudioBackend, which plays nothing but lists the
 * voices it was asked for. The fixture gives the engine a new backend before each test and keeps a
 * raw pointer to it, so a test acts through `audio` and checks the result both there and in
 * `null`. The sound files are text placeholders in a temporary directory that serves as the
 * resource root. When a voice ends by itself, the news goes through MainThreadQueue, so engine
 * state and finish callbacks change only once a test drains that queue.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"

using engine::AudioEngine;
using engine::NullAudioBackend;
using State = AudioEngine::AudioState;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so a function left over from an earlier test
        // would otherwise run in this test's first drain.
        engine::MainThreadQueue::getInstance().clear();
        // FileUtils is a singleton too: its root and search paths are kept here and put back in
        // TearDown, or later tests would look in a deleted directory.
        savedRoot = files.getDefaultResourceRootPath();
        savedPaths = files.getSearchPaths();
        files.setDefaultResourceRootPath(assets.path());
        files.setSearchPaths({""});
        for (const char* name : {"sounds/bgm_main.ogg", "sounds/tap.wav", "sounds/buy.wav"}) {
            std::filesystem::create_directories(assets.path() + "/sounds");
            std::ofstream(assets.path() + "/" + name) << "not decoded by the null backend";
        }
        auto backend = std::make_unique<NullAudioBackend>();
        // The pointer has to be taken before the move, which empties `backend`. The engine owns
        // the object from then on, so `null` is good only while this backend stays installed.
        null = backend.get();
        audio.setBackend(std::move(backend));
    }
    void TearDown() override {
        // The engine ends first, so that whatever is in the queue by then is dropped by the clear
        // instead of reaching the next test.
        audio.end();
        engine::MainThreadQueue::getInstance().clear();
        files.setDefaultResourceRootPath(savedRoot);
        files.setSearchPaths(savedPaths);
    }

    AudioEngine& audio = AudioEngine::getInstance();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    NullAudioBackend* null = nullptr;
    testsupport::TempDir assets;
    std::string savedRoot;
    std::vector<std::string> savedPaths;
};

}  // namespace

TEST_F(AudioEngineTest, PlayGivesDistinctIdsAndPassesLoopAndVolume) {
    int music = audio.play2d("sounds/bgm_main.ogg", true, 0.5f);
    int tap = audio.play2d("sounds/tap.wav", false, 1.0f);
    ASSERT_NE(music, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(tap, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(music, tap);
    EXPECT_EQ(audio.getState(music), State::Playing);
    EXPECT_TRUE(audio.isLoop(music));
    EXPECT_FALSE(audio.isLoop(tap));
    EXPECT_FLOAT_EQ(audio.getVolume(music), 0.5f);
    EXPECT_EQ(audio.getFilePath(tap), "sounds/tap.wav");
    EXPECT_EQ(audio.getPlayingAudioCount(), 2);

    // Voices are listed in the order they were started: index 0 is the music, index 1 the tap.
    auto voices = null->voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].fullPath, assets.path() + "/sounds/bgm_main.ogg");
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);

    // Each pair is the volume asked for and the volume kept. Values are clamped to 0..1, so 2.0
    // becomes 1.0 and -1.0 becomes 0.0, and the backend must receive the clamped value as well.
    const std::pair<float, float> volumes[] = {{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}};
    for (auto [given, kept] : volumes) {
        audio.setVolume(tap, given);
        EXPECT_FLOAT_EQ(audio.getVolume(tap), kept);
        EXPECT_FLOAT_EQ(null->voices()[1].volume, kept);
    }
}

TEST_F(AudioEngineTest, MissingFileGivesInvalidIdAndIsLoggedOnce) {
    testing::internal::CaptureStderr();
    int first = audio.play2d("sounds/nowhere.ogg");
    int second = audio.play2d("sounds/nowhere.ogg");
    // Starts as true, so the check for false below also proves that the callback ran, and that it
    // did so without a drain.
    bool preloaded = true;
    audio.preload("sounds/nowhere.ogg", [&](bool ok) { preloaded = ok; });
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(second, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(preloaded);
    size_t at = logged.find("sounds/nowhere.ogg");
    ASSERT_NE(at, std::string::npos);
    // Searching again from one character past the first hit finds nothing, so two plays and one
    // preload of the same missing path wrote its name just once.
    EXPECT_EQ(logged.find("sounds/nowhere.ogg", at + 1), std::string::npos) << logged;
    EXPECT_TRUE(null->voices().empty());
    // An id that names no sound can still be asked for its state; the answer is Error.
    EXPECT_EQ(audio.getState(first), State::Error);
}

TEST_F(AudioEngineTest, RefusedStartGivesInvalidIdAndRecordsNothing) {
    null->refuseNextPlays(1);
    EXPECT_EQ(audio.play2d("sounds/tap.wav"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(audio.getPlayingAudioCount(), 0);
    // Only one start was refused, so the same file plays on the second try and the failure leaves
    // nothing behind that blocks it.
    EXPECT_NE(audio.play2d("sounds/tap.wav"), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, PauseResumeAndStopSingleAndAll) {
    int a = audio.play2d("sounds/tap.wav", true);
    int b = audio.play2d("sounds/buy.wav", true);
    audio.pause(a);
    EXPECT_EQ(audio.getState(a), State::Paused);
    EXPECT_TRUE(null->voices()[0].paused);
    // `a` is already paused here. pauseAll accepts that, and resumeAll later wakes both sounds,
    // including the one paused on its own.
    audio.pauseAll();
    EXPECT_EQ(audio.getState(b), State::Paused);
    audio.resumeAll();
    EXPECT_EQ(audio.getState(a), State::Playing);
    EXPECT_EQ(audio.getState(b), State::Playing);
    EXPECT_FALSE(null->voices()[0].paused);

    audio.stop(a);
    // A stopped sound is forgotten, and Error is what the engine answers for an id it no longer
    // knows.
    EXPECT_EQ(audio.getState(a), State::Error);
    EXPECT_EQ(null->voices().size(), 1u);
    audio.stop(a);  // stopping twice is harmless
    audio.stopAll();
    EXPECT_TRUE(null->voices().empty());
    EXPECT_EQ(audio.getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, FinishCallbackRunsOnDrainWithIdAndFileAndNotOnStop) {
    int tap = audio.play2d("sounds/tap.wav");
    int music = audio.play2d("sounds/bgm_main.ogg", true);
    int stopped = audio.play2d("sounds/buy.wav");
    std::vector<std::pair<int, std::string>> finished;
    auto record = [&](int id, const std::string& file) { finished.emplace_back(id, file); };
    // All three sounds share one recorder, so `finished` shows exactly which ids reported an end.
    for (int id : {tap, music, stopped}) audio.setFinishCallback(id, record);

    audio.stop(stopped);
    EXPECT_EQ(null->endAllVoices(), 1);  // the looping music does not end by itself
    EXPECT_TRUE(finished.empty());       // ends are handed to the main thread
    // The voice is already over in the backend, but the engine's record changes only when the
    // posted function runs in the drain.
    EXPECT_EQ(audio.getState(tap), State::Playing);
    engine::MainThreadQueue::getInstance().drain();

    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(tap, std::string("sounds/tap.wav")));
    EXPECT_EQ(audio.getState(tap), State::Error);
    EXPECT_EQ(audio.getState(music), State::Playing);
}

// The end of the old voice is still waiting in the queue when the backend is swapped. As the new
// backend numbers its voices afresh, that late message could match the new sound by number; it
// must neither finish it nor change its state.
TEST_F(AudioEngineTest, EndReportedByAReplacedBackendTouchesNoNewSound) {
    int old = audio.play2d("sounds/tap.wav");
    ASSERT_NE(old, AudioEngine::INVALID_AUDIO_ID);
    null->endAllVoices();  // posted, not yet drained
    auto fresh = std::make_unique<NullAudioBackend>();
    NullAudioBackend* second = fresh.get();
    audio.setBackend(std::move(fresh));
    int now = audio.play2d("sounds/tap.wav");  // the new backend reuses voice numbers
    ASSERT_EQ(second->voices().size(), 1u);
    bool finished = false;
    audio.setFinishCallback(now, [&](int, const std::string&) { finished = true; });
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_FALSE(finished);
    EXPECT_EQ(audio.getState(now), State::Playing);
}

TEST_F(AudioEngineTest, SeekWithinTheSoundOnly) {
    int music = audio.play2d("sounds/bgm_main.ogg", true);
    // Without a known length any time from the start on is passed to the device.
    EXPECT_FLOAT_EQ(audio.getDuration(music), AudioEngine::TIME_UNKNOWN);
    EXPECT_TRUE(audio.setCurrentTime(music, 0.0f));
    EXPECT_TRUE(audio.setCurrentTime(music, 2.0f));
    EXPECT_EQ(null->voices()[0].seeks, 2);
    EXPECT_FLOAT_EQ(null->voices()[0].position, 2.0f);

    // With a length of 3 s the valid range is 0 up to but not including 3: 2.5 is taken, while
    // 3.0, -0.5 and NaN are refused. The position therefore stays at 2.5 after the loop.
    null->setDuration(null->voices()[0].fullPath, 3.0f);
    EXPECT_FLOAT_EQ(audio.getDuration(music), 3.0f);
    // setLogQuiet returns the previous setting, which is put back after the refused seeks.
    bool wasQuiet = engine::setLogQuiet(true);
    struct Case { float seconds; bool ok; } cases[] = {
        {2.5f, true}, {3.0f, false}, {-0.5f, false}, {std::nanf(""), false},
    };
    for (const Case& c : cases) EXPECT_EQ(audio.setCurrentTime(music, c.seconds), c.ok) << c.seconds;
    engine::setLogQuiet(wasQuiet);
    EXPECT_FLOAT_EQ(null->voices()[0].position, 2.5f);
    EXPECT_FALSE(audio.setCurrentTime(12345, 0.0f));
    EXPECT_FLOAT_EQ(audio.getDuration(12345), AudioEngine::TIME_UNKNOWN);
}

TEST_F(AudioEngineTest, UncacheStopsTheFilesSoundsAndDropsThem) {
    audio.preload("sounds/bgm_main.ogg");
    int tap = audio.play2d("sounds/tap.wav", true);
    int buy = audio.play2d("sounds/buy.wav", true);
    // One file was cached by preload and two by being played, which makes three.
    EXPECT_EQ(null->cachedFiles().size(), 3u);

    audio.uncache("sounds/tap.wav");
    EXPECT_EQ(audio.getState(tap), State::Error);
    EXPECT_EQ(audio.getState(buy), State::Playing);
    EXPECT_EQ(null->cachedFiles().count(assets.path() + "/sounds/tap.wav"), 0u);

    audio.uncacheAll();
    EXPECT_EQ(audio.getState(buy), State::Error);
    EXPECT_TRUE(null->cachedFiles().empty());
    // A dropped file plays again (it is loaded anew).
    EXPECT_NE(audio.play2d("sounds/tap.wav"), AudioEngine::INVALID_AUDIO_ID);
}
