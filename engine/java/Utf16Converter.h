#pragma once
#include <cstddef>
#include <string>

namespace engine {

// UTF-8 <-> UTF-16, the form Java strings really hold. Java's own "modified UTF-8" would split
// characters beyond the Basic Multilingual Plane into two 3-byte surrogates; going through
// UTF-16 keeps them intact.
class Utf16Converter {
public:
    // UTF-16 of a UTF-8 text; malformed or overlong sequences, encoded surrogates and values
    // above U+10FFFF each become U+FFFD.
    static std::u16string fromUtf8(const std::string& utf8);

    // UTF-8 of `length` UTF-16 units; an unpaired surrogate becomes U+FFFD.
    static std::string toUtf8(const char16_t* units, size_t length);
    static std::string toUtf8(const std::u16string& utf16) {
        return toUtf8(utf16.data(), utf16.size());
    }
};

}  // namespace engine
