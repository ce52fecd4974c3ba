#include "support/JvmTestEnvironment.h"

// The ad networks answer from the Java companion class, so the real VM runs under these tests.
int main(int argc, char** argv) { return testsupport::JvmTestEnvironment::runTestMain(argc, argv); }
