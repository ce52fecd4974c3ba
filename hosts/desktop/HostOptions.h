#pragma once
#include <string>

// The desktop host's command line.
struct HostOptions {
    bool headless = false;
    int frames = 600;
    std::string screenshotPath;
    bool help = false;

    // Reads argv; on a bad argument answers false and sets `error`.
    bool parse(int argc, char** argv, std::string& error);
    // The usage text.
    static const char* usage();
};
