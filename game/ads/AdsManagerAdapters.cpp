// The adapters of the ad networks other than AnyThink: init, create and the few shows of
// their own. Kept apart from AdsManager.cpp, which holds the manager's core, so that each file
// stays readable; both define members of AdsManager.
#include "ads/AdsBannerAdGeneration.h"
#include "ads/AdsBannerAdmob.h"
#include "ads/AdsBannerIronSource.h"
#include "ads/AdsBannerMintegral.h"
#include "ads/AdsManager.h"
#include "platform/CommonFunction.h"

namespace {
// Looked up on each call, so no adapter below stores a pointer to the bridge.
CommonFunction* bridge() { return CommonFunction::getInstance(); }
}  // namespace

// ---- Adfurikun ----

void AdsManager::initAdfurikun() { bridge()->initAdfurikun(); }

// The pattern most creates below follow: read the unit's texts from the configuration, give up
// silently if one is not found, hand them to the bridge, then record the unit's ratio. Calling
// this before the configuration has loaded therefore creates nothing, and nothing here retries it
// later.
void AdsManager::createInterstitialAdfurikun(const std::string& name, bool flag) {
    std::string appId;
    // This check stands before the ratio is written, so an unknown name leaves any ratio already
    // recorded for the network as it was.
    if (!adsConfig.unitText("adfurikun", "interstitials", name, "appid", appId)) return;
    bridge()->createAdfurikunInterstitial(appId, flag);
    // The key is the network, not the unit: creating a second Adfurikun interstitial under another
    // name replaces the first one's ratio.
    interstitialRatios[AdNetwork::Adfurikun] = adsConfig.unitRatio("adfurikun", "interstitials", name);
}

// Video ratios live in their own table, so a network can carry one ratio for interstitials and a
// different one for videos.
void AdsManager::createVideoAdfurikun(const std::string& name) {
    std::string appId;
    if (!adsConfig.unitText("adfurikun", "videos", name, "appid", appId)) return;
    bridge()->createAdfurikunVideo(appId);
    videoRatios[AdNetwork::Adfurikun] = adsConfig.unitRatio("adfurikun", "videos", name);
}

// Records no ratio, unlike the plain video above; this kind of ad goes on and off screen through
// the show and hide calls that follow. The eight floats reach the bridge unchanged and in the same
// order.
void AdsManager::createVideoAdfurikunNative(const std::string& name, float x, float y, float width, float height,
                                            float visibleWidth, float visibleHeight, float frameWidth,
                                            float frameHeight) {
    std::string appId;
    if (!adsConfig.unitText("adfurikun", "nativevideos", name, "appid", appId)) return;
    bridge()->createAdfurikunNativeVideo(appId, x, y, width, height, visibleWidth, visibleHeight, frameWidth,
                                         frameHeight);
}

// Goes straight to the bridge: it neither asks mayShowInterstitial nor touches
// interstitialShowing, so a native video does not count as an interstitial on screen.
void AdsManager::showVideoAdfurikunNative() { bridge()->showAdfurikunNativeVideo(); }

void AdsManager::hideVideoAdfurikunNative() { bridge()->hideAdfurikunNativeVideo(); }

// ---- AdGeneration ----

void AdsManager::initAdGeneration() { bridge()->initAdGeneration(); }

// Banners are objects rather than bridge calls: the unit is looked up first, and only when it is
// found is a banner built and passed to addBanner. No ratio is recorded for them.
void AdsManager::createBannerAdGeneration(int id, const std::string& name, float x, float y, float width,
                                          float height, float visibleWidth, float visibleHeight, float frameWidth,
                                          float frameHeight, bool flag) {
    std::string unitId;
    if (!adsConfig.unitText("adgeneration", "banners", name, "unitid", unitId)) return;
    // The braces fill the layout by position. All eight values are floats, so two swapped ones
    // would still compile and only show up as a misplaced banner.
    addBanner(new AdsBannerAdGeneration(
        id, unitId, {x, y, width, height, visibleWidth, visibleHeight, frameWidth, frameHeight}, flag));
}

// ---- AdMob ----

void AdsManager::initAdmob() { bridge()->initAdmob(); }

// The caller picks the id and it is passed on unchecked; this method does not look for a banner
// that already uses it.
void AdsManager::createBannerAdmob(int id, const std::string& name, float x, float y, float width, float height,
                                   float visibleWidth, float visibleHeight, float frameWidth, float frameHeight) {
    std::string unitId;
    if (!adsConfig.unitText("admob", "banners", name, "unitid", unitId)) return;
    addBanner(new AdsBannerAdmob(id, unitId,
                                 {x, y, width, height, visibleWidth, visibleHeight, frameWidth, frameHeight}));
}

// The flag goes to the bridge as it came and has no effect on the lookup or on the ratio.
void AdsManager::createInterstitialAdmob(const std::string& name, bool flag) {
    std::string unitId;
    if (!adsConfig.unitText("admob", "interstitials", name, "unitid", unitId)) return;
    bridge()->createAdmobInterstitial(unitId, flag);
    interstitialRatios[AdNetwork::Admob] = adsConfig.unitRatio("admob", "interstitials", name);
}

// Reads from the "videos" section, so a name defined only under "interstitials" is not found here.
void AdsManager::createVideoAdmob(const std::string& name) {
    std::string unitId;
    if (!adsConfig.unitText("admob", "videos", name, "unitid", unitId)) return;
    bridge()->createAdmobVideo(unitId);
    videoRatios[AdNetwork::Admob] = adsConfig.unitRatio("admob", "videos", name);
}

// ---- Fluct ----

void AdsManager::initFluct() { bridge()->initFluct(); }

// Fluct needs two texts for a unit. If either is missing the method returns before the bridge is
// called, so a half-configured unit is never created.
void AdsManager::createInterstitialFluct(const std::string& name, bool flag) {
    std::string groupId, unitId;
    if (!adsConfig.unitText("fluct", "interstitials", name, "groupid", groupId) ||
        !adsConfig.unitText("fluct", "interstitials", name, "unitid", unitId))
        return;
    bridge()->createFluctInterstitial(groupId, unitId, flag);
    interstitialRatios[AdNetwork::Fluct] = adsConfig.unitRatio("fluct", "interstitials", name);
}

// The same pair of texts as for the interstitial, but read from the "videos" entry of that name;
// the two entries are configured separately.
void AdsManager::createVideoFluct(const std::string& name) {
    std::string groupId, unitId;
    if (!adsConfig.unitText("fluct", "videos", name, "groupid", groupId) ||
        !adsConfig.unitText("fluct", "videos", name, "unitid", unitId))
        return;
    bridge()->createFluctVideo(groupId, unitId);
    videoRatios[AdNetwork::Fluct] = adsConfig.unitRatio("fluct", "videos", name);
}

// ---- i-mobile ----

void AdsManager::initImobile() {
    // Publisher and media id belong to the account and not to a unit, hence accountText without a
    // name. With either one missing the network is not initialised at all.
    std::string publisherId, mediaId;
    if (!adsConfig.accountText("imobile", "pid", publisherId) || !adsConfig.accountText("imobile", "mid", mediaId))
        return;
    bridge()->initImobile(publisherId, mediaId);
}

// Only the spot id is read per unit; the publisher and media ids were given to the bridge by
// initImobile.
void AdsManager::createInterstitialImobile(const std::string& name, bool flag) {
    std::string spotId;
    if (!adsConfig.unitText("imobile", "interstitials", name, "sid", spotId)) return;
    bridge()->createImobile(spotId, flag);
    interstitialRatios[AdNetwork::Imobile] = adsConfig.unitRatio("imobile", "interstitials", name);
}

// ---- IronSource ----

void AdsManager::initIronSource() {
    // The app key has to be in the configuration by the time this runs; otherwise the call ends
    // without reaching the bridge and must be made again.
    std::string appKey;
    if (!adsConfig.accountText("ironsource", "appkey", appKey)) return;
    bridge()->initIronSource(appKey);
}

// An IronSource banner is identified by its placement text, where the AdMob and AdGeneration
// banners use a unit id.
void AdsManager::createBannerIronSource(int id, const std::string& name, float x, float y, float width, float height,
                                        float visibleWidth, float visibleHeight, float frameWidth, float frameHeight) {
    std::string placement;
    if (!adsConfig.unitText("ironsource", "banners", name, "placement", placement)) return;
    addBanner(new AdsBannerIronSource(id, placement,
                                      {x, y, width, height, visibleWidth, visibleHeight, frameWidth, frameHeight}));
}

// Takes no name and needs no unit text, so the bridge is called even when the configuration has no
// entry. Only the ratio is looked up, under the fixed name "default".
void AdsManager::createInterstitialIronSource() {
    bridge()->createIronSourceInterstitial();
    interstitialRatios[AdNetwork::IronSource] = adsConfig.unitRatio("ironsource", "interstitials", "default");
}

// As with the IronSource interstitial, the "default" entry supplies just the ratio and does not
// decide whether the video is created.
void AdsManager::createVideoIronSource() {
    bridge()->createIronSourceVideo();
    videoRatios[AdNetwork::IronSource] = adsConfig.unitRatio("ironsource", "videos", "default");
}

// ---- Mintegral ----

void AdsManager::initMintegral() {
    // Both texts are account-wide, while placement and unit id are read per ad by the creates
    // below.
    std::string appId, apiKey;
    if (!adsConfig.accountText("mintegral", "appid", appId) || !adsConfig.accountText("mintegral", "apikey", apiKey))
        return;
    bridge()->initMintegral(appId, apiKey);
}

// Placement and unit id must both be present before the banner is allocated, so the early return
// has nothing to free.
void AdsManager::createBannerMintegral(int id, const std::string& name, float x, float y, float width, float height,
                                       float visibleWidth, float visibleHeight, float frameWidth, float frameHeight) {
    std::string placement, unitId;
    if (!adsConfig.unitText("mintegral", "banners", name, "placement", placement) ||
        !adsConfig.unitText("mintegral", "banners", name, "unitid", unitId))
        return;
    addBanner(new AdsBannerMintegral(id, placement, unitId,
                                     {x, y, width, height, visibleWidth, visibleHeight, frameWidth, frameHeight}));
}

// Both texts are strings, so the compiler cannot catch a swap: the bridge is given the placement
// first and the unit id second.
void AdsManager::createInterstitialMintegral(const std::string& name, bool flag) {
    std::string placement, unitId;
    if (!adsConfig.unitText("mintegral", "interstitials", name, "placement", placement) ||
        !adsConfig.unitText("mintegral", "interstitials", name, "unitid", unitId))
        return;
    bridge()->createMintegralInterstitial(placement, unitId, flag);
    interstitialRatios[AdNetwork::Mintegral] = adsConfig.unitRatio("mintegral", "interstitials", name);
}

// Takes no flag, like the other video creates; a missing placement or unit id leaves the Mintegral
// video ratio untouched.
void AdsManager::createVideoMintegral(const std::string& name) {
    std::string placement, unitId;
    if (!adsConfig.unitText("mintegral", "videos", name, "placement", placement) ||
        !adsConfig.unitText("mintegral", "videos", name, "unitid", unitId))
        return;
    bridge()->createMintegralVideo(placement, unitId);
    videoRatios[AdNetwork::Mintegral] = adsConfig.unitRatio("mintegral", "videos", name);
}

// ---- Nend ----

void AdsManager::initNend() { bridge()->initNend(); }

// Records no ratio: this plain interstitial has its own show method below. The Nend ratio is set
// by createInterstitialVideoNend.
void AdsManager::createInterstitialNend(const std::string& name) {
    std::string apiKey, spotId;
    if (!adsConfig.unitText("nend", "interstitials", name, "apikey", apiKey) ||
        !adsConfig.unitText("nend", "interstitials", name, "spotid", spotId))
        return;
    bridge()->createNendInterstitial(apiKey, spotId);
}

// Does nothing when mayShowInterstitial refuses; `force` is passed to that check and again to the
// bridge.
void AdsManager::showInterstitialNend(bool force) {
    if (!mayShowInterstitial(force)) return;
    // Set before the bridge call, so code that runs during the call already sees an interstitial
    // as showing. Nothing in this method clears it again.
    interstitialShowing = true;
    bridge()->showNendInterstitial(force);
}

// Combines two units from the same "interstitials" section. All four texts are required: if `name`
// is complete but `name2` has no "spotid", neither unit is created.
void AdsManager::createInterstitialVideoNend(const std::string& name, const std::string& name2, bool flag) {
    std::string apiKey, spotId, apiKey2, spotId2;
    if (!adsConfig.unitText("nend", "interstitials", name, "apikey", apiKey) ||
        !adsConfig.unitText("nend", "interstitials", name, "spotid", spotId) ||
        !adsConfig.unitText("nend", "interstitials", name2, "apikey", apiKey2) ||
        !adsConfig.unitText("nend", "interstitials", name2, "spotid", spotId2))
        return;
    bridge()->createNendInterstitialVideo(apiKey, spotId, apiKey2, spotId2, flag);
    // The pair counts as one entry for Nend, weighted by the first unit alone; a ratio configured
    // for `name2` is not read here.
    interstitialRatios[AdNetwork::Nend] = adsConfig.unitRatio("nend", "interstitials", name);
}

// Full boards share the "interstitials" section with the other Nend units, but get no ratio and
// are shown by name through showFullBoardNend.
void AdsManager::createFullBoardNend(const std::string& name, bool flag) {
    std::string apiKey, spotId;
    if (!adsConfig.unitText("nend", "interstitials", name, "apikey", apiKey) ||
        !adsConfig.unitText("nend", "interstitials", name, "spotid", spotId))
        return;
    bridge()->createNendFullBoard(apiKey, spotId, flag);
}

void AdsManager::showFullBoardNend(const std::string& name, bool force) {
    // Unlike the other shows this one does not wait for the configuration: before it loads
    // no unit is found anyway.
    if (interstitialShowing && !force) return;
    std::string spotId;
    // The lookup comes before the flag is set: an unknown name must not mark an interstitial as
    // showing when none was opened. The spot id alone tells the bridge which board is meant.
    if (!adsConfig.unitText("nend", "interstitials", name, "spotid", spotId)) return;
    interstitialShowing = true;
    bridge()->showNendFullBoard(spotId, force);
}
