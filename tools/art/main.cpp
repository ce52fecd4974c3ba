// Draws every picture the game asks for into the shipped assets: whole image files and sprite
// sheets (image + property list), from the request list that runs of the screens gathered.
//   art [--assets DIR]                 draw into DIR (default: the repository's assets/)
//   art --merge-logs LOGDIR            add the engine's image request logs to the request list
//   art --check-art [--assets DIR]     list what the game asks for and the art lacks
// The drawing is deterministic: the same request list, sources and libraries give the same files.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ArtRequests.h"
#include "ArtSources.h"
#include "Canvas.h"
#include "Painters.h"
#include "SheetPlan.h"
#include "SizeRules.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, with no error of its own. loadAll turns
// an empty request list into an error, while mergeLogs simply starts from nothing.
std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream s;
    s << file.rdbuf();
    return s.str();
}

bool writeText(const std::string& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

// Where a name the game loads lands in the assets folder: names are found through the search
// paths "" and "artworks", so a name without the "artworks/" prefix goes below it.
std::string assetPath(const std::string& assets, const std::string& name) {
    // rfind with position 0 tests only the start of the name. "ui/a.png" becomes assets +
    // "/artworks/ui/a.png", and "artworks/ui/a.png" lands in the same place.
    if (name.rfind("artworks/", 0) == 0) return assets + "/" + name;
    return assets + "/artworks/" + name;
}

std::string languageSheet(const std::string& plist, const std::string& language) {
    std::string out = plist;
    size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, language);
    return out;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// Writes each frame as an untrimmed, unrotated rectangle, so the offset is zero and the source
// size equals the frame size. A 64x32 frame at x 66, y 0 gives {{66,0},{64,32}}. imageFile is a
// bare file name, since draw puts the image beside its list.
std::string plistText(const art::SheetLayout& sheet, const std::string& imageFile) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const auto& f : sheet.frames) {
        std::string size = "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
        out += "<key>" + xmlEscape(f.name) + "</key>\n<dict><key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "}," + size + "}</string><key>offset</key><string>{0,0}</string>" +
               "<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0}," + size +
               "}</string><key>sourceSize</key><string>" + size + "</string></dict>\n";
    }
    out += "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer><key>size</key><string>{" +
           std::to_string(sheet.width) + "," + std::to_string(sheet.height) +
           "}</string><key>textureFileName</key><string>" + xmlEscape(imageFile) + "</string></dict>\n</dict>\n</plist>\n";
    return out;
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// --assets replaces only `assets`, the place where art is written or checked. The request list,
// art.json, and even game_data.json and placeholders.json are read below `repo`, whichever folder
// is drawn into.
struct Paths {
    std::string repo = ART_REPO_DIR;
    std::string assets = std::string(ART_REPO_DIR) + "/assets";
    std::string requests() const { return repo + "/content/art/requests.txt"; }
};

// The sources are loaded first because the start-up sheets come from their rules. The old list is
// read back with addLog, so whatever toText writes has to stay readable by it. A log folder that
// cannot be read leaves the list as it was.
int mergeLogs(const Paths& paths, const std::string& folder) {
    art::ArtRequests requests;
    art::ArtSources sources;
    std::string error;
    if (!sources.load(paths.repo + "/content/art/art.json", paths.repo + "/assets/data/game_data.json",
                      paths.repo + "/content/items.json", paths.repo + "/content/categories.json", error)) {
        std::fprintf(stderr, "art: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> startSheets;
    for (const auto& s : sources.sheetRules.preloaded)
        if (s.find("%s") == std::string::npos) startSheets.push_back(s);
    requests.addLog(readText(paths.requests()), startSheets);
    if (!requests.addLogFolder(folder, startSheets, error)) {
        std::fprintf(stderr, "art: %s\n", error.c_str());
        return 1;
    }
    if (!writeText(paths.requests(), requests.toText())) {
        std::fprintf(stderr, "art: cannot write %s\n", paths.requests().c_str());
        return 1;
    }
    std::printf("art: %zu files, %zu frames, %zu sheets requested\n", requests.files.size(), requests.frames.size(),
                requests.sheets.size());
    return 0;
}

// The sheet holding the medium picture of `productId`, as the product manager loads them: 35
// products a sheet, products 350 and 455 in sheet 14, sheets 15, 17, 18 and 24 in two halves.
std::string productSheetFor(const std::string& folder, int productId) {
    // Integer division with 34 added rounds up: products 1 to 35 give sheet 1, and 36 gives (36 +
    // 34) / 35 = 2. By that rule 350 would be in sheet 10 and 455 in 13, so they are picked out
    // first.
    int sheet = (productId == 350 || productId == 455) ? 14 : (productId + 34) / 35;
    std::string base = folder + "/product_m_" + std::to_string(sheet);
    // The first 18 products of a split sheet are in the first half and the other 17 in the second.
    // In sheet 15, products 491 to 508 go to "-1" and 509 to 525 to "-2".
    if (sheet == 15 || sheet == 17 || sheet == 18 || sheet == 24)
        return base + (((productId - 1) % 35) < 18 ? "-1.plist" : "-2.plist");
    return base + ".plist";
}

// Drops what the ignore patterns match, then adds the numbered names of the expansions; in this
// order an expanded name stays even if an ignore pattern matches it. It also writes into the sheet
// rules, so it has to run before SheetPlan::build.
void expandRequests(art::ArtRequests& requests, art::ArtSources& sources) {
    auto ignored = [&](const std::string& name) {
        for (const auto& p : sources.ignore)
            if (art::matchesPattern(p, name)) return true;
        return false;
    };
    for (auto it = requests.files.begin(); it != requests.files.end();)
        it = ignored(*it) ? requests.files.erase(it) : std::next(it);
    for (auto it = requests.frames.begin(); it != requests.frames.end();)
        it = ignored(it->first) ? requests.frames.erase(it) : std::next(it);
    for (const auto& x : sources.expansions)
        for (int n = x.from; n <= x.to; ++n) {
            char name[128];
            std::snprintf(name, sizeof name, x.format.c_str(), n);
            // emplace leaves a name that was already requested with its recorded sheets. A new one
            // gets an empty set, which candidatesFor takes as no limit on the always-loaded
            // sheets.
            requests.frames.emplace(name, std::set<std::string>{});
            // The fixed sheet is set for names already in the list too, and a later expansion
            // giving the same name replaces it. Product sheets go before a plain sheet list; with
            // neither, the frame is placed by the general rules.
            if (!x.productSheets.empty())
                sources.sheetRules.fixed[name] = {productSheetFor(x.productSheets, n)};
            else if (!x.sheets.empty())
                sources.sheetRules.fixed[name] = x.sheets;
        }
}

bool loadAll(const Paths& paths, art::ArtRequests& requests, art::ArtSources& sources, art::SizeRules& sizes,
             std::string& error) {
    std::string list = readText(paths.requests());
    if (list.empty()) {
        error = "no request list at " + paths.requests();
        return false;
    }
    requests.addLog(list);
    if (!sources.load(paths.repo + "/content/art/art.json", paths.repo + "/assets/data/game_data.json",
                      paths.repo + "/content/items.json", paths.repo + "/content/categories.json", error))
        return false;
    if (!sizes.load(readText(paths.repo + "/assets/placeholders.json"), error)) return false;
    expandRequests(requests, sources);
    return true;
}

// loadAll, with the reason printed when it fails.
bool loadOrReport(const Paths& paths, art::ArtRequests& requests, art::ArtSources& sources, art::SizeRules& sizes) {
    std::string error;
    if (loadAll(paths, requests, sources, sizes, error)) return true;
    std::fprintf(stderr, "art: %s\n", error.c_str());
    return false;
}

// Draws the whole files, then plans and draws the sheets. Returns 1 as soon as something cannot be
// loaded or written, with the earlier pictures already on disk, and 2 when the drawing went
// through but some frames had no room.
int draw(const Paths& paths) {
    art::ArtRequests requests;
    art::ArtSources sources;
    art::SizeRules sizes;
    if (!loadOrReport(paths, requests, sources, sizes)) return 1;
    art::setEmojiFolder(ART_EMOJI_DIR);
    // One picture stands for the whole folder, tested before the first file is written, so a wrong
    // folder does not leave half-drawn art.
    if (!art::emojiExists("1f370")) {
        std::fprintf(stderr, "art: the emoji pictures are missing from %s\n", ART_EMOJI_DIR);
        return 1;
    }
    std::string manifest;
    int drawn = 0;
    for (const auto& name : requests.files) {
        auto size = sizes.sizeFor(name);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.first, size.second);
        cairo_t* cr = cairo_create(s);
        art::Canvas canvas(cr, size.first, size.second);
        // Whole files exist once for all languages, so they are drawn with the first one.
        art::paintImage(canvas, name, sources, 0);
        cairo_destroy(cr);
        std::string path = assetPath(paths.assets, name);
        bool ok = writePng(s, path);
        cairo_surface_destroy(s);
        if (!ok) {
            std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
            return 1;
        }
        manifest += "file " + name + " " + std::to_string(size.first) + "x" + std::to_string(size.second) + "\n";
        ++drawn;
    }

    art::SheetPlan plan;
    plan.build(requests, sources.sheetRules, [&](const std::string& n) { return sizes.sizeFor(n); });
    for (const auto& name : plan.unplaced()) std::fprintf(stderr, "art: no sheet has room for %s\n", name.c_str());
    for (const auto& entry : plan.sheets()) {
        const art::SheetLayout& sheet = entry.second;
        bool perLanguage = sheet.plist.find("%s") != std::string::npos;
        // One layout serves each language: the frames keep their places, and only the picture
        // content and the file names change.
        size_t copies = perLanguage ? sources.languages.size() : 1;
        for (size_t lang = 0; lang < copies; ++lang) {
            std::string plist = perLanguage ? languageSheet(sheet.plist, sources.languages[lang]) : sheet.plist;
            std::string image = fs::path(plist).replace_extension(".png").string();
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, sheet.width),
                                                            std::max(1, sheet.height));
            cairo_t* cr = cairo_create(s);
            for (const auto& f : sheet.frames) {
                cairo_save(cr);
                // The painter draws from 0,0, so the origin moves to the frame's place. The clip
                // keeps strokes that run over the edge out of the neighbouring frames, and the
                // restore undoes both before the next one.
                cairo_translate(cr, f.x, f.y);
                cairo_rectangle(cr, 0, 0, f.width, f.height);
                cairo_clip(cr);
                art::Canvas canvas(cr, f.width, f.height);
                art::paintImage(canvas, f.name, sources, static_cast<int>(lang));
                cairo_restore(cr);
            }
            cairo_destroy(cr);
            std::string imagePath = assetPath(paths.assets, image);
            // The list is written only after its image, so an image that fails does not get a new
            // list pointing to it.
            bool ok = writePng(s, imagePath) &&
                      writeText(assetPath(paths.assets, plist), plistText(sheet, fs::path(image).filename().string()));
            cairo_surface_destroy(s);
            if (!ok) {
                std::fprintf(stderr, "art: cannot write %s\n", imagePath.c_str());
                return 1;
            }
            manifest += "sheet " + plist + " " + std::to_string(sheet.width) + "x" + std::to_string(sheet.height) + " " +
                        std::to_string(sheet.frames.size()) + "\n";
            // Counts every language copy, unlike the sheet total below: 10 frames in a
            // per-language sheet add 40 for four languages, while plan.sheets() counts that sheet
            // once.
            drawn += static_cast<int>(sheet.frames.size());
        }
    }
    writeText(paths.assets + "/artworks/art-manifest.txt", manifest);
    std::printf("art: %d pictures, %zu sheets, %zu unplaced\n", drawn, plan.sheets().size(), plan.unplaced().size());
    return plan.unplaced().empty() ? 0 : 2;
}

// Compares the request list with the files on disk by name only; sizes and contents are not looked
// at. Returns 2 when something is lacking.
int checkArt(const Paths& paths) {
    art::ArtRequests requests;
    art::ArtSources sources;
    art::SizeRules sizes;
    if (!loadOrReport(paths, requests, sources, sizes)) return 1;
    // Every frame named in a shipped sheet.
    std::set<std::string> framesOnDisk;
    std::error_code ec;
    // With ec given, a missing folder yields an empty walk instead of an exception, and then all
    // requested frames count as lacking.
    for (auto& e : fs::recursive_directory_iterator(paths.assets + "/artworks", ec)) {
        if (e.path().extension() != ".plist") continue;
        std::string text = readText(e.path().string());
        size_t at = 0;
        // Takes every key of the list, so structural keys such as "frame" and "offset" land in the
        // set beside the picture names.
        while ((at = text.find("<key>", at)) != std::string::npos) {
            size_t end = text.find("</key>", at);
            if (end == std::string::npos) break;
            // 5 is the length of "<key>". For "<key>a.png</key>" at 0, end is 10 and substr(5, 5)
            // gives "a.png".
            framesOnDisk.insert(text.substr(at + 5, end - at - 5));
            at = end;
        }
    }
    int lacking = 0;
    for (const auto& f : requests.files)
        if (!fs::exists(assetPath(paths.assets, f))) std::printf("lacking file %s\n", f.c_str()), ++lacking;
    for (const auto& f : requests.frames)
        if (!framesOnDisk.count(f.first)) std::printf("lacking frame %s\n", f.first.c_str()), ++lacking;
    std::printf("art: %zu names requested, %d lacking\n", requests.files.size() + requests.frames.size(), lacking);
    return lacking == 0 ? 0 : 2;
}

// Every requested name with the family that draws it and its size (for reviewing the art).
int listFamilies(const Paths& paths) {
    art::ArtRequests requests;
    art::ArtSources sources;
    art::SizeRules sizes;
    if (!loadOrReport(paths, requests, sources, sizes)) return 1;
    auto show = [&](const std::string& name) {
        auto size = sizes.sizeFor(name);
        std::printf("%-12s %4dx%-4d %s\n", art::familyOf(name, sources).c_str(), size.first, size.second, name.c_str());
    };
    for (const auto& f : requests.files) show(f);
    for (const auto& f : requests.frames) show(f.first);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Paths paths;
    std::string mergeFolder;
    bool check = false, list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but stands last fails this test and the later ones too, and
        // so ends in the usage message.
        if (a == "--assets" && i + 1 < argc) paths.assets = argv[++i];
        else if (a == "--merge-logs" && i + 1 < argc) mergeFolder = argv[++i];
        else if (a == "--check-art") check = true;
        else if (a == "--list") list = true;
        else {
            std::fprintf(stderr, "usage: art [--assets DIR] [--merge-logs LOGDIR] [--check-art] [--list]\n");
            return 64;
        }
    }
    // At most one job runs: merging goes before checking, checking before listing, and drawing is
    // what is left when none of them is asked for.
    if (!mergeFolder.empty()) return mergeLogs(paths, mergeFolder);
    if (check) return checkArt(paths);
    if (list) return listFamilies(paths);
    return draw(paths);
}
