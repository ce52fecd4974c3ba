/*
 * Delegates the whole test run, exit code included, to JvmTestEnvironment.
 */
#include "support/JvmTestEnvironment.h"

int main(int argc, char** argv) { return testsupport::JvmTestEnvironment::runTestMain(argc, argv); }
