/*
 * Looks up translated texts and fills their printf-style conversions without ever passing a
 * translated pattern to printf. localizedFormat fetches the text through localizedOrEmpty and
 * gives it to TextFormat::format, which parses each conversion, checks it against the next value
 * and rebuilds a directive from the checked parts. Only that rebuilt directive reaches snprintf,
 * through printed or printedReal. Values are used strictly in order, and a conversion that cannot
 * be filled stays visible and uses up none.
 */
#include "app/LocalizedText.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "services/LocaleManager.h"

std::string localizedOrEmpty(const std::string& key, const std::vector<int>& path) {
    // Passed as the fallback of the lookup, so getting it back means the table had no entry. A
    // control character is used because a real text is not expected to consist of it.
    static const std::string kMissing(1, '\x01');
    LocaleManager* texts = LocaleManager::getInstance();
    const std::string text = path.empty() ? texts->getString(key, kMissing) : texts->getString(key, path, kMissing);
    return text == kMissing ? std::string() : text;
}

namespace {
// Widths and precisions past this are no layout a screen asks for; they stay literal.
const int kLargestWidth = 64;

// Reads digits at `j`; false when they exceed kLargestWidth.
bool readNumber(const std::string& text, size_t& j, int& out) {
    // Having no digits is valid and gives 0, so "%d" has width 0 and "%.f" precision 0. Stopping
    // as soon as the limit is passed also keeps a long digit string from overflowing `out`.
    out = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
        out = out * 10 + (text[j] - '0');
        if (out > kLargestWidth) return false;
        ++j;
    }
    return true;
}

std::string printed(const char* format, long long value) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string printedReal(const char* format, double value) {
    // Has room for the longest case: the largest double printed by %f has 309 digits before the
    // point, plus a sign, the point and at most 64 decimals.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}
}  // namespace

std::string TextFormat::format(const std::string& pattern, const std::vector<Arg>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[-0][width][.precision][length]conversion; anything else prints the "%" alone.
        size_t j = i + 1;
        std::string flags;
        while (j < pattern.size() && (pattern[j] == '-' || pattern[j] == '0')) flags += pattern[j++];
        int width = 0, precision = -1;
        bool sane = readNumber(pattern, j, width);
        if (sane && j < pattern.size() && pattern[j] == '.') {
            ++j;
            sane = readNumber(pattern, j, precision);
        }
        while (sane && j < pattern.size() && std::strchr("lhz", pattern[j])) ++j;
        const char conversion = sane && j < pattern.size() ? pattern[j] : '\0';
        // strchr also finds the terminating zero of its list, so '\0', which stands for "no
        // conversion", must be excluded first.
        const bool whole = conversion != '\0' && std::strchr("diuxXo", conversion);
        const bool real = conversion != '\0' && std::strchr("fFeEgG", conversion);
        const bool text = conversion == 's';
        // Only the "%" is printed and reading resumes right after it, so "50% off" comes out
        // unchanged and no value is used.
        if (!whole && !real && !text) {
            out += '%';
            continue;
        }
        const std::string literal = pattern.substr(i, j - i + 1);
        if (next >= args.size()) {
            out += literal;
            i = j;
            continue;
        }
        const Arg& arg = args[next];
        // Length letters from the pattern are left out here, since the value's own type decides
        // them: "%02d" and "%02ld" both become "%02lld", and 5 prints as "05".
        std::string directive = "%" + flags + (width > 0 ? std::to_string(width) : "") +
                           (precision >= 0 ? "." + std::to_string(precision) : "");
        if (whole && arg.kind_ == Arg::Kind::Whole) {
            out += printed((directive + "ll" + conversion).c_str(), arg.whole_);
        } else if (real && (arg.kind_ == Arg::Kind::Real || arg.kind_ == Arg::Kind::Whole)) {
            // A whole number is accepted for a real conversion, so "%.1f" with 3 prints "3.0".
            double value = arg.kind_ == Arg::Kind::Real ? arg.real_ : static_cast<double>(arg.whole_);
            out += printedReal((directive + conversion).c_str(), value);
        } else if (conversion == 's') {
            // %s takes a value of any kind. Precision shortens it first, then the width pads with
            // spaces, on the right if the flags hold '-'; a '0' flag has no effect here.
            std::string value = arg.kind_ == Arg::Kind::Text
                                    ? arg.text_
                                    : (arg.kind_ == Arg::Kind::Whole ? std::to_string(arg.whole_) : printedReal("%g", arg.real_));
            if (precision >= 0 && value.size() > static_cast<size_t>(precision)) value.resize(static_cast<size_t>(precision));
            if (value.size() < static_cast<size_t>(width)) {
                std::string pad(static_cast<size_t>(width) - value.size(), ' ');
                value = flags.find('-') != std::string::npos ? value + pad : pad + value;
            }
            out += value;
        } else {
            // `next` stays put, so the value is offered to the following conversion: "%d %s" with
            // the single text "x" gives "%d x".
            out += literal;  // a value of another kind than the conversion asks for
            i = j;
            continue;
        }
        ++next;
        i = j;
    }
    return out;
}

std::string localizedFormat(const std::string& key, const std::vector<TextFormat::Arg>& args,
                            const std::vector<int>& path) {
    return TextFormat::format(localizedOrEmpty(key, path), args);
}
