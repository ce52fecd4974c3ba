/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, putting U+FFFD in place of
 * whatever cannot be decoded.
 */
#include "engine/java/Utf16Converter.h"

#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        // For U+1F600 the remainder is 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits
        // 0x200 give 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

}  // namespace

std::u16string Utf16Converter::fromUtf8(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        // The loop relies on decode moving `i` forward even when it fails.
        appendUtf16(out, Utf8::decode(utf8, i, cp) ? cp : kReplacement);
    }
    return out;
}

std::string Utf16Converter::toUtf8(const char16_t* units, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t cp = units[i];
        // The length check comes first, so a high surrogate at the end reads nothing past it.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        Utf8::append(out, cp);
    }
    return out;
}

}  // namespace engine
