#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/java/JavaStoreBridge.h"
#include "platform/CommonFunction.h"
#include "support/BridgeOperationTable.h"
#include "support/JvmTestEnvironment.h"

using testsupport::JvmTestEnvironment;

namespace {

const char* const kJapanese = "\xE3\x81\x8A\xE8\x8F\x93\xE5\xAD\x90\xE5\xB1\x8B";  // a sweets shop
const char* const kEmoji = "\xF0\x9F\x8D\xB0\xF0\x9F\x8D\xA9";  // two 4-byte characters

// What the bridge's callbacks saw, and on which thread.
struct Received {
    std::vector<std::pair<std::string, std::string>> common;
    std::vector<std::string> ads;
    std::vector<std::pair<bool, std::string>> network;
    bool offMainThread = false;
    std::thread::id mainThread = std::this_thread::get_id();

    void noteThread() {
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
    }
};
Received* received = nullptr;

void onCommon(const std::string& key, const std::string& value) {
    received->noteThread();
    received->common.emplace_back(key, value);
}
void onNetwork(bool connected, const std::string& text) {
    received->noteThread();
    received->network.emplace_back(connected, text);
}

template <int kind, int event>
void onAd() {
    static const char* const names[2][5] = {
        {"InterstitialReady", "InterstitialStarted", "InterstitialReward", "InterstitialClosed",
         "InterstitialFailed"},
        {"VideoReady", "VideoStarted", "VideoReward", "VideoClosed", "VideoFailed"}};
    received->noteThread();
    received->ads.push_back(names[kind][event]);
}

class CommonFunctionTest : public testing::Test {
protected:
    void SetUp() override {
        JvmTestEnvironment::resetJavaControls();
        JvmTestEnvironment::setAdLoadDelayMillis(10);
        engine::MainThreadQueue::getInstance().clear();
        received = &state;
        bridge = CommonFunction::getInstance();
    }
    void TearDown() override {
        JvmTestEnvironment::awaitJavaIdle();
        bridge->setCommonCallback(nullptr);
        bridge->setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
        bridge->setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
        bridge->setNetworkCallback(nullptr);
        engine::MainThreadQueue::getInstance().drain();
        received = nullptr;
    }

    void registerAdCallbacks() {
        bridge->setAdsInterstitialCallback(onAd<0, 0>, onAd<0, 1>, onAd<0, 2>, onAd<0, 3>,
                                           onAd<0, 4>);
        bridge->setAdsVideoCallback(onAd<1, 0>, onAd<1, 1>, onAd<1, 2>, onAd<1, 3>, onAd<1, 4>);
    }

    bool waitForAds(size_t count) {
        return JvmTestEnvironment::drainUntil([&] { return state.ads.size() >= count; });
    }

    Received state;
    CommonFunction* bridge = nullptr;
};

}  // namespace

TEST_F(CommonFunctionTest, EveryOperationReachesItsJavaMethodWithArgumentsInOrder) {
    for (const auto& op : testsupport::bridgeOperations()) {
        JvmTestEnvironment::clearCallLog();
        op.invoke(*bridge);
        const auto calls = JvmTestEnvironment::callLog();
        if (op.javaName.empty()) {
            EXPECT_TRUE(calls.empty()) << op.label << " should not call Java";
            continue;
        }
        // Every call first asks getInstance, which logs nothing; the operation is one call.
        ASSERT_EQ(calls.size(), 1u) << op.label;
        EXPECT_EQ(calls[0].name, op.javaName) << op.label;
        EXPECT_EQ(calls[0].args, op.javaArgs) << op.label;
    }
}

TEST_F(CommonFunctionTest, AnswersComeFromTheJavaSide) {
    JvmTestEnvironment::setJavaClock(1700000000);
    JvmTestEnvironment::setCountry("jp");
    JvmTestEnvironment::setChinaRelease(true);
    JvmTestEnvironment::setAppInstalled("com.halvorngames.lumbrel", true);
    JvmTestEnvironment::setNotificationPermission(false);

    EXPECT_EQ(bridge->getCurrentTime(), 1700000000LL);
    EXPECT_EQ(bridge->getCountryCode(), "JP");
    EXPECT_TRUE(bridge->isChinaRelease());
    EXPECT_FALSE(bridge->isTrialRelease());
    EXPECT_TRUE(bridge->isAppInstalled("com.halvorngames.lumbrel"));
    EXPECT_FALSE(bridge->isAppInstalled("com.example.other"));
    EXPECT_FALSE(bridge->checkNotificationPermission());
    EXPECT_EQ(bridge->getPackageName(), "com.halvorngames.zandoria");
    EXPECT_FALSE(bridge->getADID().empty());
    EXPECT_EQ(bridge->getIDFA(), bridge->getADID());
    EXPECT_GT(bridge->getMemorySize(), 0);

    JvmTestEnvironment::setJavaClockOffset(-3600);
    const long long now = static_cast<long long>(time(nullptr));
    EXPECT_NEAR(static_cast<double>(bridge->getCurrentTime()), static_cast<double>(now - 3600),
                5.0);
}

TEST_F(CommonFunctionTest, NotificationsAreKeptUntilCancelled) {
    bridge->scheduleNotification(kJapanese, "DAILY_2100", 1500, 0, true, 1440);
    bridge->scheduleNotification("other", "OTHER", 10, 0, false, 0);
    EXPECT_TRUE(bridge->isNotificationScheduled("DAILY_2100"));
    EXPECT_NE(bridge->getScheduledNotifications().find(kJapanese), std::string::npos);
    bridge->cancelNotification("DAILY_2100");
    EXPECT_FALSE(bridge->isNotificationScheduled("DAILY_2100"));
    EXPECT_TRUE(bridge->isNotificationScheduled("OTHER"));
    bridge->cancelAllNotifications();
    EXPECT_FALSE(bridge->isNotificationScheduled("OTHER"));
    EXPECT_EQ(bridge->getScheduledNotifications(), "[]");
}

TEST_F(CommonFunctionTest, JapaneseAndFourByteTextsRoundTripBothWays) {
    const std::string mixed = std::string(kJapanese) + " " + kEmoji + " #tag";
    bridge->setGameShareInfo(mixed, kEmoji, kJapanese, "");
    std::vector<std::string> args;
    ASSERT_TRUE(JvmTestEnvironment::lastCall("setGameShareInfo", args));
    EXPECT_EQ(args, (std::vector<std::string>{mixed, kEmoji, kJapanese, ""}));

    bridge->setCommonCallback(onCommon);
    JvmTestEnvironment::fireCommonCallback(kEmoji, mixed);
    ASSERT_TRUE(JvmTestEnvironment::drainUntil([&] { return !state.common.empty(); }));
    EXPECT_EQ(state.common[0], std::make_pair(std::string(kEmoji), mixed));
}

TEST_F(CommonFunctionTest, CommonMessagesFromJavaThreadsArriveOnlyOnTheMainThread) {
    bridge->setCommonCallback(onCommon);
    std::vector<std::string> told;
    ASSERT_TRUE(JvmTestEnvironment::lastCall("setCommonCallback", told));
    EXPECT_EQ(told, std::vector<std::string>{"true"});

    bridge->showGameShare();
    bridge->showUserConsentDialog("t", "m", "y", "n");
    bridge->showAlert("SocialMedia", "t", "m", "no", "yes", "");
    ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle());
    // Delivered by Java, but nothing runs until the main thread drains.
    EXPECT_TRUE(state.common.empty());
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 3u);
    engine::MainThreadQueue::getInstance().drain();
    ASSERT_EQ(state.common.size(), 3u);
    EXPECT_EQ(state.common[0], std::make_pair(std::string("GameShare"), std::string("1")));
    EXPECT_EQ(state.common[1], std::make_pair(std::string("UserConsent"), std::string("1")));
    EXPECT_EQ(state.common[2], std::make_pair(std::string("SocialMedia"), std::string("1")));
    EXPECT_FALSE(state.offMainThread);
}

TEST_F(CommonFunctionTest, MessagesAreDroppedOnceTheCallbackIsCleared) {
    bridge->setCommonCallback(onCommon);
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle());
    ASSERT_EQ(engine::MainThreadQueue::getInstance().pending(), 1u);

    bridge->setCommonCallback(nullptr);  // still registered, and Java is told so
    std::vector<std::string> told;
    ASSERT_TRUE(JvmTestEnvironment::lastCall("setCommonCallback", told));
    EXPECT_EQ(told, std::vector<std::string>{"true"});
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle());
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_TRUE(state.common.empty());
}

TEST_F(CommonFunctionTest, RegistrationTellsTheJavaSideOfEachSlice) {
    registerAdCallbacks();
    bridge->setNetworkCallback(onNetwork);
    for (const char* setter :
         {"setInterstitialCallback", "setVideoCallback", "setNetworkCallback"}) {
        std::vector<std::string> told;
        ASSERT_TRUE(JvmTestEnvironment::lastCall(setter, told)) << setter;
        EXPECT_EQ(told, std::vector<std::string>{"true"}) << setter;
    }
}

TEST_F(CommonFunctionTest, InterstitialLoadsShowsAndClosesThroughTheNatives) {
    registerAdCallbacks();
    EXPECT_FALSE(bridge->isAnyThinkInterstitialReady("p-default"));
    bridge->createAnyThinkInterstitial("p-default", false);
    ASSERT_TRUE(waitForAds(1));
    EXPECT_EQ(state.ads, std::vector<std::string>{"InterstitialReady"});
    EXPECT_TRUE(bridge->isAnyThinkInterstitialReady("p-default"));
    EXPECT_FALSE(bridge->isAnyThinkInterstitialReady("p-other"));

    bridge->showAnyThinkInterstitial("p-default", true);
    EXPECT_FALSE(bridge->isAnyThinkInterstitialReady("p-default"));
    ASSERT_TRUE(waitForAds(4));  // started, closed, then loaded again
    EXPECT_EQ(state.ads, (std::vector<std::string>{"InterstitialReady", "InterstitialStarted",
                                                   "InterstitialClosed", "InterstitialReady"}));
    EXPECT_FALSE(state.offMainThread);
}

TEST_F(CommonFunctionTest, VideoRewardsAndAFailingNetworkReportsFailed) {
    registerAdCallbacks();
    bridge->createAnyThinkVideo("p-video");
    ASSERT_TRUE(waitForAds(1));
    EXPECT_TRUE(bridge->isAnyThinkVideoReady());
    bridge->showAnyThinkVideo();
    ASSERT_TRUE(waitForAds(5));
    EXPECT_EQ(state.ads, (std::vector<std::string>{"VideoReady", "VideoStarted", "VideoReward",
                                                   "VideoClosed", "VideoReady"}));

    state.ads.clear();
    JvmTestEnvironment::setAdFailure("anythink", true);
    bridge->showAnyThinkVideo();
    ASSERT_TRUE(waitForAds(1));
    EXPECT_EQ(state.ads, std::vector<std::string>{"VideoFailed"});

    state.ads.clear();
    JvmTestEnvironment::setAdReady("anythink", false);
    EXPECT_FALSE(bridge->isAnyThinkVideoReady());
    bridge->showAnyThinkVideo();
    ASSERT_TRUE(waitForAds(1));
    EXPECT_EQ(state.ads, std::vector<std::string>{"VideoFailed"});
}

TEST_F(CommonFunctionTest, BannersShowAndHideByIdPerNetwork) {
    bridge->createAnyThinkBanner(0, "p-banner", 320, 100, 320, 50, 640, 1136, 1080, 1920, false);
    EXPECT_FALSE(JvmTestEnvironment::isBannerVisible("anythink", 0));
    bridge->showAnyThinkBanner(0);
    EXPECT_TRUE(JvmTestEnvironment::isBannerVisible("anythink", 0));
    EXPECT_FALSE(JvmTestEnvironment::isBannerVisible("admob", 0));
    bridge->hideAnyThinkBanner(0);
    EXPECT_FALSE(JvmTestEnvironment::isBannerVisible("anythink", 0));
}

TEST_F(CommonFunctionTest, NetworkCheckAnswersThroughItsCallback) {
    bridge->setNetworkCallback(onNetwork);
    JvmTestEnvironment::setNetworkReachable(false);
    bridge->checkNetworkConnection("http://127.0.0.1:9/");
    ASSERT_TRUE(JvmTestEnvironment::drainUntil([&] { return !state.network.empty(); }));
    EXPECT_EQ(state.network[0], std::make_pair(false, std::string("http://127.0.0.1:9/")));
}

TEST_F(CommonFunctionTest, TrackingPermissionIsGrantedAtOnceWithoutJava) {
    bool answer = false;
    bridge->grantAppTrackingPermission([&](bool granted) { answer = granted; });
    EXPECT_TRUE(answer);
    bridge->grantAppTrackingPermission(nullptr);
    EXPECT_TRUE(bridge->checkAppTrackingPermission());
}

TEST_F(CommonFunctionTest, SavedDataJsonComesFromTheEnginesStore) {
    EXPECT_EQ(bridge->getSavedDataJsonString(), "");  // store not wired yet
    engine::JavaStoreBridge::setDumpProvider(
        [] { return std::string("{\"KEY_X\":\"") + kJapanese + "\"}"; });
    EXPECT_EQ(bridge->getSavedDataJsonString(), std::string("{\"KEY_X\":\"") + kJapanese + "\"}");
    engine::JavaStoreBridge::setDumpProvider(nullptr);
}

TEST_F(CommonFunctionTest, CallsFromAnotherThreadAttachIt) {
    JvmTestEnvironment::setJavaClock(1234567890);
    std::atomic<long long> fromThread{0};
    std::thread worker([&] {
        fromThread = bridge->getCurrentTime();
        bridge->setDeepLinkSource(kEmoji);
    });
    worker.join();
    EXPECT_EQ(fromThread.load(), 1234567890LL);
    std::vector<std::string> args;
    ASSERT_TRUE(JvmTestEnvironment::lastCall("setDeepLinkSource", args));
    EXPECT_EQ(args, std::vector<std::string>{kEmoji});
}
