#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"

using engine::FileUtils;
namespace fs = std::filesystem;

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Points FileUtils at a fresh resource root and writable folder; the search setup is put back
// afterwards, since FileUtils is process-wide.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot = fu.getDefaultResourceRootPath();
        savedPaths = fu.getSearchPaths();
        fu.setDefaultResourceRootPath(root.path());
        fu.setSearchPaths({""});
        fu.setWritablePath(writable.path());
    }
    void TearDown() override {
        fu.setDefaultResourceRootPath(savedRoot);
        fu.setSearchPaths(savedPaths);
    }
    FileUtils& fu = FileUtils::getInstance();
    testsupport::TempDir root, writable;
    std::string savedRoot;
    std::vector<std::string> savedPaths;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsResolveInOrderBelowTheRoot) {
    writeFile(root.path() + "/data/game.json", "root");
    writeFile(root.path() + "/artworks/Game/bg.png", "art");
    writeFile(root.path() + "/artworks/data/game.json", "shadowed");
    fu.addSearchPath("artworks");
    fu.addSearchPath("artworks");  // no duplicate

    EXPECT_EQ(fu.getSearchPaths(),
              (std::vector<std::string>{root.path() + "/", root.path() + "/artworks/"}));
    EXPECT_EQ(fu.getStringFromFile("data/game.json"), "root");
    EXPECT_EQ(fu.getStringFromFile("Game/bg.png"), "art");
    EXPECT_EQ(fu.fullPathForFilename("Game/bg.png"), root.path() + "/artworks/Game/bg.png");

    fu.addSearchPath("artworks/", true);
    EXPECT_EQ(fu.getStringFromFile("data/game.json"), "shadowed");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndFoldersAndMissingFiles) {
    std::string absolute = writable.path() + "/abs.txt";
    writeFile(absolute, "abs");
    writeFile(root.path() + "/sub/x.txt", "x");

    struct Case {
        std::string name;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {absolute, true, false},
        {"sub/x.txt", true, false},
        {"sub", false, true},
        {writable.path(), false, true},
        {"nowhere.txt", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fu.isFileExist(c.name), c.file) << c.name;
        EXPECT_EQ(fu.isDirectoryExist(c.name), c.folder) << c.name;
        EXPECT_EQ(fu.fullPathForFilename(c.name).empty(), !c.file) << c.name;
    }
    bool wasQuiet = engine::setLogQuiet(true);
    EXPECT_EQ(fu.getStringFromFile("nowhere.txt"), "");
    EXPECT_TRUE(fu.getDataFromFile("nowhere.txt").empty());
    EXPECT_EQ(fu.getStringFromFile("sub"), "");  // a folder is not a file
    engine::setLogQuiet(wasQuiet);
}

TEST_F(FileUtilsTest, ReadsBinaryBytesUnchanged) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    writeFile(root.path() + "/img.png", bytes);
    std::vector<uint8_t> data = fu.getDataFromFile("img.png");
    ASSERT_EQ(data.size(), 10u);
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(fu.getStringFromFile("img.png"), bytes);
}

TEST_F(FileUtilsTest, WritesBelowTheWritableFolderAndReplacesWhole) {
    EXPECT_EQ(fu.getWritablePath(), writable.path() + "/");
    ASSERT_TRUE(fu.writeStringToFile("first, longer text", "out/a.txt"));
    ASSERT_TRUE(fu.writeStringToFile("second", "out/a.txt"));
    EXPECT_EQ(fu.getStringFromFile(writable.path() + "/out/a.txt"), "second");
    ASSERT_TRUE(fu.writeDataToFile({1, 0, 2}, writable.path() + "/b.bin"));
    EXPECT_EQ(fu.getDataFromFile(writable.path() + "/b.bin"), (std::vector<uint8_t>{1, 0, 2}));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(writable.path() + "/out"), fs::directory_iterator()), 1);

    EXPECT_TRUE(fu.removeFile("out/a.txt"));
    EXPECT_FALSE(fu.isFileExist(writable.path() + "/out/a.txt"));

    bool wasQuiet = engine::setLogQuiet(true);
    writeFile(writable.path() + "/blocker", "x");
    EXPECT_FALSE(fu.writeStringToFile("x", "blocker/inside.txt"));
    engine::setLogQuiet(wasQuiet);
}

TEST(FileUtilsDefaults, WritablePathFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/some/data", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), std::string("/some/data/") + FileUtils::appFolderName() + "/");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
    EXPECT_EQ(FileUtils::defaultWritablePath(),
              home + "/.local/share/" + FileUtils::appFolderName() + "/");
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
