/*
 * Checks the host filter for web ads and the behaviour of the web views the ad manager creates.
 * The filter is tested as a plain table; the other tests run on a 640 x 1136 scene with the
 * allowed hosts already in the settings. Finished and failed pages are simulated on the view, and
 * time passes by running frames of one second. An ad's wanted state is separate from its view's
 * visibility and parent, so the tests check them separately.
 */
#include "AdsFixture.h"
#include "ads/AdsUrlFilter.h"
#include "ads/AdsWebView.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "services/LocaleManager.h"

namespace {

using AdsWebViewTest = AdsTest;

TEST_F(AdsWebViewTest, UrlFilterTable) {
    const std::vector<std::string> hosts = {"maker.example", "ad.imobile.example"};
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://maker.example/ad/page", true},
        {"http://maker.example", true},
        {"https://MAKER.Example./x", true},
        {"https://www.maker.example/x", true},
        {"https://maker.example:8443/x", true},
        {"https://user:pw@maker.example/x", true},
        {"https://ad.imobile.example/click?id=1", true},
        {"https://evil.example/?to=maker.example", false},
        {"https://maker.example.evil.example/", false},
        {"https://evilmaker.example/", false},
        {"https://maker.example@evil.example/", false},
        {"https://evil.example\\@maker.example/", false},
        {"https://evil.example/maker.example", false},
        {"https://evil.example#maker.example", false},
        {"maker.example/page", false},
        {"javascript:location='https://maker.example'", false},
        {"about:blank", false},
        {"", false},
        {"https://imobile.example/", false},
        {"HTTPS://maker.example/x", true},
        {"javascript://maker.example/%0Aalert(1)", false},
        {"file://maker.example/etc/passwd", false},
        {"intent://maker.example/#Intent;scheme=market;end", false},
        {"data://maker.example/text/html,<script>", false},
        {"ftp://maker.example/x", false},
        {"httpx://maker.example/x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsUrlFilter::isAllowed(c.url, hosts), c.allowed) << c.url;
    // Spaces around a name are trimmed and a blank entry is dropped, so three fields give two
    // hosts.
    EXPECT_EQ(AdsUrlFilter::splitHosts(" a.example , ,b.example"), (std::vector<std::string>{"a.example", "b.example"}));
}

class AdsWebViewAdTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Settings::getInstance()->set("makerHost", "maker.example");
        Settings::getInstance()->set("imobileHosts", "ad.imobile.example");
        engine::Director::getInstance()->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // One frame puts the new scene in place before it is read back; its zero length adds no
        // time.
        engine::Director::getInstance()->mainLoop(0);
        scene_ = engine::Director::getInstance()->getRunningScene();
    }
    engine::Scene* scene_ = nullptr;
};

TEST_F(AdsWebViewAdTest, NavigationStaysOnlyOnListedHostsAndIsRetriedWhilePaused) {
    ads().createWebViewAds(0, "https://maker.example/ad", engine::Size(300, 100), engine::Vec2(10, 20));
    engine::ui::WebView* view = ads().getWebViewAds()[0]->getWebView();
    EXPECT_EQ(view->getLoadedURLs(), (std::vector<std::string>{"https://maker.example/ad"}));
    EXPECT_TRUE(view->isCleanCachedData()) << "the ad is fetched afresh";
    EXPECT_FALSE(view->isBounces());
    // The listed name in the query does not count. The view refuses the page, and the address is
    // opened through the application instead.
    view->loadURL("https://elsewhere.example/?ref=maker.example");
    EXPECT_EQ(view->getLoadedURLs().size(), 1u) << "refused inside the view";
    EXPECT_EQ(engine::Application::getInstance()->getOpenedUrls(),
              (std::vector<std::string>{"https://elsewhere.example/?ref=maker.example"}));
    view->loadURL("https://ad.imobile.example/c");
    EXPECT_EQ(view->getLoadedURLs().size(), 2u);

    // Pausing stops even a listed host, and a reload after 60 seconds makes up for the refused
    // page. The 61 frames pass that moment once. The manager is not resumed in between.
    ads().pause();
    view->loadURL("https://maker.example/next");
    EXPECT_EQ(view->getLoadedURLs().size(), 2u) << "nothing loads in the background";
    ads().showWebViewAds(scene_, engine::Vec2(0, 0), true);
    for (int i = 0; i < 61; ++i) engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_EQ(view->getReloadCount(), 1) << "reloaded 60 seconds later";
}

TEST_F(AdsWebViewAdTest, ShowHideAndVisibilityById) {
    EXPECT_FALSE(ads().isWebViewAdsVisible(0));
    ads().hideWebViewAds(0);
    ads().showWebViewAds(0, scene_, engine::Vec2(0, 0), true);
    ads().createWebViewAds(3, "https://maker.example/a", engine::Size(10, 10), engine::Vec2(5, 5));
    // Two ads share one id. Calls by id reach the first of them, calls without an id reach both.
    ads().createWebViewAds(3, "https://maker.example/b", engine::Size(10, 10), engine::Vec2(5, 5));
    AdsWebView* first = ads().getWebViewAds()[0];
    AdsWebView* second = ads().getWebViewAds()[1];
    ads().showWebViewAds(scene_, engine::Vec2(0, 0), true);
    EXPECT_EQ(first->getWebView()->getParent(), scene_);
    EXPECT_TRUE(first->getWebView()->isVisible());
    EXPECT_EQ(first->getPosition().x, 5) << "(0, 0) keeps the stored position";
    ads().hideWebViewAds(3);
    // On the ad, isVisible is the wanted state; on its web view it is the visibility itself. A
    // hide by id clears the wanted state and detaches the view.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getWebView()->getParent(), nullptr);
    EXPECT_TRUE(second->isVisible()) << "only the first ad of the id";
    ads().showWebViewAds(3, nullptr, engine::Vec2(10, 20), false);
    EXPECT_TRUE(first->getWebView()->isVisible());
    EXPECT_EQ(first->getWebView()->getParent(), nullptr) << "a non-persistent show attaches nothing";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getPosition().y, 20);
    ads().hideWebViewAds(false);
    EXPECT_FALSE(second->getWebView()->isVisible());
    EXPECT_EQ(second->getWebView()->getParent(), scene_) << "a non-persistent hide keeps it attached";

    // A finished page runs the scripts and shows the view again when the first ad of its id
    // (its tag) is wanted.
    second->getWebView()->finishLoading();
    EXPECT_EQ(second->getWebView()->getEvaluatedScripts().size(), 2u);
    EXPECT_EQ(second->getWebView()->getEvaluatedScripts()[0], AdsWebView::kViewportScript);
    EXPECT_FALSE(second->getWebView()->isVisible());
    // The first ad was last shown non-persistently and is unwanted, which kept the second view
    // hidden after its page finished. This persistent show makes the first one wanted, so the next
    // finished page of the second view shows it.
    ads().showWebViewAds(3, scene_, engine::Vec2(0, 0), true);
    second->getWebView()->reload();
    second->getWebView()->finishLoading();
    EXPECT_TRUE(second->getWebView()->isVisible());
}

// A failed page of the maker's server hides the ad (still wanted) and retries a minute later;
// the retried page shows it again. Failures of other hosts change nothing.
TEST_F(AdsWebViewAdTest, FailedPagesOfTheMakersServerHideTheAdAndRetry) {
    struct Case {
        const char* url;
        bool hides;
    } cases[] = {{"https://maker.example/ad", true}, {"https://ad.imobile.example/c", false}};
    for (const Case& c : cases) {
        // Drops the ad of the previous case, so index 0 below is the one just created.
        AdsManager::resetInstance();
        ads().createWebViewAds(1, c.url, engine::Size(300, 100), engine::Vec2(10, 20));
        ads().showWebViewAds(1, scene_, engine::Vec2(0, 0), true);
        engine::ui::WebView* view = ads().getWebViewAds()[0]->getWebView();
        ASSERT_TRUE(view->isVisible()) << c.url;
        view->failLoading();
        EXPECT_EQ(view->isVisible(), !c.hides) << c.url;
        EXPECT_TRUE(ads().isWebViewAdsVisible(1)) << c.url << ": still wanted";
        // 59 seconds stop short of the retry; the two frames further down carry the time to 61,
        // just past it.
        for (int i = 0; i < 59; ++i) engine::Director::getInstance()->mainLoop(1.0f);
        EXPECT_EQ(view->getReloadCount(), 0) << c.url;
        for (int i = 0; i < 2; ++i) engine::Director::getInstance()->mainLoop(1.0f);
        EXPECT_EQ(view->getReloadCount(), c.hides ? 1 : 0) << c.url;
        // This brings the maker's hidden view back because the ad is still wanted; the view of the
        // other host was never hidden.
        view->finishLoading();
        EXPECT_TRUE(view->isVisible()) << c.url;
    }
}

TEST_F(AdsWebViewAdTest, IconAndMoreAppsAddressesAndIconFilter) {
    ads().showWebViewIcon(scene_, engine::Vec2(0, 0));
    ads().showMoreApp(scene_);
    EXPECT_EQ(scene_->getChildrenCount(), 0u) << "nothing before init";
    struct Case {
        int language;
        const char* text;
    } cases[] = {{0, "en"}, {1, "cn"}, {2, "en"}, {10, "ja"}};
    for (const Case& c : cases) {
        LocaleManager::getInstance()->setLanguage(c.language);
        // Each init starts with an empty load list: after four rounds the icon still counts one
        // load below. The view is therefore fetched again after the last init.
        ads().initWebViewIcon();
        ads().initMoreApp();
        EXPECT_EQ(ads().getWebViewIcon()->getLoadedURLs().back(),
                  std::string("https://maker.example/ad/android/house_top/?pn=com.halvorngames.zandoria&l=") + c.text);
        EXPECT_EQ(ads().getMoreAppView()->getLoadedURLs().back(),
                  std::string("https://maker.example/app/apps2.php?l=") + c.text + "&os=android&pn=com.halvorngames.zandoria");
    }
    engine::ui::WebView* icon = ads().getWebViewIcon();
    EXPECT_FALSE(icon->isFocusEnabled());
    EXPECT_TRUE(icon->isCleanCachedData());
    EXPECT_TRUE(ads().getMoreAppView()->isCleanCachedData());
    icon->loadURL("https://ad.imobile.example/x");
    EXPECT_EQ(icon->getLoadedURLs().size(), 1u) << "the icon lets only the maker's host through";
    ads().pause();
    icon->loadURL("https://maker.example/y");
    EXPECT_EQ(icon->getLoadedURLs().size(), 1u);
    ads().resume();
    ads().showWebViewIcon(scene_, engine::Vec2(320, 1136));
    EXPECT_EQ(icon->getParent(), scene_);
    ads().hideWebViewIcon();
    EXPECT_EQ(icon->getParent(), nullptr);
}

}  // namespace
