/*
 * Asks the texture and sprite frame caches for images that do not exist and compares the lines the
 * request log writes to a temporary folder. The log and the caches are singletons, so the order of
 * the calls decides which sheets a frame is listed with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/ImageRequestLog.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/TestPaths.h"

using engine::ImageRequestLog;

namespace {
std::set<std::string> logLines(const std::string& folder) {
    std::set<std::string> lines;
    // Reads every file in the folder, so neither file names nor line order matter.
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        std::stringstream in(testsupport::readFile(e.path().string()));
        std::string line;
        while (std::getline(in, line)) lines.insert(line);
    }
    return lines;
}
}  // namespace

// What the art tool reads: each missing file, frame and sheet once, a frame with the sheets
// (without files) loaded when it was asked for; what exists is never listed.
TEST(ImageRequestLog, ListsEachMissingImageOnceWithTheSheetsLoadedAtTheRequest) {
    testsupport::TempDir dir;
    auto& log = ImageRequestLog::getInstance();
    log.setFolder(dir.path());
    auto& frames = engine::SpriteFrameCache::getInstance();

    engine::TextureCache::getInstance().addImage("art-test/none.png");
    frames.getSpriteFrameByName("art_test_before.png");
    frames.addSpriteFramesWithFile("art-test/sheet_a.plist");
    frames.addSpriteFramesWithFile("art-test/sheet_b.plist");
    frames.getSpriteFrameByName("art_test_frame.png");
    frames.getSpriteFrameByName("art_test_frame.png");
    frames.removeSpriteFramesFromFile("art-test/sheet_b.plist");
    // With sheet_b removed, the same frame name makes a new line that lists sheet_a alone.
    frames.getSpriteFrameByName("art_test_frame.png");
    log.setFolder("");
    // Asked for after the folder was changed, so it must not appear below.
    frames.getSpriteFrameByName("art_test_after.png");
    frames.removeSpriteFramesFromFile("art-test/sheet_a.plist");

    // A frame requested with no sheet loaded keeps the space after its name.
    std::set<std::string> expected = {
        "file art-test/none.png",
        "frame art_test_before.png ",
        "sheet art-test/sheet_a.plist",
        "sheet art-test/sheet_b.plist",
        "frame art_test_frame.png art-test/sheet_a.plist,art-test/sheet_b.plist",
        "frame art_test_frame.png art-test/sheet_a.plist",
    };
    EXPECT_EQ(logLines(dir.path()), expected);
}
