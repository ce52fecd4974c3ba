#pragma once
#include <string>
#include <vector>

namespace engine {

// File helpers of the desktop plug-ins: whole-file reads, writes that never leave a half-written
// file behind, and names that outside text cannot turn into paths.
class PluginFiles {
public:
    // The file's bytes, or false when it cannot be read.
    static bool read(const std::string& path, std::string& data);
    // Writes through a temporary file and a rename; creates the parent folders.
    static bool writeAtomically(const std::string& path, const std::string& data);
    // Appends one line (the file is created when missing).
    static bool appendLine(const std::string& path, const std::string& line);
    // A file name for any text: letters, digits, '-' and '_' stay, every other byte is "%XX".
    static std::string escapeName(const std::string& name);
    // The text an escaped name came from; false when `escaped` is not such a name.
    static bool unescapeName(const std::string& escaped, std::string& name);
    // The names of the regular files in a folder, sorted; empty when it does not exist.
    static std::vector<std::string> listFiles(const std::string& folder);
};

}  // namespace engine
