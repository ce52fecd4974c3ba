#include "support/JvmTestEnvironment.h"

// The services talk to the Java side through the bridge, so the real VM runs under them.
int main(int argc, char** argv) { return testsupport::JvmTestEnvironment::runTestMain(argc, argv); }
