/*
 * Appends each distinct missing-art request as one line to a per-process text file. The record
 * functions build the line and return early while logging is off; write() drops repeats and does
 * the output.
 */
#include "engine/render/ImageRequestLog.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

ImageRequestLog& ImageRequestLog::getInstance() {
    static ImageRequestLog instance;
    return instance;
}

ImageRequestLog::ImageRequestLog() {
    const char* folder = std::getenv("ENGINE_IMAGE_LOG");
    if (folder) setFolder(folder);
}

void ImageRequestLog::setFolder(const std::string& folder) {
    // A new folder starts a new list, so requests already written elsewhere are written again.
    // With folder "/tmp/art" and process 42 the path is "/tmp/art/images-42.log".
    written_.clear();
    enabled_ = !folder.empty();
    path_ = enabled_ ? folder + "/images-" + std::to_string(static_cast<long>(getpid())) + ".log" : std::string();
}

void ImageRequestLog::write(const std::string& line) {
    if (!written_.insert(line).second) return;
    if (FILE* f = std::fopen(path_.c_str(), "a")) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        // Closing after each line puts it in the file even if the game crashes later.
        std::fclose(f);
    }
}

void ImageRequestLog::recordFile(const std::string& name) {
    if (enabled_ && !name.empty()) write("file " + name);
}

void ImageRequestLog::recordFrame(const std::string& name, const std::vector<std::string>& loadedMissingSheets) {
    if (!enabled_ || name.empty()) return;
    std::string line = "frame " + name + " ";
    for (size_t i = 0; i < loadedMissingSheets.size(); ++i) {
        if (i) line += ",";
        line += loadedMissingSheets[i];
    }
    // Repeats are judged by the whole line, so the same frame asked for with other sheets loaded
    // gets its own line.
    write(line);
}

void ImageRequestLog::recordSheet(const std::string& plist) {
    if (enabled_ && !plist.empty()) write("sheet " + plist);
}

}  // namespace engine
