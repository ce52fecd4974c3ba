/*
 * Turns request logs into three sorted collections and writes them back as text that the same
 * parser accepts. The folder scan passes its log files one after another to the line parser, which
 * adds to what is already held, so several logs or an earlier merged list can be combined. Names
 * of files and sheets only accumulate, while the sheet set of a frame narrows as more informative
 * requests arrive.
 */
#include "ArtRequests.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

namespace {
// Empty pieces are dropped, so "a,,b" gives {a, b} and an empty list gives an empty set.
std::set<std::string> splitSheets(const std::string& list) {
    std::set<std::string> out;
    std::stringstream in(list);
    std::string sheet;
    while (std::getline(in, sheet, ','))
        if (!sheet.empty()) out.insert(sheet);
    return out;
}
}  // namespace

void ArtRequests::addLog(const std::string& text, const std::vector<std::string>& startSheets) {
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream words(line);
        std::string kind, name, sheetList;
        // A word missing at the end of the line leaves its string empty, so a frame line without a
        // sheet list still records the frame.
        words >> kind >> name >> sheetList;
        if (name.empty()) continue;
        if (kind == "file") {
            files.insert(name);
        } else if (kind == "sheet") {
            sheets.insert(name);
        } else if (kind == "frame") {
            std::set<std::string> loaded = splitSheets(sheetList);
            // The "-" marker is exempt from this filter. Without that, a merged list read back in
            // would lose the marker and the frame could gain sheets again.
            if (!startSheets.empty() && !loaded.empty() && loaded.count("-") == 0 &&
                std::none_of(startSheets.begin(), startSheets.end(),
                             [&](const std::string& s) { return loaded.count(s) != 0; }))
                loaded.clear();
            auto it = frames.find(name);
            if (it == frames.end()) {
                frames[name] = loaded;
            } else if (!loaded.empty()) {
                // A frame must sit in a sheet that was loaded whenever it was asked for; requests
                // made with no sheet loaded at all (tests that skip the start-up preload) say
                // nothing about that.
                if (it->second.empty()) {
                    it->second = loaded;
                } else {
                    // For example, {a, b} followed by {b, c} leaves {b}, and a later {c} leaves
                    // only the marker.
                    std::set<std::string> both;
                    std::set_intersection(it->second.begin(), it->second.end(), loaded.begin(), loaded.end(),
                                          std::inserter(both, both.begin()));
                    // An empty intersection keeps a marker so later requests cannot widen it again.
                    it->second = both.empty() ? std::set<std::string>{"-"} : both;
                }
            }
        }
    }
}

bool ArtRequests::addLogFolder(const std::string& folder, const std::vector<std::string>& startSheets,
                               std::string& error) {
    std::error_code ec;
    std::vector<std::string> logs;
    // With the error code passed in, a folder that cannot be opened gives an empty loop and is
    // reported below.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("images-", 0) == 0 && entry.path().extension() == ".log") logs.push_back(entry.path().string());
    }
    if (ec) {
        error = "cannot read " + folder + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified, so sorting fixes the order in which logs are merged.
    std::sort(logs.begin(), logs.end());
    for (const auto& path : logs) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        addLog(text.str(), startSheets);
    }
    return true;
}

std::string ArtRequests::toText() const {
    std::string out;
    for (const auto& f : files) out += "file " + f + "\n";
    for (const auto& s : sheets) out += "sheet " + s + "\n";
    for (const auto& f : frames) {
        out += "frame " + f.first + " ";
        bool first = true;
        for (const auto& s : f.second) {
            if (!first) out += ",";
            out += s;
            first = false;
        }
        out += "\n";
    }
    return out;
}

}  // namespace art
