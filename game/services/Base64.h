#pragma once
#include <string>

// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding), one line, no line breaks. Shared by
// the save-data cipher and the HTTP basic-authentication header.
class Base64 {
public:
    // The Base64 text of `bytes`.
    static std::string encode(const std::string& bytes);

    // Decodes `text` into `out`. Characters outside the alphabet (line breaks, spaces) are
    // skipped and decoding ends at the first "=". Returns false, with `out` emptied, when the
    // last group holds a single character, which cannot carry a whole byte.
    static bool decode(const std::string& text, std::string& out);
};
