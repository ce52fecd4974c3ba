/*
 * Exercises KeyValueStore on real SQLite files: typed values, conversions, flushing, recovery from
 * damage, and copying through entries or JSON. The usual pattern is to write through one store,
 * flush it, and read through a second one opened on the same path, so that only what reached the
 * file is seen. Every test gets its own temporary folder. Where refusals or failures are expected,
 * the log is muted around the calls and then set back to its earlier state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <rapidjson/document.h>
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TestPaths.h"

using engine::KeyValueStore;
using Type = KeyValueStore::Type;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // This must be the path that openInstance builds for the same folder; the instance test
    // compares the two.
    std::string storePath() const { return dir.path() + "/" + KeyValueStore::fileName(); }
    testsupport::TempDir dir;
};

using testsupport::readFile;

// Binary mode keeps the bytes unchanged on every platform, and trunc replaces an existing file
// instead of writing over its start. The stream closes on return, so a store opened next sees the
// whole content.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// True as soon as strtod can convert a prefix, so 7ab counts as a number while int:7 does not.
// Empty text is no number either, which is why the caller checks for emptiness separately.
bool looksLikeNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end != text.c_str();
}

}  // namespace

TEST_F(KeyValueStoreTest, TypedValuesSurviveFlushAndReopen) {
    {
        // The inner scope destroys this store before the next one opens, so the reads below cannot
        // be served from its memory.
        KeyValueStore store(storePath());
        store.setBool("b", true);
        store.setInt("i", -123456);
        // Compared with plain equality after reopening, so the stored form must keep every bit of
        // the float; the double 1.0 / 3.0 is held to the same.
        store.setFloat("f", 0.1f);
        store.setDouble("d", 1.0 / 3.0);
        store.setString("s", "h\xC3\xA9llo;1,2|x");
        store.setString("empty", "");
        // The explicit length of 3 is needed: built from the literal alone, the string would end
        // at the zero byte.
        store.setString("zero byte", std::string("a\0b", 3));
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.pendingWrites(), 0u);
    }
    KeyValueStore store(storePath());
    EXPECT_FALSE(store.wasRecovered());
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.getBool("b", false));
    EXPECT_EQ(store.getInt("i", 0), -123456);
    EXPECT_EQ(store.getFloat("f", 0), 0.1f);
    EXPECT_EQ(store.getDouble("d", 0), 1.0 / 3.0);
    EXPECT_EQ(store.getString("s", "x"), "h\xC3\xA9llo;1,2|x");
    EXPECT_TRUE(store.hasKey("empty"));
    // A stored empty string is a value, not a missing key, so the default must not replace it.
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_EQ(store.getString("zero byte"), std::string("a\0b", 3)) << "cut at its zero byte";
    EXPECT_EQ(store.typeOf("f"), Type::Float);
    EXPECT_EQ(store.typeOf("missing"), std::nullopt);
}

TEST_F(KeyValueStoreTest, MissingKeysGiveDefaults) {
    KeyValueStore store(storePath());
    EXPECT_TRUE(store.getBool("none", true));
    EXPECT_FALSE(store.getBool("none", false));
    EXPECT_EQ(store.getInt("none", 5), 5);
    EXPECT_EQ(store.getFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(store.getDouble("none", -2.25), -2.25);
    EXPECT_EQ(store.getString("none", "dflt"), "dflt");
}

TEST_F(KeyValueStoreTest, TextReadOfTypedValueIsNotANumber) {
    KeyValueStore store(storePath());
    store.setBool("b", false);
    store.setInt("i", 7);
    store.setFloat("f", 2.5f);
    store.setDouble("d", -0.5);
    for (const char* key : {"b", "i", "f", "d"}) {
        // The default is itself a number, so a store that answered with the default would fail the
        // next check.
        std::string text = store.getString(key, "7");
        EXPECT_FALSE(looksLikeNumber(text)) << key << " read as text gave " << text;
        EXPECT_FALSE(text.empty()) << key;
    }
    EXPECT_EQ(store.getString("i"), "int:7");
}

TEST_F(KeyValueStoreTest, ReadsConvertBetweenTypesOrFallBackToDefault) {
    KeyValueStore store(storePath());
    store.setString("digits", "12");
    store.setString("digitsThenLetters", "12ab");
    store.setString("trueText", "true");
    store.setString("big", "99999999999");
    store.setDouble("twoAndHalf", 2.5);
    store.setInt("three", 3);
    store.setBool("yes", true);

    // A text converts to a number only if all of it is one, so 12ab gives the default. 99999999999
    // exceeds the largest 32-bit int, 2147483647, and falls back as an int but reads well as a
    // double. 2.5 loses its fraction as an int.
    struct Case {
        const char* key;
        int intRead;
        double doubleRead;
        bool boolRead;
    };
    // Defaults below: int -1, double -1, bool false.
    const Case cases[] = {
        {"digits", 12, 12.0, false},
        {"digitsThenLetters", -1, -1.0, false},
        {"trueText", -1, -1.0, true},
        {"big", -1, 99999999999.0, false},
        {"twoAndHalf", 2, 2.5, true},
        {"three", 3, 3.0, true},
        {"yes", 1, 1.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.getInt(c.key, -1), c.intRead) << c.key;
        EXPECT_EQ(store.getDouble(c.key, -1.0), c.doubleRead) << c.key;
        EXPECT_EQ(store.getBool(c.key, false), c.boolRead) << c.key;
    }
}

TEST_F(KeyValueStoreTest, OverwriteChangesTypeAndDeleteRemovesAfterReopen) {
    {
        KeyValueStore store(storePath());
        store.setInt("k", 1);
        // A second write under the same key replaces the type along with the value.
        store.setString("k", "now text");
        store.setInt("gone", 4);
        store.flush();
        // The delete shows in memory at once, before any flush; the second flush carries it into
        // the file, where the reopened store checks it.
        store.deleteKey("gone");
        EXPECT_FALSE(store.hasKey("gone"));
        EXPECT_EQ(store.getInt("gone", 9), 9);
        store.flush();
    }
    KeyValueStore store(storePath());
    EXPECT_EQ(store.typeOf("k"), Type::Text);
    EXPECT_EQ(store.getString("k"), "now text");
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(KeyValueStoreTest, WritesReachTheFileOnlyAtFlush) {
    KeyValueStore writer(storePath());
    writer.setInt("a", 1);
    writer.setInt("b", 2);
    writer.setInt("a", 3);
    // Pending writes are counted by key: three calls touch only a and b, and the later value 3
    // replaces the waiting 1.
    EXPECT_EQ(writer.pendingWrites(), 2u);
    {
        KeyValueStore reader(storePath());
        EXPECT_FALSE(reader.hasKey("a"));
    }
    ASSERT_TRUE(writer.flush());
    // A store opened after the flush is needed here, since the reader above was opened before it.
    KeyValueStore reader(storePath());
    EXPECT_EQ(reader.getInt("a", 0), 3);
    EXPECT_EQ(reader.getInt("b", 0), 2);
}

TEST_F(KeyValueStoreTest, StoreFileIsInWalMode) {
    {
        KeyValueStore store(storePath());
        store.setInt("x", 1);
        store.flush();
        // While the store is open its write-ahead log sits next to it.
        EXPECT_TRUE(std::filesystem::exists(storePath() + "-wal"));
    }
    // Byte 18 of an SQLite header is 2 for a WAL database.
    std::string header = readFile(storePath()).substr(0, 20);
    // Stops the test on a short file, before byte 18 is indexed.
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    // One way of spoiling a closed store file, given its path.
    struct Damage {
        const char* name;
        std::function<void(const std::string&)> apply;
    };
    // The first replaces the whole file, header included. The second leaves the first 4096 bytes
    // intact, so the file still begins like a database, and fills the rest with the low byte of i
    // * 7.
    const Damage damages[] = {
        {"not a database", [](const std::string& p) { writeFile(p, std::string(5000, 'x')); }},
        {"pages overwritten",
         [](const std::string& p) {
             std::string bytes = readFile(p);
             // A failed ASSERT leaves only this lambda, not the test. The size bound makes sure
             // that at least 4096 bytes get overwritten.
             ASSERT_GT(bytes.size(), 8192u);
             for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
             writeFile(p, bytes);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        testsupport::TempDir folder;
        std::string path = folder.path() + "/store.sqlite";
        {
            KeyValueStore store(path);
            // 400 values of 40 characters come to 16000 bytes, enough to push the file past the
            // 8192 bytes the second damage asks for.
            for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
            store.flush();
        }
        damage.apply(path);
        // Taken before the store opens, because opening moves the damaged file away from this
        // path.
        std::string damagedBytes = readFile(path);

        bool wasQuiet = engine::setLogQuiet(true);
        KeyValueStore store(path);
        engine::setLogQuiet(wasQuiet);
        EXPECT_TRUE(store.wasRecovered());
        EXPECT_TRUE(store.isPersistent());
        ASSERT_FALSE(store.movedAsidePath().empty());
        EXPECT_EQ(readFile(store.movedAsidePath()), damagedBytes);
        EXPECT_TRUE(store.getAllEntries().empty());

        store.setInt("after", 5);
        EXPECT_TRUE(store.flush());
        // The fresh store lives at the original path and must open as a normal one, without a
        // second recovery.
        KeyValueStore reopened(path);
        EXPECT_FALSE(reopened.wasRecovered());
        EXPECT_EQ(reopened.getInt("after", 0), 5);
    }
}

TEST_F(KeyValueStoreTest, UnusableFolderKeepsValuesInMemory) {
    // An ordinary file stands where the path needs a folder, so the store's folder cannot be
    // created.
    std::string blocker = dir.path() + "/file";
    writeFile(blocker, "x");
    bool wasQuiet = engine::setLogQuiet(true);
    KeyValueStore store(blocker + "/sub/store.sqlite");
    store.setInt("k", 3);
    EXPECT_FALSE(store.flush());
    engine::setLogQuiet(wasQuiet);
    EXPECT_FALSE(store.isPersistent());
    // Failing to open is kept apart from recovery: flush reports false and the value stays
    // readable in memory.
    EXPECT_FALSE(store.wasRecovered());
    EXPECT_EQ(store.getInt("k", 0), 3);
}

TEST_F(KeyValueStoreTest, EntriesWriteBackExactly) {
    KeyValueStore source(dir.path() + "/a.sqlite");
    source.setBool("b", true);
    source.setInt("i", 42);
    source.setFloat("f", 0.3f);
    // 1e-300 is far below what a float can hold, so it survives only if doubles are kept as
    // doubles.
    source.setDouble("d", 1e-300);
    source.setString("s", "text");
    std::vector<KeyValueStore::Entry> entries = source.getAllEntries();
    ASSERT_EQ(entries.size(), 5u);

    KeyValueStore copy(dir.path() + "/b.sqlite");
    for (const auto& e : entries) EXPECT_TRUE(copy.setEntry(e));
    // Compares keys, types, texts and also the order of the two lists.
    EXPECT_EQ(copy.getAllEntries(), entries);

    bool wasQuiet = engine::setLogQuiet(true);
    // An entry's text must fit its type entirely, so 4x is refused as an int although it starts
    // with a digit. A refused entry leaves no key behind.
    EXPECT_FALSE(copy.setEntry({"bad", Type::Int, "4x"}));
    EXPECT_FALSE(copy.setEntry({"bad", Type::Bool, "yes"}));
    engine::setLogQuiet(wasQuiet);
    EXPECT_FALSE(copy.hasKey("bad"));
}

TEST_F(KeyValueStoreTest, JsonDumpRestoresEveryValueAsItReads) {
    KeyValueStore source(dir.path() + "/a.sqlite");
    source.setBool("KEY_AUDIO", false);
    source.setInt("KEY_N", -7);
    source.setFloat("KEY_AUDIO_VOLUME", 0.1f);
    source.setDouble("KEY_D", 1.0 / 3.0);
    // The quote and the backslash need escaping in JSON; the last three bytes are a single UTF-8
    // character.
    source.setString("KEY_TEXT", "quote \" and \\ and \xE6\x97\xA5");
    source.setString("KEY_NUMTEXT", "12");

    std::string json = source.toJsonString();
    KeyValueStore copy(dir.path() + "/b.sqlite");
    EXPECT_EQ(copy.setFromJsonString(json), 6);

    EXPECT_FALSE(copy.getBool("KEY_AUDIO", true));
    EXPECT_EQ(copy.typeOf("KEY_AUDIO"), Type::Bool);
    EXPECT_EQ(copy.getInt("KEY_N", 0), -7);
    EXPECT_EQ(copy.typeOf("KEY_N"), Type::Int);
    EXPECT_EQ(copy.getFloat("KEY_AUDIO_VOLUME", 0), 0.1f);
    // 0.1f widened to a double is not 0.1, so the copy is compared with what the source reads, not
    // with a literal.
    EXPECT_EQ(copy.getDouble("KEY_AUDIO_VOLUME", 0), source.getDouble("KEY_AUDIO_VOLUME", 1));
    EXPECT_EQ(copy.getDouble("KEY_D", 0), 1.0 / 3.0);
    EXPECT_EQ(copy.getString("KEY_TEXT"), source.getString("KEY_TEXT"));
    // Text made of digits must come back as text, not turn into an int on the way through JSON.
    EXPECT_EQ(copy.typeOf("KEY_NUMTEXT"), Type::Text);
    EXPECT_EQ(copy.getString("KEY_NUMTEXT"), "12");

    bool wasQuiet = engine::setLogQuiet(true);
    // The result is the number of values taken over, or -1 when the text does not parse or its
    // root is not an object. In the third call the array and the null are skipped and only ok
    // counts.
    EXPECT_EQ(copy.setFromJsonString("[1,2]"), -1);
    EXPECT_EQ(copy.setFromJsonString("{not json"), -1);
    EXPECT_EQ(copy.setFromJsonString("{\"arr\":[1],\"ok\":\"v\",\"nul\":null}"), 1);
    engine::setLogQuiet(wasQuiet);
    EXPECT_FALSE(copy.hasKey("arr"));
    EXPECT_EQ(copy.getString("ok"), "v");
}

TEST_F(KeyValueStoreTest, InstanceCanBeOpenedInAFolderAndReset) {
    KeyValueStore& store = KeyValueStore::openInstance(dir.path());
    EXPECT_EQ(&store, &KeyValueStore::getInstance());
    EXPECT_EQ(store.filePath(), storePath());
    store.setInt("kept", 11);
    // The reference store is dead from here on; the value has to be read through the newly opened
    // instance.
    KeyValueStore::resetInstance();  // flushes on the way out

    KeyValueStore& again = KeyValueStore::openInstance(dir.path());
    EXPECT_EQ(again.getInt("kept", 0), 11);
    KeyValueStore::resetInstance();
}

// Rows written into the file by something else (an older build, a damaged file) with number
// texts that strtod takes but JSON does not, or that overflow as a float, or that hide a zero
// byte: none of them may reach the dump, which must stay JSON (the cloud save sends it), and
// the good rows beside them still load and dump.
TEST_F(KeyValueStoreTest, DumpStaysJsonWhateverNumberRowsTheFileHolds) {
    // The text is a std::string because one row holds a zero byte, and loads tells whether the
    // store should accept the row.
    struct Row {
        const char* key;
        Type type;
        std::string text;
        bool loads;
    };
    // JSON wants a digit on both sides of the point and allows no leading plus, zero or space.
    // 1e39 is refused because it exceeds the float range of about 3.4e38, while 1e300 fits its
    // Double row.
    const Row rows[] = {
        {"float_overflow", Type::Float, "1e39", false},
        {"hex", Type::Double, "0x1p3", false},
        {"plus", Type::Double, "+5", false},
        {"bare_fraction", Type::Double, ".5", false},
        {"trailing_dot", Type::Float, "5.", false},
        {"zero_byte", Type::Double, std::string("1\0x", 3), false},
        {"infinity", Type::Double, "inf", false},
        {"leading_space", Type::Double, " 2", false},
        {"leading_zero", Type::Double, "05", false},
        {"plain", Type::Double, "-1.25e-3", true},
        {"float_plain", Type::Float, "0.5", true},
        {"big_double", Type::Double, "1e300", true},
    };
    const std::string path = storePath();
    {
        // Creates the kv table for the raw inserts below, and closes before they begin.
        KeyValueStore create(path);
        create.setInt("int", 3);
        ASSERT_TRUE(create.flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kv (key, type, value) VALUES (?, ?, ?)", -1, &insert, nullptr),
              SQLITE_OK);
    for (const Row& row : rows) {
        sqlite3_bind_text(insert, 1, row.key, -1, SQLITE_TRANSIENT);
        // The type column holds the enum's integer value, so renumbering Type would change how
        // existing files read.
        sqlite3_bind_int(insert, 2, static_cast<int>(row.type));
        // Passing the length keeps the bytes behind the zero byte; with -1 SQLite would stop there
        // and store a plain 1.
        sqlite3_bind_text(insert, 3, row.text.data(), static_cast<int>(row.text.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    // The statement must be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(insert);
    sqlite3_close(db);

    bool wasQuiet = engine::setLogQuiet(true);
    KeyValueStore store(path);
    engine::setLogQuiet(wasQuiet);
    const std::string json = store.toJsonString();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    // The member lookups below need a parsed object, so a parse error ends the test here.
    ASSERT_FALSE(doc.HasParseError()) << json;
    for (const Row& row : rows) {
        EXPECT_EQ(store.hasKey(row.key), row.loads) << row.key;
        EXPECT_EQ(doc.HasMember(row.key), row.loads) << row.key;
    }
    EXPECT_EQ(doc["plain"].GetDouble(), -1.25e-3);
    EXPECT_EQ(doc["big_double"].GetDouble(), 1e300);
    EXPECT_EQ(doc["int"].GetInt(), 3);

    // The same texts are refused as entries.
    wasQuiet = engine::setLogQuiet(true);
    for (const Row& row : rows) {
        // The prefix keeps these keys apart from the rows already loaded, so each result depends
        // on the text alone.
        EXPECT_EQ(store.setEntry({std::string("entry_") + row.key, row.type, row.text}), row.loads) << row.key;
    }
    engine::setLogQuiet(wasQuiet);
}
