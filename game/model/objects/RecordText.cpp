/*
 * Splits stored texts at a delimiter, parses the pieces strictly as numbers and joins values back
 * into text. The int parsers build on toLongLong, which accepts a piece only when the whole of it
 * is a number, so one bad piece fails the whole list.
 */
#include "model/objects/RecordText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

std::vector<std::string> RecordText::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type end = text.find(delimiter, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool RecordText::toLongLong(const std::string& piece, long long& out) {
    if (piece.empty()) {
        return false;
    }
    const char* begin = piece.c_str();
    // strtoll skips leading blanks; a stored field never has them, so they mean damage.
    if (*begin != '-' && *begin != '+' && (*begin < '0' || *begin > '9')) {
        return false;
    }
    char* end = nullptr;
    // strtoll reports overflow through errno but never resets it, so an older ERANGE would
    // otherwise fail a good value.
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    // A lone "-" leaves end at begin, and "12x" leaves it at the x; both are refused.
    if (errno == ERANGE || end == begin || *end != '\0') {
        return false;
    }
    out = value;
    return true;
}

bool RecordText::toInt(const std::string& piece, int& out) {
    long long value = 0;
    // The range is checked in 64 bits before narrowing: 2147483648 parses but is refused here.
    if (!toLongLong(piece, value) || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool RecordText::toIntList(const std::string& text, char delimiter, std::vector<int>& out) {
    out.clear();
    // An empty text has no pieces, so it succeeds with an empty list.
    for (const std::string& piece : split(text, delimiter)) {
        int value = 0;
        if (!toInt(piece, value)) {
            out.clear();
            return false;
        }
        out.push_back(value);
    }
    return true;
}

bool RecordText::toFieldsWithTailList(const std::string& record, std::vector<int>& out) {
    // One comma is dropped: "4,1,0," gives three fields, while "4,1,0,," still fails on an empty
    // piece.
    if (!record.empty() && record.back() == ',') {
        return toIntList(record.substr(0, record.size() - 1), ',', out);
    }
    return toIntList(record, ',', out);
}

bool RecordText::leadingInt(const std::string& record, char delimiter, int& out) {
    // Without a delimiter find gives npos, and substr then takes the whole record.
    return toInt(record.substr(0, record.find(delimiter)), out);
}

std::string RecordText::join(const std::vector<int>& values, const std::string& delimiter) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += delimiter;
        }
        text += std::to_string(values[i]);
    }
    return text;
}

std::string RecordText::join(const std::vector<std::string>& pieces, const std::string& delimiter) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            text += delimiter;
        }
        text += pieces[i];
    }
    return text;
}
