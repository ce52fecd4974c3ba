#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "support/HostProcess.h"
#include "support/TestPaths.h"

// The built game itself, headless, through launch, a background period with the device clock
// moved on, and the return.
TEST(HostProcessTest, TheDesktopGameSurvivesABackgroundAndForegroundCycle) {
    testsupport::TempDir data;
    std::string output;
    const int status = testsupport::runDesktopGame(data.path(),
                               "--headless --frames 300 --background-after 120 --foreground-after 30 --time-away 3600",
                               output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("lifecycle: background after 120 frames; scheduled [{\"id\":\"DAILY_2100\""),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("\"repeat\":true,\"interval\":1440}]"), std::string::npos) << output;
    EXPECT_NE(output.find("lifecycle: foreground after 30 more frames; returns counted 1"), std::string::npos)
        << output;
    EXPECT_NE(output.find("headless: ran 300 frames"), std::string::npos) << output;
}

TEST(HostProcessTest, ABadArgumentIsRefusedWithTheUsage) {
    testsupport::TempDir data;
    std::string output;
    EXPECT_EQ(testsupport::runDesktopGame(data.path(), "--time-away soon", output), 2);
    EXPECT_NE(output.find("--time-away needs a whole number of seconds"), std::string::npos) << output;
    EXPECT_NE(output.find("usage: zandoria"), std::string::npos) << output;
}

// Shipped assets with a damaged master-data file: the game shows the error (on the terminal
// when headless), stays on the splash, saves nothing and exits 3.
TEST(HostProcessTest, DamagedGameDataStopsTheStartAndTheHostFails) {
    namespace fs = std::filesystem;
    testsupport::TempDir data;
    testsupport::TempDir assets;
    const fs::path shipped = fs::path(testsupport::binDir()) / "assets";
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "data") fs::create_symlink(fs::canonical(entry.path()), fs::path(assets.path()) / entry.path().filename());
    }
    fs::create_directories(fs::path(assets.path()) / "data");
    std::ifstream in(shipped / "data" / "game_data.json", std::ios::binary);
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t table = json.find("\"ITEM_DATA\"");
    ASSERT_NE(table, std::string::npos);
    const size_t row = json.find("[1,", table);
    ASSERT_NE(row, std::string::npos);
    json.replace(row, 3, "[9,");  // item row 1 claims id 9
    std::ofstream(fs::path(assets.path()) / "data" / "game_data.json", std::ios::binary) << json;

    std::string output;
    const int status = testsupport::runDesktopGame(
        data.path(), "--headless --frames 240 --background-after 200 --foreground-after 20 --assets '" + assets.path() + "'",
        output);
    EXPECT_EQ(status, 3) << output;
    EXPECT_NE(output.find("The game data could not be read"), std::string::npos) << output;
    EXPECT_NE(output.find("ITEM_DATA row 0 column 0: id 9, expected 1"), std::string::npos) << output;
    EXPECT_NE(output.find("headless: ran 240 frames"), std::string::npos) << output;
    // Nothing of the game was saved, not even through the background step (a good run writes
    // the new-player flag at once).
    engine::KeyValueStore store(data.path() + "/zandoria/" + engine::KeyValueStore::fileName());
    for (const char* key : {"KEY_IS_NEW_USER_V1", "KEY_LAST_SAVE_TIME", "KEY_IS_UPDATED_PAID_DEBT_CHECKING", "KEY_COIN"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
}
