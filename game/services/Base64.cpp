/*
 * Turns bytes into Base64 text and back through one 64-character table and its inverse lookup. The
 * encoder takes three bytes at a time and pads a short last group; the decoder gathers six bits
 * per character and writes three bytes whenever four characters are in. Neither keeps any state
 * between calls.
 */
#include "services/Base64.h"

#include <cstdint>

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Must stay the inverse of kAlphabet: lower-case letters start at index 26 and digits at 52. The
// -1 marks a character the decoder skips.
int valueOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::encode(const std::string& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                     uint8_t(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool Base64::decode(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int count = 0;
    for (unsigned char c : text) {
        if (c == '=') break;
        int v = valueOf(c);
        if (v < 0) continue;
        acc = (acc << 6) | uint32_t(v);
        if (++count == 4) {
            out += char((acc >> 16) & 0xFF);
            out += char((acc >> 8) & 0xFF);
            out += char(acc & 0xFF);
            acc = 0;
            count = 0;
        }
    }
    if (count == 1) {
        out.clear();
        return false;
    }
    // Two characters carry 12 bits, the low 4 being filler: "QQ==" gives 16 and 16, so acc is 1040
    // and 1040 >> 4 is 65, "A". Three carry 18 bits, with 2 of filler.
    if (count == 2) {
        out += char((acc >> 4) & 0xFF);
    } else if (count == 3) {
        out += char((acc >> 10) & 0xFF);
        out += char((acc >> 2) & 0xFF);
    }
    return true;
}
