#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ManualClock.h"
#include "support/TestPaths.h"
#include "support/TouchInjector.h"

namespace testsupport {

// A test with a clean engine: the director, scheduler, actions, listeners, queue and
// application are reset before and after each test, and the writable folder is a fresh
// temporary one, removed after the test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test's writable folder (with a trailing '/').
    std::string writablePath() const;

    ManualClock clock;
    TouchInjector touch;

private:
    std::unique_ptr<TempDir> writable_;
};

}  // namespace testsupport
