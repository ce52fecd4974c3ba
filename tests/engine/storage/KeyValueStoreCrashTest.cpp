#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "support/TestPaths.h"

using engine::KeyValueStore;

namespace {

constexpr int kSlots = 32;

std::string slotKey(int slot) { return "slot" + std::to_string(slot); }

// The child: each round writes the round number into the counter, one slot and a text, flushes,
// and only then reports the round on the pipe. It never stops by itself before the kill.
[[noreturn]] void writerChild(const std::string& path, int reportFd) {
    KeyValueStore store(path);
    for (int round = 1; round < 1000000; ++round) {
        store.setInt("counter", round);
        store.setInt(slotKey(round % kSlots), round);
        store.setString("text", "round-" + std::to_string(round));
        store.setDouble("half", round / 2.0);
        if (!store.flush()) _exit(3);
        if (write(reportFd, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) _exit(4);
    }
    _exit(0);
}

// Reads every round number the child reported; returns the last one (0 for none).
int lastReported(int readFd) {
    int last = 0, round = 0;
    ssize_t n;
    while ((n = read(readFd, &round, sizeof round)) == static_cast<ssize_t>(sizeof round)) last = round;
    return last;
}

}  // namespace

// A writer killed with SIGKILL at a random moment loses nothing it had flushed, never leaves
// half a transaction, and the file opens without repair.
TEST(KeyValueStoreCrash, KilledWriterKeepsEveryFlushedValue) {
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 25000);
    int runsWithRounds = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        testsupport::TempDir dir;
        std::string path = dir.path() + "/store.sqlite";
        // Later runs start from a store that already holds values, so the kill may also land
        // in the opening of an existing file.
        if (run % 2 == 1) {
            KeyValueStore seed(path);
            seed.setInt("counter", 0);
            seed.flush();
        }

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writerChild(path, fds[1]);
        }
        close(fds[1]);
        // Three runs in four wait for the first flushed round, so that on a loaded machine the
        // kills still land mostly while rounds are written; the fourth may hit the opening.
        int firstRound = 0;
        if (run % 4 != 0) {
            ASSERT_EQ(read(fds[0], &firstRound, sizeof firstRound),
                      static_cast<ssize_t>(sizeof firstRound));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
        int reported = std::max(firstRound, lastReported(fds[0]));
        close(fds[0]);

        KeyValueStore store(path);
        ASSERT_FALSE(store.wasRecovered());
        ASSERT_TRUE(store.isPersistent());
        int counter = store.getInt("counter", 0);
        // The kill may land between a commit and its report, so one more round can be there.
        ASSERT_GE(counter, reported);
        ASSERT_LE(counter, reported + 1);
        if (counter == 0) continue;
        ++runsWithRounds;
        // Everything of the last committed round is there, and nothing of a later one.
        EXPECT_EQ(store.getString("text"), "round-" + std::to_string(counter));
        EXPECT_EQ(store.getDouble("half", -1), counter / 2.0);
        for (int round = std::max(1, counter - kSlots + 1); round <= counter; ++round)
            EXPECT_EQ(store.getInt(slotKey(round % kSlots), -1), round) << "slot of round " << round;
    }
    // Most kills must land while rounds are being written, or the test proves little.
    EXPECT_GT(runsWithRounds, 50);
}
