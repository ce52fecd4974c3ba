#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LocalizedText.h"

// Translated texts go through the checked formatter: what printf would take as undefined (a
// stray "%", a missing value, a value of another kind, a huge width) prints as it stands.
TEST(TextFormatTest, FillsKnownConversionsAndPrintsTheRestLiterally) {
    using Args = std::vector<TextFormat::Arg>;
    struct Case {
        const char* pattern;
        Args args;
        const char* expected;
    };
    const Case cases[] = {
        {"Up to %d coins, 100%", {500}, "Up to 500 coins, 100%"},
        {"%d%% off", {30}, "30% off"},
        {"100% off", {}, "100% off"},
        {"%02d:%02d:%02d", {1, 2, 3}, "01:02:03"},
        {"%s bought %d", {"Cake", 3}, "Cake bought 3"},
        {"x%.1f", {2.25}, "x2.2"},
        {"%d and %d", {7}, "7 and %d"},                  // no value left
        {"%d", {"seven"}, "%d"},                         // a text for a number
        {"%s", {12}, "12"},                              // a number for a text reads as its digits
        {"%999999d", {1}, "%999999d"},                   // no such width
        {"%y %n %p", {1, 2, 3}, "%y %n %p"},             // not conversions the texts use
        {"%5s|%-5s|", {"ab", "cd"}, "   ab|cd   |"},
        {"%ld %lld", {5L, 6LL}, "5 6"},
        {"%", {}, "%"},
        {"", {1}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::format(c.pattern, c.args), c.expected) << c.pattern;
    }
}
