#pragma once
#include <string>

// The desktop host's command line.
struct HostOptions {
    bool headless = false;
    int frames = 600;
    std::string screenshotPath;
    // Headless: the frame after which the app goes to the background, and how many frames
    // later it returns (-1: never).
    int backgroundAfter = -1;
    int foregroundAfter = -1;
    // Headless: seconds the Java side's clock moves on while the app is in the background.
    int timeAway = 0;
    // The folder the game's assets are read from; empty: the one beside the program.
    std::string assetsPath;
    // Headless: a touch script to feed (see TouchScript).
    std::string touchesPath;
    bool help = false;

    // Reads argv; on a bad argument answers false and sets `error`.
    bool parse(int argc, char** argv, std::string& error);
    // The usage text.
    static const char* usage();
};
