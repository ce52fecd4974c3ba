#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// The localized text of `key` (at `path` in its array when given), or the empty text when the
// table has none; the table's own fallback would show the key itself.
std::string localizedOrEmpty(const std::string& key, const std::vector<int>& path = {});

// Fills the printf conversions of a text (%d, %s, %02d, %.1f, ...) with values, checked: the
// texts come from translation tables, so a "%" that starts no known conversion, one that
// has no value left or one whose value is of another kind is printed as it stands, never
// handed to printf. "%%" prints "%".
class TextFormat {
public:
    // One value to fill in: a whole number, a real number or a text.
    class Arg {
    public:
        Arg(int value) : kind_(Kind::Whole), whole_(value) {}
        Arg(long value) : kind_(Kind::Whole), whole_(value) {}
        Arg(long long value) : kind_(Kind::Whole), whole_(value) {}
        Arg(double value) : kind_(Kind::Real), real_(value) {}
        Arg(const char* value) : kind_(Kind::Text), text_(value != nullptr ? value : "") {}
        Arg(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}

    private:
        friend class TextFormat;
        enum class Kind { Whole, Real, Text };
        Kind kind_;
        long long whole_ = 0;
        double real_ = 0.0;
        std::string text_;
    };

    // `pattern` with its conversions filled in order from `args`.
    static std::string format(const std::string& pattern, const std::vector<Arg>& args);
};

// The localized text of `key` (at `path`) filled through TextFormat; empty when there is none.
std::string localizedFormat(const std::string& key, const std::vector<TextFormat::Arg>& args,
                            const std::vector<int>& path = {});
