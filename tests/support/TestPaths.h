#pragma once
#include <string>

namespace testsupport {

// The repository root, the shared fixtures folder and the folder of the built executables.
std::string sourceDir();
std::string fixturesDir();
std::string binDir();

// The whole content of a file, bytes as they are; empty when it cannot be read.
std::string readFile(const std::string& path);

// A fresh, empty temporary folder, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testsupport
