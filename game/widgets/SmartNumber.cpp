/*
 * Does arithmetic, comparison and text output on amounts held as a mantissa and a power of 1000.
 * Doubles enter through of and digit strings through the string assignment, which both choose the
 * exponent. Sums and differences bring the two mantissas to one exponent, work there and then
 * normalise the result, because comparisons look at the exponent before the mantissa. The text
 * methods read the same pair, either writing out all the digits or turning the exponent into
 * letter units.
 */
#include "widgets/SmartNumber.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// 10^(3 steps).
double scale(int64_t steps) { return std::pow(10.0, 3.0 * static_cast<double>(steps)); }
}  // namespace

// NaN fails the test as well and so becomes zero, like a negative number. 2500000 goes in as the
// mantissa and comes out as 2.5 at exponent 2, while 0.5 stays 0.5 at exponent 0.
SmartNumber SmartNumber::of(double value) {
    SmartNumber n;
    if (value > 0) {
        n.mantissa_ = value;
        n.normaliseUp();
    }
    return n;
}

void SmartNumber::normaliseUp() {
    while (mantissa_ >= 1000) {
        mantissa_ /= 1000;
        ++exponent_;
    }
}

// Stops at exponent 0, so a mantissa below 1 can remain only there: 0.25 at exponent 1 becomes 250
// at exponent 0. A zero mantissa runs the exponent all the way down, which gives the form isZero
// expects.
void SmartNumber::normaliseDown() {
    while (mantissa_ < 1 && exponent_ > 0) {
        mantissa_ *= 1000;
        --exponent_;
    }
}

SmartNumber& SmartNumber::operator=(double value) { return *this = of(value); }

SmartNumber& SmartNumber::operator=(const std::string& digits) {
    *this = SmartNumber();
    if (digits.empty()) return *this;
    // One character that is not a digit, a sign or a decimal point included, leaves the zero set
    // above.
    for (char c : digits) {
        if (c < '0' || c > '9') return *this;
    }
    const int64_t n = static_cast<int64_t>(digits.size());
    if (n <= 3) {
        mantissa_ = std::strtod(digits.c_str(), nullptr);
        return *this;
    }
    // Leaves one to three digits before the point. "1234567" has n = 7, so the exponent is 2,
    // whole is 1 and the mantissa is 1234567 / 10^6 = 1.234567. With n = 6 the subtraction gives
    // exponent 1 and whole = 3, not exponent 2 with no digits in front.
    exponent_ = n / 3 - (n % 3 == 0 ? 1 : 0);
    const int64_t whole = n - 3 * exponent_;
    const int64_t read = n < 17 ? n : 17;
    mantissa_ = std::strtod(digits.substr(0, static_cast<size_t>(read)).c_str(), nullptr) /
                std::pow(10.0, static_cast<double>(read - whole));
    return *this;
}

SmartNumber SmartNumber::operator+(const SmartNumber& o) const {
    if (isZero()) return o;
    const int64_t d = exponent_ - o.exponent_;
    // The operand with the larger exponent is returned unchanged; below this limit the smaller one
    // is divided down to the larger exponent.
    if (d >= 4 || d <= -4) return d > 0 ? *this : o;
    SmartNumber r;
    if (d < 0) {
        r.mantissa_ = o.mantissa_ + mantissa_ / scale(-d);
        r.exponent_ = o.exponent_;
    } else {
        r.mantissa_ = mantissa_ + o.mantissa_ / scale(d);
        r.exponent_ = exponent_;
    }
    // The sum can reach 1000: 999 + 1 becomes 1 at the next exponent.
    r.normaliseUp();
    return r;
}

SmartNumber SmartNumber::operator+(double o) const { return *this + of(o); }

SmartNumber SmartNumber::operator-(const SmartNumber& o) const {
    // A larger right side gives zero, so the steps below can count on d >= 0 and on a difference
    // that is not negative.
    if (exponent_ < o.exponent_ || (exponent_ == o.exponent_ && mantissa_ < o.mantissa_)) return SmartNumber();
    const int64_t d = exponent_ - o.exponent_;
    if (d >= 4) return *this;
    SmartNumber r;
    if (d == 0) {
        r.mantissa_ = mantissa_ - o.mantissa_;
        r.exponent_ = exponent_;
        r.normaliseDown();
        if (r.mantissa_ == 0) r = SmartNumber();
    } else {
        // Works at the smaller exponent: 2 at exponent 1 less 500 at exponent 0 is 2000 - 500 =
        // 1500, which normaliseUp turns into 1.5 at exponent 1.
        r.mantissa_ = mantissa_ * scale(d) - o.mantissa_;
        r.exponent_ = o.exponent_;
        r.normaliseUp();
    }
    return r;
}

SmartNumber SmartNumber::operator-(double o) const { return *this - of(o); }

SmartNumber SmartNumber::operator*(const SmartNumber& o) const {
    SmartNumber r;
    r.mantissa_ = mantissa_ * o.mantissa_;
    r.exponent_ = exponent_ + o.exponent_;
    r.normaliseUp();
    return r;
}

// A factor of 1 or more can only push the mantissa up and a smaller one only down, so one
// direction of normalising is enough. Multiplying by 0 ends as plain zero at exponent 0.
SmartNumber SmartNumber::operator*(double x) const {
    SmartNumber r = *this;
    r.mantissa_ *= x;
    if (x >= 1) {
        r.normaliseUp();
    } else {
        r.normaliseDown();
    }
    return r;
}

// The result is a plain double, so the exponent gap is multiplied back in: 5 at exponent 1 over 2
// at exponent 0 is 5 * 1000 / 2 = 2500. A left side more than four exponents below the right one
// counts as 0.
double SmartNumber::operator/(const SmartNumber& o) const {
    if (isZero() || o.isZero()) return 0;
    const int64_t d = exponent_ - o.exponent_;
    if (d == 0) return mantissa_ / o.mantissa_;
    if (d > 0) return mantissa_ * scale(d) / o.mantissa_;
    if (d >= -4) return mantissa_ / (scale(-d) * o.mantissa_);
    return 0;
}

double SmartNumber::operator/(double o) const { return *this / of(o); }

// Relies on normalised operands: 1 at exponent 1 is above 999 at exponent 0 without a look at the
// mantissas.
bool SmartNumber::operator>(const SmartNumber& o) const {
    if (exponent_ != o.exponent_) return exponent_ > o.exponent_;
    return mantissa_ > o.mantissa_;
}

// Mantissas may differ by a few rounding steps, in proportion to their size, but the exponents
// must match exactly.
bool SmartNumber::operator==(const SmartNumber& o) const {
    if (exponent_ != o.exponent_) return false;
    const double diff = std::fabs(mantissa_ - o.mantissa_);
    return diff <= std::fabs(mantissa_ + o.mantissa_) * DBL_EPSILON * 8 || diff < DBL_MIN;
}

// At most four powers of 1000 are multiplied in, which keeps the value below 10^15, where a double
// still holds every whole number. The remaining powers are added as text: 1.5 at exponent 6 prints
// 1500000000000 and then two groups of 000.
std::string SmartNumber::toString() const {
    const int64_t k = exponent_ < 4 ? exponent_ : 4;
    double m = mantissa_;
    for (int64_t i = 0; i < k; ++i) m *= 1000;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(m));
    std::string text = buffer;
    for (int64_t i = k; i < exponent_; ++i) text += "000";
    return text;
}

// The first letter counts from 0 and the later ones from 1. For 27, 27 % 26 = 1 gives b and 27 /
// 26 = 1 gives a, so the text is "ba".
std::string SmartNumber::unitText(int64_t n) {
    if (n < 0) n = 0;
    std::string text(1, static_cast<char>('a' + n % 26));
    int64_t place = 26;
    for (int p = 1; p < 14 && place > 0; ++p, place *= 26) {
        const int64_t k = (n / place) % 26;
        if (k == 0) break;
        text += static_cast<char>('a' + k - 1);
    }
    return text;
}

// Fractions are cut off, not rounded. 1.29 at exponent 3 is "1.2c" in style 1, as unit index 2 is
// c.
std::string SmartNumber::toStringWithUnit(int style) const {
    double whole = 0;
    const double fraction = std::modf(mantissa_, &whole);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    std::string text = buffer;
    if (style == 1) {
        if (exponent_ == 0) return text;
        if (fraction != 0) text += "." + std::to_string(static_cast<int>(fraction * 10));
        return text + unitText(exponent_ - 1);
    }
    if (exponent_ > 0) text += unitText(exponent_ - 1);
    // The fraction is shown in the next lower unit, which exists only from exponent 2 on: 1.25 at
    // exponent 3 becomes "1c250b".
    if (style >= 2 && fraction != 0 && exponent_ >= 2) {
        text += std::to_string(static_cast<long long>(fraction * 1000)) + unitText(exponent_ - 2);
    }
    return text;
}
