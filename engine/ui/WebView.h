#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A stand-in for the platform's web view: it keeps what it is asked to do (pages loaded,
// reloads, scripts evaluated, transparency) and calls the handlers when told the page has
// finished or failed. Tests drive it with finishLoading() and failLoading(); the desktop may
// turn on automatic finishing. It draws a plain panel where the page would be.
class WebView : public Widget {
public:
    using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
    using LoadingHandler = std::function<void(WebView* sender, const std::string& url)>;

    static WebView* create();

    // Asks the should-start handler (if any); when it agrees, the page starts loading.
    // `cleanCachedData` asks for the page to be fetched afresh rather than from the cache.
    void loadURL(const std::string& url, bool cleanCachedData = false);
    void reload();
    void evaluateJS(const std::string& script);
    void setBackgroundTransparent();
    bool isBackgroundTransparent() const { return transparent_; }
    void setScalesPageToFit(bool fit) { scalesToFit_ = fit; }
    bool isScalesPageToFit() const { return scalesToFit_; }
    // Whether the page springs back when scrolled past its edges (on by default).
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool isBounces() const { return bounces_; }
    // Whether the page may take the keyboard focus (on by default).
    void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
    bool isFocusEnabled() const { return focusEnabled_; }

    void setOnShouldStartLoading(const ShouldStartLoading& handler) { shouldStart_ = handler; }
    void setOnDidFinishLoading(const LoadingHandler& handler) { didFinish_ = handler; }
    void setOnDidFailLoading(const LoadingHandler& handler) { didFail_ = handler; }

    // --- Driving and inspection ---
    // Ends the current load successfully / with a failure (handlers are called).
    void finishLoading();
    void failLoading();
    // Finishes every load as soon as it starts.
    void setAutoFinishLoading(bool automatic) { autoFinish_ = automatic; }
    bool isLoading() const { return loading_; }
    const std::string& getURL() const { return url_; }
    const std::vector<std::string>& getLoadedURLs() const { return loads_; }
    const std::vector<std::string>& getEvaluatedScripts() const { return scripts_; }
    int getReloadCount() const { return reloads_; }
    // Whether the last page started was asked to skip the cache (a reload asks as it did).
    bool isCleanCachedData() const { return cleanCache_; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override { return "WebView"; }

protected:
    WebView() = default;
    Widget* createCloneInstance() const override { return create(); }

private:
    void start(const std::string& url, bool cleanCachedData);

    ShouldStartLoading shouldStart_;
    LoadingHandler didFinish_, didFail_;
    std::string url_;
    std::vector<std::string> loads_;
    std::vector<std::string> scripts_;
    int reloads_ = 0;
    bool loading_ = false;
    bool autoFinish_ = false;
    bool transparent_ = false;
    bool scalesToFit_ = false;
    bool bounces_ = true;
    bool focusEnabled_ = true;
    bool cleanCache_ = false;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::WebView.
namespace engine {
using ui::WebView;
}  // namespace engine
