/*
 * Runs the desktop game services against a temporary folder and compares the callbacks they make
 * with exact text lines. A test queues requests, calls waitIdle, and then looks at the listener,
 * because results arrive on another thread some time after the request returns. State that should
 * last from one run to the next goes through files in the folder, so some tests open the same
 * folder twice or put broken files there first. The last test covers the file-name escaping by
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingListener.h"
#include "engine/base/Log.h"
#include "engine/plugins/DesktopGameServices.h"
#include "engine/plugins/PluginFiles.h"
#include "support/TestPaths.h"

using engine::DesktopGameServices;

namespace {

const char* const kBoard = "zandoria_total_money_acquired_ranking";

class DesktopGameServicesTest : public testing::Test {
protected:
    // Signs in and then empties the recording, so a test's expected list starts with its own
    // requests and not with connection status lines. The clear has to come after waitIdle, or a
    // late status callback could land in the emptied list.
    void signIn(DesktopGameServices& services) {
        services.init(&listener);
        services.signIn(true);
        services.waitIdle();
        listener.clear();
    }

    // Fixture members outlive the locals of a test body, so a service built in a test is gone
    // before the folder it writes to and the listener it calls.
    testsupport::TempDir dir;
    RecordingListener listener;
};

}  // namespace

TEST_F(DesktopGameServicesTest, SignInIsRememberedAcrossRuns) {
    // Declared outside the block so that the id of the first run is still there to compare with
    // the second.
    std::string playerId;
    {
        // This service ends with the block, before the next one opens the same folder, so what the
        // second run knows has to come from disk.
        DesktopGameServices services(dir.path());
        services.init(&listener);
        services.waitIdle();
        EXPECT_FALSE(services.isSignedIn());
        EXPECT_EQ(services.getPlayerId(), "");
        services.signIn(true);
        services.waitIdle();
        ASSERT_TRUE(services.isSignedIn());
        playerId = services.getPlayerId();
        EXPECT_FALSE(playerId.empty());
        EXPECT_EQ(services.getPlayerAccountField("id"), playerId);
    }
    RecordingListener second;
    DesktopGameServices again(dir.path());
    again.init(&second);
    again.waitIdle();
    EXPECT_TRUE(again.isSignedIn());
    EXPECT_EQ(again.getPlayerId(), playerId);
    // A fresh listener saw one line, and signIn was not called on this service: init alone
    // restores the session and reports it.
    EXPECT_EQ(second.events(), std::vector<std::string>{"status 1"});

    again.signOut();
    again.waitIdle();
    EXPECT_FALSE(again.isSignedIn());
    EXPECT_EQ(again.getPlayerAccountField("id"), "");
    EXPECT_FALSE(second.sawCallerThread());
}

TEST_F(DesktopGameServicesTest, ScoresKeepTheBestAndRankThePlayer) {
    DesktopGameServices services(dir.path());
    signIn(services);
    // 500 is the first score and so the best. The lower 300 is still reported, without the best
    // mark, and later queries keep answering 500.
    services.submitScore(kBoard, 500);
    services.submitScore(kBoard, 300);
    services.getMyScore(kBoard, 2, 2);
    services.getPlayerCenteredScores(kBoard, 2, 2, 1);
    // A board without scores is expected to give an empty array, not an error.
    services.getPlayerCenteredScores("other_board", 2, 2, 1);
    services.waitIdle();
    // The id is not a fixed text, so it is read back and put into the expected JSON.
    const std::string id = services.getPlayerId();
    // Comparing the whole list checks the order of the callbacks, which follows the order of the
    // requests, and also that no extra one came.
    EXPECT_EQ(
        listener.events(),
        (std::vector<std::string>{
            std::string("submitted ") + kBoard + " 500 best",
            std::string("submitted ") + kBoard + " 300", std::string("my ") + kBoard + " 500",
            std::string("centered ") + kBoard + " [{\"rank\":1,\"score\":500,\"playerId\":\"" + id +
                "\",\"name\":\"Desktop Player\"}]",
            "centered other_board []"}));
    EXPECT_FALSE(listener.sawCallerThread());
}

TEST_F(DesktopGameServicesTest, SignedOutRequestsFailOrAreDropped) {
    // The old log setting is kept and put back after waitIdle, since the requests are worked off
    // on the service's thread and may log until then.
    const bool quiet = engine::setLogQuiet(true);
    DesktopGameServices services(dir.path());
    services.init(&listener);
    services.submitScore(kBoard, 10);
    services.getMyScore(kBoard, 2, 2);
    services.getPlayerCenteredScores(kBoard, 2, 2, 1);
    services.saveGameData("CloudDataJsonString", "x", 1);
    services.loadAllGameData();
    services.waitIdle();
    engine::setLogQuiet(quiet);
    // Five requests give four lines: the submitted score is dropped without a callback, while both
    // score queries, the save and the load report an error.
    EXPECT_EQ(listener.events(), (std::vector<std::string>{
                                     std::string("my-error ") + kBoard + " 4",
                                     std::string("centered-error ") + kBoard + " 4",
                                     "saved failed: not signed in", "load-error not signed in"}));
}

TEST_F(DesktopGameServicesTest, SavedGamesComeBackOnePerCallbackThenAFinalOne) {
    DesktopGameServices services(dir.path());
    signIn(services);
    // The explicit length carries the blob past its zero byte. A save that handled the data as a C
    // string would come back short and fail the comparison below.
    const std::string blob("{\"KEY_A\":\"\xE3\x81\x8A\"}\0tail", 19);
    services.saveGameData("CloudDataJsonString", blob.data(), blob.size());
    services.saveGameData("../../escape attempt", "abc", 3);
    services.saveGameData("CloudDataJsonString", blob.data(), blob.size());  // replaces, not adds
    services.loadAllGameData();
    services.waitIdle();
    const auto events = listener.events();
    // Three saves, two games and the end mark make six. The second save under the same name
    // replaces the first, so three saves leave two games.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], "saved ok");
    EXPECT_EQ(events[5], "load-end");
    // Reading loaded without a lock works here because waitIdle has returned and no request is
    // outstanding.
    ASSERT_EQ(listener.loaded.size(), 2u);
    EXPECT_EQ(listener.loaded[0].name, "../../escape attempt");
    EXPECT_EQ(listener.loaded[0].data, "abc");
    EXPECT_EQ(listener.loaded[1].name, "CloudDataJsonString");
    EXPECT_EQ(listener.loaded[1].data, blob);
    // Every file stays inside the plug-in's folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        // Searching backwards from position 0 can match at the very start or not at all, so a
        // result of 0 means the path begins with the data folder. Directories are visited too.
        EXPECT_EQ(entry.path().string().rfind(services.getDataFolder(), 0), 0u) << entry.path();
    }
}

TEST_F(DesktopGameServicesTest, AchievementsUnlockOnceAndStepsAccumulate) {
    DesktopGameServices services(dir.path());
    signIn(services);
    services.unlockAchievement("first_sale");
    services.unlockAchievement("first_sale");
    // The callback carries the running total, not the step just added: 2.5, then 2.5 + 1.0 = 3.5.
    services.incrementAchievement("sweets", 2.5);
    services.incrementAchievement("sweets", 1.0);
    services.waitIdle();
    EXPECT_EQ(listener.events(),
              (std::vector<std::string>{"unlocked first_sale new", "unlocked first_sale again",
                                        "step sweets 2.500000", "step sweets 3.500000"}));
}

TEST_F(DesktopGameServicesTest, DamagedFilesReadAsEmpty) {
    // The files must be in place before the service starts. The first is not JSON at all; the
    // second is valid JSON, but an array.
    ASSERT_TRUE(engine::PluginFiles::writeAtomically(
        dir.path() + "/game_services/leaderboards.json", "{not json"));
    ASSERT_TRUE(
        engine::PluginFiles::writeAtomically(dir.path() + "/game_services/account.json", "[1,2]"));
    const bool quiet = engine::setLogQuiet(true);
    DesktopGameServices services(dir.path());
    services.init(&listener);
    services.waitIdle();
    EXPECT_FALSE(services.isSignedIn());
    services.signIn(true);
    services.submitScore(kBoard, 42);
    services.getMyScore(kBoard, 2, 2);
    services.waitIdle();
    engine::setLogQuiet(quiet);
    // Just the last line is compared, because the status lines from signing in are in this list as
    // well.
    EXPECT_EQ(listener.events().back(), std::string("my ") + kBoard + " 42");
}

TEST(PluginFiles, NamesEscapeToSafeFileNamesAndBack) {
    // Besides plain text the names cover the empty one, path parts, both kinds of slash, a zero
    // byte (kept by the explicit length 4), non-ASCII bytes, and "%41", which must not come back
    // as "A".
    const std::string names[] = {
        "", "plain_name-1", "../x", "a/b\\c", std::string("nul\0", 4), "\xE3\x81\x8A", "%41"};
    for (const std::string& name : names) {
        const std::string escaped = engine::PluginFiles::escapeName(name);
        EXPECT_EQ(escaped.find('/'), std::string::npos);
        EXPECT_EQ(escaped.find('.'), std::string::npos);
        std::string back;
        ASSERT_TRUE(engine::PluginFiles::unescapeName(escaped, back)) << escaped;
        EXPECT_EQ(back, name);
    }
    std::string out;
    // Decoding refuses what encoding does not produce: a bare dot here, and below an escape that
    // ends after one digit.
    EXPECT_FALSE(engine::PluginFiles::unescapeName("bad.name", out));
    EXPECT_FALSE(engine::PluginFiles::unescapeName("%4", out));
}
