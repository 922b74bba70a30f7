// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DoubleText.h"

#include "engine/ScaledRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace kalvio {

namespace {

// |value| as T x 10^Q with T not divisible by 10, when T fits in 64 bits. Only such values can
// lie exactly halfway between two roundings of at most 18 digits.
struct TExactDecimal {
    std::uint64_t T = 0;
    int Q = 0;
};

std::optional<TExactDecimal> ExactDecimal(double magnitude) {
    const auto [mantissa, exponent] = OddBinary(magnitude);
    // m x 2^e = (m / 5^e) x 10^e, or (m x 5^-e) x 10^e for negative e.
    if (exponent >= 0) {
        if (exponent > MaxFiveExponent || mantissa % PowerOfFive(exponent) != 0) {
            return std::nullopt;
        }
        return TExactDecimal{mantissa / PowerOfFive(exponent), exponent};
    }
    if (-exponent > MaxFiveExponent) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    if (__builtin_mul_overflow(mantissa, PowerOfFive(-exponent), &digits)) {
        return std::nullopt;
    }
    return TExactDecimal{digits, exponent};
}

// Adds one unit in the last place of a digit text with an optional "."; a carry out of the
// first digit widens the text. Returns the new length.
std::size_t IncrementLastDigit(std::array<char, 48>& buffer, std::size_t length) {
    for (std::size_t i = length; i-- > 0;) {
        if (buffer[i] == '.') {
            continue;
        }
        if (buffer[i] != '9') {
            ++buffer[i];
            return length;
        }
        buffer[i] = '0';
    }
    std::copy_backward(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length),
                       buffer.begin() + static_cast<std::ptrdiff_t>(length) + 1);
    buffer[0] = '1';
    return length + 1;
}

int DigitCount(std::uint64_t value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// The exact halfway value T x 10^Q (T ending in 5) rounded away from zero at its last digit.
TDecimalDigits RoundHalfAway(const TExactDecimal& tie) {
    const std::uint64_t rounded = tie.T / 10 + 1;
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded).ptr;
    const int length = static_cast<int>(end - buffer.data());
    TDecimalDigits result;
    result.Append({buffer.data(), static_cast<std::size_t>(length)}, length + tie.Q);
    result.StripTrailingZeros();
    return result;
}

void RequireFinite(double value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("value is not finite");
    }
}

// The magnitude that a rounding to `digits` significant digits works on, once the value and the
// digit count are known to be ones it can round.
double RoundableMagnitude(double value, int digits) {
    RequireFinite(value);
    if (digits < 1 || digits > 17) {
        throw std::invalid_argument("significant digits out of range");
    }
    return std::fabs(value);
}

// The same for a rounding to `places` decimal places.
double PlaceableMagnitude(double value, int places) {
    RequireFinite(value);
    const double magnitude = std::fabs(value);
    if (places < 0 || places > 20 || magnitude >= 1e17) {
        throw std::invalid_argument("decimal places or value out of range");
    }
    return magnitude;
}

// Whole numbers below 2^53, the everyday results, have their exact digits at hand.
std::optional<TDecimalDigits> RoundWholeNumber(double magnitude, int digits) {
    constexpr double ExactIntegerLimit = 9007199254740992.0; // 2^53
    if (magnitude >= ExactIntegerLimit || magnitude != std::floor(magnitude)) {
        return std::nullopt;
    }
    TDecimalDigits exact;
    const auto end = std::to_chars(exact.Digits.data(), exact.Digits.data() + exact.Digits.size(),
                                   static_cast<std::uint64_t>(magnitude))
                         .ptr;
    exact.Count = static_cast<int>(end - exact.Digits.data());
    exact.Exponent = exact.Count - 1;
    exact.StripTrailingZeros();
    return RoundDigitsHalfAway(exact, digits);
}

// The rounded number as digits; a carry into one more digit is 10^digits.
TDecimalDigits ScaledDigits(const TRoundedInteger& rounded, int digits) {
    const int decimalExponent = rounded.Exponent + digits - 1;
    if (rounded.Digits == PowerOfFive(digits) << digits) {
        return CountedDigits(1, 1, decimalExponent + 1);
    }
    return CountedDigits(rounded.Digits, digits, decimalExponent);
}

// Up to 15 digits the shortest decimal rounds as the value itself unless it is the half that
// the value lies just below (the exact rounding is faster): the rounding to `digits` significant
// digits, or nothing.
constexpr int MaxExactShownDigits = 15;

std::optional<TRoundedInteger> RoundShownByScaling(double magnitude, int digits) {
    if (digits < 1 || digits > MaxExactShownDigits) {
        return std::nullopt;
    }
    const auto rounding = RoundIntegerByScaling(magnitude, digits);
    if (!rounding || rounding->IsJustBelowHalf) {
        return std::nullopt;
    }
    return rounding->Rounded;
}

// The same at `places` decimal places: the decimal exponent, and so the digit count, is the one
// the bits suggest or one more.
std::optional<TDecimalDigits> RoundShownPlacesByScaling(double magnitude, int places) {
    const int decimalExponent = DecimalExponentBelow(OddBinary(magnitude));
    for (const int digits : {decimalExponent + places + 1, decimalExponent + places + 2}) {
        const auto rounded = RoundShownByScaling(magnitude, digits);
        if (!rounded) {
            return std::nullopt;
        }
        if (rounded->Exponent == -places) {
            return ScaledDigits(*rounded, digits);
        }
    }
    return std::nullopt;
}

std::optional<TDecimalDigits> RoundByScaling(double magnitude, int digits) {
    const auto rounding = RoundIntegerByScaling(magnitude, digits);
    if (!rounding) {
        return std::nullopt;
    }
    return ScaledDigits(rounding->Rounded, digits);
}

TDecimalDigits ShortestTextDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific)
                         .ptr;
    return ScientificTextDigits({buffer.data(), static_cast<std::size_t>(end - buffer.data())});
}

// Rounding the shortest text that reads back as the value gives the rounding of the exact value
// whenever no rounding boundary lies between the two; with at most 15 digits kept, such a
// boundary would itself be a shorter text that reads back, unless the shortest text is the
// boundary. Returns nothing in that case, for more than 15 digits, and for subnormal values,
// whose shortest text can be far from the value (5E-324 for 4.94065645841247E-324).
std::optional<TDecimalDigits> RoundShortestText(double magnitude, int digits) {
    constexpr int MaxShortcutDigits = 15;
    if (digits > MaxShortcutDigits || magnitude < std::numeric_limits<double>::min()) {
        return std::nullopt;
    }
    const TDecimalDigits result = ShortestTextDigits(magnitude);
    // The shortest text on a boundary: which side the value lies on is not in the text.
    if (result.Count == digits + 1 && result.Digits[static_cast<std::size_t>(digits)] == '5') {
        return std::nullopt;
    }
    // Elsewhere the text rounds as the exact value would, as if it were exact.
    return RoundDigitsHalfAway(result, digits);
}

} // namespace

TDecimalDigits RoundToSignificantDigits(double value, int digits) {
    const double magnitude = RoundableMagnitude(value, digits);
    if (magnitude == 0) {
        return {};
    }
    if (const auto whole = RoundWholeNumber(magnitude, digits)) {
        return *whole;
    }
    if (const auto scaled = RoundByScaling(magnitude, digits)) {
        return *scaled;
    }
    if (const auto shortcut = RoundShortestText(magnitude, digits)) {
        return *shortcut;
    }
    // to_chars rounds halves to even; only an exact tie needs the other direction.
    if (const auto exact = ExactDecimal(magnitude);
        exact && exact->T % 10 == 5 && DigitCount(exact->T) == digits + 1) {
        return RoundHalfAway(*exact);
    }
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    return ScientificTextDigits({buffer.data(), static_cast<std::size_t>(end - buffer.data())});
}

TRoundedInteger RoundToSignificantInteger(double value, int digits) {
    const double magnitude = std::fabs(value);
    if (std::isfinite(value) && magnitude != 0 && digits >= 1 && digits <= 17) {
        if (const auto rounding = RoundIntegerByScaling(magnitude, digits)) {
            return rounding->Rounded;
        }
    }
    // Elsewhere from the characters, which also refuse what cannot be rounded.
    const TDecimalDigits text = RoundToSignificantDigits(value, digits);
    TRoundedInteger result;
    for (const char digit : text.Text()) {
        result.Digits = result.Digits * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    result.Exponent = text.Exponent - text.Count + 1;
    return result;
}

TDecimalDigits RoundToDecimalPlaces(double value, int places) {
    const double magnitude = PlaceableMagnitude(value, places);
    if (magnitude == 0) {
        return {};
    }
    std::array<char, 48> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::fixed, places)
                         .ptr;
    auto length = static_cast<std::size_t>(end - buffer.data());
    // m x 2^e lies halfway between two multiples of 10^-places exactly when e = -(places + 1).
    // to_chars then takes the even neighbour, the lower one when (m x 5^places - 1) / 2 is
    // even, that is when m = 1 modulo 4.
    if (const auto binary = OddBinary(magnitude);
        binary.Exponent == -(places + 1) && binary.Mantissa % 4 == 1) {
        length = IncrementLastDigit(buffer, length);
    }
    const std::string_view text(buffer.data(), length);
    const auto point = std::min(text.find('.'), text.size());
    const int integerDigits = static_cast<int>(point);
    TDecimalDigits result;
    result.Append(text.substr(0, point), integerDigits - 1);
    if (point < text.size()) {
        result.Append(text.substr(point + 1), -1);
    }
    result.StripTrailingZeros();
    return result;
}

namespace {

// NaN, the infinities and zero have fixed texts; nothing for other values.
std::optional<std::u16string> SpecialText(double value) {
    if (std::isnan(value)) {
        return u"NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? u"INF" : u"-INF";
    }
    if (value == 0) {
        return u"0";
    }
    return std::nullopt;
}

} // namespace

std::u16string FloatToGeneralText(double value, int significantDigits) {
    if (auto special = SpecialText(value)) {
        return *std::move(special);
    }
    const int precision = std::clamp(significantDigits, 2, 17);
    return DigitsToGeneralText(RoundToSignificantDigits(value, precision), value < 0, precision);
}

TDecimalDigits ShortestDigits(double value) {
    RequireFinite(value);
    const double magnitude = std::fabs(value);
    return magnitude == 0 ? TDecimalDigits{} : ShortestTextDigits(magnitude);
}

TDecimalDigits RoundShownToSignificantDigits(double value, int digits) {
    const double magnitude = RoundableMagnitude(value, digits);
    // Zero, and a subnormal value, which holds too few bits to stand for a decimal of many
    // digits, are shown as they are. A whole number below 2^53 has no shorter text than its own
    // digits.
    if (magnitude < std::numeric_limits<double>::min()) {
        return RoundToSignificantDigits(value, digits);
    }
    if (const auto whole = RoundWholeNumber(magnitude, digits)) {
        return *whole;
    }
    if (const auto rounded = RoundShownByScaling(magnitude, digits)) {
        return ScaledDigits(*rounded, digits);
    }
    return RoundDigitsHalfAway(ShortestTextDigits(magnitude), digits);
}

TDecimalDigits RoundShownToDecimalPlaces(double value, int places) {
    const double magnitude = PlaceableMagnitude(value, places);
    if (magnitude == 0) {
        return {};
    }
    if (magnitude >= std::numeric_limits<double>::min()) {
        if (const auto rounded = RoundShownPlacesByScaling(magnitude, places)) {
            return *rounded;
        }
    }
    const TDecimalDigits shortest = ShortestTextDigits(magnitude);
    return RoundDigitsHalfAway(shortest, shortest.Exponent + places + 1);
}

std::u16string FloatToShownGeneralText(double value, int significantDigits) {
    if (auto special = SpecialText(value)) {
        return *std::move(special);
    }
    const int precision = std::clamp(significantDigits, 2, 17);
    return DigitsToGeneralText(RoundShownToSignificantDigits(value, precision), value < 0,
                               precision);
}

std::u16string FloatToRoundTripText(double value) {
    if (auto special = SpecialText(value)) {
        return *std::move(special);
    }
    // Laid out as the 15-digit form always was, so that a value of up to 15 digits is written
    // as before.
    constexpr int PositionalDigits = 15;
    return DigitsToGeneralText(ShortestDigits(value), value < 0, PositionalDigits);
}

} // namespace kalvio
