#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

// What the game asked for and the assets lacked, gathered from the engine's image request logs
// of runs through the screens (ENGINE_IMAGE_LOG): image files, sheet frames with the sheets that
// were loaded at every request of the frame, and the sheets themselves.
struct ArtRequests {
    std::set<std::string> files;
    // Frame name -> the sheets loaded (without a file of their own) at every request that had
    // any sheet loaded; empty when no request had one.
    std::map<std::string, std::set<std::string>> frames;
    std::set<std::string> sheets;

    // Adds the lines of one request log (or of a merged list, which has the same form). A frame
    // request made while none of `startSheets` was loaded comes from a run that skipped the
    // start-up preload (a test of one page) and says nothing about sheets; an empty list takes
    // every request as it is.
    void addLog(const std::string& text, const std::vector<std::string>& startSheets = {});
    // Every log file ("images-*.log") in `folder`.
    bool addLogFolder(const std::string& folder, const std::vector<std::string>& startSheets, std::string& error);
    // The merged list in the form addLog reads, sorted: one line per file, frame and sheet.
    std::string toText() const;
};

}  // namespace art
