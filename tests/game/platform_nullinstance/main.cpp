#include "support/JvmTestEnvironment.h"

// The Java class is there, but its getInstance() answers null from the start.
int main(int argc, char** argv) {
    return testsupport::JvmTestEnvironment::runTestMain(argc, argv,
                                                        {"-Dgameengine.nullInstance=true"});
}
