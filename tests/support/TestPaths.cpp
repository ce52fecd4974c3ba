/*
 * Supplies folders fixed at build time by macros, whole-file reading and a temporary folder tied
 * to an object's lifetime.
 */
#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

std::string sourceDir() { return TEST_SOURCE_DIR; }
std::string fixturesDir() { return TEST_FIXTURES_DIR; }
std::string binDir() { return TEST_BIN_DIR; }

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandoria-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal there instead of throwing from the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
