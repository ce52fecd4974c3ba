/*
 * Runs the game through a shell and collects its output over a pipe.
 */
#include "support/HostProcess.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/TestPaths.h"

namespace testsupport {

// Output is appended, so text already in the string stays.
int runDesktopGame(const std::string& dataHome, const std::string& arguments, std::string& output) {
    const std::string command =
        "cd '" + binDir() + "' && XDG_DATA_HOME='" + dataHome + "' ./zandoria " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    // Closed only after reading to the end, so the game can't be cut off while still printing.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
