/*
 * Plays generated WAV files through AudioEngine and the SDL backend, with SDL's dummy driver in
 * place of a sound device. Sounds take their real length to finish, so the tests wait by draining
 * the main thread queue until a finish callback sets a flag. Where a test must show that something
 * does not end, it plays a short probe sound and looks at the others once the probe is done.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "support/MainThreadWait.h"
#include "support/TestPaths.h"

using engine::AudioEngine;
using engine::SdlAudioBackend;

namespace {

// WAV numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as 22,
// then 56.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

// A mono 16-bit PCM WAV of `samples` samples at 22050 Hz, a quiet square wave.
void writeWav(const std::string& path, uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus two per sample. For
    // 2205 samples that is 36 + 4410 = 4446.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, 22050);
    // Bytes per second, which is the sample rate times two bytes for one mono 16-bit sample. The
    // next two fields give the bytes per frame (2) and the bits per sample (16).
    put32(out, 22050 * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    // The level flips every 50 samples between 0xff00 and 0x0100, which are -256 and 256 as signed
    // values, far below the 16-bit peak of 32767.
    for (uint32_t i = 0; i < samples; ++i) put16(out, (i / 50) % 2 ? 0x0100 : 0xff00);
}

// The real mixer on SDL's dummy audio driver: it consumes sound in real time without a device.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when audio is opened, so it must be set before the backend is
        // created.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::MainThreadQueue::getInstance().clear();
        auto backend = SdlAudioBackend::open();
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does.
        if (!backend) GTEST_SKIP() << "SDL mixer cannot open even the dummy driver";
        audio.setBackend(std::move(backend));
        shortWav = dir.path() + "/short.wav";
        writeWav(shortWav, 2205);  // 0.1 s
        longWav = dir.path() + "/long.wav";
        writeWav(longWav, 22050 * 5);
    }
    void TearDown() override { audio.end(); }

    AudioEngine& audio = AudioEngine::getInstance();
    testsupport::TempDir dir;
    std::string shortWav, longWav;
};

}  // namespace

TEST_F(SdlAudioBackendTest, ShortSoundEndsAndReportsOnTheMainThread) {
    int id = audio.play2d(shortWav, false, 0.5f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    std::string finishedFile;
    // -2 stands for "not called yet"; the wait below ends when the callback overwrites it.
    int finishedId = -2;
    audio.setFinishCallback(id, [&](int i, const std::string& f) {
        finishedId = i;
        finishedFile = f;
    });
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return finishedId != -2; }));
    EXPECT_EQ(finishedId, id);
    EXPECT_EQ(finishedFile, shortWav);
    EXPECT_EQ(audio.getState(id), AudioEngine::AudioState::Error);
}

TEST_F(SdlAudioBackendTest, StopPauseRewindAndLoopDoNotReportAnEnd) {
    int looping = audio.play2d(shortWav, true);
    int stopped = audio.play2d(longWav, false);
    int paused = audio.play2d(longWav, false);
    bool anyFinished = false;
    for (int id : {looping, stopped, paused})
        audio.setFinishCallback(id, [&](int, const std::string&) { anyFinished = true; });
    audio.stop(stopped);
    audio.pause(paused);
    // Going back to the start of a playing sound must not be taken for its end.
    EXPECT_TRUE(audio.setCurrentTime(looping, 0.0f));
    // A looping 0.1 s sound runs through several times while we wait for the short one below.
    int probe = audio.play2d(shortWav);
    bool probeDone = false;
    audio.setFinishCallback(probe, [&](int, const std::string&) { probeDone = true; });
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return probeDone; }));
    audio.stop(probe);
    EXPECT_FALSE(anyFinished);
    EXPECT_EQ(audio.getState(looping), AudioEngine::AudioState::Playing);
    EXPECT_EQ(audio.getState(paused), AudioEngine::AudioState::Paused);
}

TEST_F(SdlAudioBackendTest, SeekMovesASoundNearItsEndAndLoopsGoOnFromTheStart) {
    // Far longer than the wait below allows, so only a seek lets it end within it.
    const std::string longer = dir.path() + "/longer.wav";
    writeWav(longer, 22050 * 40);
    int id = audio.play2d(longer);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(audio.getDuration(id), 40.0f, 0.01f);
    EXPECT_FALSE(audio.setCurrentTime(id, 40.5f));  // past the end
    EXPECT_FALSE(audio.setCurrentTime(id, -1.0f));
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    // Pausing first lets the test check that the seek leaves the state alone. The seek to 39.9 s
    // then leaves about 0.1 s to play after the resume.
    audio.pause(id);
    ASSERT_TRUE(audio.setCurrentTime(id, 39.9f));
    EXPECT_EQ(audio.getState(id), AudioEngine::AudioState::Paused);  // a seek keeps the pause
    audio.resume(id);

    // A looping sound moved into its middle goes on looping after the rest has played.
    int looping = audio.play2d(shortWav, true);
    bool loopFinished = false;
    audio.setFinishCallback(looping, [&](int, const std::string&) { loopFinished = true; });
    // Half of the 0.1 s sound is skipped, so the first round is shorter than the ones that follow.
    ASSERT_TRUE(audio.setCurrentTime(looping, 0.05f));

    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return finished; }, 15000));
    EXPECT_FALSE(loopFinished);
    EXPECT_EQ(audio.getState(looping), AudioEngine::AudioState::Playing);
    // It still plays a while later, its rounds now whole.
    int probe = audio.play2d(shortWav);
    bool probeDone = false;
    audio.setFinishCallback(probe, [&](int, const std::string&) { probeDone = true; });
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return probeDone; }));
    EXPECT_FALSE(loopFinished);
    EXPECT_EQ(audio.getState(looping), AudioEngine::AudioState::Playing);
    audio.stop(looping);
}

TEST_F(SdlAudioBackendTest, UndecodableFileGivesInvalidId) {
    std::string junk = dir.path() + "/junk.ogg";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // play2d opens the file. The file exists, so it is the decoding that fails.
    std::ofstream(junk) << "this is not a sound";
    bool wasQuiet = engine::setLogQuiet(true);
    EXPECT_EQ(audio.play2d(junk), AudioEngine::INVALID_AUDIO_ID);
    engine::setLogQuiet(wasQuiet);
    EXPECT_EQ(audio.getPlayingAudioCount(), 0);
}
