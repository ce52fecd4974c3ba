#include <gtest/gtest.h>

#include "engine/java/Utf16Converter.h"

using engine::Utf16Converter;

TEST(Utf16Converter, ValidTextRoundTripsThroughUtf16) {
    const char* const texts[] = {
        "",
        "plain ASCII",
        "\xE3\x81\x8A\xE8\x8F\x93\xE5\xAD\x90\xE5\xB1\x8B",  // Japanese
        "caf\xC3\xA9",
        "\xF0\x9F\x8D\xB0 cake",
        "\xF0\xA0\x80\x8B",              // 4-byte emoji and CJK Ext. B
        "\xEF\xBF\xBF\xF4\x8F\xBF\xBF",  // U+FFFF and U+10FFFF
    };
    for (const char* text : texts) {
        EXPECT_EQ(Utf16Converter::toUtf8(Utf16Converter::fromUtf8(text)), text) << text;
    }
}

TEST(Utf16Converter, FourByteCharacterBecomesOneSurrogatePair) {
    const std::u16string units = Utf16Converter::fromUtf8("\xF0\x9F\x8D\xB0");  // U+1F370
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0], 0xD83C);
    EXPECT_EQ(units[1], 0xDF70);
}

TEST(Utf16Converter, MalformedInputBecomesReplacementCharacters) {
    const struct {
        const char* input;
        std::u16string expected;
    } cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                    // byte that never starts a sequence
        // Each byte that is not part of a character is replaced on its own.
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                    // overlong '/'
        {"\xC1\x81" "x", u"\uFFFD\uFFFDx"},               // overlong 'A', then a character
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},          // encoded surrogate (modified UTF-8 style)
        {"\xE3\x81", u"\uFFFD\uFFFD"},                    // cut off at the end
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const auto& each : cases) {
        const std::u16string got = Utf16Converter::fromUtf8(each.input);
        EXPECT_EQ(got, each.expected) << each.input;
    }
}

TEST(Utf16Converter, UnpairedSurrogatesBecomeReplacementCharacters) {
    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00};
    EXPECT_EQ(Utf16Converter::toUtf8(lone, 4), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}
