// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/CalcResultViewer.h"

#include "display/NumberFormat.h"
#include "display/PreRounding.h"
#include "engine/DoubleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string_view>

namespace kalvio {

namespace {

// mantissa x 10^exponent, with exact powers of ten where a double holds them.
double ScaleByPowerOfTen(double mantissa, long long exponent) {
    // Every power up to 1e22 is exact in a double, so within this range the result is rounded only
    // once.
    static const std::array<double, 23> Powers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent < 23) {
        return mantissa * Powers[static_cast<std::size_t>(exponent)];
    }
    if (exponent < 0 && exponent > -23) {
        return mantissa / Powers[static_cast<std::size_t>(-exponent)];
    }
    // Past ±800 the result lies outside the double range for any finite nonzero mantissa, so the
    // clamp changes no result and keeps the exponent small.
    return mantissa * std::pow(10.0, static_cast<double>(std::clamp(exponent, -800LL, 800LL)));
}

// Only ASCII text is tried; a leading '+' is dropped because from_chars takes only '-', and the
// whole text must be read: "+12" gives 12, while "", "12x" or a value past int give nothing.
std::optional<int> TextToInteger(std::u16string_view text) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(c);
    }
    const char* begin = ascii.data() + (ascii.starts_with('+') ? 1 : 0);
    const char* end = ascii.data() + ascii.size();
    int value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

struct TMantissaExponent {
    double Mantissa = 0;
    long long Exponent = 0;
};

// A number text split at its "E", both halves read back.
std::optional<TMantissaExponent> SplitAtExponent(std::u16string_view text) {
    // Without an "E" the substr takes the whole text and the exponent is 0.
    const auto mark = text.find(u'E');
    const auto mantissa = TextToFloat(text.substr(0, mark));
    if (!mantissa) {
        return std::nullopt;
    }
    if (mark == std::u16string_view::npos) {
        return TMantissaExponent{*mantissa, 0};
    }
    const auto exponent = TextToInteger(text.substr(mark + 1));
    if (!exponent) {
        return std::nullopt;
    }
    return TMantissaExponent{*mantissa, *exponent};
}

long long TruncateToMultipleOfThree(long long exponent) {
    // Integer division truncates toward zero: 7 gives 6, -7 gives -6, -2 gives 0.
    return exponent / 3 * 3;
}

std::u16string WithoutExponentPlus(std::u16string text) {
    // Only the first "E+" is touched: "1.5E+12" becomes "1.5E12"; "1.5E-3" stays as it is.
    if (const auto plus = text.find(u"E+"); plus != std::u16string::npos) {
        text.erase(plus + 1, 1);
    }
    return text;
}

// "#." + decimals "#" + "E+", written without the "+" of positive exponents.
std::u16string ScientificText(double value, int decimals) {
    return WithoutExponentPlus(FloatToScientificPatternText(value, decimals));
}

void AppendInteger(std::u16string& text, long long number) {
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    text.append(buffer.data(), end);
}

std::u16string Digits(std::uint64_t number, unsigned base) {
    static const std::u16string_view Symbols = u"0123456789ABCDEF";
    std::u16string text;
    // Digits come least significant first and are reversed afterwards; the do-while gives "0" for
    // zero. Symbols exist for bases up to 16.
    do {
        text += Symbols[number % base];
        number /= base;
    } while (number != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

// Seconds rounded to two decimals, halves away from zero.
double RoundHundredths(double seconds) {
    const double half = seconds < 0 ? -0.5 : 0.5;
    // Example: 59.996 seconds gives 5999.6 + 0.5, truncated to 6000, so 60; DmsText carries that
    // into the minutes.
    return std::trunc(seconds / 0.01 + half) * 0.01;
}

} // namespace

std::u16string TCalcResultViewer::ValueText() {
    return FormatValue();
}

std::u16string TCalcResultViewer::DisplayText() {
    // The setters keep error and text from both being set; the value is formatted only when
    // neither is.
    if (FIsError) {
        return FErrorMessage;
    }
    if (FIsText) {
        return FText;
    }
    // A formatting step that throws leaves the display showing "Error" instead of passing the
    // exception on.
    try {
        return ValueText();
    } catch (const std::exception&) {
        return u"Error";
    }
}

// The decimal twin is not touched here; owners set it with SetBcdValue.
void TCalcResultViewer::SetValue(double value) {
    FIsError = false;
    FIsText = false;
    FValue = value;
}

void TCalcResultViewer::SetEng(int eng) {
    FEng = eng;
    FEngError = false;
}

void TCalcResultViewer::SetText(const std::u16string& text) {
    FIsError = false;
    FText = text;
    FIsText = true;
}

void TCalcResultViewer::Error(const std::u16string& message) {
    FIsError = true;
    FIsText = false;
    FErrorMessage = message;
}

std::u16string TCalcResultViewer::FormatValue() {
    const double value = ShownValue();
    switch (FViewMode) {
    case vtNormal:
        return WithPercent(NormalText(value, FIsGroupingSeparator));
    case vtFix:
        // Only Fix and Sci go through PreRoundValue with the digit number and round selector; the
        // other modes format the shown value directly.
        return WithPercent(FixText(PreRoundValue(value, FDigitNumber, FRoundSelector)));
    case vtSci:
        return WithPercent(SciText(PreRoundValue(value, FDigitNumber, FRoundSelector)));
    case vtEng:
        // Eng, Dms, Hex and Bin format the scaled value but append no '%' themselves; only their
        // fallback to the normal form adds it. vtNotView shows an empty text.
        return EngText(value);
    case vtDms:
        return DmsText(value);
    case vtHex:
        return IntegerText(value, 16);
    case vtBin:
        return IntegerText(value, 2);
    case vtNotView:
        break;
    }
    return {};
}

// The percentage scales the shown value only; the stored value stays as it is.
double TCalcResultViewer::ShownValue() const {
    return FIsPercent ? FValue * 100 : FValue;
}

std::u16string TCalcResultViewer::WithPercent(std::u16string text) const {
    if (FIsPercent) {
        text += u'%';
    }
    return text;
}

std::u16string TCalcResultViewer::NormalText(double value, bool isGrouped) const {
    if (FIsBigDecimal) {
        return DecimalNormalText(isGrouped);
    }
    if (isGrouped) {
        // Example with 10 significant digits: 1234567.891 first gives "1,234,568", 7 digits and 2
        // separators, so it is written again with 10 - 7 + 1 = 4 decimals. A value below 1000 has
        // no separator and takes the general form.
        const std::u16string integerText = FloatToGroupedPatternText(value, 0);
        const auto separators =
            static_cast<int>(std::count(integerText.begin(), integerText.end(), u','));
        const int length = static_cast<int>(integerText.size()) - separators;
        // Grouping only when the integer digits fit; the decimals fill up to one more digit
        // than N, as the established display does.
        if (separators > 0 && length <= FSignificantDigits) {
            return FloatToGroupedPatternText(value, FSignificantDigits - length + 1);
        }
    }
    return FloatToShownGeneralText(value, FSignificantDigits);
}

// The decimal value scaled like the double, so that a percentage never shows the unscaled
// decimal; "Error" where the decimal library refuses.
template <class TFormat> std::u16string TCalcResultViewer::DecimalText(TFormat format) const {
    try {
        // The percentage is applied by decimal multiplication here, while the double path scales
        // in ShownValue.
        return format(FIsPercent ? BcdMultiply(FBcdValue, IntegerToBcd(100)) : FBcdValue);
    } catch (const EBcdException&) {
        return u"Error";
    }
}

std::u16string TCalcResultViewer::DecimalNormalText(bool isGrouped) const {
    return DecimalText([&](const TBcd& value) {
        if (isGrouped) {
            const std::u16string integerText = BcdToPatternText(value, 0);
            const auto separators =
                static_cast<int>(std::count(integerText.begin(), integerText.end(), u','));
            const int length = static_cast<int>(integerText.size()) - separators;
            if (separators > 0 && length <= FBcdSignificantDigits) {
                return BcdToPatternText(value, FBcdSignificantDigits - length + 1);
            }
        }
        return BcdToGeneralText(value, FBcdSignificantDigits);
    });
}

// Decimal mode rounds its exact value; the directed pre-roundings, which no window sets, work on
// the double.
bool TCalcResultViewer::IsDecimalRounding() const {
    // Only rs54 sends Fix and Sci to the decimal value; with any other selector they format the
    // pre-rounded double even in decimal mode.
    return FIsBigDecimal && FRoundSelector == rs54;
}

std::u16string TCalcResultViewer::FixText(double value) const {
    // No digit number given means two decimals.
    const int decimals = FDigitNumber >= 0 ? FDigitNumber : 2;
    if (IsDecimalRounding()) {
        return DecimalText([&](const TBcd& shown) {
            return BcdToFixedText(shown, decimals, FIsGroupingSeparator);
        });
    }
    return FIsGroupingSeparator ? FloatToNumberText(value, decimals)
                                : FloatToFixedText(value, decimals);
}

std::u16string TCalcResultViewer::SciText(double value) const {
    if (IsDecimalRounding()) {
        return DecimalText([&](const TBcd& shown) -> std::u16string {
            if (FDigitNumber >= 0) {
                return BcdToExponentText(shown, FDigitNumber);
            }
            // Zero is written as a bare "0" rather than a mantissa with an exponent.
            if (BcdIsZero(shown)) {
                return u"0";
            }
            return WithoutExponentPlus(
                BcdToScientificPatternText(shown, std::max(FSignificantDigits - 1, 0)));
        });
    }
    if (FDigitNumber >= 0) {
        return FloatToExponentText(value, FDigitNumber);
    }
    if (value == 0) {
        return u"0";
    }
    // N significant digits mean N - 1 decimals after the leading digit, never fewer than none.
    return ScientificText(value, std::max(FSignificantDigits - 1, 0));
}

// The value with an exponent that is a multiple of three, moved from Eng toward zero by the
// value's own exponent. Falls back to the normal form when the mantissa would not fit in N + 1
// characters or vanishes.
std::u16string TCalcResultViewer::EngText(double value) {
    const int decimals = std::max(FSignificantDigits - 1, 0);
    // Traced with N = 10 and Eng = 3: 12345 splits as 12345 and exponent 0, the exponent becomes 3
    // and the mantissa 12.345 gives "12.345E3"; with Eng = 0 it is "12345E0". A negative Eng moves
    // the other way: 0.00012 with Eng = -3 gives "0.12E-3".
    const auto parts = SplitAtExponent(NormalText(value, false));
    if (!parts) {
        return EngFailure(value);
    }
    if (parts->Mantissa == 0) {
        return u"0";
    }
    // An Eng that is not a multiple of three snaps toward zero: Eng 5 with exponent 0 gives 3.
    long long exponent = TruncateToMultipleOfThree(parts->Exponent + FEng);
    std::u16string mantissaText;
    // Positive exponents leave a mantissa written with at most N - 1 decimals; zero and negative
    // ones can scale it up, so it takes the general form and is checked for an exponent below.
    if (exponent > 0) {
        mantissaText = FloatToPatternText(
            ScaleByPowerOfTen(parts->Mantissa, parts->Exponent - exponent), decimals);
    } else {
        mantissaText = FloatToShownGeneralText(
            ScaleByPowerOfTen(parts->Mantissa, parts->Exponent - exponent), FSignificantDigits);
        if (mantissaText.find(u'E') != std::u16string::npos) {
            // Too far from positional notation: start again from the value's own exponent.
            const auto own = SplitAtExponent(ScientificText(value, decimals));
            if (!own) {
                return EngFailure(value);
            }
            exponent = TruncateToMultipleOfThree(exponent + own->Exponent);
            mantissaText = FloatToPatternText(
                ScaleByPowerOfTen(own->Mantissa, own->Exponent - exponent), decimals);
        }
    }
    // The length counts sign and decimal point too, so with N = 10 at most 11 characters fit.
    if (static_cast<int>(mantissaText.size()) > FSignificantDigits + 1) {
        return EngFailure(value);
    }
    std::u16string text = mantissaText + u'E';
    AppendInteger(text, exponent);
    // Reading the text back catches a mantissa that rounded to zero or a text that no longer
    // parses; both end in EngFailure.
    const auto readBack = TextToFloat(text);
    if (!readBack || *readBack == 0) {
        return EngFailure(value);
    }
    return text;
}

// Where the form cannot be made the value is shown in the normal form, never an earlier text.
std::u16string TCalcResultViewer::EngFailure(double value) {
    // Only a write of Eng clears this flag again.
    FEngError = true;
    return WithPercent(NormalText(value, FIsGroupingSeparator));
}

std::u16string TCalcResultViewer::DmsText(double value) {
    // NAN and the infinities have no degrees to show.
    if (!std::isfinite(value)) {
        return u"Error";
    }
    const double magnitude = std::fabs(value);
    double degrees = std::trunc(magnitude);
    double minutes = std::trunc((magnitude - degrees) * 60);
    // Guards against (magnitude - degrees) * 60 rounding up to 60.
    if (minutes >= 60) {
        degrees += 1;
        minutes -= 60;
    }
    // Seconds come from what degrees and minutes leave, rounded to hundredths, and 60 carries
    // upward: 1.9999999 gives 1 degree, 59 minutes and 59.99964 seconds, which round to 60 and end
    // as 2°0′0″.
    double seconds = RoundHundredths((magnitude - degrees - minutes / 60) * 3600);
    if (seconds >= 60) {
        minutes += 1;
        if (minutes >= 60) {
            degrees += 1;
            minutes -= 60;
        }
        seconds -= 60;
    }
    const std::u16string degreesText = FloatToGeneralText(degrees, FSignificantDigits);
    if (degreesText.find(u'E') != std::u16string::npos) {
        // The switch to vtNormal stays in FViewMode, so later requests use the normal form too.
        FViewMode = vtNormal;
        return ValueText();
    }
    // The parts come from the magnitude and the sign is written once in front; -0.0 is not below
    // zero and gets no sign.
    std::u16string text = value < 0 ? u"-" : u"";
    text += degreesText + u"\u00B0" + FloatToGeneralText(minutes, 15) + u"\u2032" +
            FloatToGeneralText(seconds, 15) + u"\u2033";
    return text;
}

// A value outside the 64-bit range has no integer digits to show: it is written as vtNormal
// would write it instead of as a wrong number.
std::u16string TCalcResultViewer::IntegerText(double value, int base) const {
    // RoundToInt64 rounds halves to even and gives nothing for NaN or a value outside the int64
    // range.
    const auto integer = RoundToInt64(value);
    if (!integer) {
        return WithPercent(NormalText(value, FIsGroupingSeparator));
    }
    const std::u16string prefix = base == 16 ? u"0x" : u"0b";
    // Negative integers show their 64-bit two's complement: -1 in vtHex is "0x" followed by
    // sixteen 'F'.
    return prefix + Digits(static_cast<std::uint64_t>(*integer), static_cast<unsigned>(base));
}

} // namespace kalvio
