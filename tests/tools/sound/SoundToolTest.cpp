// The sound maker against the shipped sounds: it reproduces every file byte for byte, it makes
// exactly the files the sound configuration names, and each of them decodes and plays through
// the engine's real mixer (SDL's dummy driver) with a length that fits its kind.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// A sound as the configuration lists it; music is true for the BGM group and false for SFX, and
// decides which length limits apply.
struct Configured {
    std::string file;
    bool music;
};

// Text that is not a JSON object gives an empty list, and a missing group or an entry without a
// file name is passed over. Callers therefore cannot tell a broken configuration from an empty one
// by the list alone.
std::vector<Configured> configuredSounds() {
    std::vector<Configured> out;
    rapidjson::Document doc;
    std::string text = testsupport::readFile(testsupport::sourceDir() + "/assets/config/config_sound.json");
    doc.Parse(text.c_str(), text.size());
    if (!doc.IsObject()) return out;
    for (const char* group : {"BGM", "SFX"}) {
        auto list = doc.FindMember(group);
        if (list == doc.MemberEnd() || !list->value.IsArray()) continue;
        for (auto& entry : list->value.GetArray())
            if (entry.IsObject() && entry.HasMember("file") && entry["file"].IsString())
                out.push_back({entry["file"].GetString(), std::string(group) == "BGM"});
    }
    return out;
}

std::string shippedSounds() { return testsupport::sourceDir() + "/assets/artworks/sounds"; }

}  // namespace

TEST(SoundTool, ReproducesTheShippedFilesAndMakesNothingElse) {
    testsupport::TempDir out;
    // Only standard output is dropped, so the tool's error messages still reach the test log.
    std::string command = testsupport::binDir() + "/sound " + out.path() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::set<std::string> made;
    for (auto& entry : fs::directory_iterator(out.path())) made.insert(entry.path().filename().string());
    // Folders are stripped and the set drops repeats, so a file named by two entries counts once
    // and the comparison is by file name alone.
    std::set<std::string> named;
    for (auto& s : configuredSounds()) named.insert(fs::path(s.file).filename().string());
    // Pins the number of distinct files, so two empty sets cannot pass as equal. Adding or
    // removing a sound file means changing this number.
    ASSERT_EQ(named.size(), 22u);
    EXPECT_EQ(made, named);

    for (const auto& name : made) {
        std::string fresh = testsupport::readFile(out.path() + "/" + name);
        std::string shipped = testsupport::readFile(shippedSounds() + "/" + name);
        EXPECT_FALSE(fresh.empty()) << name;
        EXPECT_TRUE(fresh == shipped) << name << " differs from the shipped file; run the sound tool";
    }
}

TEST(SoundTool, EveryConfiguredSoundPlaysThroughTheMixer) {
    // Has to be set before the backend opens, as SDL reads the driver's name when it starts its
    // audio. The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = engine::SdlAudioBackend::open();
    if (!backend) GTEST_SKIP() << "SDL mixer cannot open even the dummy driver";
    auto& audio = engine::AudioEngine::getInstance();
    // The engine takes over the backend here, and the local pointer is empty afterwards.
    audio.setBackend(std::move(backend));
    auto& files = engine::FileUtils::getInstance();
    // Lets the configured names be found under the artworks folder.
    files.addSearchPath(testsupport::sourceDir() + "/assets/artworks");

    for (const auto& sound : configuredSounds()) {
        int id = audio.play2d(sound.file, sound.music, 0.0f);
        ASSERT_NE(id, engine::AudioEngine::INVALID_AUDIO_ID) << sound.file;
        float length = audio.getDuration(id);
        if (sound.music) {
            // Loops of 30 to 60 seconds.
            EXPECT_GE(length, 30.0f) << sound.file;
            EXPECT_LE(length, 60.0f) << sound.file;
        } else if (length != engine::AudioEngine::TIME_UNKNOWN) {
            // An effect of unknown length skips these limits; a known one must lie strictly
            // between 0.03 and 3 seconds. Music has no such exception.
            EXPECT_GT(length, 0.03f) << sound.file;
            EXPECT_LT(length, 3.0f) << sound.file;
        }
        // Stopped before the next one starts, so the sounds do not pile up in the mixer.
        audio.stop(id);
    }
    // The engine is shared by the whole process, so it is shut down here instead of staying open
    // for later tests.
    audio.end();
}
