// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/DecimalDigits.h"

#include <string>

namespace kalvio {

// |value| rounded to `digits` (1..17) significant digits, halves away from zero, decided on the
// exact binary value. `value` must be finite; std::invalid_argument otherwise.
TDecimalDigits RoundToSignificantDigits(double value, int digits);

// |value| rounded as RoundToSignificantDigits rounds it, as Digits x 10^Exponent where Digits has
// at most `digits` significant digits (trailing zeros are possible); 0 for zero. For callers that
// want the digits as a number rather than as characters.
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

// The general form of the shortest decimal rounded as RoundShownToSignificantDigits rounds it:
// the form every double on show takes.
std::u16string FloatToShownGeneralText(double value, int significantDigits);

// The shortest text that reads back as the same double, laid out as the general form with 15
// digits is (positional for 0.0001 <= |v| < 1E15): 0.3333333333333333, 1E15, 0.1. The settings
// file's form of a double.
std::u16string FloatToRoundTripText(double value);

} // namespace kalvio
