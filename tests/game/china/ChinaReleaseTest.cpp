// The China release on the shipped assets: what it switches off and what it swaps, each rule
// run against the standard release so that a rule that never bites shows up.
#include <rapidjson/document.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/JniHelper.h"
#include "engine/plugins/GameServices.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/plugins/StoreReview.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "services/DataEncryptor.h"
#include "services/Settings.h"

using testsupport::JvmTestEnvironment;

namespace {

const char* const kBoard = "zandoria_total_money_acquired_ranking";

// A game-services plug-in that only records what it is asked, signed in from the start.
class RecordingGameServices : public engine::GameServices {
public:
    // The list is borrowed, not owned: it has to outlive the plug-in, which appends to it on each
    // recorded call.
    explicit RecordingGameServices(std::vector<std::string>* calls) : calls_(calls) {}
    void init(engine::GameServicesListener*) override { calls_->push_back("init"); }
    void signIn(bool) override { calls_->push_back("signIn"); }
    void signOut() override { calls_->push_back("signOut"); }
    // This query and the two below return fixed answers and record nothing, so the tests judge
    // them by the value that comes back, not by the call list.
    bool isSignedIn() const override { return true; }
    std::string getPlayerId() const override { return "player"; }
    // Echoes the field it was asked for: "name" gives "field:name", which shows that the request
    // arrived with its argument intact.
    std::string getPlayerAccountField(const std::string& field) const override { return "field:" + field; }
    void submitScore(const std::string&, long) override { calls_->push_back("submitScore"); }
    void getMyScore(const std::string&, int, int) override { calls_->push_back("getMyScore"); }
    void getPlayerCenteredScores(const std::string&, int, int, int) override { calls_->push_back("centered"); }
    void showLeaderboard(const std::string&) override { calls_->push_back("showLeaderboard"); }
    void unlockAchievement(const std::string&) override { calls_->push_back("unlock"); }
    void incrementAchievement(const std::string&, double) override { calls_->push_back("increment"); }
    void showAchievements() override { calls_->push_back("showAchievements"); }
    void saveGameData(const std::string&, const void*, size_t) override { calls_->push_back("save"); }
    void loadAllGameData() override { calls_->push_back("loadAll"); }

private:
    std::vector<std::string>* calls_;
};

// A store-review plug-in that only records what it is asked.
class RecordingStoreReview : public engine::StoreReview {
public:
    explicit RecordingStoreReview(std::vector<std::string>* calls) : calls_(calls) {}
    // Setting and clearing are logged under different names, so a null listener at start-up would
    // not match the expected "review:setListener".
    void setListener(engine::StoreReviewPluginListener* listener) override {
        calls_->push_back(listener ? "review:setListener" : "review:clearListener");
    }
    // The "review:" prefix keeps this entry apart from the game services' plain "init", since both
    // recorders write to the same list.
    void init() override { calls_->push_back("review:init"); }
    void show(bool) override { calls_->push_back("review:show"); }

private:
    std::vector<std::string>* calls_;
};

// The deciphered text of a shipped enciphered asset.
std::string decipheredAsset(const std::string& name, const char* keyName) {
    // `keyName` is the name of a Settings entry, not the key itself: "pluginKey" for the plug-in
    // configuration, "adsKey" for the ads one.
    const std::string enciphered = engine::FileUtils::getInstance().getStringFromFile(name);
    return DataEncryptor::getInstance()->decrypt(enciphered, Settings::getInstance()->get(keyName));
}

// The AnyThink "appid" of a shipped ads configuration ("" when it has none).
std::string anyThinkAppId(const std::string& name) {
    rapidjson::Document doc;
    const std::string text = decipheredAsset(name, "adsKey");
    doc.Parse(text.c_str(), text.size());
    // The checks run left to right and stop at the first failure, because HasMember may only be
    // asked of a JSON object. Each level below is tested the same way before it is indexed.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("android")) return std::string();
    const rapidjson::Value& android = doc["android"];
    if (!android.IsObject() || !android.HasMember("anythink") || !android["anythink"].IsObject()) return std::string();
    const rapidjson::Value& anythink = android["anythink"];
    // The text is copied into the returned string, since the characters belong to `doc`, which is
    // destroyed on return.
    return anythink.HasMember("appid") && anythink["appid"].IsString() ? anythink["appid"].GetString() : std::string();
}

// One move to the background and back, the Java session ended as the desktop host ends it.
void backgroundAndBack() {
    // ASSERT_TRUE can only stand in a function returning void, and on failure it leaves this
    // helper, not the test that called it.
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, "com/halvorngames/gameengine/CommonFunction",
                                                       "onHostBackground", "()V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // The lookup hands back a local class reference. It is released here because the helper runs
    // ten times in one test and the references would otherwise pile up.
    engine::JniHelper::deleteLocalRef(info.env, info.classID);
    // The Java side has been told first, so its session has already ended when the native side
    // enters the background.
    engine::Application::getInstance()->enterBackground();
    engine::Application::getInstance()->enterForeground();
}

class ChinaReleaseTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        // Both recorders share one list, so the order of calls across the two plug-ins can be
        // checked as well. They go in after the base set-up and before any test body runs.
        engine::PluginSuite::getInstance().setGameServices(std::make_unique<RecordingGameServices>(&pluginCalls_));
        engine::PluginSuite::getInstance().setStoreReview(std::make_unique<RecordingStoreReview>(&pluginCalls_));
    }
    void TearDown() override {
        // The recorders are dropped before the base class tears down, so nothing it does can reach
        // them, and while the list they point to still exists.
        engine::PluginSuite::getInstance().setGameServices(nullptr);
        engine::PluginSuite::getInstance().setStoreReview(nullptr);
        LifecycleTest::TearDown();
    }

    // Holds the calls of both plug-ins in order of arrival. Tests clear it just before the part
    // they judge.
    std::vector<std::string> pluginCalls_;
};

}  // namespace

// Every game-services and review operation reaches its plug-in in the standard release and
// reaches nothing in the China release.
TEST_F(ChinaReleaseTest, GameServicesAndReviewFrontOperationsReachNoPlugInInTheChinaRelease) {
    struct Case {
        const char* name;
        std::function<void(Game*)> run;
    } cases[] = {
        {"signIn", [](Game* g) { g->signInGameCenter(); }},
        {"signOut", [](Game* g) { g->signOutGameCenter(); }},
        {"submitScore", [](Game* g) { g->submitScore(kBoard, 5); }},
        {"postLeaderboardScore", [](Game* g) { g->postLeaderboardScore(kBoard, 5); }},
        {"retrieveScore", [](Game* g) { g->retrieveScore(kBoard, 2, 2); }},
        {"getLeaderboardScore", [](Game* g) { g->getLeaderboardScore(kBoard, 2, 2); }},
        {"showLeaderboard", [](Game* g) { g->showLeaderboard(kBoard, false); }},
        {"showAllLeaderboards", [](Game* g) { g->showLeaderboard(kBoard, true); }},
        {"unlockAchievement", [](Game* g) { g->unlockAchievement("ach"); }},
        {"incrementAchievement", [](Game* g) { g->incrementAchievement("ach", 1); }},
        {"showAchievements", [](Game* g) { g->showAchievements(); }},
        {"getLeaderboardRanking", [](Game* g) { g->getLeaderboardRanking(kBoard); }},
        {"retrieveRanking", [](Game* g) { g->retrieveRanking(kBoard); }},
        {"loadFromCloud", [](Game* g) { g->loadFromCloud(); }},
        {"showReview", [](Game* g) { g->showReview(true); }},
    };
    Game* game = Game::getInstance();
    for (bool china : {false, true}) {
        JvmTestEnvironment::setChinaRelease(china);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (china ? " (China)" : " (standard)"));
            // Each operation starts from a reset game, so none depends on what an earlier one
            // left. The list is cleared after the reset, so calls made by the reset itself are not
            // counted.
            game->resetForTest();
            pluginCalls_.clear();
            c.run(game);
            // One comparison covers both releases: the list must be non-empty when `china` is
            // false and empty when it is true. It checks that something arrived, not which call it
            // was.
            EXPECT_EQ(pluginCalls_.empty(), china);
        }
        SCOPED_TRACE(china ? "getters (China)" : "getters (standard)");
        // The plug-in always claims to be signed in as "player", so false and empty strings in the
        // China release show that its answers are not passed on.
        EXPECT_EQ(game->isSignedInGameCenter(), !china);
        EXPECT_EQ(game->getGameCenterAccountId(), china ? "" : "player");
        EXPECT_EQ(game->getGameCenterAccountInfo("name"), china ? "" : "field:name");
    }
}

// Start-up picks the "_cn" configurations and leaves the game-services and store-review
// plug-ins alone; the standard start-up takes the other files and starts both.
TEST_F(ChinaReleaseTest, StartUpTakesTheChinaConfigurationsAndStartsNeitherPlugIn) {
    struct Case {
        bool china;
        const char* pluginConfig;
        const char* adsConfig;
        std::vector<std::string> pluginCalls;
    } cases[] = {
        {false, "config/config_kestrix.json", "config/config_ad.json", {"review:setListener", "review:init", "init"}},
        {true, "config/config_kestrix_cn.json", "config/config_ad_cn.json", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pluginConfig);
        // The expected values are read from the shipped files themselves. They must not be empty,
        // or a file that failed to decipher could match an equally empty result.
        const std::string expectedConfig = decipheredAsset(c.pluginConfig, "pluginKey");
        const std::string expectedAppId = anyThinkAppId(c.adsConfig);
        ASSERT_FALSE(expectedConfig.empty()) << "the shipped plug-in configuration does not decipher";
        ASSERT_FALSE(expectedAppId.empty()) << "the shipped ads configuration has no AnyThink app id";

        // The game and the ads manager are both reset before the release is switched, so start-up
        // chooses its configuration afresh. The logs are cleared last, leaving only the calls of
        // the two init steps below.
        Game::getInstance()->resetForTest();
        AdsManager::resetInstance();
        JvmTestEnvironment::setChinaRelease(c.china);
        JvmTestEnvironment::clearCallLog();
        pluginCalls_.clear();
        Game::getInstance()->initInstance();
        Game::getInstance()->initComponent();

        EXPECT_EQ(engine::PluginSuite::getInstance().getConfiguration(), expectedConfig);
        // The whole list is compared, order included: the standard start-up sets the review
        // listener, then starts review, then game services.
        EXPECT_EQ(pluginCalls_, c.pluginCalls);
        // The Java calls may still be under way when start-up returns, so the log is read only
        // once that side is idle.
        ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle());
        const std::vector<std::string> args = lastArgs("initAnyThink");
        ASSERT_FALSE(args.empty()) << "AnyThink was not started";
        EXPECT_EQ(args[0], expectedAppId);
    }
}

// The China release counts ten returns to the foreground before the ad break, not five.
TEST_F(ChinaReleaseTest, TheAdBreakComesAtTheTenthCountedReturnInTheChinaRelease) {
    JvmTestEnvironment::setAdReady("anythink", true);
    JvmTestEnvironment::setChinaRelease(true);
    AppDelegate* delegate = launchToUi();
    AdsManager* ads = AdsManager::getInstance();
    // With an interstitial ready beforehand, the missing breaks below can be put down to the count
    // and not to a missing ad.
    ASSERT_TRUE(runFramesUntil([ads] { return ads->isInterstitialReady(); })) << "no interstitial got ready";
    GameManager* gm = Game::getInstance()->getGameManager();
    // Returns 1 to 9 must each raise the counter by one without a break. A limit of five would
    // already fail at i = 5.
    for (int i = 1; i < 10; ++i) {
        backgroundAndBack();
        EXPECT_EQ(delegate->getReturnCounter(), i);
        EXPECT_FALSE(gm->isShowingCommercial) << "an ad break after " << i << " returns";
    }
    // The tenth return starts the break and takes the counter from 9 back to 0, so it is never
    // seen at 10.
    backgroundAndBack();
    EXPECT_EQ(delegate->getReturnCounter(), 0);
    EXPECT_TRUE(gm->isShowingCommercial);
}

// No country is a privacy region in the China release, and the country is not even read; the
// same countries outside it are judged by the list.
TEST_F(ChinaReleaseTest, NoCountryIsAPrivacyRegionAndTheCountryIsNotRead) {
    struct Case {
        const char* country;
        bool china;
        bool privacy;
        int countryReads;
    } cases[] = {{"DE", false, true, 1}, {"US", false, true, 1}, {"DE", true, false, 0}, {"US", true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.china ? " (China)" : " (standard)"));
        JvmTestEnvironment::setCountry(c.country);
        JvmTestEnvironment::setChinaRelease(c.china);
        // The log is cleared for each row, so the count covers that row alone. The query must come
        // before the count, as it is what causes the read.
        JvmTestEnvironment::clearCallLog();
        EXPECT_EQ(ConsentManager::getInstance()->isPrivacyRegion(), c.privacy);
        // The second standard row again expects exactly one read, though the manager is not reset
        // between rows, so an answer kept from the first row would fail here.
        EXPECT_EQ(JvmTestEnvironment::countCalls("getCountryCode"), c.countryReads);
    }
}
