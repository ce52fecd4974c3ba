/*
 * Decides which ad is requested, and turns the networks' callbacks into state changes, audio
 * control and listener calls. Requests look up their unit in the loaded configuration, raise a
 * showing flag and go to the Java bridge. The answers come back through the main-thread queue,
 * where a close or failure lowers the flag. Banners are kept in one list, and weights for a random
 * network choice start from the configuration and may be adjusted by the server. The
 * cross-promotion pop-up follows a counter stored across launches.
 */
#include "ads/AdsManager.h"

#include <cstdlib>

#include <rapidjson/document.h>

#include "ads/AdsBannerAnyThink.h"
#include "ads/AdsCrossPromotion.h"
#include "ads/AdsInterstitialListener.h"
#include "ads/AdsVideoListener.h"
#include "ads/AdsWebView.h"
#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "services/AudioManager.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/Settings.h"

namespace {
// Created by the first getInstance() and deleted by resetInstance(). Queued callbacks look it up
// again when they run instead of keeping a pointer.
AdsManager* g_instance = nullptr;
const char* const kLaunchCounterKey = "KEY_ADS_CROSSPROMOTION_LC";

CommonFunction* bridge() { return CommonFunction::getInstance(); }
}  // namespace

AdsManager* AdsManager::getInstance() {
    if (!g_instance) g_instance = new AdsManager();
    return g_instance;
}

void AdsManager::resetInstance() {
    delete g_instance;
    g_instance = nullptr;
}

AdsManager::AdsManager() {
    bridge()->setAdsAdmobNativeCallback(nullptr);
    interstitialShowing = false;
    // A weight of 0 means the network takes no part in the pick. Every interstitial network has an
    // entry from the start, so the server's reply handler finds each one it names.
    interstitialRatios = {{AdNetwork::Adfurikun, 0}, {AdNetwork::Admob, 0},     {AdNetwork::AnyThink, 0},
                          {AdNetwork::Chartboost, 0}, {AdNetwork::Fluct, 0},     {AdNetwork::Imobile, 0},
                          {AdNetwork::IronSource, 0}, {AdNetwork::Mintegral, 0}, {AdNetwork::Nend, 0}};
    interstitialListener = nullptr;
    bridge()->setAdsInterstitialCallback(&AdsManager::onAdsInterstitialReady, &AdsManager::onAdsInterstitialStarted,
                                         &AdsManager::onAdsInterstitialReward, &AdsManager::onAdsInterstitialClosed,
                                         &AdsManager::onAdsInterstitialFailed);
    videoShowing = false;
    videoRatios = {{AdNetwork::Adfurikun, 0}, {AdNetwork::Admob, 0},      {AdNetwork::AnyThink, 0},
                   {AdNetwork::Chartboost, 0}, {AdNetwork::Fluct, 0},     {AdNetwork::IronSource, 0},
                   {AdNetwork::Mintegral, 0}};
    videoListener = nullptr;
    bridge()->setAdsVideoCallback(&AdsManager::onAdsVideoReady, &AdsManager::onAdsVideoStarted,
                                  &AdsManager::onAdsVideoReward, &AdsManager::onAdsVideoClosed,
                                  &AdsManager::onAdsVideoFailed);

    // A missing value loads as -1, which becomes 0 below and marks the first run.
    launchCounter = DataManager::getInstance()->loadData(kLaunchCounterKey, -1, true);
    if (launchCounter < -1) {
        // Only damage stores such a value; counted from it, the entry position would go negative.
        engine::log("AdsManager", "stored cross-promotion launch counter %d is out of range; counting as a first run",
                    launchCounter);
        launchCounter = -1;
    }
    // The stored values run 0, 1, 2, 3, 4, 5, 6 and then 1 again, so 0 occurs only on a first run.
    // The cycle of six is a multiple of 1, 2 and 3, so the rotation through a list of up to three
    // apps continues evenly when it wraps from 6 to 1.
    launchCounter = launchCounter > 5 ? 1 : launchCounter + 1;
    DataManager::getInstance()->saveData(kLaunchCounterKey, launchCounter, true);
}

AdsManager::~AdsManager() {
    releaseWebViews();
    // The list owns its banners, so a banner in it must not be deleted elsewhere.
    for (AdsBanner* banner : bannerList) delete banner;
    delete crossPromotion;
}

// ---- Configuration, lifecycle, flags ----

bool AdsManager::loadConfigFile(const std::string& path) {
    // Reading, deciphering and parsing must all succeed. On any failure the method returns false
    // and leaves an earlier configuration and configLoaded as they were, so a failed reload does
    // not switch ads off.
    const std::string cipher = engine::FileUtils::getInstance().getStringFromFile(path);
    if (cipher.empty()) return false;
    const std::string plain = DataEncryptor::getInstance()->decrypt(cipher, Settings::getInstance()->get("adsKey"));
    if (plain.empty() || !adsConfig.parse(plain)) return false;
    configLoaded = true;
    return true;
}

void AdsManager::pause() { adsPaused = true; }

void AdsManager::resume() { adsPaused = false; }

// True from the moment a show is requested, before the ad reports that it started, until it closes
// or fails.
bool AdsManager::isInterrupting() const { return interstitialShowing || videoShowing; }

// ---- Listeners and events ----

void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener) {
    interstitialListener = listener;
    // A listener set after an ad finished loading would have missed its Ready event, so one is
    // queued for it. It arrives through the queue, not during this call, and goes to the listener
    // held at that time.
    if (listener && isInterstitialReady()) postInterstitialEvent(EventSlot::Ready);
}

void AdsManager::setAdsVideoListener(AdsVideoListener* listener) {
    videoListener = listener;
    if (listener && isVideoReady()) postVideoEvent(EventSlot::Ready);
}

void AdsManager::postInterstitialEvent(EventSlot slot) {
    // Only the slot is captured. The manager is looked up when the event runs, so an event queued
    // before resetInstance() never reaches the deleted object. All state changes for ad events
    // therefore happen where the queue is run.
    engine::MainThreadQueue::getInstance().post([slot] { AdsManager::getInstance()->runInterstitialEvent(slot); });
}

void AdsManager::postVideoEvent(EventSlot slot) {
    engine::MainThreadQueue::getInstance().post([slot] { AdsManager::getInstance()->runVideoEvent(slot); });
}

void AdsManager::onAdsInterstitialReady() { postInterstitialEvent(EventSlot::Ready); }
void AdsManager::onAdsInterstitialStarted() { postInterstitialEvent(EventSlot::Started); }
void AdsManager::onAdsInterstitialReward() { postInterstitialEvent(EventSlot::Reward); }
void AdsManager::onAdsInterstitialClosed() { postInterstitialEvent(EventSlot::Closed); }
void AdsManager::onAdsInterstitialFailed() { postInterstitialEvent(EventSlot::Failed); }
void AdsManager::onAdsVideoReady() { postVideoEvent(EventSlot::Ready); }
void AdsManager::onAdsVideoStarted() { postVideoEvent(EventSlot::Started); }
void AdsManager::onAdsVideoReward() { postVideoEvent(EventSlot::Reward); }
void AdsManager::onAdsVideoClosed() { postVideoEvent(EventSlot::Closed); }
void AdsManager::onAdsVideoFailed() { postVideoEvent(EventSlot::Failed); }

void AdsManager::endCommercialBreak() {
    // A game manager source that has been set takes precedence over the running game's manager.
    GameManager* game = gameManagerSource ? gameManagerSource() : Game::getInstance()->getGameManager();
    if (!game || !game->isShowingCommercial) return;
    // Cleared before the scene is popped, so a Failed followed by a Closed for the same ad pops
    // one scene and not two.
    game->isShowingCommercial = false;
    engine::Director::getInstance()->popScene();
}

// Handles one queued interstitial event. For Closed and Failed the showing flag is lowered and the
// audio settled before the listener is called, so a listener may request the next interstitial
// from inside its callback without being refused.
void AdsManager::runInterstitialEvent(EventSlot slot) {
    switch (slot) {
        case EventSlot::Ready:
            if (interstitialListener) interstitialListener->onAdsInterstitialReady();
            break;
        case EventSlot::Started:
            AudioManager::getInstance()->pauseAll();
            // Remembers that this ad paused the audio, for the case where it fails later.
            interstitialPausedAudio = true;
            if (interstitialListener) interstitialListener->onAdsInterstitialStarted();
            break;
        case EventSlot::Reward:
            if (interstitialListener) interstitialListener->onAdsInterstitialReward();
            break;
        case EventSlot::Closed:
            // Leaves the commercial scene first, so the listener runs after the pop has been
            // requested.
            endCommercialBreak();
            interstitialShowing = false;
            AudioManager::getInstance()->resumeAll();
            interstitialPausedAudio = false;
            if (interstitialListener) interstitialListener->onAdsInterstitialClosed();
            break;
        case EventSlot::Failed:
            endCommercialBreak();
            interstitialShowing = false;
            // An ad that breaks off after it started must not leave the game silent.
            if (interstitialPausedAudio) AudioManager::getInstance()->resumeAll();
            interstitialPausedAudio = false;
            if (interstitialListener) interstitialListener->onAdsInterstitialFailed();
            break;
    }
}

// Follows the same order as the interstitial events, with its own showing and audio flags. There
// is no commercial scene to leave for a video.
void AdsManager::runVideoEvent(EventSlot slot) {
    switch (slot) {
        case EventSlot::Ready:
            if (videoListener) videoListener->onAdsVideoReady();
            break;
        case EventSlot::Started:
            AudioManager::getInstance()->pauseAll();
            videoPausedAudio = true;
            if (videoListener) videoListener->onAdsVideoStarted();
            break;
        case EventSlot::Reward:
            if (videoListener) videoListener->onAdsVideoReward();
            break;
        case EventSlot::Closed:
            videoShowing = false;
            AudioManager::getInstance()->resumeAll();
            videoPausedAudio = false;
            if (videoListener) videoListener->onAdsVideoClosed();
            break;
        case EventSlot::Failed:
            videoShowing = false;
            // A video that fails before Started has paused nothing, so the audio is left alone;
            // one that fails after Started has its pause undone.
            if (videoPausedAudio) AudioManager::getInstance()->resumeAll();
            videoPausedAudio = false;
            if (videoListener) videoListener->onAdsVideoFailed();
            break;
    }
}

// ---- Interstitials and rewarded videos ----

bool AdsManager::isInterstitialReady() {
    if (!configLoaded) return false;
    // Stops at the first network that answers yes. A network without the named unit in the
    // configuration answers no without a bridge call. Nend is asked twice, for two different
    // units; IronSource and Mintegral need no unit.
    return isInterstitialAdfurikunReady("default") || isInterstitialAdmobReady("default") ||
           isInterstitialVideoNendReady("default") || isFullBoardNendReady("fullboard") ||
           isInterstitialImobileReady("default") || isInterstitialIronSourceReady() ||
           isInterstitialMintegralReady() || isInterstitialAnyThinkReady("default");
}

void AdsManager::showInterstitial(const std::string& name, bool force) {
    // The general show goes to AnyThink; the overload that takes a network reaches the others.
    if (configLoaded) showInterstitialAnyThink(name, force);
}

bool AdsManager::isVideoReady() {
    if (!configLoaded) return false;
    CommonFunction* cf = bridge();
    // Asks the bridge directly, because the video checks take no unit id.
    return cf->isAdmobVideoReady() || cf->isAdfurikunVideoReady() || cf->isFluctVideoReady() ||
           cf->isMintegralVideoReady() || cf->isIronSourceVideoReady() || cf->isAnyThinkVideoReady();
}

void AdsManager::showVideo(const std::string&) {
    if (!configLoaded) return;
    showVideoOnce([] { bridge()->showAnyThinkVideo(); });
}

void AdsManager::showInterstitial(AdNetwork network, const std::string& name, bool force) {
    if (!configLoaded) return;
    // Each case applies its own checks and raises the flag itself. None and Chartboost have no
    // case, so they show nothing and leave the flag down. Mintegral takes no unit name.
    switch (network) {
        case AdNetwork::Adfurikun: showInterstitialAdfurikun(name, force); break;
        case AdNetwork::Admob: showInterstitialAdmob(name, force); break;
        case AdNetwork::AnyThink: showInterstitialAnyThink(name, force); break;
        case AdNetwork::Fluct: showInterstitialFluct(name, force); break;
        case AdNetwork::Imobile: showInterstitialImobile(name, force); break;
        case AdNetwork::IronSource: showInterstitialIronSource(name, force); break;
        case AdNetwork::Mintegral: showInterstitialMintegral(force); break;
        case AdNetwork::Nend: showInterstitialVideoNend(name, force); break;
        default: break;
    }
}

void AdsManager::showVideo(AdNetwork network, const std::string&) {
    if (!configLoaded) return;
    CommonFunction* cf = bridge();
    // None, Chartboost, Imobile and Nend have no case and do nothing. The other networks share one
    // flag through showVideoOnce, so a second request is dropped while any video is pending.
    switch (network) {
        case AdNetwork::Adfurikun: showVideoOnce([cf] { cf->showAdfurikunVideo(); }); break;
        case AdNetwork::Admob: showVideoOnce([cf] { cf->showAdmobVideo(); }); break;
        case AdNetwork::AnyThink: showVideoOnce([cf] { cf->showAnyThinkVideo(); }); break;
        case AdNetwork::Fluct: showVideoOnce([cf] { cf->showFluctVideo(); }); break;
        case AdNetwork::IronSource: showVideoOnce([cf] { cf->showIronSourceVideo(""); }); break;
        case AdNetwork::Mintegral: showVideoOnce([cf] { cf->showMintegralVideo(); }); break;
        default: break;
    }
}

bool AdsManager::probeInterstitial(const char* network, const char* member, const std::string& name,
                                   const std::function<bool(const std::string&)>& call) {
    // Finds the unit's id and passes it to the given bridge check. For "admob", "unitid" and
    // "default" it reads the member "unitid" of the unit "default" under admob's "interstitials".
    // Without that text the answer is false and the bridge is not asked.
    std::string id;
    if (!adsConfig.unitText(network, "interstitials", name, member, id)) return false;
    return call(id);
}

// This and the checks after it differ in three things: the network's key, the member that holds
// its id, and the bridge call. Those names must match the configuration exactly, or the unit reads
// as absent.
bool AdsManager::isInterstitialAdfurikunReady(const std::string& name) {
    return probeInterstitial("adfurikun", "appid", name,
                             [](const std::string& id) { return bridge()->isAdfurikunInterstitialReady(id); });
}

bool AdsManager::isInterstitialAdmobReady(const std::string& name) {
    return probeInterstitial("admob", "unitid", name,
                             [](const std::string& id) { return bridge()->isAdmobInterstitialReady(id); });
}

bool AdsManager::isInterstitialVideoNendReady(const std::string& name) {
    return probeInterstitial("nend", "spotid", name,
                             [](const std::string& id) { return bridge()->isNendInterstitialVideoReady(id); });
}

// Uses the same network and member as the Nend video check; the unit name and the bridge call tell
// them apart.
bool AdsManager::isFullBoardNendReady(const std::string& name) {
    return probeInterstitial("nend", "spotid", name,
                             [](const std::string& id) { return bridge()->isNendFullBoardReady(id); });
}

bool AdsManager::isInterstitialImobileReady(const std::string& name) {
    return probeInterstitial("imobile", "sid", name, [](const std::string& id) { return bridge()->isImobileReady(id); });
}

bool AdsManager::isInterstitialAnyThinkReady(const std::string& name) {
    return probeInterstitial("anythink", "placement", name,
                             [](const std::string& id) { return bridge()->isAnyThinkInterstitialReady(id); });
}

bool AdsManager::isInterstitialFluctReady(const std::string& name) {
    return probeInterstitial("fluct", "unitid", name,
                             [](const std::string& id) { return bridge()->isFluctInterstitialReady(id); });
}

// Takes no unit, so this check and Mintegral's go to the bridge even when no configuration is
// loaded.
bool AdsManager::isInterstitialIronSourceReady() { return bridge()->isIronSourceInterstitialReady(); }

bool AdsManager::isInterstitialMintegralReady() { return bridge()->isMintegralInterstitialReady(); }

// Force overrides an interstitial that is already marked as showing, but not a missing
// configuration.
bool AdsManager::mayShowInterstitial(bool force) const { return configLoaded && (!interstitialShowing || force); }

void AdsManager::showConfiguredInterstitial(const char* network, const char* member, const std::string& name,
                                            bool force, const std::function<void(const std::string&)>& call) {
    if (!mayShowInterstitial(force)) return;
    std::string id;
    // The lookup comes before the flag. If the flag were raised for an absent unit, no ad would
    // run, no Closed or Failed would follow to lower it, and every later unforced show would be
    // refused.
    if (!adsConfig.unitText(network, "interstitials", name, member, id)) return;
    // Raised before the bridge call, so it is already set when the network's first event is
    // handled.
    interstitialShowing = true;
    call(id);
}

void AdsManager::showInterstitialAdfurikun(const std::string& name, bool force) {
    // Force is used twice here: for the manager's own check and as an argument to the network.
    showConfiguredInterstitial("adfurikun", "appid", name, force,
                               [force](const std::string& id) { bridge()->showAdfurikunInterstitial(id, force); });
}

void AdsManager::showInterstitialAdmob(const std::string& name, bool force) {
    showConfiguredInterstitial("admob", "unitid", name, force,
                               [force](const std::string& id) { bridge()->showAdmobInterstitial(id, force); });
}

void AdsManager::showInterstitialAnyThink(const std::string& name, bool force) {
    showConfiguredInterstitial("anythink", "placement", name, force,
                               [force](const std::string& id) { bridge()->showAnyThinkInterstitial(id, force); });
}

void AdsManager::showInterstitialFluct(const std::string& name, bool force) {
    showConfiguredInterstitial("fluct", "unitid", name, force,
                               [force](const std::string& id) { bridge()->showFluctInterstitial(id, force); });
}

void AdsManager::showInterstitialImobile(const std::string& name, bool force) {
    showConfiguredInterstitial("imobile", "sid", name, force,
                               [force](const std::string& id) { bridge()->showImobile(id, force); });
}

void AdsManager::showInterstitialVideoNend(const std::string& name, bool force) {
    showConfiguredInterstitial("nend", "spotid", name, force,
                               [force](const std::string& id) { bridge()->showNendInterstitialVideo(id, force); });
}

void AdsManager::showInterstitialIronSource(const std::string& name, bool force) {
    // IronSource gets the name as given, with no configuration entry needed for it; the
    // configuration must still be loaded.
    if (!mayShowInterstitial(force)) return;
    interstitialShowing = true;
    bridge()->showIronSourceInterstitial(name, force);
}

void AdsManager::showInterstitialMintegral(bool force) {
    if (!mayShowInterstitial(force)) return;
    interstitialShowing = true;
    bridge()->showMintegralInterstitial(force);
}

// These single-network checks do not look at configLoaded, unlike isVideoReady().
bool AdsManager::isVideoAdmobReady() { return bridge()->isAdmobVideoReady(); }
bool AdsManager::isVideoAdfurikunReady() { return bridge()->isAdfurikunVideoReady(); }
bool AdsManager::isVideoFluctReady() { return bridge()->isFluctVideoReady(); }
bool AdsManager::isVideoMintegralReady() { return bridge()->isMintegralVideoReady(); }
bool AdsManager::isVideoIronSourceReady() { return bridge()->isIronSourceVideoReady(); }
bool AdsManager::isVideoAnyThinkReady() { return bridge()->isAnyThinkVideoReady(); }

bool AdsManager::showVideoOnce(const std::function<void()>& call) {
    // Lets one video through at a time and has no force. The flag stays up until runVideoEvent
    // handles Closed or Failed, and false tells the caller that its request was dropped.
    if (videoShowing) return false;
    videoShowing = true;
    call();
    return true;
}

void AdsManager::showVideoAdfurikun() {
    showVideoOnce([] { bridge()->showAdfurikunVideo(); });
}

void AdsManager::showVideoAdmob() {
    // The Admob and AnyThink shows require a loaded configuration here; the other single-network
    // video shows depend on showVideoOnce alone.
    if (configLoaded) showVideoOnce([] { bridge()->showAdmobVideo(); });
}

void AdsManager::showVideoAnyThink() {
    if (configLoaded) showVideoOnce([] { bridge()->showAnyThinkVideo(); });
}

void AdsManager::showVideoFluct() {
    showVideoOnce([] { bridge()->showFluctVideo(); });
}

void AdsManager::showVideoIronSource(const std::string& name) {
    // Capturing the name by reference works because showVideoOnce runs the call before it returns.
    // It would dangle if the call were ever stored or queued.
    showVideoOnce([&name] { bridge()->showIronSourceVideo(name); });
}

void AdsManager::showVideoMintegral() {
    showVideoOnce([] { bridge()->showMintegralVideo(); });
}

// ---- Banners and the AnyThink units ----

void AdsManager::showBanner(bool persist) {
    // With true every banner becomes wanted and is shown; with false only those already wanted
    // come back.
    for (AdsBanner* banner : bannerList) banner->show(persist);
}

void AdsManager::hideBanner(bool persist) {
    for (AdsBanner* banner : bannerList) banner->hide(persist);
}

// Chosen over the bool overload by argument type: showBanner(1) shows banner 1, while
// showBanner(true) shows them all. The change is persistent, the first banner with the id is
// taken, and an unknown id does nothing.
void AdsManager::showBanner(int id) {
    for (AdsBanner* banner : bannerList) {
        if (banner->getId() == id) {
            banner->show(true);
            return;
        }
    }
}

void AdsManager::hideBanner(int id) {
    for (AdsBanner* banner : bannerList) {
        if (banner->getId() == id) {
            banner->hide(true);
            return;
        }
    }
}

void AdsManager::initAnyThink() {
    std::string appId, appKey;
    // Both texts are needed; if either is absent the network is not started. The configuration
    // therefore has to be loaded before this call.
    if (!adsConfig.accountText("anythink", "appid", appId) || !adsConfig.accountText("anythink", "appkey", appKey))
        return;
    bridge()->initAnyThink(appId, appKey);
}

void AdsManager::createBannerAnyThink(int id, const std::string& name, float x, float y, float width, float height,
                                      float visibleWidth, float visibleHeight, float frameWidth, float frameHeight,
                                      bool flag) {
    std::string placement;
    if (!adsConfig.unitText("anythink", "banners", name, "placement", placement)) return;
    // The braces fill AdsBannerFrame in its declared order. All eight values are floats, so a
    // swapped pair would compile and misplace the banner. The destructor deletes the banners in
    // the list.
    addBanner(new AdsBannerAnyThink(
        id, placement, {x, y, width, height, visibleWidth, visibleHeight, frameWidth, frameHeight}, flag));
}

void AdsManager::createInterstitialAnyThink(const std::string& name, bool flag) {
    std::string placement;
    if (!adsConfig.unitText("anythink", "interstitials", name, "placement", placement)) return;
    bridge()->createAnyThinkInterstitial(placement, flag);
    // This brings the network into the weighted pick. With a configured ratio of 1 or more the
    // server may later change the weight; with an absent ratio it is 0 and stays out.
    interstitialRatios[AdNetwork::AnyThink] = adsConfig.unitRatio("anythink", "interstitials", name);
}

void AdsManager::createVideoAnyThink(const std::string& name) {
    std::string placement;
    if (!adsConfig.unitText("anythink", "videos", name, "placement", placement)) return;
    bridge()->createAnyThinkVideo(placement);
    videoRatios[AdNetwork::AnyThink] = adsConfig.unitRatio("anythink", "videos", name);
}

// ---- Network weights ----

void AdsManager::sendRatioRequest(const std::string& url, const char* tag,
                                  void (AdsManager::*handler)(engine::HttpClient*, const engine::HttpResponse&)) {
    engine::HttpRequest request;
    request.type = engine::HttpRequest::Type::Get;
    request.url = url;
    request.tag = tag;
    // Captures the handler but not the manager, which is looked up when the reply arrives and may
    // have been replaced meanwhile.
    request.callback = [handler](engine::HttpClient* client, const engine::HttpResponse& response) {
        (AdsManager::getInstance()->*handler)(client, response);
    };
    engine::HttpClient::getInstance().send(std::move(request));
}

void AdsManager::setInterstitialRatio(const std::string& url) {
    sendRatioRequest(url, "InterstitialRatio", &AdsManager::onInterstitialRatioHttpRequestCompleted);
}

void AdsManager::setVideoRatio(const std::string& url) {
    sendRatioRequest(url, "VideoRatio", &AdsManager::onVideoRatioHttpRequestCompleted);
}

void AdsManager::setVideoAdfurikunNativeReloadTime(const std::string& url) {
    sendRatioRequest(url, "VideoNativeAdfurikunReloadTime",
                     &AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted);
}

void AdsManager::onInterstitialRatioHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    // Any other status, or a body that is not a JSON object, leaves all weights as they are.
    if (response.statusCode != 200) return;
    rapidjson::Document doc;
    doc.Parse(response.body.c_str(), response.body.size());
    if (doc.HasParseError() || !doc.IsObject()) return;
    static const std::pair<const char*, AdNetwork> kMembers[] = {
        {"adfurikun", AdNetwork::Adfurikun}, {"admob", AdNetwork::Admob},         {"anythink", AdNetwork::AnyThink},
        {"chartboost", AdNetwork::Chartboost}, {"fluct", AdNetwork::Fluct},       {"ironsource", AdNetwork::IronSource},
        {"imobile", AdNetwork::Imobile},     {"mintegral", AdNetwork::Mintegral}, {"nend", AdNetwork::Nend}};
    for (const auto& entry : kMembers) {
        const auto it = doc.FindMember(entry.first);
        if (it == doc.MemberEnd()) continue;
        int& weight = interstitialRatios[entry.second];
        // The server can adjust only networks that already have a weight. If AnyThink has 30 and
        // Admob 0, a reply of 70 for both gives AnyThink 70 and leaves Admob at 0. A reply of 0
        // takes a network out, and later replies cannot bring it back; creating its unit again
        // can.
        if (weight < 1) continue;
        if (!it->value.IsInt()) {
            engine::log("AdsManager", "weight reply: \"%s\" is not a 32-bit integer; weight kept", entry.first);
            continue;
        }
        weight = it->value.GetInt();
    }
}

void AdsManager::onVideoRatioHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    if (response.statusCode != 200) return;
    rapidjson::Document doc;
    doc.Parse(response.body.c_str(), response.body.size());
}

void AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(engine::HttpClient* client,
                                                                      const engine::HttpResponse& response) {
    onVideoRatioHttpRequestCompleted(client, response);
}

AdNetwork AdsManager::getRandomAdNework(const RatioTable& ratios) {
    // Supplies std::rand as the draw; the choice itself depends only on the table and the number
    // drawn.
    return pickAdNetwork(ratios, [] { return static_cast<unsigned long long>(std::rand()); });
}

AdNetwork AdsManager::pickAdNetwork(const RatioTable& ratios, const std::function<unsigned long long()>& draw) {
    // Picks a network with a chance proportional to its weight, using running sums. If the table
    // yields Admob 30, AnyThink 50 and Mintegral 20, the sums are 30, 80 and 100. A remainder of 0
    // to 29 gives Admob, 30 to 79 AnyThink, and 80 to 99 Mintegral.
    std::vector<AdNetwork> candidates;
    // Server-set weights may be large: 64-bit sums cannot overflow for any count of 32-bit ones.
    std::vector<long long> sums;
    long long total = 0;
    for (const auto& entry : ratios) {
        // Zero and negative weights are left out, which keeps the sums strictly rising as the
        // binary search requires.
        if (entry.second < 1) continue;
        total += entry.second;
        candidates.push_back(entry.first);
        sums.push_back(total);
    }
    // Also keeps the modulo below from dividing by zero; the draw is not called in this case.
    if (candidates.empty() || total <= 0) return AdNetwork::None;
    const long long r = static_cast<long long>(draw() % static_cast<unsigned long long>(total));
    size_t low = 0, high = candidates.size() - 1;
    // Finds the first sum greater than r. The last sum equals the total and r is below it, so
    // there is always one. With the sums 30, 80, 100 and r = 79, the middle 80 moves high to 1,
    // then 30 moves low to 1, and the second network is chosen.
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (r < sums[middle]) high = middle;
        else low = middle + 1;
    }
    return candidates[low];
}

// ---- Cross-promotion ----

void AdsManager::initCrossPromotionAd() {
    // Replaces an earlier pop-up object together with its downloader. Until this has been called,
    // createCrossPromotionAd does nothing.
    delete crossPromotion;
    crossPromotion = new AdsCrossPromotion();
}

void AdsManager::createCrossPromotionAd(const std::string& url) {
    // The counter is 0 on a first run and again once a list has been received, so a new player
    // sees no promotion and a later call in the same run sends no request.
    if (!hasDialogAds || launchCounter == 0 || !crossPromotion) return;
    std::string address = url;
    // Appended with "&", so the address must already carry a query, as the one from listUrl does.
    if (bridge()->isChinaRelease()) address += "&s=" + Settings::getInstance()->get("chinaPromotionStoreTag");
    engine::HttpRequest request;
    request.type = engine::HttpRequest::Type::Get;
    request.url = address;
    request.tag = "CrossPromotionAdJson";
    request.callback = [](engine::HttpClient* client, const engine::HttpResponse& response) {
        AdsManager::getInstance()->onCrossPromotionAdsHttpRequestCompleted(client, response);
    };
    engine::HttpClient::getInstance().send(std::move(request));
}

void AdsManager::onCrossPromotionAdsHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    // Only a transfer that got no reply at all counts as failed; the status is not judged.
    if (response.statusCode < 0) return;
    rapidjson::Document doc;
    doc.Parse(response.body.c_str(), response.body.size());
    if (doc.HasParseError() || !doc.IsObject()) return;
    std::vector<AdsCrossPromotion::Entry> entries;
    // Reads App1 to App3 in order and closes gaps: with App2 absent, App3 takes position 1.
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "App" + std::to_string(i);
        const auto it = doc.FindMember(name.c_str());
        if (it == doc.MemberEnd()) continue;
        if (!it->value.IsObject()) {
            engine::log("AdsManager", "cross-promotion reply: \"%s\" is not an object; skipped", name.c_str());
            continue;
        }
        AdsCrossPromotion::Entry entry;
        const auto img = it->value.FindMember("img");
        // A missing or wrongly typed picture or link leaves an empty text, but the entry still
        // counts as a position in the rotation.
        if (img != it->value.MemberEnd() && img->value.IsString()) entry.image = img->value.GetString();
        const auto link = it->value.FindMember("URL");
        if (link != it->value.MemberEnd() && link->value.IsString()) entry.link = link->value.GetString();
        entries.push_back(entry);
    }
    const int counter = launchCounter;
    // Reset in memory only; the value for the next launch was saved in the constructor. A valid
    // but empty list uses up this run's promotion too, while an unreadable reply returns earlier
    // and leaves the counter alone.
    launchCounter = 0;
    // An empty list has no position to take modulo of.
    if (entries.empty()) return;
    const long long n = static_cast<long long>(entries.size());
    // Counter 1 takes the first entry. With three entries, counter 5 gives 4 % 3 = 1, the second.
    // If two requests were sent before the first reply, the second reply sees counter 0, and -1 %
    // 3 is -1; adding n and taking the remainder again turns that into 2 instead of a negative
    // index.
    const size_t chosen = static_cast<size_t>((((counter - 1) % n) + n) % n);
    // Checked again because the manager that receives the reply may not be the one that sent the
    // request.
    if (crossPromotion) crossPromotion->load(entries[chosen].image, entries[chosen].link);
}
