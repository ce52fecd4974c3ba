#include <gtest/gtest.h>

#include <string>

#include "engine/base/Utf8.h"

namespace {

TEST(Utf8Test, DecodesValidTextAndRefusesMalformedSequences) {
    struct Case {
        const char* name;
        std::string text;
        bool valid;
        std::u32string chars;
    } cases[] = {
        {"ascii", "ab", true, U"ab"},
        {"two, three and four bytes", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x8D\xB0", true, U"\u00E9\u3042\U0001F370"},
        {"empty", "", true, U""},
        {"overlong slash", "\xC0\xAF", false, U""},
        {"encoded surrogate", "\xED\xA0\x80", false, U""},
        {"truncated", "a\xE3\x81", false, U""},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, U""},
        {"stray continuation", "\x80", false, U""},
    };
    for (const Case& c : cases) {
        std::u32string chars;
        EXPECT_EQ(engine::Utf8::toCodePoints(c.text, chars), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(chars, c.chars) << c.name;
            EXPECT_EQ(engine::Utf8::fromCodePoints(chars), c.text) << c.name;
        }
    }
}

TEST(Utf8Test, AFailedDecodeMovesPastTheLeadByteOnly) {
    const std::string text = "\xE3" "a";
    size_t i = 0;
    char32_t cp = 0;
    EXPECT_FALSE(engine::Utf8::decode(text, i, cp));
    EXPECT_EQ(i, 1u);
    EXPECT_TRUE(engine::Utf8::decode(text, i, cp));
    EXPECT_EQ(cp, U'a');
}

// Whatever makes a sequence malformed (a broken or truncated one, an overlong form, a
// surrogate, a value past U+10FFFF), only its lead byte is used up: each byte after it is
// read on its own, so a valid character right behind is never lost.
TEST(Utf8Test, EveryMalformedSequenceUsesUpOnlyItsLeadByte) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string read;  // U+FFFD for each byte that is not a character
    } cases[] = {
        {"overlong two bytes", "\xC1\x81" "A", U"\uFFFD\uFFFDA"},
        {"overlong three bytes", "\xE0\x80\xAF" "B", U"\uFFFD\uFFFD\uFFFDB"},
        {"encoded surrogate", "\xED\xA0\x80" "C", U"\uFFFD\uFFFD\uFFFDC"},
        {"above U+10FFFF", "\xF4\x90\x80\x80" "D", U"\uFFFD\uFFFD\uFFFD\uFFFDD"},
        {"broken, then a character", "\xE3\x81" "\xC3\xA9", U"\uFFFD\uFFFD\u00E9"},
        {"lead byte F8", "\xF8" "E", U"\uFFFDE"},
    };
    for (const Case& c : cases) {
        std::u32string read;
        for (size_t i = 0; i < c.text.size();) {
            char32_t cp = 0;
            read.push_back(engine::Utf8::decode(c.text, i, cp) ? cp : U'\uFFFD');
        }
        EXPECT_EQ(read, c.read) << c.name;
    }
}

}  // namespace
