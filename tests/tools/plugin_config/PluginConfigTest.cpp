#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "engine/io/FileUtils.h"
#include "services/DataEncryptor.h"
#include "services/Settings.h"
#include "support/TestPaths.h"

namespace {

const char* const kNames[] = {"config_kestrix.json", "config_kestrix_cn.json"};

std::string pluginKey() { return Settings::getInstance()->get("pluginKey"); }

}  // namespace

// The committed files are what the game hands the plug-in suite; they must be the build's
// output from the readable sources under the build's key, byte for byte.
TEST(PluginConfig, CommittedFilesAreTheBuildsEncipheredSources) {
    for (const char* name : kNames) {
        const std::string committed = testsupport::readFile(testsupport::sourceDir() + "/assets/config/" + name);
        const std::string built = testsupport::readFile(std::string(PLUGIN_CONFIG_BUILD_DIR) + "/" + name);
        const std::string source = testsupport::readFile(std::string(PLUGIN_CONFIG_SOURCE_DIR) + "/" + name);
        ASSERT_FALSE(committed.empty()) << name;
        ASSERT_FALSE(source.empty()) << name;
        EXPECT_EQ(committed, built) << name << ": run the plugin_config_update target";
        EXPECT_NE(committed.find('{'), 0u) << name << " is committed in clear";
        EXPECT_EQ(DataEncryptor::getInstance()->decrypt(committed, pluginKey()), source) << name;

        rapidjson::Document doc;
        doc.Parse(source.c_str(), source.size());
        ASSERT_FALSE(doc.HasParseError()) << name;
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("plugins") && doc["plugins"].IsObject()) << name;
    }
}

// Read as the game reads it: the asset by its name, deciphered under the 19-character key of
// which only the first 16 characters count; any other key gives nothing.
TEST(PluginConfig, AssetsDecipherOnlyUnderTheKeysFirstSixteenCharacters) {
    const std::string key = pluginKey();
    ASSERT_EQ(key.size(), 19u);
    std::string otherTail = key;
    otherTail.replace(16, 3, "___");
    std::string otherHead = key;
    otherHead[0] = otherHead[0] == 'x' ? 'y' : 'x';

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setDefaultResourceRootPath(testsupport::sourceDir() + "/assets");
    files.setSearchPaths({""});
    for (const char* name : kNames) {
        const std::string asset = files.getStringFromFile(std::string("config/") + name);
        const std::string source = testsupport::readFile(std::string(PLUGIN_CONFIG_SOURCE_DIR) + "/" + name);
        ASSERT_FALSE(asset.empty()) << name;
        EXPECT_EQ(DataEncryptor::getInstance()->decrypt(asset, key.substr(0, 16)), source) << name;
        EXPECT_EQ(DataEncryptor::getInstance()->decrypt(asset, otherTail), source) << name;
        EXPECT_NE(DataEncryptor::getInstance()->decrypt(asset, otherHead), source) << name;
    }
}
