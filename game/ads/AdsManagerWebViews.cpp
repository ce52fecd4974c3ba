// The web-view ads, the web-view icon and the more-apps view of AdsManager. Kept apart from
// AdsManager.cpp, which holds the manager's core; both define members of AdsManager.
#include "ads/AdsManager.h"
#include "ads/AdsUrlFilter.h"
#include "ads/AdsWebView.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/ui/WebView.h"
#include "platform/CommonFunction.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"

namespace {
// The maker's page at `pathAndQuery`, over the maker's scheme (https unless a test says so).
std::string makerPage(const std::string& pathAndQuery) {
    // An unset "makerScheme" reads as an empty text and falls back to https. `pathAndQuery` must
    // begin with a slash, because none is added after the host.
    std::string scheme = Settings::getInstance()->get("makerScheme");
    if (scheme.empty()) scheme = "https";
    return scheme + "://" + Settings::getInstance()->get("makerHost") + pathAndQuery;
}

std::string currentLanguageText() { return AdsManager::webLanguageText(LocaleManager::getInstance()->getLanguage()); }

// Takes the pointer by reference so that the manager's member itself becomes null, which makes a
// second call harmless. The load handler goes first, then the parent's hold on the view, and last
// the reference taken by retain() at init.
void releaseView(engine::ui::WebView*& view) {
    if (!view) return;
    view->setOnShouldStartLoading(nullptr);
    if (view->getParent()) view->removeFromParent();
    view->release();
    view = nullptr;
}
}  // namespace

// The list has exactly one entry, even if the setting is empty. AdsWebView's failure handler calls
// front() on it, so it must not become an empty list.
std::vector<std::string> AdsManager::makerHosts() { return {Settings::getInstance()->get("makerHost")}; }

// The maker's host comes first, followed by the comma-separated "imobileHosts". Settings are read
// on each call, so a changed value applies to the next link.
std::vector<std::string> AdsManager::webViewAdHosts() {
    std::vector<std::string> hosts = makerHosts();
    for (const std::string& host : AdsUrlFilter::splitHosts(Settings::getInstance()->get("imobileHosts")))
        hosts.push_back(host);
    return hosts;
}

// The numbers are the language values of LocaleManager and must stay in step with it. Any other
// value gets the English page.
std::string AdsManager::webLanguageText(int language) {
    if (language == 1) return "cn";
    if (language == 10) return "ja";
    return "en";
}

void AdsManager::releaseWebViews() {
    // Deleting an ad also detaches and releases its view. The list is cleared right after, so no
    // later lookup meets a deleted ad.
    for (AdsWebView* ad : webViewAds) delete ad;
    webViewAds.clear();
    releaseView(webViewIcon);
    releaseView(moreAppView);
}

// ---- Web-view ads ----

void AdsManager::createWebViewAds(int id, const std::string& url, const engine::Size& size,
                                  const engine::Vec2& position) {
    // A repeated id is not rejected. findWebViewAd returns the first match, so a later ad with the
    // same id is reached only by the calls that go through the whole list.
    webViewAds.push_back(new AdsWebView(id, url, size, position));
}

AdsWebView* AdsManager::findWebViewAd(int id) const {
    for (AdsWebView* ad : webViewAds) {
        if (ad->getId() == id) return ad;
    }
    return nullptr;
}

// Every ad gets the same position; passing (0, 0) lets each keep its own.
void AdsManager::showWebViewAds(engine::Node* parent, const engine::Vec2& position, bool persist) {
    for (AdsWebView* ad : webViewAds) ad->show(parent, position, persist);
}

void AdsManager::showWebViewAds(int id, engine::Node* parent, const engine::Vec2& position, bool persist) {
    if (AdsWebView* ad = findWebViewAd(id)) ad->show(parent, position, persist);
}

void AdsManager::hideWebViewAds(bool persist) {
    for (AdsWebView* ad : webViewAds) ad->hide(persist);
}

// Hiding by id is always persistent: the ad is marked unwanted and detached. An unknown id is
// ignored.
void AdsManager::hideWebViewAds(int id) {
    if (AdsWebView* ad = findWebViewAd(id)) ad->hide(true);
}

// Reports whether the ad is wanted, not whether it can be seen: it stays true while a failed page
// is hidden. The ad's finish handler relies on this to decide whether to reveal the view.
bool AdsManager::isWebViewAdsVisible(int id) const {
    const AdsWebView* ad = findWebViewAd(id);
    return ad && ad->isVisible();
}

// ---- Web-view icon ----

bool webViewIconShouldStartLoadWithRequest(engine::ui::WebView*, const std::string& url) {
    // While the manager is paused the request is dropped with no later retry, unlike in
    // AdsWebView, which schedules a reload.
    if (AdsManager::getInstance()->isPaused()) return false;
    if (AdsUrlFilter::isAllowed(url, AdsManager::makerHosts())) return true;
    engine::Application::getInstance()->openURL(url);
    return false;
}

void webViewIconDidFinishLoad(engine::ui::WebView*, const std::string&) {}

void webViewIconDidFailLoad(engine::ui::WebView*, const std::string&) {}

void AdsManager::initWebViewIcon() {
    const std::string address = makerPage("/ad/android/house_top/?pn=" + CommonFunction::getInstance()->getPackageName() +
                                          "&l=" + currentLanguageText());
    // A second init replaces the icon rather than leaking the first.
    releaseView(webViewIcon);
    // The new view starts hidden, so the flag left by a replaced icon has to be reset too.
    webViewIconVisible = false;
    webViewIcon = engine::ui::WebView::create();
    webViewIcon->setBackgroundTransparent();
    webViewIcon->setVisible(false);
    webViewIcon->setFocusEnabled(false);
    webViewIcon->setContentSize(engine::Size(engine::Director::getInstance()->getVisibleSize().width, 100));
    webViewIcon->setOnShouldStartLoading(&webViewIconShouldStartLoadWithRequest);
    webViewIcon->setOnDidFinishLoading(&webViewIconDidFinishLoad);
    webViewIcon->setOnDidFailLoading(&webViewIconDidFailLoad);
    // Keeps the icon alive while it has no parent, both now and after each hide; releaseView gives
    // this reference back.
    webViewIcon->retain();
    webViewIcon->loadURL(address, true);
}

void AdsManager::showWebViewIcon(engine::Node* parent, const engine::Vec2& position) {
    if (!webViewIcon || !parent) return;
    // A node can have only one parent, so the icon leaves the old one before it is added again.
    if (webViewIcon->getParent()) webViewIcon->removeFromParentAndCleanup(false);
    webViewIconVisible = true;
    // The position is the middle of the icon's top edge: at y 500 the 100-unit-high icon covers y
    // 400 to 500.
    webViewIcon->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    webViewIcon->setPosition(position);
    parent->addChild(webViewIcon, 10000);
    webViewIcon->setVisible(true);
}

void AdsManager::hideWebViewIcon() {
    if (!webViewIcon) return;
    webViewIconVisible = false;
    webViewIcon->setVisible(false);
    if (webViewIcon->getParent()) webViewIcon->removeFromParentAndCleanup(false);
}

// ---- More apps ----

void AdsManager::initMoreApp() {
    const std::string address = makerPage("/app/apps2.php?l=" + currentLanguageText() +
                                          "&os=android&pn=" + CommonFunction::getInstance()->getPackageName());
    releaseView(moreAppView);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    moreAppView = engine::ui::WebView::create();
    moreAppView->setBackgroundTransparent();
    moreAppView->setVisible(false);
    // Leaves a strip free at the top. With a visible height of 1136 the view is 1086 high and,
    // anchored by its bottom edge at y 0, ends at y 1086.
    moreAppView->setContentSize(engine::Size(visible.width, visible.height - 50));
    moreAppView->setAnchorPoint(engine::Vec2(0.5f, 0));
    moreAppView->setPosition(director->getVisibleOrigin().x + visible.width / 2, 0);
    moreAppView->loadURL(address, true);
    moreAppView->retain();
}

// Only the parent changes here; size and position stay as initMoreApp set them. Without a prior
// init the call does nothing.
void AdsManager::showMoreApp(engine::Node* parent) {
    if (!moreAppView || !parent) return;
    if (moreAppView->getParent()) moreAppView->removeFromParentAndCleanup(false);
    parent->addChild(moreAppView, 10000);
    moreAppView->setVisible(true);
}

void AdsManager::hideMoreApp() {
    // A view that is already hidden is left alone, including its place in the tree.
    if (!moreAppView || !moreAppView->isVisible()) return;
    moreAppView->setVisible(false);
    if (moreAppView->getParent()) moreAppView->removeFromParentAndCleanup(false);
}
