#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Colour, depth and stencil bits and multisampling asked of the display surface.
struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    int multisamplingCount = 0;
};

// The process's application: the life-cycle callbacks the host drives, the device's language
// and country, links opened in the browser and native message boxes. Main thread only.
class Application {
public:
    static Application* getInstance();

    // The game's handlers. Launch answers false when the game cannot start.
    void setLaunchHandler(std::function<bool()> handler) { onLaunch_ = std::move(handler); }
    void setEnterBackgroundHandler(std::function<void()> handler) { onBackground_ = std::move(handler); }
    void setEnterForegroundHandler(std::function<void()> handler) { onForeground_ = std::move(handler); }

    // Called by the host: the app has started (true without a handler).
    bool launch();
    // Called by the host when the app leaves / returns to the screen; repeated calls in the
    // same state are ignored.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

    // The device's two-letter language code ("ja", "en", "zh", ...), lower case.
    const std::string& getCurrentLanguageCode() const { return language_; }
    // The device's two-letter country code ("JP", "US", ...), upper case.
    const std::string& getCountryCode() const { return country_; }
    // Set by the host (from the system locale) and by tests. A value that is not two letters
    // is refused with a log line.
    void setDeviceLanguage(const std::string& code);
    void setDeviceCountry(const std::string& code);

    // Opens a link in the browser. Every call is recorded; the opener (installed by the host)
    // is only asked for http and https links. Answers whether the link was handed on.
    bool openURL(const std::string& url);
    // Links passed to openURL so far, oldest first.
    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }
    // The function that shows a link (the desktop host installs launchBrowser). Without one,
    // links are only recorded.
    void setUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    // True for http:// and https:// links, the only ones handed to the browser.
    static bool isBrowserUrl(const std::string& url);
    // Starts `xdg-open url` detached, without a shell; false when it cannot be started.
    static bool launchBrowser(const std::string& url);

    // A message shown in the platform's own alert.
    struct MessageBoxText {
        std::string message;
        std::string title;
    };
    // Shows `message` under `title` in the platform's own alert, with one button that closes
    // it. Every call is recorded; without a presenter (installed by the host) it is only
    // logged.
    void showMessageBox(const std::string& message, const std::string& title);
    // Message boxes asked for so far, oldest first.
    const std::vector<MessageBoxText>& getShownMessageBoxes() const { return shownMessageBoxes_; }
    // The function that puts a message box on screen.
    void setMessageBoxPresenter(std::function<void(const MessageBoxText&)> presenter) {
        messageBoxPresenter_ = std::move(presenter);
    }

    void setGLContextAttributes(const GLContextAttributes& attrs) { glAttributes_ = attrs; }
    const GLContextAttributes& getGLContextAttributes() const { return glAttributes_; }

    // Drops handlers and records and restores the defaults (between tests).
    void reset();

private:
    Application() = default;

    std::function<bool()> onLaunch_;
    std::function<void()> onBackground_;
    std::function<void()> onForeground_;
    std::function<bool(const std::string&)> urlOpener_;
    std::vector<std::string> openedUrls_;
    std::function<void(const MessageBoxText&)> messageBoxPresenter_;
    std::vector<MessageBoxText> shownMessageBoxes_;
    std::string language_ = "en";
    std::string country_ = "US";
    GLContextAttributes glAttributes_;
    bool background_ = false;
};

}  // namespace engine
