// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvio {

// A non-negative decimal number: its significant digits without leading or trailing zeros
// (none for zero) and the decimal exponent of the first of them, so 0.0125 is "125" with
// exponent -2.
struct TDecimalDigits {
    static constexpr int Capacity = 40;

    std::array<char, Capacity> Digits{};
    int Count = 0;
    int Exponent = 0;

    bool IsZero() const { return Count == 0; }
    std::string_view Text() const { return {Digits.data(), static_cast<std::size_t>(Count)}; }
    // The digit at decimal position `exponent` (0 for the units), '0' outside the digits.
    char DigitAt(int exponent) const;
};

// |value| rounded to `digits` (1..17) significant digits, halves away from zero, decided on the
// exact binary value. `value` must be finite; std::invalid_argument otherwise.
TDecimalDigits RoundToSignificantDigits(double value, int digits);

// |value| rounded as RoundToSignificantDigits rounds it, as Digits x 10^Exponent where Digits has
// at most `digits` significant digits (trailing zeros are possible); 0 for zero. For callers that
// want the digits as a number rather than as characters.
struct TRoundedInteger {
    std::uint64_t Digits = 0;
    int Exponent = 0;
};
TRoundedInteger RoundToSignificantInteger(double value, int digits);

// |value| rounded to `places` (0..20) decimal places, halves away from zero. `value` must be
// finite and below 1E17 in magnitude; std::invalid_argument otherwise.
TDecimalDigits RoundToDecimalPlaces(double value, int places);

// The general form of a double with p significant digits (p clamped to 2..17, halves away from
// zero): positional for 0.0001 <= |v| < 10^p, otherwise "d.dddE-x". Used by the decimal
// conversion of doubles and by the result display. Zero of either sign gives "0"; NaN gives
// "NAN" and the infinities "INF" and "-INF".
std::u16string FloatToGeneralText(double value, int significantDigits);

// What a double stands for on show: the shortest decimal that reads back as |value| (at most 17
// significant digits), none for zero. `value` must be finite; std::invalid_argument otherwise.
TDecimalDigits ShortestDigits(double value);

// The shortest decimal of |value| rounded to `digits` (1..17) significant digits, halves away
// from zero, so that a typed half rounds as typed: 2.675 to three digits is 2.68. Where that
// decimal is no half this is RoundToSignificantDigits' result for up to 15 digits; a subnormal
// value, whose few bits stand for no decimal of many digits, is rounded as that function does.
TDecimalDigits RoundShownToSignificantDigits(double value, int digits);

// The shortest decimal of |value| rounded to `places` (0..20) decimal places, halves away from
// zero. `value` must be finite and below 1E17 in magnitude; std::invalid_argument otherwise.
TDecimalDigits RoundShownToDecimalPlaces(double value, int places);

// Exact digits rounded to their first `kept` digits, halves away from zero: zero for a negative
// count, 10^(Exponent+1) or zero for none kept.
TDecimalDigits RoundDigitsHalfAway(const TDecimalDigits& digits, int kept);

// The general form of rounded digits with the sign: positional while the first digit's exponent
// lies in -4..precision-1, otherwise "d.dddE-x". The digits must not be zero.
std::u16string DigitsToGeneralText(const TDecimalDigits& digits, bool isNegative, int precision);

// The general form of the shortest decimal rounded as RoundShownToSignificantDigits rounds it:
// the form every double on show takes.
std::u16string FloatToShownGeneralText(double value, int significantDigits);

// The shortest text that reads back as the same double, laid out as the general form with 15
// digits is (positional for 0.0001 <= |v| < 1E15): 0.3333333333333333, 1E15, 0.1. The settings
// file's form of a double.
std::u16string FloatToRoundTripText(double value);

} // namespace kalvio
