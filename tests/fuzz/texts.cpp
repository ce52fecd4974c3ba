// Texts from outside: UTF-8 decoding (labels, the Java side), the checked formatter over a
// translated pattern, and the leaderboard's rank reply.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/base/Utf8.h"
#include "engine/java/Utf16Converter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsetup::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::u32string chars;
    engine::Utf8::toCodePoints(text, chars);
    for (size_t i = 0; i < text.size();) {
        const size_t before = i;
        char32_t cp = 0;
        engine::Utf8::decode(text, i, cp);
        if (i <= before) __builtin_trap();  // every step moves on
    }
    engine::Utf16Converter::fromUtf8(text);
    TextFormat::format(text, {12, -3LL, 2.5, "text", std::string(text.substr(0, 8))});
    long rank = 0;
    Game::parseRank(text, rank);
    return 0;
}
