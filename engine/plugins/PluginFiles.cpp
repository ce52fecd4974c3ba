/*
 * Moves whole files, single lines and file names between memory and disk through static functions
 * that share no state. Text from outside becomes a file name through escapeName before it joins a
 * path, and a name returned by listFiles goes back to that text through unescapeName.
 */
#include "engine/plugins/PluginFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {

namespace fs = std::filesystem;

// Leaves `data` untouched when the file cannot be opened. An empty file gives an empty string and
// true, so empty and missing stay distinct.
bool PluginFiles::read(const std::string& path, std::string& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    data = buffer.str();
    return true;
}

bool PluginFiles::writeAtomically(const std::string& path, const std::string& data) {
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, opening the temporary file
    // below fails.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ostringstream tmpName;
    // The thread id keeps two threads that write the same path off each other's temporary file.
    // Being beside the target, the file can be renamed without crossing file systems.
    tmpName << path << ".tmp" << std::this_thread::get_id();
    const std::string tmp = tmpName.str();
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        // Flushing first brings a full disk to light here, while the old file at `path` is still
        // whole.
        if (!out) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

bool PluginFiles::appendLine(const std::string& path, const std::string& line) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    return static_cast<bool>(out);
}

std::string PluginFiles::escapeName(const std::string& name) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be invalid for isalnum and would index
    // outside `hex`. For example '/' is 0x2F, so "a/b" becomes "a%2Fb".
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
    return out.empty() ? "%" : out;  // "%" alone stands for the empty name
}

// Only upper-case hex digits are accepted, as escapeName writes them. On false, `name` may hold
// the part decoded so far.
bool PluginFiles::unescapeName(const std::string& escaped, std::string& name) {
    name.clear();
    if (escaped == "%") return true;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < escaped.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(escaped[i]);
        if (c != '%') {
            if (!std::isalnum(c) && c != '-' && c != '_') return false;
            name.push_back(static_cast<char>(c));
            continue;
        }
        // The bounds checks turn a cut-off escape into -1: in "a%2" the '%' is at 1, index 3 is
        // past the end, and the name is refused.
        const int high = i + 1 < escaped.size() ? digit(escaped[i + 1]) : -1;
        const int low = i + 2 < escaped.size() ? digit(escaped[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        name.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return true;
}

std::vector<std::string> PluginFiles::listFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    }
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
