#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {

// The list of art the game asks for and the assets lack. When the environment variable
// ENGINE_IMAGE_LOG names a folder, every missing image file, missing sheet frame and missing
// sheet is written there (one file per process, "images-<pid>.log", one line per distinct
// request, flushed at once), so that a run of the screens tells the art tool what to draw and
// into which sheet. Off, it costs one branch per missing image. Main thread only.
//   file  <name>
//   frame <name> <sheet>,<sheet>,...   (the missing sheets loaded at the request)
//   sheet <plist>
class ImageRequestLog {
public:
    static ImageRequestLog& getInstance();

    bool isEnabled() const { return enabled_; }
    // Writes to `folder` from now on (tests); empty turns the log off.
    void setFolder(const std::string& folder);
    void recordFile(const std::string& name);
    void recordFrame(const std::string& name, const std::vector<std::string>& loadedMissingSheets);
    void recordSheet(const std::string& plist);

private:
    ImageRequestLog();
    void write(const std::string& line);

    bool enabled_ = false;
    std::string path_;
    std::set<std::string> written_;
};

}  // namespace engine
