// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/CalcResultViewer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace kalvio {
namespace {

// -1 in hex is all 64 bits set: the two's complement pattern.
const std::u16string SixteenF = u"FFFFFFFFFFFFFFFF";

// One value in one mode, with the settings the program feeds in (N = 10 unless said).
struct TViewCase {
    // This is used as the test's name suffix, so it must be a valid identifier.
    const char* Name;
    TResultViewType Mode;
    double Value;
    std::u16string Expected;
    // -1 means no digit count is set, which is the viewer's default. The Fix case "NoDigitNumber"
    // shows that Fix then writes two decimals.
    int DigitNumber = -1;
    // This is the exponent the engineering form is asked to write at. The Eng cases show that 1
    // and 2 behave as 0.
    int Eng = 0;
    bool IsGrouping = false;
};

class ValueTextTest : public testing::TestWithParam<TViewCase> {};

// Every setting is applied before the value, matching the order the program uses.
TEST_P(ValueTextTest, Shows) {
    const auto& c = GetParam();
    TCalcResultViewer viewer;
    viewer.SetViewMode(c.Mode);
    viewer.SetDigitNumber(c.DigitNumber);
    viewer.SetEng(c.Eng);
    viewer.SetIsGroupingSeparator(c.IsGrouping);
    viewer.SetValue(c.Value);
    EXPECT_EQ(viewer.ValueText(), c.Expected);
    // The mode must survive formatting. Only DMS with a value too large gives up its mode, which
    // is tested on its own further down.
    EXPECT_EQ(viewer.ViewMode(), c.Mode);
}

std::string CaseName(const testing::TestParamInfo<TViewCase>& info) {
    return info.param.Name;
}

// N is 10 significant digits, the viewer's default. 12345678901 has 11, so it turns into
// 1.23456789E10: rounded to ten digits, with the trailing zero dropped. 0.0001 is still written
// positionally, while 0.00001234 is not. 999.4 needs no separator. 123456789012 falls back to the
// exponent form even with grouping on.
INSTANTIATE_TEST_SUITE_P(
    Normal, ValueTextTest,
    testing::Values(
        TViewCase{"Plain", vtNormal, 1234.5, u"1234.5"},
        TViewCase{"TooManyDigits", vtNormal, 12345678901.0, u"1.23456789E10"},
        TViewCase{"SmallestPositional", vtNormal, 0.0001, u"0.0001"},
        TViewCase{"Small", vtNormal, 0.00001234, u"1.234E-5"},
        TViewCase{"Zero", vtNormal, 0.0, u"0"}, TViewCase{"Negative", vtNormal, -2.5, u"-2.5"},
        TViewCase{"Grouped", vtNormal, 1234567.5, u"1,234,567.5", -1, 0, true},
        TViewCase{"GroupedElevenDigits", vtNormal, 1234.56789012, u"1,234.5678901", -1, 0, true},
        TViewCase{"GroupedNegative", vtNormal, -1234.56789012, u"-1,234.56789", -1, 0, true},
        TViewCase{"GroupedNoSeparator", vtNormal, 999.4, u"999.4", -1, 0, true},
        TViewCase{"GroupedTooLong", vtNormal, 123456789012.0, u"1.23456789E11", -1, 0, true}),
    CaseName);

// The digit count is the number of decimals. 0.125 and 2.5 are exact halves in binary and round
// away from zero. 1e20 cannot be written with fixed decimals and falls back to 1E20.
INSTANTIATE_TEST_SUITE_P(Fix, ValueTextTest,
                         testing::Values(TViewCase{"Rounds", vtFix, 1234.567, u"1234.57", 2},
                                         TViewCase{"Grouped", vtFix, 1234.567, u"1,234.57", 2, 0,
                                                   true},
                                         TViewCase{"Tie", vtFix, 0.125, u"0.13", 2},
                                         TViewCase{"NegativeTie", vtFix, -0.125, u"-0.13", 2},
                                         TViewCase{"NoDecimals", vtFix, 2.5, u"3", 0},
                                         TViewCase{"Huge", vtFix, 1e20, u"1E20", 2},
                                         TViewCase{"NoDigitNumber", vtFix, 3.14159, u"3.14"}),
                         CaseName);

// With a digit count of 3, the mantissa has three significant digits and the exponent is signed
// and three digits wide, as in E+004. Without a count, the mantissa is the shortest one and the
// exponent is bare, as in E4, and zero is plain "0".
INSTANTIATE_TEST_SUITE_P(Sci, ValueTextTest,
                         testing::Values(TViewCase{"Large", vtSci, 12345.0, u"1.23E+004", 3},
                                         TViewCase{"Small", vtSci, 0.000123, u"1.23E-004", 3},
                                         TViewCase{"Zero", vtSci, 0.0, u"0.00E+000", 3},
                                         TViewCase{"FreeLarge", vtSci, 12345.0, u"1.2345E4"},
                                         TViewCase{"FreeSmall", vtSci, 0.000123, u"1.23E-4"},
                                         TViewCase{"FreeZero", vtSci, 0.0, u"0"},
                                         TViewCase{"FreeNegative", vtSci, -5.0, u"-5E0"}),
                         CaseName);

// The mantissa is the value scaled to the asked exponent. For example, 12345 at exponent 6 is
// 0.012345E6, and 5 at exponent -3 is 5000E-3. 123456789 at -3 would be 123456789000, too long, so
// a second pass settles on E3. Grouping is ignored throughout.
INSTANTIATE_TEST_SUITE_P(
    Eng, ValueTextTest,
    testing::Values(TViewCase{"OwnExponent", vtEng, 12345.0, u"12345E0", -1, 0},
                    TViewCase{"Thousands", vtEng, 12345.0, u"12.345E3", -1, 3},
                    TViewCase{"Millions", vtEng, 12345.0, u"0.012345E6", -1, 6},
                    TViewCase{"LargeValue", vtEng, 1.5e20, u"150E18", -1, 0},
                    TViewCase{"SmallValue", vtEng, 1.5e-7, u"0.15E-6", -1, 0},
                    TViewCase{"Thousandths", vtEng, 5.0, u"5000E-3", -1, -3},
                    TViewCase{"OneActsAsZero", vtEng, 12345.0, u"12345E0", -1, 1},
                    TViewCase{"TwoActsAsZero", vtEng, 12345.0, u"12345E0", -1, 2},
                    TViewCase{"SecondPass", vtEng, 123456789.0, u"123456.789E3", -1, -3},
                    TViewCase{"NegativeSecondPass", vtEng, -123456789.0, u"-123456.789E3", -1, -3},
                    TViewCase{"Zero", vtEng, 0.0, u"0", -1, 9},
                    TViewCase{"IgnoresGrouping", vtEng, 12345.0, u"12.345E3", -1, 3, true},
                    TViewCase{"GroupedSecondPass", vtEng, 123456789.0, u"123456.789E3", -1, -3,
                              true}),
    CaseName);

// Fractions go to minutes, then seconds. For 1.2345: 0.2345 × 60 = 14.07′, and 0.07 × 60 = 4.2″.
// For 0.999999 the seconds, 59.9964″, round to 60. That carries into 60′, which in turn carries
// into 1°0′0″. NaN shows "Error".
INSTANTIATE_TEST_SUITE_P(Dms, ValueTextTest,
                         testing::Values(TViewCase{"Half", vtDms, 12.5, u"12°30′0″"},
                                         TViewCase{"Negative", vtDms, -12.5, u"-12°30′0″"},
                                         TViewCase{"Tenths", vtDms, 1.2345, u"1°14′4.2″"},
                                         TViewCase{"Hundredths", vtDms, 35.6789, u"35°40′44.04″"},
                                         TViewCase{"DoubleCarry", vtDms, 0.999999, u"1°0′0″"},
                                         TViewCase{"Zero", vtDms, 0.0, u"0°0′0″"},
                                         TViewCase{"NaN", vtDms, std::nan(""), u"Error"}),
                         CaseName);

// Hex and binary round to the nearest integer, with ties to even, so 2.5 gives 2 and 3.5 gives 4.
// Negatives show the 64-bit two's complement, so -5 is 61 ones then 011. -2^63 still fits. 2^63
// and 1e20 do not, and fall back to the normal form.
INSTANTIATE_TEST_SUITE_P(
    Integer, ValueTextTest,
    testing::Values(
        TViewCase{"Hex", vtHex, 255.0, u"0xFF"}, TViewCase{"HexZero", vtHex, 0.0, u"0x0"},
        TViewCase{"HexMinusOne", vtHex, -1.0, u"0x" + SixteenF},
        TViewCase{"HexTieDown", vtHex, 2.5, u"0x2"}, TViewCase{"HexTieUp", vtHex, 3.5, u"0x4"},
        TViewCase{"HexLowest", vtHex, -9223372036854775808.0, u"0x8000000000000000"},
        TViewCase{"HexOutOfRange", vtHex, 1e20, u"1E20"},
        TViewCase{"HexOutOfRangeGrouped", vtHex, -1e19, u"-1E19", -1, 0, true},
        TViewCase{"HexNaN", vtHex, std::nan(""), u"NAN"}, TViewCase{"Bin", vtBin, 5.0, u"0b101"},
        TViewCase{"BinZero", vtBin, 0.0, u"0b0"}, TViewCase{"BinTie", vtBin, 2.5, u"0b10"},
        TViewCase{"BinNegative", vtBin, -5.0, u"0b" + std::u16string(61, u'1') + u"011"},
        TViewCase{"BinMinusOne", vtBin, -1.0, u"0b" + std::u16string(64, u'1')},
        TViewCase{"BinOutOfRange", vtBin, 9223372036854775808.0, u"9.223372037E18"},
        TViewCase{"NotView", vtNotView, 12.5, u""}),
    CaseName);

// A decimal value in BigDecimal mode, its double twin set beside it as the owner does.
struct TDecimalCase {
    const char* Name;
    // This is parsed with StrToBcd, so it may hold more digits than a double keeps.
    const char16_t* Value;
    std::u16string Expected;
    // 15 matches the viewer's default significant digits for decimal mode.
    int Digits = 15;
    bool IsGrouping = false;
};

class DecimalValueTextTest : public testing::TestWithParam<TDecimalCase> {};

TEST_P(DecimalValueTextTest, Shows) {
    const auto& c = GetParam();
    TCalcResultViewer viewer;
    viewer.SetIsBigDecimal(true);
    viewer.SetBcdSignificantDigits(c.Digits);
    viewer.SetIsGroupingSeparator(c.IsGrouping);
    const TBcd value = StrToBcd(c.Value);
    // The decimal value and its double twin are both written, the decimal first, so the test can
    // show which of the two each mode reads.
    viewer.SetBcdValue(value);
    viewer.SetValue(BcdToDouble(value));
    EXPECT_EQ(viewer.ValueText(), c.Expected);
}

// With 15 digits, "-123456789012345" overflows because of its sign, while the unsigned form fits.
// Halves round to even, so 0.125 gives 0.12 and 0.135 gives 0.14. A very small decimal stays
// positional where a double would not. 1E20 keeps all 15 significant digits, zeros included.
INSTANTIATE_TEST_SUITE_P(
    Normal, DecimalValueTextTest,
    testing::Values(
        TDecimalCase{"Large", u"100000000000000000000", u"1.00000000000000E20"},
        TDecimalCase{"SmallStaysPositional", u"0.000000000000000000001234",
                     u"0.000000000000000000001234"},
        TDecimalCase{"SignCountsAsADigit", u"-123456789012345", u"-1.23456789012345E14"},
        TDecimalCase{"FifteenDigits", u"123456789012345", u"123456789012345"},
        TDecimalCase{"HalfToEvenDown", u"0.125", u"0.12", 2},
        TDecimalCase{"HalfToEvenUp", u"0.135", u"0.14", 2},
        TDecimalCase{"ThirtyDigits", u"3.14159265358979323846264338327950288",
                     u"3.14159265358979323846264338328", 30},
        TDecimalCase{"Zero", u"0", u"0"},
        TDecimalCase{"Grouped", u"1234567.5", u"1,234,567.5", 15, true},
        TDecimalCase{"GroupedDecimalsToP", u"1234.567890123456789", u"1,234.567890123457", 15,
                     true},
        TDecimalCase{"GroupedHalfToEven", u"1234.56785", u"1,234.5678", 7, true},
        TDecimalCase{"GroupedNegative", u"-1234.56789012", u"-1,234.56789012", 15, true},
        TDecimalCase{"GroupedNoSeparator", u"999.4", u"999.4", 15, true},
        TDecimalCase{"GroupedTooLong", u"123456789012345678", u"1.23456789012346E17", 15, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The decimal twin is 1.5e20 and the double twin is 2.5. Normal, Eng, Fix and Sci all read the
// decimal. Hex reads the double and rounds 2.5 to even, giving 0x2. With decimal mode off, the
// normal form reads the double again.
TEST(CalcResultViewerTest, BigDecimalFeedsNormalEngFixAndSci) {
    TCalcResultViewer viewer;
    viewer.SetIsBigDecimal(true);
    // Twins that differ show which form each mode reads.
    viewer.SetBcdValue(StrToBcd(u"150000000000000000000"));
    viewer.SetValue(2.5);
    EXPECT_EQ(viewer.ValueText(), u"1.50000000000000E20");
    viewer.SetViewMode(vtEng);
    EXPECT_EQ(viewer.ValueText(), u"150E18");
    viewer.SetViewMode(vtFix);
    EXPECT_EQ(viewer.ValueText(), u"1.5E20");
    viewer.SetViewMode(vtSci);
    EXPECT_EQ(viewer.ValueText(), u"1.5E20");
    viewer.SetViewMode(vtHex);
    EXPECT_EQ(viewer.ValueText(), u"0x2");
    viewer.SetIsBigDecimal(false);
    viewer.SetViewMode(vtNormal);
    EXPECT_EQ(viewer.ValueText(), u"2.5");
}

// Decimal mode's fixed and scientific forms round the exact decimal, halves away from zero,
// never its double: 2.67499999999999999999 is no half, whatever its double stands for.
TEST(CalcResultViewerTest, DecimalFixAndSciRoundTheExactValue) {
    // In these cases, -0.004 rounds to 0.00 with no minus sign. Percent scales first, turning
    // 0.02675 into 2.675, which rounds to 2.68%. A value of 24 integer digits has no fixed form
    // and falls back to an exponent form. With a digit count of -1, Sci writes the shortest
    // mantissa: 1234.55 becomes 1.23455E3.
    const struct {
        const char16_t* Value;
        TResultViewType Mode;
        int Digits;
        std::u16string Expected;
        bool IsGrouping = false;
        bool IsPercent = false;
    } cases[] = {
        {u"2.675", vtFix, 2, u"2.68"},
        {u"2.695", vtFix, 2, u"2.70"},
        {u"-2.675", vtFix, 2, u"-2.68"},
        {u"2.67499999999999999999", vtFix, 2, u"2.67"},
        {u"-0.004", vtFix, 2, u"0.00"},
        {u"0", vtFix, 2, u"0.00"},
        {u"1234567.125", vtFix, 2, u"1,234,567.13", true},
        {u"0.02675", vtFix, 2, u"2.68%", false, true},
        {u"123456789012345678901234.5", vtFix, 2, u"1.2345678901234568E23"},
        {u"12345", vtSci, 3, u"1.23E+004"},
        {u"0.0001235", vtSci, 3, u"1.24E-004"},
        {u"-99.95", vtSci, 3, u"-1.00E+002"},
        {u"1234.55", vtSci, -1, u"1.23455E3"},
        {u"0", vtSci, -1, u"0"},
    };
    for (const auto& c : cases) {
        TCalcResultViewer viewer;
        viewer.SetIsBigDecimal(true);
        viewer.SetViewMode(c.Mode);
        viewer.SetDigitNumber(c.Digits);
        viewer.SetIsGroupingSeparator(c.IsGrouping);
        viewer.SetIsPercent(c.IsPercent);
        const TBcd value = StrToBcd(c.Value);
        viewer.SetBcdValue(value);
        viewer.SetValue(BcdToDouble(value));
        EXPECT_EQ(viewer.ValueText(), c.Expected)
            << std::string(c.Value, c.Value + std::char_traits<char16_t>::length(c.Value));
    }
}

// A double stands for the shortest decimal that reads back as it: its halves round as typed in
// every form, and any other value as before.
TEST(CalcResultViewerTest, DoubleHalvesRoundAsTyped) {
    // 2.675 and 1.005 are doubles lying just off their halves, yet they round as their shortest
    // decimals read. 2.6749999999999994 is a different double whose shortest decimal is no half,
    // so it rounds to 2.67. 0.1 + 0.2 has the shortest decimal 0.30000000000000004 and shows nine
    // zero decimals.
    const struct {
        double Value;
        TResultViewType Mode;
        int Digits;
        std::u16string Expected;
        // 10 is the viewer's default N. Lower values push the normal and free forms to round
        // sooner.
        int SignificantDigits = 10;
        bool IsGrouping = false;
    } cases[] = {
        {2.675, vtFix, 2, u"2.68"},
        {-2.675, vtFix, 2, u"-2.68"},
        {1.005, vtFix, 2, u"1.01"},
        {1234.675, vtFix, 2, u"1,234.68", 10, true},
        {2.675, vtNormal, -1, u"2.68", 3},
        {1234.675, vtNormal, -1, u"1,234.68", 5, true},
        {2.675, vtSci, 3, u"2.68E+000"},
        {2.675, vtSci, -1, u"2.68E0", 3},
        {2.675, vtEng, -1, u"2.68E0", 3},
        {0.1 + 0.2, vtFix, 9, u"0.300000000"},
        {2.6749999999999994, vtFix, 2, u"2.67"},
    };
    for (const auto& c : cases) {
        TCalcResultViewer viewer;
        viewer.SetViewMode(c.Mode);
        viewer.SetDigitNumber(c.Digits);
        viewer.SetSignificantDigits(c.SignificantDigits);
        viewer.SetIsGroupingSeparator(c.IsGrouping);
        viewer.SetValue(c.Value);
        EXPECT_EQ(viewer.ValueText(), c.Expected) << c.Value;
    }
}

// The shown text is scaled by 100, but the stored decimal stays 0.125.
TEST(CalcResultViewerTest, PercentScalesTheDecimalToo) {
    TCalcResultViewer viewer;
    viewer.SetIsBigDecimal(true);
    viewer.SetIsPercent(true);
    viewer.SetBcdValue(StrToBcd(u"0.125"));
    viewer.SetValue(0.125);
    EXPECT_EQ(viewer.ValueText(), u"12.5%");
    EXPECT_EQ(BcdToStr(viewer.BcdValue()), u"0.125");
}

// With no value written yet, the display reads "0" and no error, text or Eng failure is flagged.
TEST(CalcResultViewerTest, StartsWithItsDefaults) {
    TCalcResultViewer viewer;
    EXPECT_EQ(viewer.ViewMode(), vtNormal);
    EXPECT_EQ(viewer.DigitNumber(), -1);
    EXPECT_EQ(viewer.RoundSelector(), rs54);
    EXPECT_EQ(viewer.SignificantDigits(), 10);
    EXPECT_EQ(viewer.BcdSignificantDigits(), 15);
    EXPECT_FALSE(viewer.IsError());
    EXPECT_FALSE(viewer.IsText());
    EXPECT_FALSE(viewer.EngError());
    EXPECT_EQ(viewer.DisplayText(), u"0");
}

// Formatting twice gives the same text, and Value stays 0.125, so the scaling is never stored
// back. Sci turns 12.5 into 1.3E+001% because the tie rounds up under the default rounding. Hex
// and Eng still use the scaled 12.5, with Hex rounding it to 12 (0xC), but they drop the % sign.
TEST(CalcResultViewerTest, PercentScalesTheShownValueOnly) {
    TCalcResultViewer viewer;
    viewer.SetIsPercent(true);
    viewer.SetViewMode(vtFix);
    viewer.SetDigitNumber(1);
    viewer.SetValue(0.125);
    EXPECT_EQ(viewer.ValueText(), u"12.5%");
    EXPECT_EQ(viewer.ValueText(), u"12.5%");
    EXPECT_EQ(viewer.Value(), 0.125);
    viewer.SetViewMode(vtNormal);
    EXPECT_EQ(viewer.ValueText(), u"12.5%");
    viewer.SetViewMode(vtSci);
    EXPECT_EQ(viewer.ValueText(), u"1.3E+001%");
    // Only the three plain forms carry the sign.
    viewer.SetViewMode(vtHex);
    EXPECT_EQ(viewer.ValueText(), u"0xC");
    viewer.SetViewMode(vtEng);
    EXPECT_EQ(viewer.ValueText(), u"12.5E0");
}

// The precision applies again on each call to ValueText. 1/3 gives fifteen 3s, then two after the
// change, with no new value written.
TEST(CalcResultViewerTest, SignificantDigitsSetThePrecision) {
    TCalcResultViewer viewer;
    viewer.SetSignificantDigits(15);
    viewer.SetValue(1.0 / 3.0);
    EXPECT_EQ(viewer.ValueText(), u"0.333333333333333");
    viewer.SetSignificantDigits(2);
    EXPECT_EQ(viewer.ValueText(), u"0.33");
    viewer.SetViewMode(vtSci);
    EXPECT_EQ(viewer.ValueText(), u"3.3E-1");
}

TEST(CalcResultViewerTest, PreRoundingCutsOrRaisesBeforeFixAndSci) {
    TCalcResultViewer viewer;
    viewer.SetViewMode(vtFix);
    viewer.SetDigitNumber(2);
    viewer.SetValue(1.23956);
    viewer.SetRoundSelector(rsCut);
    EXPECT_EQ(viewer.ValueText(), u"1.23");
    viewer.SetValue(-1.23056);
    EXPECT_EQ(viewer.ValueText(), u"-1.24");
    viewer.SetRoundSelector(rsUp);
    EXPECT_EQ(viewer.ValueText(), u"-1.23");
    viewer.SetValue(1.23056);
    EXPECT_EQ(viewer.ValueText(), u"1.24");
    // Repeated formatting never drifts: the stored value is left as it is.
    EXPECT_EQ(viewer.ValueText(), u"1.24");
    EXPECT_EQ(viewer.Value(), 1.23056);
    viewer.SetViewMode(vtSci);
    viewer.SetValue(0.123);
    EXPECT_EQ(viewer.ValueText(), u"1.3E-001");
    viewer.SetRoundSelector(rs54);
    EXPECT_EQ(viewer.ValueText(), u"1.2E-001");
    // Pre-rounding leaves the other modes alone.
    viewer.SetRoundSelector(rsUp);
    viewer.SetViewMode(vtNormal);
    EXPECT_EQ(viewer.ValueText(), u"0.123");
}

// Where the form cannot be made the value itself is shown, in the normal form, never an
// earlier text.
TEST(CalcResultViewerTest, EngFailureShowsTheValueInTheNormalForm) {
    // N + 1 is 11 characters. At exponent -30, 5 needs a mantissa of 5 followed by 30 zeros, which
    // cannot fit, so the normal "5" is shown and EngError is set. At exponent 30, 5 rounds to a
    // mantissa of zero. The later 1e-30 still fails at exponent 30 and shows its normal form.
    TCalcResultViewer viewer;
    viewer.SetViewMode(vtEng);
    viewer.SetValue(5.0);
    EXPECT_EQ(viewer.ValueText(), u"5E0");
    // Mantissa too long for N + 1 characters.
    viewer.SetEng(-30);
    EXPECT_EQ(viewer.ValueText(), u"5");
    EXPECT_TRUE(viewer.EngError());
    // Mantissa rounded away.
    viewer.SetEng(30);
    EXPECT_FALSE(viewer.EngError());
    EXPECT_EQ(viewer.ValueText(), u"5");
    EXPECT_TRUE(viewer.EngError());
    // A later value that fits is shown, but only writing Eng clears the flag.
    viewer.SetValue(1e-30);
    EXPECT_EQ(viewer.ValueText(), u"1E-30");
    EXPECT_TRUE(viewer.EngError());
    viewer.SetValue(7e30);
    EXPECT_EQ(viewer.ValueText(), u"7E30");

    // At -9, 2/3 rounds to a mantissa of 666666666.7: ten digits plus the point, exactly N + 1.
    // 1/3 at 0 is too long for its form and shows the normal one. The extreme int values show that
    // the scaling does not overflow and simply falls back.
    const struct {
        int Eng;
        double Value;
        std::u16string_view Shown;
    } cases[] = {
        {-9, 2.0 / 3, u"666666666.7E-9"},
        {-30, 123456789.123, u"123456789.1"},
        // The mantissa 123456789.1 is the decimal its double stands for, not its binary
        // expansion 123456789.099999994, which would not fit.
        {-9, 123456789.123, u"123456789.1E0"},
        {0, 1.0 / 3, u"0.3333333333"},
        {0, -1.0 / 3, u"-0.3333333333"},
        {2147483647, 12, u"12"},
        {-2147483647 - 1, 12, u"12"},
    };
    for (const auto& testCase : cases) {
        viewer.SetEng(testCase.Eng);
        viewer.SetValue(testCase.Value);
        EXPECT_EQ(viewer.ValueText(), testCase.Shown) << testCase.Eng << " " << testCase.Value;
    }
    // Not even a number breaks it.
    viewer.SetEng(0);
    viewer.SetValue(std::nan(""));
    EXPECT_EQ(viewer.ValueText(), u"NAN");
    EXPECT_TRUE(viewer.EngError());
    // Grouping and percentage apply as in the normal mode.
    viewer.SetEng(-30);
    viewer.SetValue(123456789.123);
    viewer.SetIsGroupingSeparator(true);
    EXPECT_EQ(viewer.ValueText(), u"123,456,789.12");
}

// 12345678901 is beyond what the degree form takes. The viewer switches its mode to normal for
// good, so the later 12.5 shows as 12.5 and not in degrees.
TEST(CalcResultViewerTest, DmsTooLargeForDegreesSwitchesToNormal) {
    TCalcResultViewer viewer;
    viewer.SetViewMode(vtDms);
    viewer.SetValue(12345678901.0);
    EXPECT_EQ(viewer.ValueText(), u"1.23456789E10");
    EXPECT_EQ(viewer.ViewMode(), vtNormal);
    viewer.SetValue(12.5);
    EXPECT_EQ(viewer.ValueText(), u"12.5");
}

// An error replaces only the display text. ValueText still formats the stored value, and a mode
// change keeps the error showing.
TEST(CalcResultViewerTest, ErrorAndTextStatesLastUntilAValueIsWritten) {
    TCalcResultViewer viewer;
    viewer.SetValue(2.5);
    viewer.Error(u"Syntax error");
    EXPECT_TRUE(viewer.IsError());
    EXPECT_EQ(viewer.DisplayText(), u"Syntax error");
    EXPECT_EQ(viewer.ValueText(), u"2.5");
    viewer.SetViewMode(vtFix);
    EXPECT_EQ(viewer.DisplayText(), u"Syntax error");

    // Text and error each clear the other; the last one written is shown.
    viewer.SetText(u"X = ");
    EXPECT_FALSE(viewer.IsError());
    EXPECT_TRUE(viewer.IsText());
    EXPECT_EQ(viewer.DisplayText(), u"X = ");

    viewer.Error(u"Domain error");
    EXPECT_FALSE(viewer.IsText());
    EXPECT_EQ(viewer.DisplayText(), u"Domain error");

    // Writing a value clears both states. The mode is still Fix with no digit count, so 3 shows
    // with two decimals.
    viewer.SetValue(3.0);
    EXPECT_FALSE(viewer.IsError());
    EXPECT_FALSE(viewer.IsText());
    EXPECT_EQ(viewer.DisplayText(), u"3.00");
}

} // namespace
} // namespace kalvio
