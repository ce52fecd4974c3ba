#pragma once
#include <cstdint>
#include <string>

// A very large non-negative amount: mantissa x 1000^exponent, normalised so that the mantissa
// lies in [1, 1000) (or [0, 1000) at exponent 0). Negative inputs count as 0; a result is
// never negative. Operands more than three powers of 1000 apart drop the smaller one.
class SmartNumber {
public:
    // Zero.
    SmartNumber() = default;
    SmartNumber(const SmartNumber&) = default;
    SmartNumber& operator=(const SmartNumber& other) = default;
    // The number (0 for anything not above 0).
    SmartNumber& operator=(double value);
    // Decimal digits; anything else (or nothing) gives zero. Up to 17 leading digits count.
    SmartNumber& operator=(const std::string& digits);

    double getMantissa() const { return mantissa_; }
    int64_t getExponent() const { return exponent_; }

    SmartNumber operator+(const SmartNumber& other) const;
    SmartNumber operator+(double other) const;
    SmartNumber operator-(const SmartNumber& other) const;
    SmartNumber operator-(double other) const;
    SmartNumber operator*(const SmartNumber& other) const;
    SmartNumber operator*(double other) const;
    SmartNumber& operator+=(const SmartNumber& other) { return *this = *this + other; }
    SmartNumber& operator+=(double other) { return *this = *this + other; }
    SmartNumber& operator-=(const SmartNumber& other) { return *this = *this - other; }
    SmartNumber& operator-=(double other) { return *this = *this - other; }
    SmartNumber& operator*=(const SmartNumber& other) { return *this = *this * other; }
    SmartNumber& operator*=(double other) { return *this = *this * other; }
    // The ratio as a plain number; 0 when either side is zero.
    double operator/(const SmartNumber& other) const;
    double operator/(double other) const;

    bool operator>(const SmartNumber& o) const;
    bool operator>=(const SmartNumber& o) const { return *this > o || *this == o; }
    bool operator<(const SmartNumber& o) const { return o > *this; }
    bool operator<=(const SmartNumber& o) const { return o > *this || *this == o; }
    bool operator==(const SmartNumber& o) const;
    bool operator!=(const SmartNumber& o) const { return !(*this == o); }
    bool operator>(long long o) const { return *this > of(static_cast<double>(o)); }
    bool operator>=(long long o) const { return *this >= of(static_cast<double>(o)); }
    bool operator<(long long o) const { return *this < of(static_cast<double>(o)); }
    bool operator<=(long long o) const { return *this <= of(static_cast<double>(o)); }
    bool operator==(long long o) const { return *this == of(static_cast<double>(o)); }
    bool operator!=(long long o) const { return *this != of(static_cast<double>(o)); }

    // The whole number in decimal digits.
    std::string toString() const;
    // A short text with letter units: style 1 "1.2c", style 2 "1c234b", other styles "1c".
    std::string toStringWithUnit(int style) const;
    // The letters of unit index n: a..z, then aa, ba, ... (lower places first).
    static std::string unitText(int64_t index);

    // The number as a SmartNumber.
    static SmartNumber of(double value);

private:
    bool isZero() const { return mantissa_ == 0 && exponent_ == 0; }
    void normaliseUp();
    void normaliseDown();

    double mantissa_ = 0;
    int64_t exponent_ = 0;
};
