#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "StoreChecks.h"
#include "engine/storage/KeyValueStore.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "support/TestPaths.h"

namespace {

using Clock = std::chrono::steady_clock;

// The desktop game as a child process over `dataHome`; its output goes to `logPath`.
pid_t startGame(const std::string& dataHome, const std::string& logPath, const std::string& frames,
                const std::string& backgroundAfter) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Child: only async-signal-safe work from here to exec.
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
        dup2(log, 1);
        dup2(log, 2);
    }
    if (chdir(testsupport::binDir().c_str()) != 0) _exit(126);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    if (backgroundAfter.empty()) {
        execl("./zandoria", "zandoria", "--headless", "--frames", frames.c_str(), (char*)nullptr);
    } else {
        execl("./zandoria", "zandoria", "--headless", "--frames", frames.c_str(), "--background-after",
              backgroundAfter.c_str(), "--foreground-after", "1", (char*)nullptr);
    }
    _exit(127);
}

// The stored text of `key` as another process sees it now: what the game has committed.
std::string committedText(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 200);
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(select, 0);
                if (t) text.assign(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(select, 0)));
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(db);
    return text;
}

}  // namespace

// A finished game in the desktop host, killed without warning at random moments of its start,
// its background save and the frames after it, then started again: what the store had
// committed is still there, the file opens without repair and every value reads.
TEST(HostKillTest, AKilledGameKeepsEveryCommittedSaveAndItsStoreOpensWhole) {
    testsupport::TempDir data;
    const std::string folder = data.path() + "/zandoria";
    const std::string file = folder + "/" + engine::KeyValueStore::fileName();
    const std::string log = data.path() + "/game.log";

    // A player past the tutorial with progress of their own.
    durability::seedFinishedGame(folder, {{"KEY_COIN", "123456"}, {"KEY_POINT", "321"}, {"KEY_LOGIN_DAY_COUNT", "12"}});

    std::mt19937 random(20240517u);
    std::uniform_int_distribution<int> anyMomentMs(0, 400);
    std::uniform_int_distribution<int> afterSaveMs(0, 60);
    int killsAfterASave = 0;
    const int runs = 6;
    for (int run = 0; run < runs; ++run) {
        // Each run's own save is told apart from the last run's by its presence.
        durability::eraseKey(folder, "KEY_LAST_SAVE_TIME");
        const pid_t pid = startGame(data.path(), log, "60000", "3000");
        ASSERT_GT(pid, 0);
        // Even runs die at any moment of the start; odd ones a little after their save.
        const bool waitForSave = run % 2 == 1;
        auto killAt = Clock::now() + std::chrono::milliseconds(waitForSave ? 60000 : anyMomentMs(random));
        std::string seen;
        while (Clock::now() < killAt) {
            const std::string now = committedText(file, "KEY_LAST_SAVE_TIME");
            if (!now.empty() && seen.empty()) {
                seen = now;
                if (waitForSave) killAt = Clock::now() + std::chrono::milliseconds(afterSaveMs(random));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (waitForSave) {
            ASSERT_FALSE(seen.empty()) << "the background save never came\n" << durability::readFile(log);
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A run that ended by itself before the kill is fine too; one that crashed is not.
        ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "run " << run << " ended with status " << status << "\n" << durability::readFile(log);
        if (!seen.empty()) ++killsAfterASave;

        SCOPED_TRACE("after kill " + std::to_string(run));
        durability::StoreReport report = durability::inspectStore(folder);
        EXPECT_FALSE(report.recovered) << "the store needed repair after a kill";
        EXPECT_TRUE(report.damaged.empty()) << "values that do not read: " << report.damaged;
        EXPECT_EQ(report.deciphered["KEY_TUTORIAL_INDEX"], "2");
        EXPECT_EQ(report.deciphered["KEY_COIN"], "123456");
        EXPECT_EQ(report.deciphered["KEY_POINT"], "321");
        // The shop floor's first visit of the day counts that day, once.
        const std::string days = report.deciphered["KEY_LOGIN_DAY_COUNT"];
        EXPECT_TRUE(days == "12" || days == "13") << days;
        if (!seen.empty()) {
            // The save that another reader saw committed outlives the kill.
            EXPECT_EQ(report.texts["KEY_LAST_SAVE_TIME"], seen) << "a committed background save was lost";
            EXPECT_FALSE(report.deciphered["KEY_LAST_SAVE_TIME"].empty());
        }
    }
    EXPECT_GE(killsAfterASave, runs / 2);

    // The game starts again over the store that the kills left, goes through a background save
    // of its own and keeps the progress.
    const pid_t pid = startGame(data.path(), log, "1200", "900");
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << durability::readFile(log);
    durability::StoreReport report = durability::inspectStore(folder);
    EXPECT_FALSE(report.recovered);
    EXPECT_TRUE(report.damaged.empty()) << report.damaged;
    EXPECT_EQ(report.deciphered["KEY_COIN"], "123456");
    EXPECT_FALSE(report.deciphered["KEY_LAST_SAVE_TIME"].empty());
    const std::string output = durability::readFile(log);
    EXPECT_EQ(output.find("is damaged"), std::string::npos) << output;
    EXPECT_EQ(output.find("skipping stored key"), std::string::npos) << output;
}
