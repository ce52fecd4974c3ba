/*
 * Exercises the Java bridge while no Java side answers and compares each result with a fixed
 * fallback. The table of operations runs first, then some calls with typed results. After that,
 * callbacks that share one counter are registered, two operations are started and the main-thread
 * queue is drained, so a callback that still arrived would show in the counter.
 */
#include "support/BridgeFailureChecks.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "platform/CommonFunction.h"
#include "support/BridgeOperationTable.h"

namespace testsupport {

namespace {

int callbackCalls = 0;
void countCommon(const std::string&, const std::string&) { ++callbackCalls; }
void countAd() { ++callbackCalls; }
void countNetwork(bool, const std::string&) { ++callbackCalls; }

}  // namespace

void expectEveryBridgeOperationFails() {
    // The former setting is kept and put back at the end, so later tests log as before.
    const bool wasQuiet = engine::setLogQuiet(true);
    CommonFunction* bridge = CommonFunction::getInstance();
    EXPECT_EQ(bridge->getJavaInstance(), nullptr);
    for (const auto& op : bridgeOperations()) {
        EXPECT_EQ(op.invoke(*bridge), op.failureResult) << op.label;
    }
    EXPECT_EQ(bridge->getIDFA(), "");
    EXPECT_TRUE(bridge->checkNotificationPermission());
    EXPECT_TRUE(bridge->registerNotification());
    EXPECT_FALSE(bridge->isChinaRelease());
    EXPECT_EQ(bridge->getCurrentTime(), 0);

    callbackCalls = 0;
    bridge->setCommonCallback(countCommon);
    bridge->setAdsInterstitialCallback(countAd, countAd, countAd, countAd, countAd);
    bridge->setAdsVideoCallback(countAd, countAd, countAd, countAd, countAd);
    bridge->setNetworkCallback(countNetwork);
    bridge->showGameShare();
    bridge->showAnyThinkVideo();
    // A callback may wait in the queue, so the count means something only after draining.
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(callbackCalls, 0);
    // Unregistered again so that no later test reaches these counting functions.
    bridge->setCommonCallback(nullptr);
    bridge->setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    bridge->setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    bridge->setNetworkCallback(nullptr);
    engine::setLogQuiet(wasQuiet);
}

}  // namespace testsupport
