#include "support/JvmTestEnvironment.h"

// The pages read the game through the application object, whose bridge is the real VM.
int main(int argc, char** argv) { return testsupport::JvmTestEnvironment::runTestMain(argc, argv); }
