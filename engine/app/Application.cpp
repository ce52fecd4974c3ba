/*
 * Keeps one process-wide object through which a host reports launch, background and foreground
 * changes, and through which links and message boxes go out. Handlers are optional and tested
 * before each call, so the class also works with none installed. Links and message boxes are
 * recorded first and then given to what the host installed; launchBrowser can serve as the link
 * opener and starts a separate process.
 */
#include "engine/app/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool isTwoLetters(const std::string& code) {
    // The casts matter: isalpha is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

std::string withCase(std::string s, bool upper) {
    std::transform(s.begin(), s.end(), s.begin(), [upper](unsigned char c) {
        return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    });
    return s;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const std::string p(prefix);
    return s.size() > p.size() && withCase(s.substr(0, p.size()), false) == p;
}

}  // namespace

Application* Application::getInstance() {
    static Application instance;
    return &instance;
}

bool Application::launch() {
    // Cleared before the handler runs, so a handler that asks isInBackground gets false.
    background_ = false;
    return onLaunch_ ? onLaunch_() : true;
}

void Application::enterBackground() {
    if (background_) return;
    // The flag changes before the handler is called, so a nested call from the handler returns at
    // once instead of recursing.
    background_ = true;
    if (onBackground_) onBackground_();
}

void Application::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (onForeground_) onForeground_();
}

void Application::setDeviceLanguage(const std::string& code) {
    if (!isTwoLetters(code)) {
        log("Application", "device language '%s' is not a two-letter code; kept '%s'", code.c_str(),
            language_.c_str());
        return;
    }
    language_ = withCase(code, false);
}

void Application::setDeviceCountry(const std::string& code) {
    if (!isTwoLetters(code)) {
        log("Application", "device country '%s' is not a two-letter code; kept '%s'", code.c_str(),
            country_.c_str());
        return;
    }
    country_ = withCase(code, true);
}

bool Application::isBrowserUrl(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
    // A control character has no place in a link and could confuse the opener's parsing.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool Application::openURL(const std::string& url) {
    // Recorded before the check, so refused links appear in getOpenedUrls too.
    openedUrls_.push_back(url);
    if (!isBrowserUrl(url)) {
        log("Application", "openURL: only http and https links are opened");
        return false;
    }
    return urlOpener_ ? urlOpener_(url) : false;
}

bool Application::launchBrowser(const std::string& url) {
    // The argument vector is built before fork: the child only calls exec and _exit.
    std::string program = "xdg-open";
    // execvp wants an array of non-const pointers ended by a null; program and url must outlive
    // this vector's use.
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        log("Application", "openURL: fork failed");
        return false;
    }
    if (child == 0) {
        // A second fork detaches the opener, so no zombie is left behind and we wait only
        // for the short-lived middle process.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv.data());
            // _exit skips the atexit handlers and stdio flushing that belong to the parent
            // process. This status goes unseen here, since the middle process has its own.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, in which case it is simply repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // True means the second fork worked, not that the opener was found or showed the link.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Application::showMessageBox(const std::string& message, const std::string& title) {
    shownMessageBoxes_.push_back(MessageBoxText{message, title});
    if (messageBoxPresenter_) {
        messageBoxPresenter_(shownMessageBoxes_.back());
    } else {
        log("Application", "message box \"%s\": %s", title.c_str(), message.c_str());
    }
}

// The background flag is set directly, so no handler hears of the change.
void Application::reset() {
    onLaunch_ = nullptr;
    onBackground_ = nullptr;
    onForeground_ = nullptr;
    urlOpener_ = nullptr;
    openedUrls_.clear();
    messageBoxPresenter_ = nullptr;
    shownMessageBoxes_.clear();
    language_ = "en";
    country_ = "US";
    glAttributes_ = GLContextAttributes();
    background_ = false;
}

}  // namespace engine
