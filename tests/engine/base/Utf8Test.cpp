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

}  // namespace
