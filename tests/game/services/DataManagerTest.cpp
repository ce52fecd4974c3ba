/*
 * Checks how DataManager turns typed values into stored text and back, plain or enciphered, and
 * when its writes reach the file. The type of the default argument picks the overload, so the same
 * stored text can load differently as int, long or bool. An absent key gives the default, whereas
 * a present but unreadable value gives a fixed result for its type. Several cases therefore write
 * raw text through store() and read it through data(), to reach states that a normal save would
 * not produce.
 */
#include <climits>

#include "ServicesFixture.h"
#include "services/DataEncryptor.h"

namespace {
// Reads the key from Settings at each call, so a case can decipher stored text or prepare cipher
// text that DataManager will accept.
std::string localKey() { return Settings::getInstance()->get("localSaveKey"); }
}  // namespace

using DataManagerTest = ServicesTest;

TEST_F(DataManagerTest, EncipheredValueIsStoredAsCipherText) {
    EXPECT_EQ(data().loadData("KEY_X", 5, true), 5);
    data().saveData("KEY_X", 7, true);
    EXPECT_EQ(data().loadData("KEY_X", 5, true), 7);
    const std::string stored = store().getString("KEY_X");
    EXPECT_NE(stored, "7");
    EXPECT_EQ(DataEncryptor::getInstance()->decrypt(stored, localKey()), "7");
    EXPECT_EQ(store().pendingWrites(), 0u) << "every save flushes";
}

TEST_F(DataManagerTest, TypedLoadsTable) {
    // A row below points into this string, so it has to outlive the table.
    const std::string cipher7 = DataEncryptor::getInstance()->encrypt("7", localKey());
    struct Case {
        const char* why;
        const char* stored;  // null: key absent
        bool encrypted;
        int defaultValue;
        int expected;
    } cases[] = {
        {"absent", nullptr, true, 5, 5},
        {"absent plain", nullptr, false, -1, -1},
        {"equal to the default's text is not deciphered", "5", true, 5, 5},
        {"enciphered", cipher7.c_str(), true, 0, 7},
        {"plain where enciphered is expected", "42", true, 0, -1},
        {"enciphered read plain reads its leading digits", "12abc", false, 0, 12},
        {"leading blanks and sign", "  -8", false, 0, -8},
        {"not a number", "abc", false, 3, -1},
        {"empty", "", false, 3, -1},
        {"above int range", "2147483648", false, 0, -1},
        {"below int range", "-2147483649", false, 0, -1},
        {"int max", "2147483647", false, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        // Each row starts without the key, so a null stored value really tests absence and nothing
        // leaks from the row before.
        store().deleteKey("KEY_T");
        if (c.stored) store().setString("KEY_T", c.stored);
        EXPECT_EQ(data().loadData("KEY_T", c.defaultValue, c.encrypted), c.expected) << c.why;
    }
}

TEST_F(DataManagerTest, BoolAndWideIntegerLoads) {
    struct Case {
        const char* stored;
        bool expected;
    } bools[] = {{"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"", true}, {"yes", true}, {" 0", false}};
    for (const Case& c : bools) {
        store().setString("KEY_B", c.stored);
        EXPECT_EQ(data().loadData("KEY_B", false, false), c.expected) << c.stored;
    }
    store().deleteKey("KEY_B");
    EXPECT_FALSE(data().loadData("KEY_B", false, true));
    data().saveData("KEY_B", true, true);
    EXPECT_TRUE(data().loadData("KEY_B", false, true));
    store().setString("KEY_B", "garbage");
    EXPECT_TRUE(data().loadData("KEY_B", false, true)) << "an undecipherable bool reads true";

    // This 14-digit number does not fit in 32 bits, so it would be lost if the value passed
    // through an int.
    data().saveData("KEY_L", 20171013185201LL, true);
    EXPECT_EQ(data().loadData("KEY_L", 0LL, true), 20171013185201LL);
    data().saveData("KEY_L", 3000000000L, false);
    EXPECT_EQ(store().getString("KEY_L"), "3000000000");
    EXPECT_EQ(data().loadData("KEY_L", 0L, false), 3000000000L);
    // The int default selects the int overload, and 3000000000 lies above 2147483647, so the load
    // reports -1 and does not wrap.
    EXPECT_EQ(data().loadData("KEY_L", 0, false), -1) << "out of int range";
}

TEST_F(DataManagerTest, FloatingTextsAndLoads) {
    data().saveData("KEY_F", 0.1f, false);
    // The float is written with the digits it needs as a float; widened to double first, it would
    // show up as 0.10000000149.
    EXPECT_EQ(store().getString("KEY_F"), "0.1");
    data().saveData("KEY_D", 1.0 / 3.0, false);
    EXPECT_EQ(store().getString("KEY_D"), "0.3333333333333333");
    data().saveData("KEY_F", 2.5f, true);
    EXPECT_FLOAT_EQ(data().loadData("KEY_F", 0.f, true), 2.5f);
    data().saveData("KEY_F", 1e20f, false);
    EXPECT_EQ(store().getString("KEY_F"), "1e+20");
    store().setString("KEY_F", "x1.5");
    // Unreadable text gives 0 for floating types, unlike the -1 of the integer loads, and again
    // the default of 9 is not used.
    EXPECT_EQ(data().loadData("KEY_F", 9.f, false), 0.f);
    EXPECT_EQ(data().loadData("KEY_D", 9.0, true), 0.0) << "plain where enciphered is expected";
    EXPECT_DOUBLE_EQ(data().loadData("KEY_ABSENT", 1.25, true), 1.25);
}

TEST_F(DataManagerTest, TextFormsAndNativeValues) {
    data().saveData("KEY_S", "plain text", false);
    EXPECT_EQ(data().loadData("KEY_S", "", false), "plain text");
    data().saveData("KEY_S", std::string("secret ünïcode"), true);
    EXPECT_EQ(data().loadData("KEY_S", "", true), "secret ünïcode");
    EXPECT_EQ(data().loadDataLocal("KEY_NONE", "dflt", true), "dflt");
    store().setString("KEY_S", "not a cipher");
    // An undecipherable text loads as "", not as the default; "dflt" is kept for the absent key
    // above.
    EXPECT_EQ(data().loadDataLocal("KEY_S", "dflt", true), "");

    // A native int written by an older version reads as no number through the text forms,
    // which is how the readers of such keys notice and migrate them.
    store().setInt("device_id", 1234);
    EXPECT_EQ(data().loadData("device_id", 0L, false), -1);

    data().saveDataSwitch("KEY_SW", "on", true);
    EXPECT_EQ(data().loadDataSwitch("KEY_SW", "", true), "on");
    // The cloud and database forms give "" here, neither the value saved through the switch form
    // nor the default "x".
    EXPECT_EQ(data().loadDataCloud("KEY_SW", "x"), "");
    EXPECT_EQ(data().loadDataDatabase("KEY_SW", "x"), "");
    data().setCloudSave(true);
    EXPECT_TRUE(data().getCloudSave());
}

// Writes inside a batch reach the file together, when the outermost batch closes; a save killed
// half-way therefore leaves the store as it was before it.
TEST_F(DataManagerTest, SaveBatchFlushesOnceWhenTheOutermostBatchCloses) {
    {
        DataManager::SaveBatch outer;
        data().saveData("KEY_A", 1, true);
        {
            DataManager::SaveBatch inner;
            data().saveData("KEY_B", std::string("two"), false);
        }
        // One write from each batch is still held, KEY_A and KEY_B, although the inner batch has
        // already closed.
        EXPECT_EQ(store().pendingWrites(), 2u) << "an inner batch does not flush";
        EXPECT_EQ(data().loadData("KEY_A", 0, true), 1) << "reads see the held writes";
    }
    EXPECT_EQ(store().pendingWrites(), 0u);
    EXPECT_FALSE(data().isSaveBatchOpen());
    data().endSaveBatch();  // an unmatched close is ignored
    // Saving again after the unmatched close shows that it has not upset the batch state: the
    // write still goes straight through.
    data().saveData("KEY_C", 3, false);
    EXPECT_EQ(store().pendingWrites(), 0u) << "outside a batch every save flushes";
}
