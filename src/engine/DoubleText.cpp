// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DoubleText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The largest power of five in 64 bits.
constexpr int MaxFiveExponent = 27;

std::uint64_t PowerOfFive(int exponent) {
    static constexpr auto Powers = [] {
        std::array<std::uint64_t, MaxFiveExponent + 1> powers{};
        std::uint64_t power = 1;
        for (std::uint64_t& entry : powers) {
            entry = power;
            power *= 5;
        }
        return powers;
    }();
    return Powers.at(static_cast<std::size_t>(exponent));
}

// A positive double as m x 2^e with m odd.
struct TOddBinary {
    std::uint64_t Mantissa = 0;
    int Exponent = 0;
};

// Read off the bits: a normal double has an implicit leading one, a subnormal has none and the
// smallest exponent. The magnitude must not be 0.
TOddBinary OddBinary(double magnitude) {
    constexpr int FractionBits = 52;
    constexpr int ExponentBias = 1023;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << FractionBits) - 1);
    const auto biasedExponent = static_cast<int>(bits >> FractionBits);
    TOddBinary binary = biasedExponent == 0
                            ? TOddBinary{fraction, 1 - ExponentBias - FractionBits}
                            : TOddBinary{fraction | (std::uint64_t{1} << FractionBits),
                                         biasedExponent - ExponentBias - FractionBits};
    const int zeroBits = std::countr_zero(binary.Mantissa);
    binary.Mantissa >>= zeroBits;
    binary.Exponent += zeroBits;
    return binary;
}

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

void StripTrailingZeros(TDecimalDigits& digits) {
    while (digits.Count > 0 && digits.Digits[digits.Count - 1] == '0') {
        --digits.Count;
    }
}

// Appends digit characters, skipping leading zeros; `exponent` is the decimal exponent of
// the first character.
void AppendDigits(TDecimalDigits& result, std::string_view text, int exponent) {
    for (const char digit : text) {
        if (result.Count == 0 && digit == '0') {
            --exponent;
            continue;
        }
        if (result.Count == 0) {
            result.Exponent = exponent;
        }
        if (result.Count == TDecimalDigits::Capacity) {
            throw std::length_error("too many decimal digits");
        }
        result.Digits[result.Count++] = digit;
    }
}

// The exact halfway value T x 10^Q (T ending in 5) rounded away from zero at its last digit.
TDecimalDigits RoundHalfAway(const TExactDecimal& tie) {
    const std::uint64_t rounded = tie.T / 10 + 1;
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded).ptr;
    const int length = static_cast<int>(end - buffer.data());
    TDecimalDigits result;
    AppendDigits(result, {buffer.data(), static_cast<std::size_t>(length)}, length + tie.Q);
    StripTrailingZeros(result);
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

// The digits and exponent of a scientific text "d.ddde±x" (the point optional), as to_chars
// writes it: the digits are copied in one piece and the exponent read as it goes.
TDecimalDigits ScientificTextDigits(std::string_view text) {
    const std::size_t e = text.find('e');
    TDecimalDigits result;
    result.Digits[0] = text[0];
    const std::size_t fractionDigits =
        std::min<std::size_t>(e > 2 ? e - 2 : 0, TDecimalDigits::Capacity - 1);
    std::memcpy(result.Digits.data() + 1, text.data() + 2, fractionDigits);
    result.Count = static_cast<int>(fractionDigits) + 1;
    const bool isNegative = text[e + 1] == '-';
    int exponent = 0;
    for (std::size_t i = e + 2; i < text.size(); ++i) {
        exponent = exponent * 10 + (text[i] - '0');
    }
    result.Exponent = isNegative ? -exponent : exponent;
    StripTrailingZeros(result);
    return result;
}

// Rounds a digit text at `digits` digits; the text must be exact, so that halves away from zero
// are the first dropped digit being 5 or more.
TDecimalDigits RoundExactDigits(TDecimalDigits exact, int digits) {
    if (exact.Count <= digits) {
        return exact;
    }
    const char firstDropped = exact.Digits[static_cast<std::size_t>(digits)];
    exact.Count = digits;
    if (firstDropped >= '5') {
        int i = digits - 1;
        while (i >= 0 && exact.Digits[static_cast<std::size_t>(i)] == '9') {
            --i;
        }
        if (i < 0) {
            exact.Digits[0] = '1';
            exact.Count = 1;
            ++exact.Exponent;
            return exact;
        }
        ++exact.Digits[static_cast<std::size_t>(i)];
        exact.Count = i + 1;
    }
    StripTrailingZeros(exact);
    return exact;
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
    StripTrailingZeros(exact);
    return RoundExactDigits(exact, digits);
}

// The digits of a number of exactly `count` digits, without its trailing zeros; `exponent` is
// that of the first digit. Written two at a time from the end.
TDecimalDigits CountedDigits(std::uint64_t value, int count, int exponent) {
    static constexpr auto Pairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    TDecimalDigits digits;
    digits.Exponent = exponent;
    digits.Count = count;
    auto position = static_cast<std::size_t>(count);
    while (position >= 2) {
        position -= 2;
        std::memcpy(digits.Digits.data() + position, Pairs.data() + 2 * (value % 100), 2);
        value /= 100;
    }
    if (position == 1) {
        digits.Digits[0] = static_cast<char>('0' + value);
    }
    StripTrailingZeros(digits);
    return digits;
}

// Pedantic mode knows no 128-bit type; GCC and Clang on 64-bit targets have one.
__extension__ typedef unsigned __int128 TUInt128;

// Bits needed for the value; 0 for 0.
int BitLength(TUInt128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// m x 2^e scaled by 10^scale as the exact fraction numerator / denominator, both below 2^127, or
// nothing where they would not fit.
struct TScaledFraction {
    TUInt128 Numerator = 0;
    TUInt128 Denominator = 1;
};

std::optional<TScaledFraction> ScaledFraction(std::uint64_t mantissa, int exponent, int scale) {
    constexpr int MaxBits = 127;
    if (scale > MaxFiveExponent || scale < -MaxFiveExponent) {
        return std::nullopt;
    }
    // 10^scale = 5^scale x 2^scale: the powers of five and of two go above or below the line.
    const TUInt128 five = PowerOfFive(std::abs(scale));
    TScaledFraction fraction{mantissa, 1};
    (scale >= 0 ? fraction.Numerator : fraction.Denominator) *= five;
    const int twos = exponent + scale;
    TUInt128& shifted = twos >= 0 ? fraction.Numerator : fraction.Denominator;
    if (BitLength(shifted) + std::abs(twos) > MaxBits) {
        return std::nullopt;
    }
    shifted <<= std::abs(twos);
    return fraction;
}

struct TQuotient {
    TUInt128 Whole = 0;
    TUInt128 Remainder = 0;
};

// A power of two below the line, the common case of values near 1, is a shift.
TQuotient Divide(const TScaledFraction& fraction) {
    if ((fraction.Denominator & (fraction.Denominator - 1)) == 0) {
        const auto low = static_cast<std::uint64_t>(fraction.Denominator);
        const auto high = static_cast<std::uint64_t>(fraction.Denominator >> 64);
        const int shift = low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high);
        return {fraction.Numerator >> shift, fraction.Numerator & (fraction.Denominator - 1)};
    }
    const TUInt128 whole = fraction.Numerator / fraction.Denominator;
    return {whole, fraction.Numerator - whole * fraction.Denominator};
}

// |value| rounded to `digits` significant digits in exact integer arithmetic: the value scaled by
// a power of ten so that `digits` digits stand before the point, then its remainder compared
// with one half. Nothing where the scaled fraction does not fit in 128 bits (magnitudes far from
// 1) or for subnormal values.
// The rounding, and whether the value was rounded down from within one unit in its own last
// place of the half: only then can the shortest decimal of the value be that half.
struct TScaledRounding {
    TRoundedInteger Rounded;
    bool IsJustBelowHalf = false;
};

std::optional<TScaledRounding> RoundIntegerByScaling(double magnitude, int digits) {
    if (magnitude < std::numeric_limits<double>::min()) {
        return std::nullopt;
    }
    const auto [mantissa, exponent] = OddBinary(magnitude);
    const int leadingBitExponent = exponent + static_cast<int>(std::bit_width(mantissa)) - 1;
    // floor(log10(2^leadingBitExponent)): the decimal exponent is this or one more.
    int decimalExponent = (leadingBitExponent * 78913) >> 18;
    const std::uint64_t limit = PowerOfFive(digits) << digits; // 10^digits
    for (int attempt = 0; attempt < 2; ++attempt, ++decimalExponent) {
        const auto scaled = ScaledFraction(mantissa, exponent, digits - 1 - decimalExponent);
        if (!scaled) {
            return std::nullopt;
        }
        const auto [whole, remainder] = Divide(*scaled);
        if (whole >= limit) {
            continue; // the decimal exponent is one more
        }
        TScaledRounding result{{static_cast<std::uint64_t>(whole), decimalExponent - digits + 1}};
        if (remainder >= scaled->Denominator - remainder) {
            ++result.Rounded.Digits;
        } else {
            // The shortest decimal lies within half a unit in the last place of the value, and
            // that unit is at most 2^-52 of the value: the half is in reach only if
            // 1 - 2 x fraction <= 2^-52 x scaled value. Shifting by 51 keeps that test and more.
            constexpr int MarginBits = 51;
            const TUInt128 belowHalf = scaled->Denominator - 2 * remainder;
            result.IsJustBelowHalf = belowHalf <= (scaled->Numerator >> MarginBits);
        }
        return result;
    }
    return std::nullopt;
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
    const auto [mantissa, exponent] = OddBinary(magnitude);
    const int leadingBitExponent = exponent + static_cast<int>(std::bit_width(mantissa)) - 1;
    const int decimalExponent = (leadingBitExponent * 78913) >> 18;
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
    return RoundExactDigits(result, digits);
}

} // namespace

char TDecimalDigits::DigitAt(int exponent) const {
    const int index = Exponent - exponent;
    return index >= 0 && index < Count ? Digits[index] : '0';
}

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
    RequireFinite(value);
    const double magnitude = std::fabs(value);
    if (places < 0 || places > 20 || magnitude >= 1e17) {
        throw std::invalid_argument("decimal places or value out of range");
    }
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
    AppendDigits(result, text.substr(0, point), integerDigits - 1);
    if (point < text.size()) {
        AppendDigits(result, text.substr(point + 1), -1);
    }
    StripTrailingZeros(result);
    return result;
}

std::u16string DigitsToGeneralText(const TDecimalDigits& digits, bool isNegative, int precision) {
    // Built in place: at most a sign, 17 digits, a point and four zeros, or an exponent.
    std::array<char16_t, 32> text{};
    std::size_t length = 0;
    const auto put = [&](char16_t ch) { text[length++] = ch; };
    if (isNegative) {
        put(u'-');
    }
    const int exponent = digits.Exponent;
    if (exponent >= -4 && exponent < precision) {
        for (int position = std::max(exponent, 0); position >= 0; --position) {
            put(static_cast<char16_t>(digits.DigitAt(position)));
        }
        const int lastPosition = exponent - digits.Count + 1;
        if (lastPosition < 0) {
            put(u'.');
            for (int position = -1; position >= lastPosition; --position) {
                put(static_cast<char16_t>(digits.DigitAt(position)));
            }
        }
        return {text.data(), length};
    }
    put(static_cast<char16_t>(digits.Digits[0]));
    if (digits.Count > 1) {
        put(u'.');
        for (int i = 1; i < digits.Count; ++i) {
            put(static_cast<char16_t>(digits.Digits[static_cast<std::size_t>(i)]));
        }
    }
    put(u'E');
    if (exponent < 0) {
        put(u'-');
    }
    std::array<char, 8> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent)).ptr;
    for (const char* digit = buffer.data(); digit != end; ++digit) {
        put(static_cast<char16_t>(*digit));
    }
    return {text.data(), length};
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
    RequireFinite(value);
    const double magnitude = std::fabs(value);
    if (places < 0 || places > 20 || magnitude >= 1e17) {
        throw std::invalid_argument("decimal places or value out of range");
    }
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

TDecimalDigits RoundDigitsHalfAway(const TDecimalDigits& digits, int kept) {
    return kept < 0 ? TDecimalDigits{} : RoundExactDigits(digits, kept);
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
