#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// File access for the engine and the game: assets found through an ordered list of search
// paths below a resource root, and one writable folder for the player's data.
//
// Relative search paths are taken below the resource root; the root itself is searched too
// (as the first search path "" by default), so "data/game_data.json" and, after
// addSearchPath("artworks"), "Game/bg.png" both resolve. Absolute names are used as they are.
class FileUtils {
public:
    // The process-wide instance.
    static FileUtils& getInstance();

    // The folder that relative search paths and names are taken below. By default the
    // "assets" folder next to the executable, else "assets" in the working directory.
    void setDefaultResourceRootPath(const std::string& path);
    std::string getDefaultResourceRootPath() const;

    // Replaces the search paths (relative ones are below the resource root).
    void setSearchPaths(const std::vector<std::string>& paths);

    // Adds one search path at the end, or at the front when `front` is true. A path already
    // in the list is not added twice.
    void addSearchPath(const std::string& path, bool front = false);

    // The search paths as absolute folders with a trailing '/', in search order.
    std::vector<std::string> getSearchPaths() const;

    // The full path of the first existing file `name` in the search paths (or `name` itself
    // when it is absolute and exists); empty when it is nowhere.
    std::string fullPathForFilename(const std::string& name) const;

    // Whether `name` resolves to an existing regular file.
    bool isFileExist(const std::string& name) const;

    // Whether `path` (absolute, or below a search path) is an existing folder.
    bool isDirectoryExist(const std::string& path) const;

    // The whole file as text; empty (and logged once per name) when it cannot be read.
    std::string getStringFromFile(const std::string& name) const;

    // The whole file as bytes; empty (and logged once per name) when it cannot be read.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // The writable folder, with a trailing '/', created on first use: the game's folder in
    // the XDG data folder ($XDG_DATA_HOME, else ~/.local/share) unless set.
    std::string getWritablePath() const;

    // Sets the writable folder (tests use a temporary one); created when missing.
    void setWritablePath(const std::string& path);

    // Writes `text` or `data` to `path` (absolute, or relative to the writable folder)
    // through a temporary file and a rename, so a reader never sees half a file. False and
    // logged on failure.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;

    // Removes a file (absolute, or relative to the writable folder); false when it failed.
    bool removeFile(const std::string& path) const;

    // The name of the folder the game keeps its data in below the XDG data folder.
    static const char* appFolderName();

    // The writable folder used when none is set, from the environment as it is now.
    static std::string defaultWritablePath();

private:
    FileUtils();
    std::string absoluteFolder(const std::string& path) const;
    std::string writableTarget(const std::string& path) const;
    bool readWhole(const std::string& name, std::string& out) const;
    bool writeBytes(const char* data, size_t size, const std::string& path) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;  // as given; resolved on use
    mutable std::string writablePath_;
};

}  // namespace engine
