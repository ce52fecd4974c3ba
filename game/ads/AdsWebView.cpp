/*
 * Runs one web-view ad from its first load to its removal. Each request the view makes passes
 * through the start handler, which lets it load, sends it to the browser, or puts it off while the
 * manager is paused. A finished page gets two scripts that fit it to the view and is revealed only
 * if the ad is wanted; a failed maker page is hidden and tried again later. The `visible` mark
 * links the two sides: show and hide set it, and the finish handler reads it through the manager.
 */
#include "ads/AdsWebView.h"

#include <cstdio>

#include "ads/AdsManager.h"
#include "ads/AdsUrlFilter.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/ui/WebView.h"

const char* const AdsWebView::kViewportScript =
    "var meta = document.createElement('meta'); meta.setAttribute('name', 'viewport'); "
    "meta.setAttribute('content', 'width = device-width, initial-scale = 1.0, minimum-scale = 1.0, "
    "maximum-scale = 4.0, user-scalable = yes'); document.getElementsByTagName('head')[0].appendChild(meta);";

AdsWebView::AdsWebView(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position)
    : id(id), visible(false), position(position) {
    webView = engine::ui::WebView::create();
    webView->setBackgroundTransparent();
    webView->setBounces(false);
    webView->setVisible(false);
    // The finish handler finds the ad again by this tag, so it has to equal the id the manager
    // searches for.
    webView->setTag(id);
    webView->setContentSize(size);
    webView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    webView->setPosition(position);
    // The handlers are in place before loadURL, so the very first request is filtered as well.
    // They capture `this`, which is why the destructor removes them.
    webView->setOnShouldStartLoading(
        [this](engine::ui::WebView* view, const std::string& address) { return onWebViewShouldStartLoading(view, address); });
    webView->setOnDidFinishLoading(
        [this](engine::ui::WebView* view, const std::string& address) { onWebViewDidFinishLoading(view, address); });
    webView->setOnDidFailLoading(
        [this](engine::ui::WebView* view, const std::string& address) { onWebViewDidFailLoading(view, address); });
    // The ad's own reference: the view has no parent yet and loses it again on every persistent
    // hide. The destructor releases it.
    webView->retain();
    webView->loadURL(url, true);
}

AdsWebView::~AdsWebView() {
    // The handlers point at this ad; a view that outlives it in a scene must not call them.
    webView->setOnShouldStartLoading(nullptr);
    webView->setOnDidFinishLoading(nullptr);
    webView->setOnDidFailLoading(nullptr);
    // Drops a reload that is still waiting, in case something else keeps the view alive after the
    // ad.
    webView->stopAllActions();
    if (webView->getParent()) webView->removeFromParent();
    webView->release();
}

void AdsWebView::reloadLater(engine::ui::WebView* view) {
    // The wait runs as an action on the view itself, so it ends when the view's actions are
    // stopped. Each call adds another wait and does not replace one already running.
    view->runAction(engine::Sequence::create(engine::DelayTime::create(60.0f),
                                             engine::CallFunc::create([view] { view->reload(); })));
}

bool AdsWebView::onWebViewShouldStartLoading(engine::ui::WebView* view, const std::string& url) {
    // Checked before the host, so while paused even an outside link is not opened; the view
    // reloads a minute later instead.
    if (AdsManager::getInstance()->isPaused()) {
        reloadLater(view);
        return false;
    }
    if (AdsUrlFilter::isAllowed(url, AdsManager::webViewAdHosts())) return true;
    engine::Application::getInstance()->openURL(url);
    return false;
}

std::string AdsWebView::scaleScript(engine::ui::WebView* view) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size content = view->getContentSize();
    const engine::Size win = director->getWinSize();
    const engine::Size frame = director->getFrameSize();
    // Converts the view's width from design units to screen pixels. A 320-wide view in a 640-wide
    // window on a 1080-pixel frame gives 540; with a devicePixelRatio of 3 the script then scales
    // by 540 / (320 * 1.5) = 1.125. A zero window width gives 0 and avoids the division.
    const double pixelWidth = win.width > 0 ? content.width / win.width * frame.width : 0;
    const double pixelHeight = win.height > 0 ? content.height / win.height * frame.height : 0;
    char script[1024];
    // The arguments must follow the order of the %f marks, and a literal percent sign is written
    // twice. The last two values set the body to 1 by 1 pixel, which the scale then stretches from
    // its centre.
    std::snprintf(script, sizeof script,
                  "javascript:(function() { var scaleX = (%f / (%f * (window.devicePixelRatio / 2))); "
                  "var scaleY = (%f / (%f * (window.devicePixelRatio / 2))); "
                  "document.body.style.transform = \"scale(\" + scaleX + \", \" + scaleY + \")\";"
                  "document.body.style.transformOrigin = \"50%% 50%%\"; document.body.style.width = \"%fpx\"; "
                  "document.body.style.height = \"%fpx\"; })()",
                  pixelWidth, double(content.width), pixelHeight, double(content.height), 1.0, 1.0);
    return script;
}

void AdsWebView::onWebViewDidFinishLoading(engine::ui::WebView* view, const std::string&) {
    view->evaluateJS(kViewportScript);
    view->evaluateJS(scaleScript(view));
    // A page that finishes while the ad is unwanted stays invisible. For a wanted ad this also
    // brings back a view that a failed load had hidden.
    if (AdsManager::getInstance()->isWebViewAdsVisible(view->getTag())) view->setVisible(true);
}

void AdsWebView::onWebViewDidFailLoading(engine::ui::WebView* view, const std::string& url) {
    const std::string maker = AdsManager::makerHosts().front();
    // An empty host would be found in any address, so it is ruled out first. Failures of other
    // addresses are ignored and leave the view as it is.
    if (maker.empty() || url.find(maker) == std::string::npos) return;
    // Hides only the view and keeps `visible`, so a successful reload can show the ad again.
    view->setVisible(false);
    reloadLater(view);
}

void AdsWebView::show(engine::Node* parent, const engine::Vec2& position, bool persist) {
    const bool zero = position.x == 0 && position.y == 0;
    if (!zero && (position.x != this->position.x || position.y != this->position.y)) {
        this->position = position;
        webView->setPosition(position);
    }
    // A passing show changes neither the mark nor the parent, and `parent` is ignored.
    if (!persist) {
        webView->setVisible(true);
        return;
    }
    visible = true;
    // Detached without cleanup: a pending reload must survive the move.
    if (webView->getParent()) webView->removeFromParentAndCleanup(false);
    // With no parent the ad stays marked as wanted but detached, until a later show supplies one.
    if (parent) {
        webView->setVisible(true);
        parent->addChild(webView, 10000);
    }
}

void AdsWebView::hide(bool persist) {
    if (!persist) {
        webView->setVisible(false);
        return;
    }
    // Cleared even if the view has no parent, so a page still loading will not reveal itself when
    // it finishes.
    visible = false;
    if (webView->getParent()) {
        webView->setVisible(false);
        // No cleanup here either: a waiting reload goes with the view and can continue once it is
        // attached again.
        webView->removeFromParentAndCleanup(false);
    }
}
