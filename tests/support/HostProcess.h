#pragma once
#include <string>

namespace testsupport {

// Runs the built desktop game with `arguments` (from the binary folder) in the data folder
// `dataHome`; fills `output` with what it printed and answers its exit status (-1 when it did
// not exit normally).
int runDesktopGame(const std::string& dataHome, const std::string& arguments, std::string& output);

}  // namespace testsupport
