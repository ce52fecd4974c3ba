/*
 * Checks the enciphered ad configuration files from disk to Java calls. The committed files are
 * compared with the build's output and deciphered with the key the game reads from its settings,
 * then loaded into a new manager reached through ads(). What the manager asked of the Java side is
 * read from the Jvm call log, which the tests clear just before the calls they want to count. The
 * remaining tests feed it content that fails to load, or that holds no Android section, and check
 * how little reaches the Java side.
 */
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

#include "AdsFixture.h"
#include "platform/CommonFunction.h"

namespace {

// Opens in binary mode so that no byte of the enciphered data is translated. A file that cannot be
// opened gives an empty string rather than an error, so callers have to test for that themselves.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using AdsConfigFileTest = AdsTest;

// The committed files are what the game ships; they must be the build's output from the
// readable sources under the build's key, byte for byte.
TEST_F(AdsConfigFileTest, CommittedFilesAreTheBuildsEncipheredSources) {
    for (const char* name : {"config_ad.json", "config_ad_cn.json"}) {
        const std::string committed = readFile(testsupport::sourceDir() + "/assets/config/" + name);
        const std::string built = readFile(std::string(ADS_CONFIG_BUILD_DIR) + "/" + name);
        const std::string source = readFile(std::string(ADS_CONFIG_SOURCE_DIR) + "/" + name);
        // Comes before the comparison because two unreadable files would both read as empty
        // strings and compare equal.
        ASSERT_FALSE(committed.empty()) << name;
        EXPECT_EQ(committed, built) << name << ": run the ads_config_update target";
        // Ties the run-time key to the build's key: byte equality with the build output alone
        // would still pass if the settings held a different key.
        EXPECT_EQ(DataEncryptor::getInstance()->decrypt(committed, Settings::getInstance()->get("adsKey")), source)
            << name;
    }
}

// The shipped configuration loads and creates the start-up units exactly as the game does.
TEST_F(AdsConfigFileTest, ShippedConfigurationLoadsAndCreatesTheStartUpUnits) {
    engine::FileUtils::getInstance().setDefaultResourceRootPath(testsupport::sourceDir() + "/assets");
    for (const char* path : {"config/config_ad.json", "config/config_ad_cn.json"}) {
        // The second file must start from a manager that has seen nothing of the first, and from
        // an empty log, or the counts of exactly 1 below would add up across the two files.
        AdsManager::resetInstance();
        Jvm::clearCallLog();
        ASSERT_TRUE(ads().loadConfigFile(path)) << path;
        ads().initCrossPromotionAd();
        ads().initAnyThink();
        ads().createBannerAnyThink(0, "banner", 320, 50, 320, 50, 640, 1136, 1080, 1920, false);
        ads().createInterstitialAnyThink("default", false);
        ads().createVideoAnyThink("default");
        EXPECT_EQ(Jvm::countCalls("initAnyThink"), 1) << path;
        EXPECT_EQ(Jvm::countCalls("createAnyThinkBanner"), 1) << path;
        EXPECT_EQ(Jvm::countCalls("createAnyThinkInterstitial"), 1) << path;
        EXPECT_EQ(Jvm::countCalls("createAnyThinkVideo"), 1) << path;
        EXPECT_EQ(ads().getBannerList().size(), 1u);
        EXPECT_NE(ads().getCrossPromotion(), nullptr);
        EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::AnyThink), 1);
        // Every unit the interstitial readiness probes read is configured.
        Jvm::clearCallLog();
        // The answer is ignored; only the probes matter. A count of 1 for each name shows that no
        // network is skipped because an earlier one was ready or its unit was absent.
        ads().isInterstitialReady();
        for (const char* probe : {"isAdfurikunInterstitialReady", "isAdmobInterstitialReady",
                                  "isNendInterstitialVideoReady", "isNendFullBoardReady", "isImobileReady",
                                  "isAnyThinkInterstitialReady"})
            EXPECT_EQ(Jvm::countCalls(probe), 1) << path << " " << probe;
    }
}

// The cases stop at different stages: reading the file, deciphering it, parsing the JSON and
// checking that the root is an object. After any of them the manager must refuse banners without a
// single Java call.
TEST_F(AdsConfigFileTest, FilesThatDoNotLoadLeaveTheManagerUnconfigured) {
    const std::string key = Settings::getInstance()->get("adsKey");
    struct Case {
        const char* why;
        std::string content;  // empty: no file
    } cases[] = {
        {"missing file", ""},
        {"plain text, not enciphered", R"({"android":{}})"},
        {"enciphered under another key", DataEncryptor::getInstance()->encrypt(R"({"android":{}})", "0123456789abcdef")},
        {"deciphers to no JSON", DataEncryptor::getInstance()->encrypt("{\"android\":", key)},
        {"a trailing comma", DataEncryptor::getInstance()->encrypt(R"({"android":{},})", key)},
        {"an array root", DataEncryptor::getInstance()->encrypt(R"([{"android":{}}])", key)},
    };
    const bool quiet = engine::setLogQuiet(true);
    for (const Case& c : cases) {
        AdsManager::resetInstance();
        const std::string name = "config/case.json";
        // All cases share one file name, so each run has to overwrite or remove what the previous
        // case left there.
        if (!c.content.empty()) writeAsset(name, c.content);
        else engine::FileUtils::getInstance().removeFile(assets_ + "/" + name);
        EXPECT_FALSE(ads().loadConfigFile(name)) << c.why;
        EXPECT_FALSE(ads().isConfigLoaded()) << c.why;
        EXPECT_FALSE(ads().isInterstitialReady()) << c.why;
        // Cleared after the readiness question, so that the zero below speaks for the three banner
        // calls alone.
        Jvm::clearCallLog();
        ads().createBannerAnyThink(0, "banner", 0, 0, 320, 50, 640, 1136, 640, 1136, false);
        ads().showBanner(true);
        ads().hideBanner(true);
        EXPECT_TRUE(ads().getBannerList().empty()) << c.why;
        EXPECT_EQ(Jvm::callLog().size(), 0u) << c.why;
    }
    engine::setLogQuiet(quiet);
}

// A missing platform section is not a load failure: the manager counts as configured, yet has no
// unit to create or show.
TEST_F(AdsConfigFileTest, ConfigurationWithoutAndroidLoadsWithEveryUnitAbsent) {
    ASSERT_TRUE(loadConfig(R"({"ios":{"anythink":{"appid":"a","appkey":"b"}}})"));
    EXPECT_TRUE(ads().isConfigLoaded());
    Jvm::clearCallLog();
    ads().initAnyThink();
    ads().createInterstitialAnyThink("default", false);
    ads().showInterstitial("default", false);
    EXPECT_FALSE(ads().isInterstitialShowing());
    // Only the two probes that read no unit reach the Java side.
    EXPECT_FALSE(ads().isInterstitialReady());
    // The log was cleared before initAnyThink, so an init, create or show call that got through
    // would appear in this list as well.
    EXPECT_EQ(javaCallNames(),
              (std::vector<std::string>{"isIronSourceInterstitialReady", "isMintegralInterstitialReady"}));
}

}  // namespace
