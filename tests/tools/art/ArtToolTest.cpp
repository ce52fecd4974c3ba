// The art tool against the shipped art: it draws the same set of pictures at the same sizes,
// nothing the game asked for is lacking, and a new player's first screens draw no placeholder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/HostProcess.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status;
    std::string output;
};

// The arguments reach the shell unquoted, so a path with spaces needs quotes from the caller.
// Standard error joins standard output, which lets a failed check print everything the tool said.
ToolRun runTool(const std::string& arguments) {
    std::string command = testsupport::binDir() + "/art " + arguments + " 2>&1";
    ToolRun run{-1, ""};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
        int status = pclose(pipe);
        // Only a normal exit yields a code. A run ended by a signal gives -1, the same as a pipe
        // that could not be opened.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

bool toolBuilt() { return fs::exists(testsupport::binDir() + "/art"); }

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& path) {
    std::string bytes = testsupport::readFile(path);
    // The size ends at byte 24: 8 bytes of signature, 8 of chunk length and type, then 4 each for
    // width and height. An unreadable file comes back empty and so gives {0, 0}.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // Going through unsigned char stops bytes above 127 from being sign-extended into the upper
    // bits. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

std::string shippedAssets() { return testsupport::sourceDir() + "/assets"; }

}  // namespace

TEST(ArtTool, DrawsTheShippedSetOfPicturesAtTheirSizes) {
    if (!toolBuilt()) GTEST_SKIP() << "the art tool is not built here (librsvg or cairo missing)";
    testsupport::TempDir out;
    ToolRun run = runTool("--assets " + out.path());
    // Both the status and the message must match to skip; any other failure falls through to the
    // assertion below.
    if (run.status == 1 && run.output.find("emoji pictures are missing") != std::string::npos)
        GTEST_SKIP() << "the emoji set is not installed (scripts/deps.sh installs it from npm)";
    ASSERT_EQ(run.status, 0) << run.output;

    std::string fresh = testsupport::readFile(out.path() + "/artworks/art-manifest.txt");
    std::string shipped = testsupport::readFile(shippedAssets() + "/artworks/art-manifest.txt");
    ASSERT_FALSE(shipped.empty()) << "no shipped art manifest";
    EXPECT_EQ(fresh, shipped) << "the drawn set differs from the shipped one; run the art tool";

    // Every picture of the manifest exists, in the shipped art and in the fresh run, at its size.
    std::stringstream lines(shipped);
    std::string kind, name, size;
    int checked = 0;
    while (lines >> kind >> name >> size) {
        if (kind == "sheet") {
            std::string count;
            // A sheet line has a fourth field. Left unread, it would be taken as the kind of the
            // next line and shift every field after it.
            lines >> count;
        }
        std::string relative = kind == "sheet" ? name : "artworks/" + name;
        // A sheet is listed by its own path, so its picture is found by swapping the extension for
        // .png.
        if (kind == "sheet") relative = fs::path(relative).replace_extension(".png").string();
        // Cuts one leading "artworks/", which is 9 characters, so "artworks/artworks/a.png"
        // becomes "artworks/a.png".
        if (relative.rfind("artworks/artworks/", 0) == 0) relative = relative.substr(9);
        int w = 0, h = 0;
        ASSERT_EQ(std::sscanf(size.c_str(), "%dx%d", &w, &h), 2) << size;
        EXPECT_EQ(pngSize(shippedAssets() + "/" + relative), std::make_pair(w, h)) << relative;
        EXPECT_EQ(pngSize(out.path() + "/" + relative), std::make_pair(w, h)) << relative;
        EXPECT_LE(std::max(w, h), 2048) << relative;
        ++checked;
    }
    // The loop ends quietly at the first line it cannot read in full, so the count shows that a
    // real number of pictures was compared.
    EXPECT_GT(checked, 20);
}

TEST(ArtTool, NothingTheGameAsksForIsLacking) {
    if (!toolBuilt()) GTEST_SKIP() << "the art tool is not built here (librsvg or cairo missing)";
    ToolRun run = runTool("--check-art");
    EXPECT_EQ(run.status, 0) << run.output;
    // The leading space matters: without it "10 lacking" would match too.
    EXPECT_NE(run.output.find(" 0 lacking"), std::string::npos) << run.output;
}

TEST(ArtTool, ANewPlayersFirstScreensDrawNoPlaceholder) {
    testsupport::TempDir data;
    const std::string script = data.path() + "/touches.txt";
    {
        // English on the language page, the five opening messages, the floor's first messages.
        std::ofstream out(script);
        out << "SelectLanguageScene 30 tap 400 376\n";
        // The five taps carry the numbers 200, 360, 520, 680 and 840. The stream closes with the
        // inner block, so the script is completely written before the game starts.
        for (int i = 0; i < 5; ++i) out << "OpeningScene " << 200 + 160 * i << " tap 320 768\n";
    }
    std::string output;
    int status = testsupport::runDesktopGame(data.path(), "--headless --frames 2000 --touches '" + script + "'", output);
    ASSERT_EQ(status, 0) << output;
    // Reaching the main scene is required first, because a run that stopped earlier could lack the
    // placeholder message just by drawing less.
    ASSERT_NE(output.find("running scene MainScene"), std::string::npos) << output;
    EXPECT_EQ(output.find("drawing a placeholder"), std::string::npos) << output;
}
