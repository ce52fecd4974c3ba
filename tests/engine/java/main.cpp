#include <gtest/gtest.h>

#include <cstdio>

#include "support/JvmTestEnvironment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!testsupport::JvmTestEnvironment::start()) {
        std::fprintf(stderr, "could not start the Java VM\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
