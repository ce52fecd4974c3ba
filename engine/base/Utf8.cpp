/*
 * Converts between UTF-8 bytes and code points; the whole-text functions loop over the
 * single-character ones.
 */
#include "engine/base/Utf8.h"

namespace engine {

bool Utf8::decode(const std::string& s, size_t& i, char32_t& cp) {
    // Expects `i` below s.size(). The lead byte is consumed at once, so a failure still moves the
    // caller forward.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) {
        cp = lead;
        return true;
    }
    int extra;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest value that needs this length. C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // Stray continuation bytes (80 to BF) and F8 to FF end up here.
        return false;
    }
    if (i + extra > s.size()) return false;
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // An overlong form, a surrogate or a value past U+10FFFF is as malformed as a broken
    // sequence: only its lead byte is used up, so the bytes after it are read on their own.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra;
    return true;
}

void Utf8::append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool Utf8::toCodePoints(const std::string& text, std::u32string& out) {
    out.clear();
    // Each character takes at least one byte, so this capacity is always enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (!decode(text, i, cp)) return false;
        out.push_back(cp);
    }
    return true;
}

std::string Utf8::fromCodePoints(const std::u32string& codePoints) {
    std::string out;
    // Exact for ASCII only; longer characters make the string grow.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) append(out, cp);
    return out;
}

}  // namespace engine
