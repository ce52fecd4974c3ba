#include "support/JvmTestEnvironment.h"

// The rewards read the device clock through the Java side, whose clock the tests set.
int main(int argc, char** argv) { return testsupport::JvmTestEnvironment::runTestMain(argc, argv); }
