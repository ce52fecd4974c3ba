/*
 * Drives the bridge while the Java class exists but hands out no instance, then while an instance
 * appears and goes again. The tests share one VM, so each one that turns the instance on turns it
 * off again at its end.
 */
#include <gtest/gtest.h>

#include "engine/base/MainThreadQueue.h"
#include "platform/CommonFunction.h"
#include "support/BridgeFailureChecks.h"
#include "support/JvmTestEnvironment.h"

using testsupport::JvmTestEnvironment;

TEST(CommonFunctionNullInstance, EveryOperationGivesItsFailureResult) {
    testsupport::expectEveryBridgeOperationFails();
    // Registration found the class but had no instance to tell.
    EXPECT_EQ(JvmTestEnvironment::countCalls("setCommonCallback"), 0);
    EXPECT_EQ(JvmTestEnvironment::callLog().size(), 0u);
}

TEST(CommonFunctionNullInstance, TheBridgeRecoversWhenTheInstanceAppears) {
    JvmTestEnvironment::setNullInstance(false);
    JvmTestEnvironment::setJavaClock(1600000000);
    EXPECT_EQ(CommonFunction::getInstance()->getCurrentTime(), 1600000000LL);
    // Back to the state the process started in, which the next test relies on.
    JvmTestEnvironment::setNullInstance(true);
    EXPECT_EQ(CommonFunction::getInstance()->getCurrentTime(), 0LL);
}

namespace {
int delivered = 0;
void countMessage(const std::string&, const std::string&) { ++delivered; }
}  // namespace

TEST(CommonFunctionNullInstance, JavaCallsNativesOnlyAfterBeingToldTheyAreRegistered) {
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->setCommonCallback(countMessage);  // registered, but no instance to tell
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle());
    // Java was never told of the registration, so the fired event must not reach the main-thread
    // queue. Waiting for Java to go idle first keeps a late post from escaping this check.
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);

    JvmTestEnvironment::setNullInstance(false);
    bridge->setCommonCallback(countMessage);
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    EXPECT_TRUE(JvmTestEnvironment::drainUntil([] { return delivered == 1; }));
    bridge->setCommonCallback(nullptr);
    JvmTestEnvironment::setNullInstance(true);
}
