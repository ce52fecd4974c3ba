/*
 * Resolves asset names to files and reads them whole, and writes, replaces or removes files below
 * one writable folder. Reads try the search paths in order and take the first regular file; writes
 * ignore the search paths. The mutex guards the resource root, the search paths and the writable
 * path, and is held just long enough to read or change them, so disk checks run on copies. It is
 * not recursive, so a method holding it must not call another that locks.
 */
#include "engine/io/FileUtils.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

const char* kTag = "FileUtils";

// An empty path stays empty: turning "" into "/" would make a relative path point at the root of
// the file system.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Follows the Linux link to the running program; empty when the link cannot be read, which sends
// the caller to the working directory.
std::string executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string defaultResourceRoot() {
    std::error_code ec;
    std::string exeFolder = executableFolder();
    if (!exeFolder.empty() && fs::is_directory(exeFolder + "/assets", ec))
        return exeFolder + "/assets";
    return (fs::current_path(ec) / "assets").string();
}

}  // namespace

std::string FileUtils::defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored like an unset one. With HOME=/home/u the result is then
    // "/home/u/.local/share/zandoria/"; an unset or empty HOME gives way to /tmp.
    if (xdg && isAbsolute(xdg)) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return withSlash(base) + appFolderName() + "/";
}

const char* FileUtils::appFolderName() { return "zandoria"; }

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : resourceRoot_(defaultResourceRoot()), searchPaths_{""} {}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = path;
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return withSlash(resourceRoot_);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Paths are compared as given, so "artworks" and "artworks/" count as two. A path already
    // listed keeps its place even when `front` is true.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), path) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
}

// Reads resourceRoot_ without locking, so the caller must hold the mutex. With root "/r", "" gives
// "/r/" and "artworks" gives "/r/artworks/".
std::string FileUtils::absoluteFolder(const std::string& path) const {
    if (isAbsolute(path)) return withSlash(path);
    return withSlash(withSlash(resourceRoot_) + path);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& p : searchPaths_) out.push_back(absoluteFolder(p));
    return out;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::error_code ec;
    if (isAbsolute(name)) return fs::is_regular_file(name, ec) ? name : "";
    // With root "/r" and paths "" and "artworks", "Game/bg.png" is tried as "/r/Game/bg.png", then
    // as "/r/artworks/Game/bg.png". A folder of that name does not match.
    for (const auto& folder : getSearchPaths()) {
        std::string candidate = folder + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    if (isAbsolute(path)) return fs::is_directory(path, ec);
    for (const auto& folder : getSearchPaths())
        if (fs::is_directory(folder + path, ec)) return true;
    return false;
}

// On failure `out` is left untouched; an empty file succeeds with empty `out`, a difference the
// two public readers do not pass on.
bool FileUtils::readWhole(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        logOnce("FileUtils.missing:" + name, kTag, "file not found: %s", name.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logOnce("FileUtils.unreadable:" + name, kTag, "cannot read %s", path.c_str());
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    readWhole(name, text);
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string bytes;
    if (!readWhole(name, bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The environment is read once here and the result kept until setWritablePath replaces it;
        // setting an empty path brings the default back.
        if (writablePath_.empty()) writablePath_ = defaultWritablePath();
        path = writablePath_;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // A failure is just logged; the path is returned anyway, and a later write reports its own
    // error.
    if (ec) log(kTag, "cannot create writable folder %s: %s", path.c_str(), ec.message().c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        writablePath_ = withSlash(path);
    }
    // Called after the lock is released, since it takes the same mutex; it creates the folder
    // right away.
    getWritablePath();
}

std::string FileUtils::writableTarget(const std::string& path) const {
    return isAbsolute(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeBytes(const char* data, size_t size, const std::string& path) const {
    if (path.empty()) return false;
    std::string target = writableTarget(path);
    std::error_code ec;
    fs::path parent = fs::path(target).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    // The temporary file sits beside the target so that the rename stays within one file system;
    // the process id keeps two processes from sharing it.
    std::string temp = target + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // Buffered bytes may fail to reach the disk only now, so the stream is checked after the
        // flush. A failed open shows up in the same check.
        out.flush();
        if (!out) {
            log(kTag, "cannot write %s", target.c_str());
            fs::remove(temp, ec);
            return false;
        }
    }
    // The inner block has closed the stream by now, so the complete file takes the target's place
    // in one step. Until then the old content stays readable.
    fs::rename(temp, target, ec);
    if (ec) {
        log(kTag, "cannot replace %s: %s", target.c_str(), ec.message().c_str());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeBytes(text.data(), text.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    // Removing a file that does not exist reports no error but returns false, so false also means
    // there was nothing to remove.
    return fs::remove(writableTarget(path), ec) && !ec;
}

}  // namespace engine
