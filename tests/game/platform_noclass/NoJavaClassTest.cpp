/*
 * Runs the same bridge operations twice in one process, first with no VM, then with a VM that
 * cannot find the Java class, and expects the failure results both times. The order counts:
 * starting the VM ends the state the first test needs.
 */
#include <gtest/gtest.h>

#include "engine/java/JniHelper.h"
#include "support/BridgeFailureChecks.h"
#include "support/JvmTestEnvironment.h"
#include "support/TestPaths.h"

// Runs first, before any VM exists in the process.
TEST(CommonFunctionWithoutJvm, EveryOperationGivesItsFailureResult) {
    ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(engine::JniHelper::getEnv(), nullptr);
    testsupport::expectEveryBridgeOperationFails();
}

class CommonFunctionWithoutClass : public testing::Test {
protected:
    // A VM whose class path holds no CommonFunction class.
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::JvmTestEnvironment::startWithClassPath(testsupport::binDir() +
                                                                        "/no-such.jar"));
    }
};

TEST_F(CommonFunctionWithoutClass, EveryOperationGivesItsFailureResult) {
    ASSERT_NE(engine::JniHelper::getEnv(), nullptr);
    testsupport::expectEveryBridgeOperationFails();
    // In JNI a failed class lookup leaves an exception pending, so it must be cleared by now.
    EXPECT_FALSE(engine::JniHelper::getEnv()->ExceptionCheck());
}
