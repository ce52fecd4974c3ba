/*
 * Checks how LocaleManager picks a language, loads its JSON file and looks texts up in it. A
 * stored KEY_LANGUAGE goes before the device's language, and an unusable choice falls back to what
 * the device says. Lookups do not fail loudly: they give the default, or the key itself when the
 * default is empty. The manager reads its inputs when it is built, so the cases write assets and
 * stored values first and then call rebuild().
 */
#include "ServicesFixture.h"
#include "engine/base/Log.h"
#include "support/JvmTestEnvironment.h"

namespace {
const char kJapanese[] = R"({"TEXT_HELLO":"こんにちは","TEXT_LANGUAGES":["English","日本語","繁體中文","简体中文"],
 "TEXT_NOTIFICATION_DAILY_2100":["a","b","c","d","e"],
 "TEXT_NESTED":[["x",["y","z"]],"w",3],"TEXT_NUMBER":5})";
const char kEnglish[] = R"({"TEXT_HELLO":"hello","TEXT_LANGUAGES":["English","Japanese"],"TEXT_REGIONS":["World","Japan","China"]})";

class LocaleManagerTest : public ServicesTest {
protected:
    LocaleManager& locale() { return *LocaleManager::getInstance(); }
    // The override has to be in place before the reset, because the next getInstance() builds the
    // manager from it.
    void rebuild(const char* language, const char* country) {
        DeviceLocale::setOverride(language, country);
        LocaleManager::resetInstance();
    }
};
}  // namespace

TEST_F(LocaleManagerTest, DeviceLanguageAndCountryChooseTheLanguage) {
    struct Case {
        const char* language;
        const char* country;
        int code;
        const char* file;
    } cases[] = {
        {"ja", "JP", 10, "locale/localized_ja.json"}, {"zh", "CN", 2, "locale/localized_sh.json"},
        {"zh", "SG", 2, "locale/localized_sh.json"},  {"zh", "MY", 2, "locale/localized_sh.json"},
        {"zh", "TW", 1, "locale/localized_zh.json"},  {"zh", "HK", 1, "locale/localized_zh.json"},
        {"fr", "FR", 0, "locale/localized_en.json"},  {"en", "US", 0, "locale/localized_en.json"},
        {"ja", "US", 10, "locale/localized_ja.json"},
    };
    for (const Case& c : cases) {
        rebuild(c.language, c.country);
        EXPECT_EQ(locale().getLanguage(), c.code) << c.language << "-" << c.country;
        EXPECT_FALSE(locale().isSpecified());
        EXPECT_EQ(LocaleManager::fileForLanguage(c.code), c.file);
    }
    // A code without a file of its own maps to the English one.
    EXPECT_EQ(LocaleManager::fileForLanguage(7), "locale/localized_en.json");
}

TEST_F(LocaleManagerTest, StoredChoiceOverridesTheDevice) {
    data().saveData("KEY_LANGUAGE", 2, true);
    rebuild("ja", "JP");
    EXPECT_EQ(locale().getLanguage(), 2);
    EXPECT_TRUE(locale().isSpecified());
    // Choosing what is already stored changes nothing and returns false, so a true result means
    // that a new choice was taken.
    EXPECT_FALSE(locale().setLanguage(2)) << "the stored choice again";
    EXPECT_TRUE(locale().setLanguage(10));

    data().saveData("KEY_LANGUAGE", -1, true);
    rebuild("ja", "JP");
    EXPECT_FALSE(locale().isSpecified()) << "a stored -1 is no choice";
    EXPECT_EQ(locale().getLanguage(), 10);
}

TEST_F(LocaleManagerTest, SetLanguage) {
    writeAsset("locale/localized_ja.json", kJapanese);
    writeAsset("locale/localized_en.json", kEnglish);
    rebuild("en", "US");
    EXPECT_EQ(locale().getString("TEXT_HELLO", ""), "hello");
    // Language 0 is already in use here, but only through the device. Nothing is stored yet, so
    // the call counts as a new choice and writes 0.
    EXPECT_TRUE(locale().setLanguage(0)) << "the device's language may be chosen";
    EXPECT_EQ(data().loadData("KEY_LANGUAGE", -1, true), 0);
    EXPECT_FALSE(locale().isSpecified());
    // Code 5 names no language, so it is refused and the current language stays.
    EXPECT_FALSE(locale().setLanguage(5));
    EXPECT_EQ(locale().getLanguage(), 0);
    EXPECT_TRUE(locale().setLanguage(10));
    EXPECT_EQ(locale().getString("TEXT_HELLO", ""), "こんにちは");
    EXPECT_EQ(data().loadData("KEY_LANGUAGE", -1, true), 10);
    // The list in the file has four entries while the code is 10, so codes are mapped to positions
    // in the list and not used as indices.
    EXPECT_EQ(locale().getLanguageString(), "日本語");
}

TEST_F(LocaleManagerTest, LookupsAndIndexPaths) {
    writeAsset("locale/localized_ja.json", kJapanese);
    rebuild("ja", "JP");
    struct Case {
        const char* key;
        std::vector<int> path;
        const char* defaultValue;
        const char* expected;
    } cases[] = {
        {"TEXT_NOTIFICATION_DAILY_2100", {4}, "", "e"},
        {"TEXT_NOTIFICATION_DAILY_2100", {5}, "", "TEXT_NOTIFICATION_DAILY_2100"},
        {"TEXT_NOTIFICATION_DAILY_2100", {-1}, "dflt", "dflt"},
        {"TEXT_NOTIFICATION_DAILY_2100", {}, "dflt", "dflt"},
        {"TEXT_NOTIFICATION_DAILY_2100", {0, 0}, "dflt", "dflt"},
        {"TEXT_NESTED", {0, 1, 1}, "", "z"},
        {"TEXT_NESTED", {0, 1}, "dflt", "dflt"},
        {"TEXT_NESTED", {2}, "dflt", "dflt"},
        {"TEXT_HELLO", {3, 9}, "", "こんにちは"},
        {"TEXT_NUMBER", {0}, "dflt", "dflt"},
        {"TEXT_MISSING", {0}, "", "TEXT_MISSING"},
    };
    for (const Case& c : cases) EXPECT_EQ(locale().getString(c.key, c.path, c.defaultValue), c.expected) << c.key;

    EXPECT_EQ(locale().getString("TEXT_MISSING", ""), "TEXT_MISSING");
    EXPECT_EQ(locale().getString("TEXT_MISSING", "dflt"), "dflt");
    EXPECT_EQ(locale().getString("TEXT_NUMBER", ""), "TEXT_NUMBER");
    EXPECT_EQ(locale().getString("TEXT_NESTED", "dflt"), "dflt");
    EXPECT_EQ(LocalizedString("TEXT_HELLO", ""), "こんにちは");
    // The size counts elements of whatever type: an array, a string and a number make 3. A key
    // that is absent or no array has size 0.
    EXPECT_EQ(locale().getStringArraySize("TEXT_NESTED"), 3);
    EXPECT_EQ(locale().getStringArraySize("TEXT_HELLO"), 0);
    EXPECT_EQ(locale().getStringArraySize("TEXT_MISSING"), 0);
}

TEST_F(LocaleManagerTest, MissingAndMalformedFilesFallBack) {
    writeAsset("locale/localized_ja.json", kJapanese);
    rebuild("zh", "TW");
    // The language code stays 1 even though the texts come from the Japanese file.
    EXPECT_EQ(locale().getLanguage(), 1);
    EXPECT_EQ(locale().getString("TEXT_HELLO", ""), "こんにちは") << "a missing file shows Japanese";

    // From here on the fallback file is gone as well, so the lookups have no text to find and show
    // the key.
    engine::FileUtils::getInstance().removeFile(assets_ + "/locale/localized_ja.json");
    rebuild("ja", "JP");
    EXPECT_EQ(locale().getString("TEXT_HELLO", ""), "TEXT_HELLO");
    EXPECT_EQ(locale().getLanguageString(), "TEXT_LANGUAGES");

    const bool quiet = engine::setLogQuiet(true);
    // The three texts are a syntax error after a good entry, a top-level array and an empty file.
    // The first must not leave "hi" behind: a file that fails to parse contributes nothing.
    for (const char* broken : {"{\"TEXT_HELLO\": \"hi\",\n \"TEXT_X\": }", "[\"TEXT_HELLO\"]", ""}) {
        writeAsset("locale/localized_en.json", broken);
        rebuild("en", "GB");
        EXPECT_EQ(locale().getString("TEXT_HELLO", "dflt"), "dflt") << broken;
        EXPECT_EQ(locale().getString("TEXT_HELLO", {0}, ""), "TEXT_HELLO");
    }
    engine::setLogQuiet(quiet);
}

TEST_F(LocaleManagerTest, RegionFromTheCountry) {
    writeAsset("locale/localized_en.json", kEnglish);
    struct Case {
        const char* country;
        int region;
        const char* name;
    } cases[] = {{"JP", 1, "Japan"}, {"CN", 2, "China"}, {"JPN", 0, "World"}, {"US", 0, "World"}};
    for (const Case& c : cases) {
        // The region follows the country reported by the Java side, not the en-US override, which
        // stays the same for all rows. "JPN" is no match for "JP" and falls to region 0.
        testsupport::JvmTestEnvironment::setCountry(c.country);
        rebuild("en", "US");
        EXPECT_EQ(locale().getRegion(), c.region) << c.country;
        EXPECT_EQ(locale().getRegionString(), c.name) << c.country;
    }
    // The Java controls outlive this fixture, so the country has to be reset for later tests.
    testsupport::JvmTestEnvironment::resetJavaControls();
}

TEST_F(LocaleManagerTest, LocalizedSprites) {
    // No image file is written, and IMAGE_BAD holds a number. Without a usable file name the
    // result is null; with a name but no file there is still a sprite.
    writeAsset("locale/localized_en.json", R"({"IMAGE_TITLE":"title_en.png","IMAGE_BAD":3})");
    rebuild("en", "US");
    EXPECT_EQ(locale().getSprite("IMAGE_MISSING", false), nullptr);
    EXPECT_EQ(locale().getSprite("IMAGE_BAD", true), nullptr);
    EXPECT_EQ(locale().getSpriteFrame("IMAGE_MISSING", true), nullptr);
    // Art that is not there yet shows as a placeholder, never as nothing.
    EXPECT_NE(locale().getSprite("IMAGE_TITLE", false), nullptr);
    EXPECT_NE(locale().getSprite("IMAGE_TITLE", true), nullptr);
}
