#pragma once
#include <cstddef>
#include <string>

namespace engine {

// UTF-8 decoding and encoding of single characters, shared by every text path of the engine
// and the game so that they agree on what a malformed sequence is.
class Utf8 {
public:
    // Decodes the character starting at `i` into `cp` and moves `i` past it. False for a
    // malformed, truncated or overlong sequence, an encoded surrogate or a value above
    // U+10FFFF; `i` then moves past the lead byte only, so decoding can go on from there.
    static bool decode(const std::string& text, size_t& i, char32_t& cp);

    // Appends the UTF-8 bytes of `cp`.
    static void append(std::string& out, char32_t cp);

    // The characters of a text; false (and `out` incomplete) when it is not valid UTF-8.
    static bool toCodePoints(const std::string& text, std::u32string& out);

    // The UTF-8 text of a list of characters.
    static std::string fromCodePoints(const std::u32string& codePoints);
};

}  // namespace engine
