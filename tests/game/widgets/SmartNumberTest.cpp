/*
 * Pins the arithmetic and the texts of SmartNumber, which holds a value as a mantissa times 1000
 * to the power of an exponent. Operands are built with make() or from digit strings, and
 * expectValue() compares both parts, so a result with the right value but another split fails.
 * Some expected splits are not in lowest form, and the tests keep them that way.
 */
#include <gtest/gtest.h>

#include "widgets/SmartNumber.h"

namespace {

// Goes through the type's own multiplication, so the carry into the exponent is exercised too:
// make(5, 2) is 5,000,000. The exponent must not be negative, or the loop does nothing.
SmartNumber make(double mantissa, int exponent) {
    SmartNumber n = SmartNumber::of(mantissa);
    for (int i = 0; i < exponent; ++i) n *= 1000.0;
    return n;
}

void expectValue(const SmartNumber& n, double mantissa, int64_t exponent) {
    // The tolerance is relative above 1 and a fixed 1e-9 below, so a zero mantissa can be compared
    // as well.
    EXPECT_NEAR(n.getMantissa(), mantissa, 1e-9 * (mantissa > 1 ? mantissa : 1));
    EXPECT_EQ(n.getExponent(), exponent);
}

TEST(SmartNumberTest, AssignmentNormalisesAndTakesNegativesAsZero) {
    SmartNumber n;
    expectValue(n = -5.0, 0, 0);
    expectValue(n = 999.5, 999.5, 0);
    expectValue(n = 1000.0, 1, 1);
}

// The exponents match (digits - 1) / 3 with leading zeros counted: "000123" has six digits, hence
// exponent 1 and mantissa 0.123. A text with a non-digit, or an empty one, gives zero.
TEST(SmartNumberTest, DigitTexts) {
    struct Case {
        const char* text;
        double mantissa;
        int64_t exponent;
    } cases[] = {{"12a", 0, 0},         {"", 0, 0},           {"999", 999, 0},
                 {"1000", 1, 1},        {"1234567", 1.234567, 2}, {"000123", 0.123, 1},
                 {"12345678901234567890", 12.345678901234567, 6}};
    for (const Case& c : cases) {
        SmartNumber n;
        n = std::string(c.text);
        SCOPED_TRACE(c.text);
        expectValue(n, c.mantissa, c.exponent);
    }
}

TEST(SmartNumberTest, AdditionDropsFarOperandsAndAlignsNearOnes) {
    expectValue(make(5, 10) + 3.0, 5, 10);
    // Three steps apart, 1 still counts as 1 / 1000^3 = 1e-9 of the mantissa; ten steps apart, as
    // in the line above, the smaller operand vanishes.
    expectValue(make(1, 3) + 1.0, 1.000000001, 3);
    expectValue(SmartNumber() + make(2, 2), 2, 2);
    expectValue(make(999, 0) + 1.0, 1, 1);
}

TEST(SmartNumberTest, SubtractionIsNeverNegative) {
    expectValue(SmartNumber::of(3) - 5.0, 0, 0);
    expectValue(make(7, 2) - make(7, 2), 0, 0);
    expectValue(make(5, 9) - 1.0, 5, 9);
    // The downward step runs only for equal exponents.
    const SmartNumber r = make(1, 2) - make(999.999, 1);
    // 1,000,000 - 999,999 = 1, held as 0.001 at exponent 1 and not as 1 at exponent 0.
    EXPECT_NEAR(r.getMantissa(), 0.001, 1e-9);
    EXPECT_EQ(r.getExponent(), 1);
}

TEST(SmartNumberTest, MultiplicationAndDivision) {
    // Multiplying zero keeps the other operand's exponent, so a zero is recognised by its mantissa
    // and not by exponent 0.
    expectValue(SmartNumber() * make(5, 3), 0, 3);
    expectValue(make(2, 1) * 0.001, 2, 0);
    EXPECT_DOUBLE_EQ(SmartNumber::of(1) / make(1, 4), 1e-12);
    // Four steps apart still gives 1e-12; at five the quotient is cut to exactly 0.
    EXPECT_EQ(SmartNumber::of(1) / make(1, 5), 0.0);
    EXPECT_EQ(SmartNumber() / 5.0, 0.0);
    EXPECT_DOUBLE_EQ(make(3, 2) / SmartNumber::of(1.5), 2e6);
}

TEST(SmartNumberTest, Comparisons) {
    EXPECT_TRUE(make(1, 2) > make(999, 1));
    EXPECT_TRUE(SmartNumber::of(5) == 5LL);
    EXPECT_TRUE(SmartNumber() == -3LL);
    // In doubles 0.1 + 0.2 is not exactly 0.3, so equality has to allow a small difference.
    EXPECT_TRUE(SmartNumber::of(0.1 + 0.2) == SmartNumber::of(0.3));
    EXPECT_TRUE(make(1, 1) >= 1000LL);
    EXPECT_TRUE(SmartNumber::of(4) < 5LL);
    EXPECT_TRUE(SmartNumber::of(4) != 5LL);
}

TEST(SmartNumberTest, WholeNumberText) {
    EXPECT_EQ(SmartNumber().toString(), "0");
    EXPECT_EQ(SmartNumber::of(999.6).toString(), "1000");
    SmartNumber big;
    big = std::string("1234567");
    for (int i = 0; i < 4; ++i) big *= 1000.0;
    EXPECT_EQ(big.toString(), "1234567000000000000");
}

TEST(SmartNumberTest, UnitTexts) {
    // The first letter changes fastest: 26 is "aa", 27 is "ba" and 52 is "ab". For 675, 675 - 26 =
    // 649 = 24 * 26 + 25, which gives "z" and then "y".
    const std::pair<int, const char*> cases[] = {{0, "a"}, {25, "z"}, {26, "aa"}, {27, "ba"},
                                                 {51, "za"}, {52, "ab"}, {675, "zy"}};
    for (const auto& c : cases) EXPECT_EQ(SmartNumber::unitText(c.first), c.second) << c.first;
}

TEST(SmartNumberTest, ShortTexts) {
    SmartNumber v;
    v = std::string("1234567000");
    EXPECT_EQ(v.getExponent(), 3);
    // Exponent 3 uses unit index 2, "c", as exponent 0 has no unit. Digits are cut, not rounded,
    // so 1.05 shows as "1.0a" further down. With 2 the rest follows in the next lower unit:
    // 1.234567 becomes "1c234b".
    EXPECT_EQ(v.toStringWithUnit(1), "1.2c");
    EXPECT_EQ(v.toStringWithUnit(0), "1c");
    EXPECT_EQ(v.toStringWithUnit(2), "1c234b");
    EXPECT_EQ(make(5, 1).toStringWithUnit(1), "5a");
    EXPECT_EQ(SmartNumber::of(123.45).toStringWithUnit(1), "123");
    EXPECT_EQ(make(1.05, 1).toStringWithUnit(1), "1.0a");
    EXPECT_EQ(make(1.05, 3).toStringWithUnit(2), "1c50b");
    EXPECT_EQ(make(1.5, 27).toStringWithUnit(1), "1.5aa");
}

}  // namespace
