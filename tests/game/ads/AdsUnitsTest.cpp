/*
 * Checks how the ad manager turns its configuration and its flags into calls on the Java side. The
 * tests load an enciphered configuration, drive the manager and compare the log of Java calls with
 * expected names, arguments or counts. The step tables run in order on one manager, so a row
 * depends on the rows before it and its counts are running totals.
 */
#include "AdsFixture.h"
#include "ads/AdsBanner.h"

namespace {

// The gaps matter as much as the entries: nend and imobile carry no ratio, only anythink has
// videos, and there is no block for fluct, mintegral or ironsource. The checks on absent units and
// zero weights rely on this, so a new entry here can change their results.
const char* allNetworksConfig() {
    return R"({"android":{
      "adfurikun":{"interstitials":{"default":{"appid":"f_id","ratio":1}}},
      "admob":{"interstitials":{"default":{"unitid":"m_id","ratio":5}},"banners":{"b":{"unitid":"m_banner"}}},
      "nend":{"interstitials":{"default":{"apikey":"k","spotid":"n_id"},"fullboard":{"apikey":"k2","spotid":"fb_id"}}},
      "imobile":{"pid":"p","mid":"m","interstitials":{"default":{"sid":"i_id"}}},
      "anythink":{"appid":"app","appkey":"key","banners":{"banner":{"placement":"p_banner"}},
                  "interstitials":{"default":{"placement":"p_inter","ratio":3},"noratio":{"placement":"p2"}},
                  "videos":{"default":{"placement":"p_video","ratio":2}}}}})";
}

using AdsUnitsTest = AdsTest;

// Which probes reach the Java side, in order, for each network that answers ready.
TEST_F(AdsUnitsTest, InterstitialReadinessProbeOrderAndShortCircuit) {
    // The expected log of a case is the first probesAsked names of this list. An admob ad is found
    // by the second probe, so nothing after the admob name is logged. Nend takes two places, which
    // is why imobile comes fifth.
    const std::vector<std::string> order = {
        "isAdfurikunInterstitialReady",  "isAdmobInterstitialReady",     "isNendInterstitialVideoReady",
        "isNendFullBoardReady",          "isImobileReady",               "isIronSourceInterstitialReady",
        "isMintegralInterstitialReady",  "isAnyThinkInterstitialReady"};
    struct Case {
        const char* readyNetwork;  // null: none ready
        size_t probesAsked;
        bool ready;
    } cases[] = {{"adfurikun", 1, true}, {"admob", 2, true},  {"imobile", 5, true},
                 {"ironsource", 6, true}, {"anythink", 8, true}, {nullptr, 8, false}};
    Jvm::setAdLoadDelayMillis(0);
    ASSERT_TRUE(loadConfig(allNetworksConfig()));
    for (const Case& c : cases) {
        // Starts from default controls, so that an ad loaded for the previous network does not
        // answer here. The reset also covers the load delay, which is why it is set to zero again.
        Jvm::resetJavaControls();
        Jvm::setAdLoadDelayMillis(0);
        if (c.readyNetwork) {
            // Desktop units load when created; the network is then the only one with an ad.
            const std::string network = c.readyNetwork;
            if (network == "adfurikun") ads().createInterstitialAdfurikun("default", false);
            if (network == "admob") ads().createInterstitialAdmob("default", false);
            if (network == "imobile") ads().createInterstitialImobile("default", false);
            if (network == "ironsource") ads().createInterstitialIronSource();
            if (network == "anythink") ads().createInterstitialAnyThink("default", false);
            // Lets the creation finish, so that its Java calls are logged before the log is
            // cleared.
            settle();
        }
        Jvm::clearCallLog();
        EXPECT_EQ(ads().isInterstitialReady(), c.ready) << (c.readyNetwork ? c.readyNetwork : "none");
        EXPECT_EQ(javaCallNames(), std::vector<std::string>(order.begin(), order.begin() + c.probesAsked))
            << (c.readyNetwork ? c.readyNetwork : "none");
    }
    // The probes pass the configured unit ids.
    std::vector<std::string> args;
    // The log still holds the last case, where no network was ready and all eight probes ran. A
    // case that stops earlier must not come last, or these probes would be missing.
    ASSERT_TRUE(Jvm::lastCall("isNendFullBoardReady", args));
    EXPECT_EQ(args, (std::vector<std::string>{"fb_id"}));
    ASSERT_TRUE(Jvm::lastCall("isAnyThinkInterstitialReady", args));
    EXPECT_EQ(args, (std::vector<std::string>{"p_inter"}));
}

TEST_F(AdsUnitsTest, VideoReadinessAsksEveryNetworkInOrder) {
    ads();
    Jvm::clearCallLog();
    EXPECT_FALSE(ads().isVideoReady());
    EXPECT_TRUE(Jvm::callLog().empty()) << "nothing is asked before the configuration loaded";
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    Jvm::clearCallLog();
    // Only anythink is configured, yet all six networks are asked: a missing entry does not skip a
    // video probe.
    EXPECT_FALSE(ads().isVideoReady());
    EXPECT_EQ(javaCallNames(),
              (std::vector<std::string>{"isAdmobVideoReady", "isAdfurikunVideoReady", "isFluctVideoReady",
                                        "isMintegralVideoReady", "isIronSourceVideoReady", "isAnyThinkVideoReady"}));
}

TEST_F(AdsUnitsTest, ShowingFlagsWithAndWithoutForce) {
    // Before the configuration nothing is shown and no flag is set.
    ads().showInterstitial("default", true);
    ads().showVideo("default");
    EXPECT_FALSE(ads().isInterrupting());
    ads().showVideoFluct();  // needs no configuration
    EXPECT_EQ(Jvm::countCalls("showFluctVideo"), 1);
    EXPECT_TRUE(ads().isVideoShowing());
    // The Fluct show left the video flag set; without a fresh manager the first video step below
    // would be refused.
    AdsManager::resetInstance();
    Jvm::clearCallLog();

    ASSERT_TRUE(loadConfig(allNetworksConfig()));
    struct Step {
        const char* what;
        std::function<void()> action;
        // Totals since the log was cleared, not calls per step. A refused step repeats the numbers
        // of the row above it.
        int interstitialShows, videoShows;
    } steps[] = {
        {"first interstitial", [this] { ads().showInterstitial("default", false); }, 1, 0},
        {"second without force is refused", [this] { ads().showInterstitial("default", false); }, 1, 0},
        {"with force it goes ahead", [this] { ads().showInterstitial("default", true); }, 2, 0},
        {"unknown unit does nothing", [this] { ads().showInterstitial("nosuchunit", true); }, 2, 0},
        {"first video, whatever the name", [this] { ads().showVideo("whatever"); }, 2, 1},
        {"second video is refused", [this] { ads().showVideo("default"); }, 2, 1},
        {"by-network video while one shows", [this] { ads().showVideo(AdNetwork::Admob, ""); }, 2, 1},
    };
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(Jvm::countCalls("showAnyThinkInterstitial"), s.interstitialShows) << s.what;
        EXPECT_EQ(Jvm::countCalls("showAnyThinkVideo"), s.videoShows) << s.what;
    }
    EXPECT_TRUE(ads().isInterstitialShowing());
    EXPECT_TRUE(ads().isVideoShowing());
    std::vector<std::string> args;
    ASSERT_TRUE(Jvm::lastCall("showAnyThinkInterstitial", args));
    // The unit name default became its placement p_inter, and true is the force argument of the
    // third step. The unknown unit of the fourth step made no call, so it did not replace this
    // entry.
    EXPECT_EQ(args, (std::vector<std::string>{"p_inter", "true"}));

    // A fresh manager: unassigned networks leave the flags alone.
    AdsManager::resetInstance();
    ASSERT_TRUE(loadConfig(allNetworksConfig()));
    for (int network : {0, 2, 5, 11}) ads().showInterstitial(static_cast<AdNetwork>(network), "default", false);
    for (int network : {5, 7, 10}) ads().showVideo(static_cast<AdNetwork>(network), "default");
    EXPECT_FALSE(ads().isInterrupting());
    ads().showInterstitialNend(false);
    ads().showInterstitialNend(false);
    // The second call was refused because an interstitial was already showing. Force overrides
    // that, so three calls give two shows.
    ads().showInterstitialNend(true);
    EXPECT_EQ(Jvm::countCalls("showNendInterstitial"), 2);
}

TEST_F(AdsUnitsTest, BannerPersistTable) {
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    ads().createBannerAnyThink(0, "banner", 320, 100, 320, 50, 640, 1136, 1080, 1920, false);
    // A name missing from the configuration adds no banner and asks nothing of Java, so the last
    // creation logged is still that of p_banner.
    ads().createBannerAnyThink(1, "nosuchbanner", 0, 0, 320, 50, 640, 1136, 1080, 1920, false);
    ASSERT_EQ(ads().getBannerList().size(), 1u);
    std::vector<std::string> args;
    ASSERT_TRUE(Jvm::lastCall("createAnyThinkBanner", args));
    EXPECT_EQ(args, (std::vector<std::string>{"0", "p_banner", "320.0", "100.0", "320.0", "50.0", "640.0", "1136.0",
                                              "1080.0", "1920.0", "false"}));
    // The argument type picks the overload: true and false are the persist flag, 0 and 5 are
    // banner ids. A persistent call changes what is wanted as well as what is on screen. A
    // non-persistent one leaves the wanted state alone, and its show works only for a wanted
    // banner, so an ad break can end without reviving a banner the game has hidden.
    struct Step {
        const char* what;
        std::function<void()> action;
        int shows, hides;  // bridge calls so far
        bool wanted, onScreen;
    } steps[] = {
        {"non-persistent show of an unwanted banner", [this] { ads().showBanner(false); }, 0, 0, false, false},
        {"non-persistent hide reaches the Java side", [this] { ads().hideBanner(false); }, 0, 1, false, false},
        {"persistent show", [this] { ads().showBanner(true); }, 1, 1, true, true},
        {"ad break hides", [this] { ads().hideBanner(false); }, 1, 2, true, false},
        {"ad break ends: shown again", [this] { ads().showBanner(false); }, 2, 2, true, true},
        {"persistent hide", [this] { ads().hideBanner(true); }, 2, 3, false, false},
        {"non-persistent show stays hidden", [this] { ads().showBanner(false); }, 2, 3, false, false},
        {"by id, unknown id", [this] { ads().showBanner(5); }, 2, 3, false, false},
        {"by id", [this] { ads().showBanner(0); }, 3, 3, true, true},
    };
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(Jvm::countCalls("showAnyThinkBanner"), s.shows) << s.what;
        EXPECT_EQ(Jvm::countCalls("hideAnyThinkBanner"), s.hides) << s.what;
        EXPECT_EQ(ads().getBannerList()[0]->isVisible(), s.wanted) << s.what;
        EXPECT_EQ(Jvm::isBannerVisible("anythink", 0), s.onScreen) << s.what;
    }
}

TEST_F(AdsUnitsTest, CreatesWriteTheirWeightsAndAbsentUnitsAskNothing) {
    ASSERT_TRUE(loadConfig(allNetworksConfig()));
    Jvm::clearCallLog();
    ads().createInterstitialAnyThink("default", false);
    EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::AnyThink), 3);
    // One weight is kept per network, so this second AnyThink interstitial overwrites the 3 of the
    // first.
    ads().createInterstitialAnyThink("noratio", false);
    EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::AnyThink), 0) << "an absent ratio counts 0";
    ads().createVideoAnyThink("default");
    EXPECT_EQ(ads().getVideoRatios().at(AdNetwork::AnyThink), 2);
    ads().createInterstitialAdmob("default", true);
    EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::Admob), 5);
    ads().createBannerAdmob(7, "b", 0, 0, 1, 1, 1, 1, 1, 1);
    ads().createBannerAdmob(7, "b", 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(ads().getBannerList().size(), 2u) << "two banners of one id both count";
    ads().createInterstitialVideoNend("default", "fullboard", false);
    std::vector<std::string> args;
    ASSERT_TRUE(Jvm::lastCall("createNendInterstitialVideo", args));
    EXPECT_EQ(args, (std::vector<std::string>{"k", "n_id", "k2", "fb_id", "false"}));
    ads().createInterstitialIronSource();
    EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::IronSource), 0);
    // The configuration has no fluct or mintegral units, no ironsource account and no admob
    // videos, so the log must not grow from here on.
    const size_t calls = Jvm::callLog().size();
    ads().createInterstitialFluct("default", false);
    ads().createVideoMintegral("default");
    ads().initIronSource();
    ads().createVideoAdmob("default");
    EXPECT_EQ(Jvm::callLog().size(), calls) << "absent units and accounts ask nothing";
    EXPECT_EQ(ads().getVideoRatios().count(AdNetwork::Imobile), 0u);
}

}  // namespace
