// The desktop host: sets the platform up, launches the game and drives its frames.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "DesktopWindow.h"
#include "HostOptions.h"
#include "SampleScene.h"
#include "TouchScript.h"
#include <SDL.h>

#include "app/AppDelegate.h"
#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/FrameLoop.h"
#include "engine/io/FileUtils.h"
#include "engine/java/JniHelper.h"
#include "engine/scene/Scene.h"
#include "platform/CommonFunction.h"
#include "platform/NotificationManager.h"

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

// The folder of this executable, where the build puts the Java companion's jar.
std::string executableFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string full(path, static_cast<size_t>(n));
    const size_t slash = full.rfind('/');
    return slash == std::string::npos ? "." : full.substr(0, slash);
}

// Runs `frames` more frames, feeding the touch script after each; the loop's summary counts
// every frame it has run.
void runFrames(engine::FrameLoop& loop, int frames, engine::FrameLoop::Summary& total, TouchScript& touches) {
    if (frames <= 0) return;
    for (int i = 0; i < frames; ++i) {
        loop.step();
        touches.afterFrame();
    }
    total = loop.runHeadless(0);
}

// Moves the Java side's clock `seconds` on from where it stands now.
void moveDeviceClock(int seconds) {
    if (seconds <= 0) return;
    const long long deviceNow = CommonFunction::getInstance()->getCurrentTime();
    const long long offset = (deviceNow > 0 ? deviceNow - static_cast<long long>(std::time(nullptr)) : 0) + seconds;
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/halvorngames/gameengine/CommonFunction", "setTimeOffset",
                                                "(J)V")) {
        std::fprintf(stderr, "zandoria: no Java clock to move\n");
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jlong>(offset));
    engine::JniHelper::clearException(info.env, "setTimeOffset");
    engine::JniHelper::deleteLocalRef(info.env, info.classID);
}

// The window left the screen: as a phone's activity stop does, this ends the Java side's app
// session, so the next return counts toward the interstitial after five returns. (Returns the
// game causes itself, an ad's or the share sheet's, keep the session on the phone.)
void endJavaAppSession() {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/halvorngames/gameengine/CommonFunction",
                                                "onHostBackground", "()V")) {
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    engine::JniHelper::clearException(info.env, "onHostBackground");
    engine::JniHelper::deleteLocalRef(info.env, info.classID);
}

void goToBackground(engine::Application* app) {
    endJavaAppSession();
    app->enterBackground();
}

// 3 when the game could not start for its data; a script or a test sees it failed.
int exitStatus() {
    const std::string error = Game::getInstance()->getLoadError();
    if (error.empty()) return 0;
    std::fprintf(stderr, "zandoria: the game did not start: %s\n", error.c_str());
    return 3;
}

std::string runningSceneName() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getName().empty() ? scene->getName() : "(unnamed)";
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
    // A touch script is read before anything starts, so a bad one is refused with nothing to undo.
    TouchScript touches;
    if (!options.touchesPath.empty() && !touches.load(options.touchesPath, error)) {
        std::fprintf(stderr, "zandoria: %s\n", error.c_str());
        return 2;
    }

    engine::Application* app = engine::Application::getInstance();
    applySystemLocale(app);
    app->setUrlOpener(engine::Application::launchBrowser);
    if (!options.assetsPath.empty()) engine::FileUtils::getInstance().setDefaultResourceRootPath(options.assetsPath);
    // A message box on the desktop: SDL's own when a display is there, else the terminal.
    const bool headless = options.headless;
    app->setMessageBoxPresenter([headless](const engine::Application::MessageBoxText& text) {
        std::fprintf(stderr, "%s: %s\n", text.title.c_str(), text.message.c_str());
        if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, text.title.c_str(), text.message.c_str(), nullptr);
    });
    const std::string jar = executableFolder() + "/game-java.jar";
    if (!engine::JniHelper::startJvm(jar)) {
        std::fprintf(stderr, "zandoria: the Java side did not start (%s); running without it\n", jar.c_str());
    }
    engine::Director::getInstance()->setFrameSize(engine::Size(640, 1136));
    AppDelegate::install();
    if (!app->launch()) {
        std::fprintf(stderr, "zandoria: the application did not start\n");
        return 1;
    }

    // The screen: a window when asked for and a display is there, else the software target.
    if (const char* sample = std::getenv("ZANDORIA_SAMPLE"); sample && std::string(sample) == "1") {
        engine::Director::getInstance()->runWithScene(SampleScene::create());
    }
    DesktopWindow screen;
    const DesktopWindow::Config screenConfig = DesktopWindow::Config::fromEnvironment();
    if (!options.headless && screen.openWindow(screenConfig)) {
        screen.setLifecycleHandlers([app] { goToBackground(app); }, [app] { app->enterForeground(); });
        // With a screenshot to take the window runs the given frames; else until it is closed.
        const int shown = screen.run(options.screenshotPath.empty() ? 0 : options.frames, options.screenshotPath);
        std::printf("window: closed after %d frames\n", shown);
        return exitStatus();
    }
    if (!options.headless) std::printf("window: no display; running headless\n");
    screen.openHeadless(screenConfig);

    engine::FrameLoop loop;
    engine::FrameLoop::Summary total;
    const bool cycle = options.backgroundAfter >= 0 && options.backgroundAfter < options.frames;
    if (cycle) {
        runFrames(loop, options.backgroundAfter, total, touches);
        goToBackground(app);
        std::printf("lifecycle: background after %d frames; scheduled %s\n", total.framesRun,
                    NotificationManager::getInstance()->getScheduledNotifications().c_str());
        moveDeviceClock(options.timeAway);
        // The frame loop is stopped while in the background; the frames still pass as time.
        const int away = options.foregroundAfter >= 0 ? options.foregroundAfter : options.frames - total.framesRun;
        runFrames(loop, away, total, touches);
        if (options.foregroundAfter >= 0) {
            app->enterForeground();
            std::printf("lifecycle: foreground after %d more frames; returns counted %d\n", away,
                        AppDelegate::getInstance()->getReturnCounter());
        }
    }
    runFrames(loop, options.frames - total.framesRun, total, touches);
    std::printf("headless: ran %d frames of 1/60 s (%.3f s); scenes on stack %zu, timers %zu, actions %zu\n",
                total.framesRun, total.simulatedSeconds, total.scenesOnStack, total.timers, total.runningActions);
    if (!options.touchesPath.empty()) {
        std::printf("touches: fed %zu of %zu; running scene %s\n", touches.fed(), touches.steps().size(),
                    runningSceneName().c_str());
    }
    if (!options.screenshotPath.empty() && !screen.writeScreenshot(options.screenshotPath)) return 1;
    return exitStatus();
}
