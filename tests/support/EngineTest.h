#pragma once
#include <gtest/gtest.h>

#include "support/ManualClock.h"
#include "support/TouchInjector.h"

namespace testsupport {

// A test with a clean engine: the director, scheduler, actions, listeners, queue and
// application are reset before and after each test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ManualClock clock;
    TouchInjector touch;
};

}  // namespace testsupport
