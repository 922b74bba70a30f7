// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ScaledRounding.h"

#include <cstdlib>
#include <limits>

namespace kalvio {

namespace {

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

} // namespace

std::optional<TScaledRounding> RoundIntegerByScaling(double magnitude, int digits) {
    if (magnitude < std::numeric_limits<double>::min()) {
        return std::nullopt;
    }
    const TOddBinary binary = OddBinary(magnitude);
    int decimalExponent = DecimalExponentBelow(binary);
    const std::uint64_t limit = PowerOfFive(digits) << digits; // 10^digits
    for (int attempt = 0; attempt < 2; ++attempt, ++decimalExponent) {
        const auto scaled =
            ScaledFraction(binary.Mantissa, binary.Exponent, digits - 1 - decimalExponent);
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

} // namespace kalvio
