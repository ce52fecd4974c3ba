/*
 * Checks the text cipher, the Base64 coder, the Hashids coding and the digit scrambler against
 * fixed vectors and round trips. A cipher text is Base64 over whole four-byte words: the padded
 * text followed by a word with its length. The size checks follow from that layout, and the
 * failure cases show that bad input comes back as empty text and not as an error. The cases share
 * no state except the singleton behind cipher() and the log switch, which is put back after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/Base64.h"
#include "services/DataEncryptor.h"
#include "services/Hashids.h"
#include "engine/base/Log.h"

namespace {
// Test keys of the three lengths the game uses (12, 16 and 19 characters).
const std::string kKey12 = "abcdefghijkl";
const std::string kKey16 = "0123456789ABCDEF";
// Its first 16 characters equal kKey16, which is why the two keys must give equal cipher texts
// wherever both are used.
const std::string kKey19 = "0123456789ABCDEFxyz";

DataEncryptor& cipher() { return *DataEncryptor::getInstance(); }
}  // namespace

// Vectors made with an independent XXTEA implementation of the same layout (length word
// appended, zero-padded key, Base64).
TEST(DataEncryptor, KnownAnswers) {
    // Each row is checked in both directions. The empty text consists of the length word alone,
    // four bytes in all, and gives the same result under both keys tried.
    struct Case {
        std::string key, plain, cipher;
    } cases[] = {
        {kKey12, "5", "AHusxossCZk="},
        {kKey12, "-1", "luTnpzO9EB0="},
        {kKey12, "2000", "MCl43m/w37s="},
        {kKey12, "hello world", "ROicLfOh3FRL++jB2c2Vtg=="},
        {kKey12, "20171013185201", "VS1fBGLMFhixYuY/bQazpX9VU7k="},
        {kKey12, "日本語のテキスト", "phrT7+HEoiFEhyK838SNSrJ+193q8GFhdDopwQ=="},
        {kKey16, "{\"ads\":[1,2,3]}", "XOT1HWQgcuTpO/wEEJovIFxEFt0="},
        {kKey19, "{\"ads\":[1,2,3]}", "XOT1HWQgcuTpO/wEEJovIFxEFt0="},
        {kKey16, "The quick brown fox jumps over the lazy dog, 0123456789 abcdefghij",
         "dGpjqfXhPJ1BRDYuRUuy4+6RFGVLtCOdjtJuIRtYS/sjcy2hSaDS8hzLs/3o6jmwfIlbMrJ5D41QcpmNyspyPL4Mz9L4FEd8"},
        {kKey12, "", "AAAAAA=="},
        {kKey16, "", "AAAAAA=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cipher().encrypt(c.plain, c.key), c.cipher) << c.plain;
        EXPECT_EQ(cipher().decrypt(c.cipher, c.key), c.plain) << c.plain;
    }
}

// The text grows by one byte per pass, after the checks, so pass len tests a text of exactly len
// bytes, starting with the empty one.
TEST(DataEncryptor, RoundTripsEveryLengthUpTo64) {
    std::string plain;
    for (size_t len = 0; len <= 64; ++len) {
        for (const std::string& key : {kKey12, kKey16, kKey19}) {
            std::string enc = cipher().encrypt(plain, key);
            // Text words rounded up, plus the length word. For len 5 that is 8 / 4 + 1 = 3 words,
            // or 12 bytes, and Base64 makes (12 + 2) / 3 * 4 = 16 characters of them.
            const size_t words = (len + 3) / 4 + 1;
            EXPECT_EQ(enc.size(), (words * 4 + 2) / 3 * 4) << len;
            EXPECT_EQ(enc.size() % 4, 0u);
            // Long cipher texts must stay on one line; the encoder adds no breaks of its own.
            EXPECT_EQ(enc.find('\n'), std::string::npos);
            EXPECT_EQ(cipher().decrypt(enc, key), plain) << len;
        }
        plain += char(len % 3 == 0 ? '\0' : 'a' + len % 26);  // embedded zero bytes survive
    }
    const std::string multiByte = "ソフトクリーム 冰淇淋 🍦 crème";
    EXPECT_EQ(cipher().decrypt(cipher().encrypt(multiByte, kKey12), kKey12), multiByte);
}

TEST(DataEncryptor, SizesFollowTheBlockLayout) {
    // One to four bytes fill one word; with the length word that is 8 bytes, hence 12 characters.
    // Five to eight bytes take one word more: 12 bytes and 16 characters.
    for (const char* s : {"a", "ab", "abc", "abcd"}) EXPECT_EQ(cipher().encrypt(s, kKey12).size(), 12u) << s;
    for (const char* s : {"abcde", "abcdefgh"}) EXPECT_EQ(cipher().encrypt(s, kKey12).size(), 16u) << s;
}

TEST(DataEncryptor, KeysPadAndTruncateToSixteenBytes) {
    const std::string text = "1234567";
    // A 12-byte key behaves as if four zero bytes followed it, and bytes past the sixteenth have
    // no effect. Changing either rule would make values already stored under such keys unreadable.
    EXPECT_EQ(cipher().encrypt(text, kKey12), cipher().encrypt(text, kKey12 + std::string(4, '\0')));
    EXPECT_EQ(cipher().encrypt(text, kKey16), cipher().encrypt(text, kKey19));
    EXPECT_NE(cipher().encrypt(text, kKey12), cipher().encrypt(text, kKey16));
}

// A caller cannot tell a failure from an enciphered empty text, since both give "". Short plain
// values such as "5" or "-1" must fail too, because a store may hold plain text where cipher text
// is expected.
TEST(DataEncryptor, FailedDeciphersGiveEmptyText) {
    const std::string good = cipher().encrypt("payload text", kKey12);
    struct Case {
        const char* why;
        std::string text, key;
    } cases[] = {
        {"never enciphered one char", "5", kKey12},
        {"never enciphered", "-1", kKey12},
        {"six digit plain", "123456", kKey12},
        {"single char final group", "AAAAA", kKey12},
        {"only four bytes", "AAAAAA==", kKey12},
        {"wrong key", good, kKey16},
        {"truncated cipher", good.substr(0, good.size() - 4), kKey12},
        {"empty", "", kKey12},
        {"not base64 at all", "!!!!", kKey12},
    };
    for (const Case& c : cases) EXPECT_EQ(cipher().decrypt(c.text, c.key), "") << c.why;
}

TEST(DataEncryptor, LineBreaksAndPaddingInsideBase64AreIgnored) {
    const std::string enc = cipher().encrypt("The quick brown fox jumps over the lazy dog", kKey16);
    std::string broken;
    for (size_t i = 0; i < enc.size(); ++i) {
        broken += enc[i];
        // The breaks come after every tenth character, so many of them split a four-character
        // Base64 group, and the decoder has to carry its partial group across them.
        if (i % 10 == 9) broken += "\r\n";
    }
    EXPECT_EQ(cipher().decrypt(broken, kKey16), "The quick brown fox jumps over the lazy dog");
}

TEST(Base64, EncodeAndDecode) {
    struct Case {
        std::string plain, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"alice:opensesame", "YWxpY2U6b3BlbnNlc2FtZQ=="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::encode(c.plain), c.text);
        std::string out;
        EXPECT_TRUE(Base64::decode(c.text, out));
        EXPECT_EQ(out, c.plain);
    }
    // The old content shows that a failed decode clears the output and does not leave it as it
    // was. In "Zm9vY" the fifth character stands alone and carries 6 bits, too few for a byte.
    std::string out = "x";
    EXPECT_FALSE(Base64::decode("Zm9vY", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(Base64::decode("Zm9v=YmFy", out));  // decoding ends at the first "="
    EXPECT_EQ(out, "foo");
}

// Vectors from the reference Hashids implementation with the same set-up.
TEST(DataEncryptor, HashidsHexCoding) {
    // The back column differs from hex where the input has capitals: "FFFF00" returns as "ffff00".
    // Leading zeros survive, as the 16-digit row shows.
    struct Case {
        std::string salt, hex, hash, back;
    } cases[] = {
        {"salt", "deadbeef", "R4DRMDX8X", "deadbeef"},
        {"", "1", "XZ4QP37P", "1"},
        {"my salt", "0123456789abcdef", "J6BKBB7Y8BLPIL288", "0123456789abcdef"},
        {"abc", "ff", "WRDZ6ADN", "ff"},
        {"abc", "FFFF00", "J2QWZWE2", "ffff00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cipher().toHash(c.hex, c.salt), c.hash) << c.hex;
        EXPECT_EQ(cipher().fromHash(c.hash, c.salt), c.back) << c.hash;
    }
    // Text that is not hexadecimal, empty text, a hash made with another salt and a malformed hash
    // all give "" and no partial result.
    EXPECT_EQ(cipher().toHash("xyz", "salt"), "");
    EXPECT_EQ(cipher().toHash("", "salt"), "");
    EXPECT_EQ(cipher().fromHash("R4DRMDX8X", "other salt"), "");
    EXPECT_EQ(cipher().fromHash("not a hash", "salt"), "");
}

// An alphabet the coding cannot take is refused whole, with the reason: a zero byte (it
// divided by zero while coding), a repeated character, a space, fewer than 16 characters.
TEST(Hashids, UnusableAlphabetsAreRefusedWithTheReason) {
    const std::string good = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        std::string alphabet;
        const char* reason;
    } cases[] = {
        {std::string(1, '\0') + good, "zero byte"},
        {good + good.substr(0, 1), "repeats"},
        {good + " ", "space"},
        {good.substr(0, 15), "fewer than 16"},
    };
    // The refusals below are expected, so the log is silenced, and the value returned here is put
    // back afterwards for the tests that follow.
    const bool quiet = engine::setLogQuiet(true);
    for (const Case& c : cases) {
        EXPECT_NE(Hashids::alphabetProblem(c.alphabet).find(c.reason), std::string::npos) << c.reason;
        Hashids coding("salt", 8, c.alphabet);
        EXPECT_FALSE(coding.isUsable()) << c.reason;
        // An unusable coding must stay harmless to call: encoding gives "" for zero, small and
        // wide numbers alike, and decoding gives an empty list.
        for (uint64_t n : {0ull, 1ull, 255ull, 1ull << 40}) EXPECT_EQ(coding.encode({n, n}), "") << c.reason;
        EXPECT_TRUE(coding.decode("R4DRMDX8X").empty());
    }
    engine::setLogQuiet(quiet);
    EXPECT_EQ(Hashids::alphabetProblem(good), "");
    EXPECT_TRUE(Hashids("salt", 8, good).isUsable());
}

// The first two digits become one letter, so a result is one character shorter than its input:
// "12345" gives "L207". Leads 00 to 26 are accepted, while 27 and above, or fewer than three
// digits, give "".
TEST(DataEncryptor, DigitScrambler) {
    struct Case {
        std::string in;
        int shift, offset;
        std::string out, back;
    } cases[] = {
        {"12345", 0, 0, "L207", "12345"},
        {"2601", 0, 0, "U20", "0001"},  // lead 26 is accepted and comes back as 00
        {"123", 0, 0, "P3", ""},        // a two-character result cannot come back
        {"27000", 0, 0, "", ""},
        {"99123", 0, 0, "", ""},
        {"12", 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cipher().toHashDigit(c.in, c.shift, c.offset), c.out) << c.in;
        // A refused input has no result to turn back, so the reverse direction is skipped for it.
        if (!c.out.empty()) {
            EXPECT_EQ(cipher().fromHashDigit(c.out, c.shift, c.offset), c.back) << c.out;
        }
    }
    // Round trips with shifts and offsets in and out of their ranges.
    for (const std::string in : {"0512345678", "2599999", "1908070605040", "0000"}) {
        for (int shift : {0, 3, 25, 40, -1}) {
            for (int offset : {0, 7, 12}) {
                const std::string h = cipher().toHashDigit(in, shift, offset);
                // Asserted before h[0] is looked at, as a refused input would give an empty
                // string. "0000" is the shortest input here; its three-character result can still
                // be turned back.
                ASSERT_EQ(h.size(), in.size() - 1);
                EXPECT_TRUE(h[0] >= 'A' && h[0] <= 'Z');
                EXPECT_EQ(cipher().fromHashDigit(h, shift, offset), in) << in << " " << shift << " " << offset;
            }
        }
    }
}
