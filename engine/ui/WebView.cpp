#include "engine/ui/WebView.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

WebView* WebView::create() {
    auto* w = new WebView();
    w->init();
    w->autorelease();
    return w;
}

void WebView::start(const std::string& url, bool cleanCachedData) {
    RefPtr<Widget> self(this);
    if (shouldStart_ && !shouldStart_(this, url)) return;
    url_ = url;
    cleanCache_ = cleanCachedData;
    loads_.push_back(url);
    loading_ = true;
    if (autoFinish_) finishLoading();
}

void WebView::loadURL(const std::string& url, bool cleanCachedData) { start(url, cleanCachedData); }

void WebView::reload() {
    if (url_.empty()) return;
    ++reloads_;
    start(url_, cleanCache_);
}

void WebView::evaluateJS(const std::string& script) { scripts_.push_back(script); }

void WebView::setBackgroundTransparent() { transparent_ = true; }

void WebView::finishLoading() {
    if (!loading_) return;
    loading_ = false;
    RefPtr<Widget> self(this);
    if (didFinish_) didFinish_(this, url_);
}

void WebView::failLoading() {
    if (!loading_) return;
    loading_ = false;
    RefPtr<Widget> self(this);
    if (didFail_) didFail_(this, url_);
}

void WebView::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || transparent_) return;
    const Size& cs = getContentSize();
    QuadCommand q;
    q.color = Color4B(235, 235, 235, getDisplayedOpacity());
    q.name = "webview:" + url_;
    q.setRect(nodeToWorld, Rect(Vec2(), cs));
    renderer->drawQuad(q);
}

}  // namespace engine::ui
