/*
 * Checks the store review prompt, the install attribution log and the suite that hands out the
 * plug-ins. The plug-ins work on threads of their own, so the tests wait for them to go idle or
 * drop them before judging results, and share data with callbacks through atomics or a mutex. The
 * suite is one shared instance, so its test takes the plug-ins away again before the temporary
 * folder disappears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/plugins/DesktopInstallAttribution.h"
#include "engine/plugins/DesktopStoreReview.h"
#include "engine/plugins/PluginFiles.h"
#include "engine/plugins/PluginSuite.h"
#include "support/TestPaths.h"

namespace {

// Counts the prompt's callbacks. The fields are atomic because the plug-in's thread writes them
// while the test's thread owns the listener. The caller is noted at construction, so the listener
// must be built on the thread that calls show; the thread check covers the display callback.
struct ReviewListener : engine::StoreReviewPluginListener {
    std::atomic<int> displayed{0}, remindLater{0};
    std::atomic<bool> onCaller{false};
    std::thread::id caller = std::this_thread::get_id();
    void onDisplayAlert() override {
        if (std::this_thread::get_id() == caller) onCaller = true;
        ++displayed;
    }
    void onRemindLater() override { ++remindLater; }
};

}  // namespace

TEST(DesktopStoreReview, ShownPromptReportsOnItsOwnThread) {
    ReviewListener listener;
    engine::DesktopStoreReview review;
    review.setListener(&listener);
    review.show(true);  // before init: ignored
    // Waiting here gives a prompt that was queued by mistake time to report, so that the zero
    // below proves something.
    review.waitIdle();
    EXPECT_EQ(listener.displayed.load(), 0);
    review.init();
    review.show(true);
    review.waitIdle();
    EXPECT_EQ(listener.displayed.load(), 1);
    // A single show brings both callbacks: the desktop prompt is answered with "remind later"
    // without user input.
    EXPECT_EQ(listener.remindLater.load(), 1);
    EXPECT_FALSE(listener.onCaller.load());
}

TEST(DesktopInstallAttribution, EventsAreKeptInAReadableLog) {
    testsupport::TempDir dir;
    engine::DesktopInstallAttribution attribution(dir.path());
    attribution.setDevKey("0123456789abcdefghijkl");
    attribution.start();
    attribution.logEvent("hv_view_ads", {{"hv_ads_id", "movStamp"}, {"af_quantity", "1"}});
    attribution.logEvent("paidDebt");
    attribution.onEnterBackground();
    attribution.waitIdle();
    std::string log;
    ASSERT_TRUE(engine::PluginFiles::read(attribution.getEventLogPath(), log));
    EXPECT_NE(log.find("\"type\":\"start\""), std::string::npos);
    // The values are expected in key order, af_quantity before hv_ads_id, although they were
    // passed the other way round.
    EXPECT_NE(log.find("\"name\":\"hv_view_ads\",\"values\":{\"af_quantity\":\"1\",\"hv_ads_id\":"
                       "\"movStamp\"}"),
              std::string::npos);
    EXPECT_NE(log.find("\"name\":\"paidDebt\""), std::string::npos);
    EXPECT_NE(log.find("\"type\":\"background\""), std::string::npos);
    EXPECT_EQ(log.find("0123456789abcdefghijkl"), std::string::npos);  // the key is not written
    // One line for each entry: start, two events and background make four. Setting the key adds
    // none.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4);
}

TEST(DesktopInstallAttribution, DeepLinkReachesTheHandlerOnTheServiceThreadOnce) {
    testsupport::TempDir dir;
    engine::DesktopInstallAttribution attribution(dir.path());
    // Guards results and onCaller, which the handler changes on the plug-in's thread.
    std::mutex mutex;
    std::vector<engine::DeepLinkResult> results;
    bool onCaller = false;
    const auto caller = std::this_thread::get_id();
    attribution.setDeepLinkHandler([&](const engine::DeepLinkResult& result) {
        std::lock_guard<std::mutex> lock(mutex);
        onCaller = onCaller || std::this_thread::get_id() == caller;
        results.push_back(result);
    });
    engine::DeepLinkResult link;
    link.deepLink = "zandoria://open";
    link.mediaSource = "media";
    link.campaign = "spring";
    // The link is handed in before start and is delivered once the service runs. The second start
    // must not deliver it again, hence one result.
    attribution.simulateDeepLink(link);
    attribution.start();
    attribution.start();
    // The handler holds references to locals declared after attribution, which are destroyed
    // before it. It has to be finished before the test ends.
    attribution.waitIdle();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].mediaSource, "media");
    EXPECT_EQ(results[0].campaign, "spring");
    EXPECT_FALSE(onCaller);
}

TEST(PluginSuite, KeepsTheConfigurationAndHandsOutThePlugins) {
    testsupport::TempDir dir;
    auto& suite = engine::PluginSuite::getInstance();
    // The folder is set before a plug-in is first asked for, so that the event log ends up in the
    // temporary folder.
    suite.setDataFolder(dir.path());
    suite.configure("{\"plugins\":{}}");
    EXPECT_TRUE(suite.isConfigured());
    EXPECT_EQ(suite.getConfiguration(), "{\"plugins\":{}}");
    engine::GameServices& services = suite.gameServices();
    // The same address twice shows that the suite keeps the plug-in it made.
    EXPECT_EQ(&services, &suite.gameServices());
    EXPECT_FALSE(services.isSignedIn());
    suite.installAttribution().logEvent("recipe_12");
    suite.storeReview().init();
    // Drop the desktop plug-ins while the folder still exists; they finish their work first.
    suite.setGameServices(nullptr);
    suite.setInstallAttribution(nullptr);
    suite.setStoreReview(nullptr);
    std::string log;
    // The event was logged without a waitIdle, so finding it in the file shows that dropping the
    // plug-in finished the pending write.
    EXPECT_TRUE(engine::PluginFiles::read(dir.path() + "/attribution_events.log", log));
    EXPECT_NE(log.find("recipe_12"), std::string::npos);
}
