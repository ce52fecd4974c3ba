/*
 * Checks what the shared Application object does with life-cycle changes, device locale codes,
 * links and message boxes. Most tests install a handler that writes to a local log, call the
 * object, then compare that log with the object's own records. The last test starts a real child
 * process through a script placed on PATH and reads back the arguments it received.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

class ApplicationTest : public testsupport::EngineTest {
protected:
    Application* app() { return Application::getInstance(); }
};

TEST_F(ApplicationTest, LifeCycleHandlersRunOncePerChangeOfState) {
    std::string log;
    app()->setLaunchHandler([&] { log += "L"; return true; });
    app()->setEnterBackgroundHandler([&] { log += "B"; });
    app()->setEnterForegroundHandler([&] { log += "F"; });
    EXPECT_TRUE(app()->launch());
    app()->enterForeground();  // already in the foreground
    app()->enterBackground();
    app()->enterBackground();
    EXPECT_TRUE(app()->isInBackground());
    app()->enterForeground();
    // Five calls leave three letters: the foreground call right after launch and the second
    // background call change nothing, so their handlers stay silent.
    EXPECT_EQ(log, "LBF");
    app()->setLaunchHandler([] { return false; });
    EXPECT_FALSE(app()->launch());
}

TEST_F(ApplicationTest, DeviceLanguageAndCountryAcceptOnlyTwoLetterCodes) {
    struct Case {
        const char* language;
        const char* country;
        const char* expectedLanguage;
        const char* expectedCountry;
    };
    // Language and country are judged separately. Accepted codes are normalised, the language to
    // lower case and the country to upper case; a wrong length, an empty string or a digit is
    // refused.
    const Case cases[] = {
        {"ja", "JP", "ja", "JP"},
        {"ZH", "tw", "zh", "TW"},
        {"eng", "U", "en", "US"},   // refused: keeps the defaults
        {"", "1A", "en", "US"},
    };
    // The call returns the previous setting, which is put back after the loop so that later tests
    // log as before.
    const bool quiet = setLogQuiet(true);
    for (const auto& c : cases) {
        // Without the reset a refused code would show the value left by the row before, such as
        // "zh", instead of the default.
        app()->reset();
        app()->setDeviceLanguage(c.language);
        app()->setDeviceCountry(c.country);
        EXPECT_EQ(app()->getCurrentLanguageCode(), c.expectedLanguage) << c.language;
        EXPECT_EQ(app()->getCountryCode(), c.expectedCountry) << c.country;
    }
    setLogQuiet(quiet);
}

TEST_F(ApplicationTest, OpenUrlRecordsEveryLinkAndHandsOnOnlyWebLinks) {
    struct Case {
        const char* url;
        bool handedOn;
    };
    // The scheme is matched without regard to case, but a matching scheme is not enough: a link
    // with no host or with a line break is refused too.
    const Case cases[] = {
        {"https://example.org/app/code_android.php", true},
        {"HTTP://example.org/", true},
        {"com.example.app://open", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/\nsecond line", false},
    };
    std::vector<std::string> opened;
    // The opener always reports success, so a false from openURL in this table comes from the
    // check made before the opener is called.
    app()->setUrlOpener([&](const std::string& url) { opened.push_back(url); return true; });
    const bool quiet = setLogQuiet(true);
    for (const auto& c : cases) EXPECT_EQ(app()->openURL(c.url), c.handedOn) << c.url;
    setLogQuiet(quiet);
    // Refused links are recorded as well, so this list has seven entries while the opener saw two.
    EXPECT_EQ(app()->getOpenedUrls().size(), std::size(cases));
    EXPECT_EQ(opened, (std::vector<std::string>{cases[0].url, cases[1].url}));
}

TEST_F(ApplicationTest, MessageBoxesAreRecordedAndShownByThePresenterOnceSet) {
    const bool quiet = setLogQuiet(true);
    app()->showMessageBox("Loading the video", "Notice");
    setLogQuiet(quiet);
    std::vector<std::string> shown;
    // Setting a presenter does not replay earlier boxes, though the first one stays in the
    // recorded list.
    app()->setMessageBoxPresenter([&](const Application::MessageBoxText& box) {
        shown.push_back(box.title + "|" + box.message);
    });
    app()->showMessageBox("Playback failed", "Notice");
    EXPECT_EQ(shown, (std::vector<std::string>{"Notice|Playback failed"})) << "only the one asked after";
    ASSERT_EQ(app()->getShownMessageBoxes().size(), 2u);
    EXPECT_EQ(app()->getShownMessageBoxes()[0].message, "Loading the video");
    EXPECT_EQ(app()->getShownMessageBoxes()[0].title, "Notice");
    app()->reset();
    EXPECT_TRUE(app()->getShownMessageBoxes().empty());
}

// The real launcher with a stand-in xdg-open early on PATH: the link must arrive as one
// argument, untouched by any shell.
TEST_F(ApplicationTest, BrowserLauncherPassesTheLinkAsOneArgumentWithoutAShell) {
    testsupport::TempDir dir;
    const std::string out = dir.path() + "/args.txt";
    const std::string script = dir.path() + "/xdg-open";
    {
        std::ofstream f(script);
        // printf repeats its format for each argument, so the file holds the argument count and
        // then each argument, all followed by a bar. Writing to a temporary name and renaming it
        // means the reader below finds either no file or a complete one.
        f << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out << ".tmp'\nmv '" << out << ".tmp' '" << out << "'\n";
    }
    chmod(script.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (dir.path() + ":" + savedPath).c_str(), 1);

    // A shell would split this link at the & and ; and run the touch command, creating a file that
    // the last check looks for.
    const std::string url = "https://example.org/a?b=1&c=$(touch " + dir.path() + "/pwned);d";
    const bool started = Application::launchBrowser(url);
    // Restored before the assertion, which would leave the function on failure.
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(started);

    std::string got;
    // The launcher does not wait for the child, so the file is polled for up to 500 * 10 ms, about
    // 5 s.
    for (int i = 0; i < 500 && got.empty(); ++i) {
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        got = ss.str();
        if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(got, "1|" + url + "|");
    struct stat st {};
    EXPECT_NE(stat((dir.path() + "/pwned").c_str(), &st), 0) << "the link was run by a shell";
}

}  // namespace
