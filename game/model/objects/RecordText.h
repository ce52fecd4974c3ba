#pragma once
#include <string>
#include <vector>

// Helpers for the stored record texts of the model objects: splitting by a delimiter,
// strict number parsing (a stored record comes from the device and may be damaged) and
// joining int lists.
class RecordText {
public:
    // The pieces between delimiters in order; an empty text gives no pieces, a trailing
    // delimiter gives a last empty piece.
    static std::vector<std::string> split(const std::string& text, char delimiter);

    // Parses a whole piece as a decimal int (optional sign); false for anything else,
    // including an empty piece and a value outside the 32-bit range.
    static bool toInt(const std::string& piece, int& out);

    // Parses a whole piece as a decimal 64-bit number; false as for toInt.
    static bool toLongLong(const std::string& piece, long long& out);

    // Splits the text and parses every piece; false (out cleared) when a piece is no number.
    static bool toIntList(const std::string& text, char delimiter, std::vector<int>& out);

    // Like toIntList with ',', for records whose last field is a list that may be empty
    // (they then end with a separator, which is dropped).
    static bool toFieldsWithTailList(const std::string& record, std::vector<int>& out);

    // The first field of a record as an int, when it parses.
    static bool leadingInt(const std::string& record, char delimiter, int& out);

    // The numbers in decimal joined by the delimiter; an empty list gives "".
    static std::string join(const std::vector<int>& values, const std::string& delimiter);

    // Joins texts with the delimiter; an empty list gives "".
    static std::string join(const std::vector<std::string>& pieces, const std::string& delimiter);
};
