/*
 * Turns the command line into option fields in one pass from left to right. Options with a value
 * look at the next argument and step over it, and counts go through one strict number check. The
 * first bad argument ends the pass with a message, while fields set before it keep their new
 * values.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// Accepts a whole decimal number from 0 to 100000000 and leaves `out` untouched otherwise. "60"
// passes; "", "60s" and "-1" are refused. errno is cleared first because strtol sets it on
// overflow but never resets it, and the upper limit keeps the cast within int.
bool parseCount(const char* text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0 || v > 100000000L) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

bool HostOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Checked before each read of argv[i + 1], so an option at the end of the line gives an
        // error instead of reading past the arguments.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(arg, "--frames") == 0) {
            if (!hasValue || !parseCount(argv[i + 1], frames)) {
                error = "--frames needs a whole number of frames";
                return false;
            }
            // Steps over the value, which would otherwise be read as an unknown argument.
            ++i;
        } else if (std::strcmp(arg, "--background-after") == 0 || std::strcmp(arg, "--foreground-after") == 0) {
            // Only two names reach this point, and the letter after the dashes tells them apart:
            // 'b' for background, 'f' for foreground.
            const bool background = arg[2] == 'b';
            if (!hasValue || !parseCount(argv[i + 1], background ? backgroundAfter : foregroundAfter)) {
                error = std::string(arg) + " needs a whole number of frames";
                return false;
            }
            ++i;
        } else if (std::strcmp(arg, "--time-away") == 0) {
            if (!hasValue || !parseCount(argv[i + 1], timeAway)) {
                error = "--time-away needs a whole number of seconds";
                return false;
            }
            ++i;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if (!hasValue) {
                error = "--screenshot needs a file path";
                return false;
            }
            // Path values are stored as they stand; whether the file or folder exists is left to
            // the code that opens it.
            screenshotPath = argv[++i];
        } else if (std::strcmp(arg, "--assets") == 0) {
            if (!hasValue) {
                error = "--assets needs a folder";
                return false;
            }
            assetsPath = argv[++i];
        } else if (std::strcmp(arg, "--touches") == 0) {
            if (!hasValue) {
                error = "--touches needs a file path";
                return false;
            }
            touchesPath = argv[++i];
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            // Parsing goes on, so a bad argument after --help still makes the call fail.
            help = true;
        } else {
            error = std::string("unknown argument: ") + arg;
            return false;
        }
    }
    return true;
}

// The text repeats facts held elsewhere, such as the default of 600 frames set in HostOptions, so
// a change there needs one here too.
const char* HostOptions::usage() {
    return "usage: zandoria [--headless] [--frames N] [--background-after N --foreground-after M]\n"
           "                [--time-away S]\n"
           "                [--screenshot FILE] [--assets DIR] [--touches FILE]\n"
           "  --headless        run without a window, N frames of 1/60 s, then exit\n"
           "  --frames N        frames to run headless (default 600)\n"
           "  --background-after N  headless: go to the background after frame N\n"
           "  --foreground-after M  headless: return M frames after going to the background\n"
           "  --time-away S     headless: the device clock moves S seconds on while in the background\n"
           "  --screenshot FILE write the last frame to FILE (when drawing is available)\n"
           "  --assets DIR      read the game's assets from DIR\n"
           "  --touches FILE    headless: feed the touches of FILE, lines \"SCENE FRAMES down|move|up|tap X Y\"\n"
           "                    (design points, FRAMES frames after the scene named SCENE is running)\n"
           "Exits 3 when the game data did not load (the error is shown and nothing is saved).\n";
}
