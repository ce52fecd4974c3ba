// The desktop host: sets the platform up, launches the application and drives its frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HostOptions.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/FrameLoop.h"

namespace {

// "ja_JP.UTF-8" -> language "ja", country "JP"; anything else leaves the defaults.
void applySystemLocale(engine::Application* app) {
    const char* lang = std::getenv("LC_ALL");
    if (!lang || !*lang) lang = std::getenv("LANG");
    if (!lang) return;
    const std::string value(lang);
    if (value.size() >= 5 && value[2] == '_') {
        app->setDeviceLanguage(value.substr(0, 2));
        app->setDeviceCountry(value.substr(3, 2));
    }
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "zandoria: %s\n%s", error.c_str(), HostOptions::usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage());
        return 0;
    }
    if (!options.headless) {
        std::printf("window: not available in this build; running headless\n");
    }

    engine::Application* app = engine::Application::getInstance();
    applySystemLocale(app);
    app->setUrlOpener(engine::Application::launchBrowser);
    engine::Director::getInstance()->setFrameSize(engine::Size(640, 1136));
    if (!app->launch()) {
        std::fprintf(stderr, "zandoria: the application did not start\n");
        return 1;
    }

    engine::FrameLoop loop;
    const engine::FrameLoop::Summary s = loop.runHeadless(options.frames);
    std::printf("headless: ran %d frames of 1/60 s (%.3f s); scenes on stack %zu, timers %zu, actions %zu\n",
                s.framesRun, s.simulatedSeconds, s.scenesOnStack, s.timers, s.runningActions);
    if (!options.screenshotPath.empty()) {
        std::printf("screenshot: not written, this build has no renderer (%s)\n", options.screenshotPath.c_str());
    }
    return 0;
}
