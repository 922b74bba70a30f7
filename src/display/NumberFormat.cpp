// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/NumberFormat.h"

#include "engine/Bcd.h"
#include "engine/DoubleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kalvio {

namespace {

// Values from here on have more integer digits than a positional form shows.
constexpr double PositionalLimit = 1e17;
// An exponent of 17 is a value of at least 1e17, the same bound as PositionalLimit.
constexpr int LargestPositionalExponent = 17;

// True when the text was written; callers then return it as the whole result.
bool AppendNonFinite(std::u16string& text, double value) {
    if (std::isnan(value)) {
        text += u"NAN";
    } else if (std::isinf(value)) {
        text += value > 0 ? u"INF" : u"-INF";
    } else {
        return false;
    }
    return true;
}

void AppendNumber(std::u16string& text, int number) {
    // Twelve characters hold any int with its sign.
    std::array<char, 12> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    text.append(buffer.data(), end);
}

// The integer digits (at least "0"), then "." and `decimals` digits when decimals > 0.
void AppendPositional(std::u16string& text, const TDecimalDigits& digits, int decimals,
                      bool isGrouped) {
    // Counts down from the highest integer position to position 0, putting ',' after positions 3,
    // 6, 9 and so on: 1234567 gives "1,234,567".
    for (int position = std::max(digits.Exponent, 0); position >= 0; --position) {
        text += static_cast<char16_t>(digits.DigitAt(position));
        if (isGrouped && position > 0 && position % 3 == 0) {
            text += u',';
        }
    }
    if (decimals > 0) {
        text += u'.';
        for (int position = -1; position >= -decimals; --position) {
            text += static_cast<char16_t>(digits.DigitAt(position));
        }
    }
}

int DecimalsShown(const TDecimalDigits& digits) {
    // Count - 1 - Exponent is the number of digits after the point: 12.34 (Count 4, Exponent 1)
    // gives 2; integers and zero give 0.
    return digits.IsZero() ? 0 : std::max(0, digits.Count - 1 - digits.Exponent);
}

// The sign, then the positional digits; a value that rounded to zero has no sign.
std::u16string PositionalText(const TDecimalDigits& digits, bool isNegative, int decimals,
                              bool isGrouped) {
    std::u16string text;
    // -0.004 at two places rounds to zero and is written "0.00" without a sign.
    if (isNegative && !digits.IsZero()) {
        text += u'-';
    }
    AppendPositional(text, digits, decimals, isGrouped);
    return text;
}

std::u16string FixedText(double value, int decimals, bool isGrouped) {
    std::u16string text;
    if (AppendNonFinite(text, value)) {
        return text;
    }
    if (std::fabs(value) >= PositionalLimit) {
        // Past the limit the general form with 17 digits takes over from the positional one.
        return FloatToShownGeneralText(value, 17);
    }
    const int places = std::clamp(decimals, 0, 18);
    return PositionalText(RoundShownToDecimalPlaces(value, places), value < 0, places, isGrouped);
}

std::u16string PatternText(double value, int maxDecimals, bool isGrouped) {
    std::u16string text;
    if (AppendNonFinite(text, value)) {
        return text;
    }
    if (std::fabs(value) >= PositionalLimit) {
        return FloatToShownGeneralText(value, 15);
    }
    // The decimals shown follow the rounded digits, so trailing zeros drop: 2.5 with up to 4
    // decimals is "2.5".
    const TDecimalDigits digits = RoundShownToDecimalPlaces(value, std::clamp(maxDecimals, 0, 20));
    return PositionalText(digits, value < 0, DecimalsShown(digits), isGrouped);
}

void AppendMantissa(std::u16string& text, const TDecimalDigits& digits, int length) {
    // The first digit shown is the one at the exponent's position; length - 1 more follow it after
    // the point.
    text += static_cast<char16_t>(digits.DigitAt(digits.Exponent));
    if (length > 1) {
        text += u'.';
        for (int i = 1; i < length; ++i) {
            text += static_cast<char16_t>(digits.DigitAt(digits.Exponent - i));
        }
    }
}

// One digit, ".", length-1 more, "E", the exponent's sign and at least three exponent digits.
std::u16string ExponentText(const TDecimalDigits& rounded, bool isNegative, int length) {
    std::u16string text;
    if (isNegative) {
        text += u'-';
    }
    AppendMantissa(text, rounded, length);
    // A zero value takes exponent 0 whatever its Exponent field holds.
    const int exponent = rounded.IsZero() ? 0 : rounded.Exponent;
    text += exponent < 0 ? u"E-" : u"E+";
    const int magnitude = std::abs(exponent);
    // Pads the exponent to three digits: 5 gives "005", 42 "042", 123 "123".
    text.append(magnitude < 100 ? (magnitude < 10 ? 2 : 1) : 0, u'0');
    AppendNumber(text, magnitude);
    return text;
}

// One digit, the other digits after ".", "E", the exponent's sign and its digits.
std::u16string ScientificPatternText(const TDecimalDigits& rounded, bool isNegative) {
    // Zero has no leading significant digit, so it gets this fixed text.
    if (rounded.IsZero()) {
        return u"0E+0";
    }
    std::u16string text;
    if (isNegative) {
        text += u'-';
    }
    // All Count digits are written, so 1 becomes "1E+0" with no point and 1.25 "1.25E+0".
    AppendMantissa(text, rounded, rounded.Count);
    text += rounded.Exponent < 0 ? u"E-" : u"E+";
    AppendNumber(text, std::abs(rounded.Exponent));
    return text;
}

// The exact digits of a decimal value, from its plain text. Only the first Capacity digits are
// kept: halves away from zero need no digit beyond the first one dropped.
TDecimalDigits BcdDigits(const TBcd& value) {
    const std::u16string plain = BcdToStr(value);
    // A text without a point is read as if it ended in one.
    const auto point = std::min(plain.find(u'.'), plain.size());
    const std::size_t first = plain.find_first_of(u"123456789");
    TDecimalDigits digits;
    // A text with no nonzero digit is zero and returns the default digits.
    if (first == std::u16string::npos) {
        return digits;
    }
    // Example: "123.45" has its first significant digit three places before the point, Exponent 2;
    // "0.0045" gives 1 - 4 = -3.
    digits.Exponent = first < point ? static_cast<int>(point - first) - 1
                                    : static_cast<int>(point) - static_cast<int>(first);
    for (std::size_t i = first; i < plain.size() && digits.Count < TDecimalDigits::Capacity; ++i) {
        if (plain[i] != u'.') {
            digits.Digits[static_cast<std::size_t>(digits.Count++)] = static_cast<char>(plain[i]);
        }
    }
    // Trailing zeros are dropped so that Count is the number of significant digits.
    while (digits.Count > 0 && digits.Digits[static_cast<std::size_t>(digits.Count - 1)] == '0') {
        --digits.Count;
    }
    return digits;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// The decimal exponent of the first significant digit of a valid unsigned number text with
// at least one such digit; tells an overflow from an underflow.
long long DecimalScale(std::string_view number) {
    const auto mantissaEnd = std::min(number.find_first_of("Ee"), number.size());
    const auto point = std::min(number.find('.'), mantissaEnd);
    const auto first = number.find_first_of("123456789");
    // Same position rule as BcdDigits: "0.00123e-5" has scale -3 before the exponent and -8 after.
    long long scale = first < point ? static_cast<long long>(point - first) - 1
                                    : static_cast<long long>(point) - static_cast<long long>(first);
    if (mantissaEnd < number.size()) {
        auto exponentText = number.substr(mantissaEnd + 1);
        // The text is valid, so a present exponent holds at least one digit after any sign.
        const bool isNegative = exponentText.front() == '-';
        if (exponentText.front() == '-' || exponentText.front() == '+') {
            exponentText.remove_prefix(1);
        }
        // Saturates: an exponent this large overflows or underflows whatever the digits.
        long long exponent = 0;
        // The loop stops once the exponent reaches 1e8, which keeps it far from long long
        // overflow.
        for (std::size_t k = 0; k < exponentText.size() && exponent < 100000000; ++k) {
            exponent = exponent * 10 + (exponentText[k] - '0');
        }
        scale += isNegative ? -exponent : exponent;
    }
    return scale;
}

} // namespace

std::u16string FloatToFixedText(double value, int decimals) {
    return FixedText(value, decimals, false);
}

std::u16string FloatToNumberText(double value, int decimals) {
    return FixedText(value, decimals, true);
}

std::u16string FloatToExponentText(double value, int digits) {
    std::u16string text;
    if (AppendNonFinite(text, value)) {
        return text;
    }
    // The length is the number of significant digits, held between 2 and 17.
    const int length = std::clamp(digits, 2, 17);
    return ExponentText(RoundShownToSignificantDigits(value, length), value < 0, length);
}

std::u16string FloatToPatternText(double value, int maxDecimals) {
    return PatternText(value, maxDecimals, false);
}

std::u16string FloatToGroupedPatternText(double value, int maxDecimals) {
    return PatternText(value, maxDecimals, true);
}

std::u16string FloatToScientificPatternText(double value, int maxDecimals) {
    std::u16string text;
    if (AppendNonFinite(text, value)) {
        return text;
    }
    // maxDecimals decimals mean one more significant digit, so 0 to 16 decimals give 1 to 17
    // digits.
    return ScientificPatternText(
        RoundShownToSignificantDigits(value, std::clamp(maxDecimals, 0, 16) + 1), value < 0);
}

std::u16string BcdToFixedText(const TBcd& value, int decimals, bool isGrouped) {
    const TDecimalDigits exact = BcdDigits(value);
    const int places = std::clamp(decimals, 0, 18);
    // Seventeen or more integer digits leave the positional form, as PositionalLimit does for the
    // double.
    if (!exact.IsZero() && exact.Exponent >= LargestPositionalExponent) {
        return DigitsToGeneralText(RoundDigitsHalfAway(exact, 17), value.IsNegative(), 17);
    }
    // Keeping Exponent + places + 1 significant digits rounds at the last shown decimal: 123.456
    // with 2 places keeps 5 digits, 123.46.
    return PositionalText(RoundDigitsHalfAway(exact, exact.Exponent + places + 1),
                          value.IsNegative(), places, isGrouped);
}

std::u16string BcdToExponentText(const TBcd& value, int digits) {
    const int length = std::clamp(digits, 2, 17);
    return ExponentText(RoundDigitsHalfAway(BcdDigits(value), length), value.IsNegative(), length);
}

std::u16string BcdToScientificPatternText(const TBcd& value, int maxDecimals) {
    return ScientificPatternText(
        RoundDigitsHalfAway(BcdDigits(value), std::clamp(maxDecimals, 0, 16) + 1),
        value.IsNegative());
}

std::optional<std::int64_t> RoundToInt64(double value) {
    // 2^63, the first integer past the range.
    constexpr double Limit = 9223372036854775808.0;
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -3.5 gives -4;
    // other fractions go to the nearest integer.
    double rounded = std::trunc(value);
    const double rest = std::fabs(value - rounded);
    const double away = value < 0 ? -1.0 : 1.0;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0)) {
        rounded += away;
    }
    // -2^63 itself fits, +2^63 does not.
    if (rounded < -Limit || rounded >= Limit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

std::optional<double> TextToFloat(std::u16string_view text) {
    std::size_t i = 0;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        return i - start;
    };
    // Space and tab may surround the number; the sign is read apart so that from_chars sees an
    // unsigned text.
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    const bool isNegative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    std::size_t mantissaDigits = skipDigits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    // ".5" and "5." are accepted, a lone "." is not; an "E" needs at least one digit after its
    // sign.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
            ++i;
        }
        if (skipDigits() == 0) {
            return std::nullopt;
        }
    }
    const std::size_t numberEnd = i;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // Only ASCII is left between digitsStart and numberEnd.
    std::string ascii;
    for (std::size_t k = digitsStart; k < numberEnd; ++k) {
        ascii += static_cast<char>(text[k]);
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    // from_chars reports overflow and underflow alike, and the decimal scale tells them apart:
    // "1e400" gives nothing, "1e-400" gives zero.
    if (error == std::errc::result_out_of_range) {
        if (DecimalScale(ascii) > 0) {
            return std::nullopt;
        }
        magnitude = 0;
    } else if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    // The sign is put back afterwards, so "-0" gives negative zero.
    return isNegative ? -magnitude : magnitude;
}

} // namespace kalvio
