#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AdsConfig.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class HttpClient;
class Node;
struct HttpResponse;
namespace ui {
class WebView;
}
}  // namespace engine

class AdsBanner;
class AdsCrossPromotion;
class AdsInterstitialListener;
class AdsVideoListener;
class AdsWebView;
class GameManager;

// The process-wide ad manager. The ad networks live on the Java side and are reached only
// through CommonFunction; the manager keeps the deciphered ads configuration, whether a
// full-screen ad is showing, one listener per kind of full-screen ad, the banners, the
// network weights, the web-view ads and the cross-promotion pop-up.
//
// Everything runs on the main thread except the ten static event operations, which the Java
// side may call on any thread: they only post a main-thread step that reads the listener
// registered when it runs.
class AdsManager {
public:
    using RatioTable = std::map<AdNetwork, int>;

    // The one manager, built on first use (registering the ad-event callbacks and advancing
    // the stored cross-promotion launch counter); kept until the process ends.
    static AdsManager* getInstance();
    // Drops the manager so that the next getInstance() builds a fresh one (tests).
    static void resetInstance();

    // ---- Configuration, lifecycle, flags ----
    // Reads the asset at `path`, deciphers it under the settings' adsKey and keeps its
    // "android" object. False (nothing changes) when it is missing, does not decipher or is
    // not a JSON object.
    bool loadConfigFile(const std::string& path);
    // Whether a configuration has loaded.
    bool isConfigLoaded() const { return configLoaded; }
    // The app went to the background / came back.
    void pause();
    void resume();
    bool isPaused() const { return adsPaused; }
    // True while an interstitial or a rewarded video has been asked for and has not yet
    // closed or failed.
    bool isInterrupting() const;
    // Whether dialog ads (the cross-promotion pop-up, the review prompt) are allowed.
    void setHasDialogAds(bool has) { hasDialogAds = has; }
    bool getHasDialogAds() const { return hasDialogAds; }
    // Where the ad-break flag lives. Without a source set, the application object's game
    // manager (none before Game::initInstance: then a close or failure pops no scene).
    void setGameManagerSource(std::function<GameManager*()> source) { gameManagerSource = std::move(source); }
    // The cross-promotion launch counter of this run (0 once a reply was handled).
    int getLaunchCounter() const { return launchCounter; }

    // ---- Listeners and events ----
    // Stores the listener (null clears it). With a listener and an interstitial ready, the
    // ready event follows in a later main-thread step.
    void setAdsInterstitialListener(AdsInterstitialListener* listener);
    // The same for rewarded videos.
    void setAdsVideoListener(AdsVideoListener* listener);
    // The listeners registered now (null when none), so that a leaving listener can tell
    // whether the slot still points at it.
    AdsInterstitialListener* getAdsInterstitialListener() const { return interstitialListener; }
    AdsVideoListener* getAdsVideoListener() const { return videoListener; }
    // The Java side's interstitial events; each posts one main-thread step. Any thread.
    static void onAdsInterstitialReady();
    static void onAdsInterstitialStarted();
    static void onAdsInterstitialReward();
    static void onAdsInterstitialClosed();
    static void onAdsInterstitialFailed();
    // The Java side's rewarded-video events; each posts one main-thread step. Any thread.
    static void onAdsVideoReady();
    static void onAdsVideoStarted();
    static void onAdsVideoReward();
    static void onAdsVideoClosed();
    static void onAdsVideoFailed();

    // ---- Interstitials and rewarded videos ----
    // Whether any network has an interstitial loaded (asked in a fixed order, first yes wins);
    // false before the configuration has loaded.
    bool isInterstitialReady();
    // Shows the AnyThink interstitial of unit `name`; `force` shows even while one is marked
    // as showing.
    void showInterstitial(const std::string& name, bool force);
    // Whether any network has a rewarded video loaded; false before the configuration loaded.
    bool isVideoReady();
    // Shows the AnyThink rewarded video unless one is showing (`name` is not used).
    void showVideo(const std::string& name);
    // Shows an interstitial or a video on the given network (others do nothing).
    void showInterstitial(AdNetwork network, const std::string& name, bool force);
    void showVideo(AdNetwork network, const std::string& name);

    // Readiness of one network's interstitial unit (false when the unit is not configured).
    bool isInterstitialAdfurikunReady(const std::string& name);
    bool isInterstitialAdmobReady(const std::string& name);
    bool isInterstitialVideoNendReady(const std::string& name);
    bool isFullBoardNendReady(const std::string& name);
    bool isInterstitialImobileReady(const std::string& name);
    bool isInterstitialAnyThinkReady(const std::string& name);
    bool isInterstitialIronSourceReady();
    bool isInterstitialMintegralReady();
    bool isInterstitialFluctReady(const std::string& name);
    // One network's interstitial show; nothing before the configuration loaded, while one is
    // showing without `force`, or when the unit is not configured.
    void showInterstitialAdfurikun(const std::string& name, bool force);
    void showInterstitialAdmob(const std::string& name, bool force);
    void showInterstitialAnyThink(const std::string& name, bool force);
    void showInterstitialFluct(const std::string& name, bool force);
    void showInterstitialImobile(const std::string& name, bool force);
    void showInterstitialVideoNend(const std::string& name, bool force);
    void showInterstitialIronSource(const std::string& name, bool force);
    void showInterstitialMintegral(bool force);
    // One network's rewarded-video readiness, asked of the Java side as it is.
    bool isVideoAdmobReady();
    bool isVideoAdfurikunReady();
    bool isVideoFluctReady();
    bool isVideoMintegralReady();
    bool isVideoIronSourceReady();
    bool isVideoAnyThinkReady();
    // One network's rewarded-video show; nothing while a video is showing.
    void showVideoAdfurikun();
    void showVideoAdmob();
    void showVideoAnyThink();
    void showVideoFluct();
    void showVideoIronSource(const std::string& name);
    void showVideoMintegral();
    // Whether a full-screen ad of the kind is marked as showing.
    bool isInterstitialShowing() const { return interstitialShowing; }
    bool isVideoShowing() const { return videoShowing; }

    // ---- Banners and the AnyThink units ----
    // Show / hide every banner, in creation order.
    void showBanner(bool persist);
    void hideBanner(bool persist);
    // Persistent show / hide of the first banner with that id.
    void showBanner(int id);
    void hideBanner(int id);
    // The banners in creation order (owned by the manager).
    const std::vector<AdsBanner*>& getBannerList() const { return bannerList; }
    // Starts AnyThink with the configured "appid" and "appkey".
    void initAnyThink();
    // Creates the AnyThink banner of unit `name` of "banners" and adds it to the list.
    void createBannerAnyThink(int id, const std::string& name, float x, float y, float width, float height,
                              float visibleWidth, float visibleHeight, float frameWidth, float frameHeight,
                              bool flag);
    // Loads the AnyThink interstitial / video unit `name` and takes its weight.
    void createInterstitialAnyThink(const std::string& name, bool flag);
    void createVideoAnyThink(const std::string& name);

    // ---- Other networks' adapters (no part of the game calls them) ----
    void initAdfurikun();
    void createInterstitialAdfurikun(const std::string& name, bool flag);
    void createVideoAdfurikun(const std::string& name);
    void createVideoAdfurikunNative(const std::string& name, float x, float y, float width, float height,
                                    float visibleWidth, float visibleHeight, float frameWidth, float frameHeight);
    void showVideoAdfurikunNative();
    void hideVideoAdfurikunNative();
    void initAdGeneration();
    void createBannerAdGeneration(int id, const std::string& name, float x, float y, float width, float height,
                                  float visibleWidth, float visibleHeight, float frameWidth, float frameHeight,
                                  bool flag);
    void initAdmob();
    void createBannerAdmob(int id, const std::string& name, float x, float y, float width, float height,
                           float visibleWidth, float visibleHeight, float frameWidth, float frameHeight);
    void createInterstitialAdmob(const std::string& name, bool flag);
    void createVideoAdmob(const std::string& name);
    // A received AdMob native ad; accepted and ignored.
    void onAdsAdmobNativeRecevied(const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&) {}
    void initFluct();
    void createInterstitialFluct(const std::string& name, bool flag);
    void createVideoFluct(const std::string& name);
    void initImobile();
    void createInterstitialImobile(const std::string& name, bool flag);
    void initIronSource();
    void createBannerIronSource(int id, const std::string& name, float x, float y, float width, float height,
                                float visibleWidth, float visibleHeight, float frameWidth, float frameHeight);
    void createInterstitialIronSource();
    void createVideoIronSource();
    void initMintegral();
    void createBannerMintegral(int id, const std::string& name, float x, float y, float width, float height,
                               float visibleWidth, float visibleHeight, float frameWidth, float frameHeight);
    void createInterstitialMintegral(const std::string& name, bool flag);
    void createVideoMintegral(const std::string& name);
    void initNend();
    void createInterstitialNend(const std::string& name);
    void showInterstitialNend(bool force);
    void createInterstitialVideoNend(const std::string& name, const std::string& name2, bool flag);
    void createFullBoardNend(const std::string& name, bool flag);
    void showFullBoardNend(const std::string& name, bool force);

    // ---- Network weights ----
    // The interstitial and video weights per network.
    const RatioTable& getInterstitialRatios() const { return interstitialRatios; }
    const RatioTable& getVideoRatios() const { return videoRatios; }
    // Asks a server for new weights / the native-video reload time (GET of `url` as given).
    void setInterstitialRatio(const std::string& url);
    void setVideoRatio(const std::string& url);
    void setVideoAdfurikunNativeReloadTime(const std::string& url);
    // The replies: a 200 JSON object re-weighs the interstitial networks already weighted 1
    // or more; the other two replies are parsed and dropped.
    void onInterstitialRatioHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);
    void onVideoRatioHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);
    void onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(engine::HttpClient* client,
                                                              const engine::HttpResponse& response);
    // A network picked at random in proportion to the weights of 1 or more; None when there
    // is none. Draws one rand().
    AdNetwork getRandomAdNework(const RatioTable& ratios);
    // The same pick with the draw supplied: `draw()` gives a number that is taken modulo the
    // total weight.
    static AdNetwork pickAdNetwork(const RatioTable& ratios, const std::function<unsigned long long()>& draw);

    // ---- Cross-promotion ----
    // Creates the pop-up object (at start-up, once the configuration loaded).
    void initCrossPromotionAd();
    // Asks the promotion server for its list at `url` when dialog ads are allowed, this is not
    // the first run and the pop-up object exists.
    void createCrossPromotionAd(const std::string& url);
    // The list's reply: picks the entry of this launch and starts its picture.
    void onCrossPromotionAdsHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);
    // The pop-up object (null before initCrossPromotionAd).
    AdsCrossPromotion* getCrossPromotion() const { return crossPromotion; }

    // ---- Web-view ads ----
    // Adds a web-view ad that starts loading `url` at once.
    void createWebViewAds(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position);
    // Show every web-view ad / the first with that id (a null parent attaches nothing).
    void showWebViewAds(engine::Node* parent, const engine::Vec2& position, bool persist);
    void showWebViewAds(int id, engine::Node* parent, const engine::Vec2& position, bool persist);
    // Hide every web-view ad / the first with that id (always persistent).
    void hideWebViewAds(bool persist);
    void hideWebViewAds(int id);
    // Whether the first web-view ad with that id is wanted on screen; false when none.
    bool isWebViewAdsVisible(int id) const;
    // The web-view ads in creation order.
    const std::vector<AdsWebView*>& getWebViewAds() const { return webViewAds; }
    // The icon strip of the maker's page for this app.
    void initWebViewIcon();
    void showWebViewIcon(engine::Node* parent, const engine::Vec2& position);
    void hideWebViewIcon();
    engine::ui::WebView* getWebViewIcon() const { return webViewIcon; }
    // The maker's page of further apps.
    void initMoreApp();
    void showMoreApp(engine::Node* parent);
    void hideMoreApp();
    engine::ui::WebView* getMoreAppView() const { return moreAppView; }
    // Do nothing.
    void showCrossPromotionAd() {}
    void hideCrossPromotionAd() {}

    // The hosts whose pages may stay inside the web views: the maker's, and for web-view ads
    // the i-mobile ones too (settings makerHost and imobileHosts).
    static std::vector<std::string> makerHosts();
    static std::vector<std::string> webViewAdHosts();
    // The language text of the maker's pages: "cn" for 1, "ja" for 10, else "en".
    static std::string webLanguageText(int language);

private:
    AdsManager();
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    enum class EventSlot { Ready, Started, Reward, Closed, Failed };
    static void postInterstitialEvent(EventSlot slot);
    static void postVideoEvent(EventSlot slot);
    void runInterstitialEvent(EventSlot slot);
    void runVideoEvent(EventSlot slot);
    // Clears the ad-break flag and pops the ad-break scene when the flag is set.
    void endCommercialBreak();
    // Shared steps of the interstitial shows: the checks, then the flag and the bridge call.
    bool mayShowInterstitial(bool force) const;
    void showConfiguredInterstitial(const char* network, const char* member, const std::string& name, bool force,
                                    const std::function<void(const std::string&)>& call);
    bool probeInterstitial(const char* network, const char* member, const std::string& name,
                           const std::function<bool(const std::string&)>& call);
    bool showVideoOnce(const std::function<void()>& call);
    void sendRatioRequest(const std::string& url, const char* tag,
                          void (AdsManager::*handler)(engine::HttpClient*, const engine::HttpResponse&));
    void addBanner(AdsBanner* banner) { bannerList.push_back(banner); }
    AdsWebView* findWebViewAd(int id) const;
    void releaseWebViews();

    bool configLoaded = false;
    bool adsPaused = false;
    int launchCounter = 0;
    AdsConfig adsConfig;
    engine::ui::WebView* moreAppView = nullptr;
    bool webViewIconVisible = false;
    engine::ui::WebView* webViewIcon = nullptr;
    std::vector<AdsWebView*> webViewAds;
    bool hasDialogAds = false;
    std::vector<AdsBanner*> bannerList;
    bool interstitialShowing = false;
    RatioTable interstitialRatios;
    AdsInterstitialListener* interstitialListener = nullptr;
    bool videoShowing = false;
    RatioTable videoRatios;
    AdsVideoListener* videoListener = nullptr;
    AdsCrossPromotion* crossPromotion = nullptr;
    // Whether a started event paused the audio that its close or failure must resume.
    bool interstitialPausedAudio = false;
    bool videoPausedAudio = false;
    std::function<GameManager*()> gameManagerSource;
};

// The web-view icon's load handlers: its URL filter (pages of the maker's host stay in the
// view; other links open in the browser; nothing loads while the app is in the background),
// and the finish and failure handlers, which do nothing.
bool webViewIconShouldStartLoadWithRequest(engine::ui::WebView* view, const std::string& url);
void webViewIconDidFinishLoad(engine::ui::WebView* view, const std::string& url);
void webViewIconDidFailLoad(engine::ui::WebView* view, const std::string& url);
