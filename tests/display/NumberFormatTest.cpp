// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kalvio {
namespace {

using TConversion = std::u16string (*)(double, int);

// One row of the parameterized table: Name becomes the generated test's name suffix, so it must be
// unique and made only of letters, digits and underscores. Conversion is one of the formatting
// functions below. Digits is handed to it unchanged, and its meaning depends on the function, as
// the table rows show.
struct TFormatCase {
    const char* Name;
    TConversion Conversion;
    double Value;
    int Digits;
    std::u16string Expected;
};

// Holds no state of its own; it only supplies GetParam for the table rows.
class NumberFormatTest : public testing::TestWithParam<TFormatCase> {};

// Runs once per table row and compares the exact UTF-16 text, so padding, signs, exponent width
// and letter case all count.
TEST_P(NumberFormatTest, Formats) {
    const auto& c = GetParam();
    EXPECT_EQ(c.Conversion(c.Value, c.Digits), c.Expected);
}

// A NaN input, used to check that fixed notation spells it as "NAN".
const double NaN = std::nan("");
// Each alias deduces a plain function pointer, so it only fits the Conversion field if the
// function has exactly the TConversion signature. For this form Digits is the count of decimal
// places, and ties round away from zero: 0.125 gives "0.13", -0.125 gives "-0.13" and 2.5 gives
// "3". Seventeen integer digits still print in full, but 1e17 and above switch to the "1E17" form.
const auto Fixed = FloatToFixedText;
// Same places and rounding as fixed notation, with comma groups of three. A carry can add a group:
// -999.999 at 2 places becomes "-1,000.00".
const auto Number = FloatToNumberText;
// Here Digits counts significant digits, with at least two: 12345 at 3 gives "1.23E+004", and 5 at
// 0 still gives "5.0E+000". The exponent always has a sign and three digits, and a carry moves it,
// so 9.99 at 2 gives "1.0E+001".
const auto Exponent = FloatToExponentText;
// Digits is the most decimals kept. Trailing zeros and a bare point are dropped, there is no
// grouping, a negative value that rounds to zero prints "0", and 5e30 comes out as "5E30".
const auto Pattern = FloatToPatternText;
// Like the pattern form but with comma groups. For -1234.56789012 at 6 decimals the rounded
// ".567890" loses its trailing zero, giving "-1,234.56789".
const auto Grouped = FloatToGroupedPatternText;
// The mantissa keeps at most Digits decimals with trailing zeros dropped, and the exponent is
// signed but not padded. For 9.99999999999 at 9 the mantissa rounds to 10, so the value
// renormalizes to "1E+1".
const auto Scientific = FloatToScientificPatternText;

// The last argument turns each row's Name into the test's name suffix, so a failure names the
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatTest,
    testing::Values(TFormatCase{"FixedRounds", Fixed, 1234.567, 2, u"1234.57"},
                    TFormatCase{"FixedTie", Fixed, 0.125, 2, u"0.13"},
                    TFormatCase{"FixedNegativeTie", Fixed, -0.125, 2, u"-0.13"},
                    TFormatCase{"FixedNoDecimals", Fixed, 2.5, 0, u"3"},
                    // The exact half 1.0000019073486328125 stands for 1.0000019073486328.
                    TFormatCase{"FixedBeyondTheShortestDecimal", Fixed, 1.0000019073486328125, 18,
                                u"1.000001907348632800"},
                    TFormatCase{"FixedPadsZeros", Fixed, 0.0, 2, u"0.00"},
                    TFormatCase{"FixedCarry", Fixed, 9.9999, 2, u"10.00"},
                    TFormatCase{"FixedNegativeRoundsToZero", Fixed, -0.001, 2, u"0.00"},
                    TFormatCase{"FixedTiny", Fixed, 1e-300, 3, u"0.000"},
                    TFormatCase{"FixedSeventeenIntegerDigits", Fixed, 12345678901234568.0, 1,
                                u"12345678901234568.0"},
                    TFormatCase{"FixedTooLarge", Fixed, 1e17, 2, u"1E17"},
                    TFormatCase{"FixedHuge", Fixed, 1e20, 2, u"1E20"},
                    TFormatCase{"FixedNaN", Fixed, NaN, 2, u"NAN"},
                    TFormatCase{"NumberGroups", Number, 1234.567, 2, u"1,234.57"},
                    TFormatCase{"NumberGroupsMillions", Number, 1234567.891, 0, u"1,234,568"},
                    TFormatCase{"NumberCarryAddsGroup", Number, -999.999, 2, u"-1,000.00"},
                    TFormatCase{"NumberShort", Number, 123.0, 2, u"123.00"},
                    TFormatCase{"NumberExactGroups", Number, 100000.0, 0, u"100,000"},
                    TFormatCase{"ExponentPositive", Exponent, 12345.0, 3, u"1.23E+004"},
                    TFormatCase{"ExponentNegative", Exponent, 0.000123, 3, u"1.23E-004"},
                    TFormatCase{"ExponentZero", Exponent, 0.0, 3, u"0.00E+000"},
                    TFormatCase{"ExponentNegativeValue", Exponent, -12345.0, 3, u"-1.23E+004"},
                    TFormatCase{"ExponentKeepsZeros", Exponent, 1e-5, 5, u"1.0000E-005"},
                    TFormatCase{"ExponentCarry", Exponent, 9.99, 2, u"1.0E+001"},
                    TFormatCase{"ExponentClampsDigits", Exponent, 5.0, 0, u"5.0E+000"},
                    TFormatCase{"ExponentThreeDigits", Exponent, 1e300, 2, u"1.0E+300"},
                    TFormatCase{"ExponentSubnormal", Exponent, 5e-324, 3, u"4.94E-324"},
                    TFormatCase{"PatternDropsZeros", Pattern, 12.345, 9, u"12.345"},
                    TFormatCase{"PatternBarePointDropped", Pattern, 1.0, 3, u"1"},
                    TFormatCase{"PatternRoundsToInteger", Pattern, 2.5, 0, u"3"},
                    TFormatCase{"PatternNoGrouping", Pattern, 1234567.5, 3, u"1234567.5"},
                    TFormatCase{"PatternNegativeRoundsToZero", Pattern, -0.0001, 3, u"0"},
                    TFormatCase{"PatternTooLarge", Pattern, 5e30, 9, u"5E30"},
                    TFormatCase{"GroupedEleven", Grouped, 1234.56789012, 7, u"1,234.5678901"},
                    TFormatCase{"GroupedNegative", Grouped, -1234.56789012, 6, u"-1,234.56789"},
                    TFormatCase{"GroupedBelowThousand", Grouped, 999.4, 0, u"999"},
                    TFormatCase{"GroupedInteger", Grouped, 1234567.5, 0, u"1,234,568"},
                    TFormatCase{"GroupedTooLarge", Grouped, 1e17, 0, u"1E17"},
                    TFormatCase{"ScientificPositive", Scientific, 12345.0, 9, u"1.2345E+4"},
                    TFormatCase{"ScientificNegativeExponent", Scientific, 0.000123, 9, u"1.23E-4"},
                    TFormatCase{"ScientificNoFraction", Scientific, -5.0, 9, u"-5E+0"},
                    TFormatCase{"ScientificZero", Scientific, 0.0, 9, u"0E+0"},
                    TFormatCase{"ScientificRounds", Scientific, 9.99999999999, 9, u"1E+1"},
                    TFormatCase{"ScientificLarge", Scientific, 1.5e300, 9, u"1.5E+300"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Unlike the formatting functions above, which round ties away from zero, this rounds ties to
// even. The value 2.4999999999999996 is the largest double below 2.5. Adding 0.5 and flooring
// would give 3 here, because that sum itself rounds to 3.0.
TEST(RoundToInt64Test, RoundsTiesToEven) {
    const struct {
        double Value;
        std::int64_t Expected;
    } cases[] = {{2.5, 2},   {3.5, 4},    {-2.5, -2}, {-3.5, -4},
                 {0.5, 0},   {-0.5, 0},   {1.5, 2},   {2.4999999999999996, 2},
                 {-1.7, -2}, {255.0, 255}};
    for (const auto& c : cases) {
        // Streams the input so that a failing row names its value.
        EXPECT_EQ(RoundToInt64(c.Value), c.Expected) << c.Value;
    }
}

// The result is an optional that is empty outside the int64 range. -2^63 is a double and is
// accepted. 9223372036854774784 is 2^63 - 1024, the largest double below 2^63. 2^63 itself exceeds
// the int64 maximum, and -9223372036854777856 is the next double below -2^63. NaN and infinities
// are refused as well.
TEST(RoundToInt64Test, RefusesValuesOutsideTheRange) {
    EXPECT_EQ(RoundToInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundToInt64(9223372036854774784.0), 9223372036854774784);
    EXPECT_EQ(RoundToInt64(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(RoundToInt64(-9223372036854777856.0), std::nullopt);
    EXPECT_EQ(RoundToInt64(1e20), std::nullopt);
    EXPECT_EQ(RoundToInt64(std::nan("")), std::nullopt);
    EXPECT_EQ(RoundToInt64(-std::numeric_limits<double>::infinity()), std::nullopt);
}

// The accepted form allows surrounding spaces or tabs, an optional sign, a point with digits on
// only one side, and e or E with an optional signed exponent. Underflow quietly becomes 0, as with
// 1E-400, and the smallest subnormal and the largest finite double are both read exactly.
TEST(TextToFloatTest, ReadsTheStrictForm) {
    const struct {
        std::u16string Text;
        double Expected;
    } cases[] = {{u"1.5", 1.5},
                 {u" -2.5E3 ", -2500.0},
                 {u"+.5", 0.5},
                 {u"5.", 5.0},
                 {u"1e+2", 100.0},
                 {u"\t7\t", 7.0},
                 {u"1E-400", 0.0},
                 {u"4.94065645841247E-324", 5e-324},
                 {u"1.7976931348623157E308", std::numeric_limits<double>::max()}};
    for (const auto& c : cases) {
        // Compares the optional against a plain double, so an empty result fails the check.
        EXPECT_EQ(TextToFloat(c.Text), c.Expected);
    }
    // -0 compares equal to 0, so only the sign bit shows that the minus sign was kept.
    EXPECT_TRUE(std::signbit(*TextToFloat(u"-0")));
}

// Refused texts include blanks, a lone point or sign, commas, an exponent without digits or
// without a mantissa, two points, an inner space, NaN and infinity words, hex, a full-width digit,
// overflow, and an exponent too long for an int.
TEST(TextToFloatTest, RefusesEverythingElse) {
    for (const std::u16string text :
         {u"", u" ", u".", u"-", u"1,5", u"1,000", u"1e", u"1e+", u"E5", u"1.2.3", u"1 2", u"NAN",
          u"INF", u"0x10", u"１", u"1E400", u"-1e99999999999999999999"}) {
        EXPECT_EQ(TextToFloat(text), std::nullopt);
    }
}

} // namespace
} // namespace kalvio
