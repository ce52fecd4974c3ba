#pragma once
#include <string>

namespace testsupport {

// For benchmarks without a Java side: quiet logs, the key-value store and the writable folder
// in `folder`, the shipped assets of the source tree, fresh settings, stored values and texts
// in English (US), and a player whose tutorial is finished, so that the game saves and sells.
void openShippedStoreWithFinishedTutorial(const std::string& folder);

}  // namespace testsupport
