#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TestPaths.h"

namespace {

// Runs the desktop game with `arguments` in a fresh data folder; its output and exit status.
int runGame(const std::string& dataHome, const std::string& arguments, std::string& output) {
    const std::string command = "cd '" + testsupport::binDir() + "' && XDG_DATA_HOME='" + dataHome +
                                "' ./zandoria " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The built game itself, headless, through launch, a background period with the device clock
// moved on, and the return.
TEST(HostProcessTest, TheDesktopGameSurvivesABackgroundAndForegroundCycle) {
    testsupport::TempDir data;
    std::string output;
    const int status = runGame(data.path(),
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
    EXPECT_EQ(runGame(data.path(), "--time-away soon", output), 2);
    EXPECT_NE(output.find("--time-away needs a whole number of seconds"), std::string::npos) << output;
    EXPECT_NE(output.find("usage: zandoria"), std::string::npos) << output;
}
