#pragma once
#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
namespace ui {
class WebView;
}
}  // namespace engine

// One web-view ad: a web view with an id (also its node tag), a size and a position (its
// centre in the parent), loading a page address. `visible` says whether the ad is wanted on
// screen: a persistent show sets it and attaches the view, a persistent hide clears it and
// detaches the view. Pages stay inside the view only on the maker's and the i-mobile hosts;
// other links open in the browser. Owned by the ad manager. Main thread only.
class AdsWebView {
public:
    // Builds the (invisible, unattached) view and starts loading `url`.
    AdsWebView(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position);
    // Releases the view (detaching it from its parent).
    ~AdsWebView();
    AdsWebView(const AdsWebView&) = delete;
    AdsWebView& operator=(const AdsWebView&) = delete;

    // Moves the view to `position` unless it is (0, 0). Not persistent: makes the view visible
    // where it is. Persistent: marks it wanted and moves it into `parent` (null: detached).
    void show(engine::Node* parent, const engine::Vec2& position, bool persist);
    // Makes the view invisible; persistent also marks it unwanted and detaches it.
    void hide(bool persist);
    bool isVisible() const { return visible; }
    int getId() const { return id; }
    const engine::Vec2& getPosition() const { return position; }
    engine::ui::WebView* getWebView() const { return webView; }

    // The view's load handlers.
    bool onWebViewShouldStartLoading(engine::ui::WebView* view, const std::string& url);
    void onWebViewDidFinishLoading(engine::ui::WebView* view, const std::string& url);
    void onWebViewDidFailLoading(engine::ui::WebView* view, const std::string& url);

    // Waits 60 seconds, then reloads `view`.
    static void reloadLater(engine::ui::WebView* view);
    // The viewport and scaling scripts run in every finished page of a web-view ad.
    static const char* const kViewportScript;
    static std::string scaleScript(engine::ui::WebView* view);

private:
    int id;
    bool visible = false;
    engine::Vec2 position;
    engine::ui::WebView* webView = nullptr;
};
