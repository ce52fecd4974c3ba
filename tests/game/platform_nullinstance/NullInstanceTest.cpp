#include <gtest/gtest.h>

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
    JvmTestEnvironment::setNullInstance(true);
    EXPECT_EQ(CommonFunction::getInstance()->getCurrentTime(), 0LL);
}
