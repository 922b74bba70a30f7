// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/DecimalDigits.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace kalvio {

// The largest power of five in 64 bits.
constexpr int MaxFiveExponent = 27;

// 5^exponent for 0 <= exponent <= MaxFiveExponent.
inline std::uint64_t PowerOfFive(int exponent) {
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
inline TOddBinary OddBinary(double magnitude) {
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

// floor(log10(2^k)) for the value's leading bit 2^k: its decimal exponent is this or one more.
inline int DecimalExponentBelow(const TOddBinary& binary) {
    const int leadingBitExponent =
        binary.Exponent + static_cast<int>(std::bit_width(binary.Mantissa)) - 1;
    return (leadingBitExponent * 78913) >> 18;
}

// The rounding, and whether the value was rounded down from within one unit in its own last
// place of the half: only then can the shortest decimal of the value be that half.
struct TScaledRounding {
    TRoundedInteger Rounded;
    bool IsJustBelowHalf = false;
};

// A positive magnitude rounded to `digits` (1..17) significant digits, halves away from zero, in
// exact integer arithmetic: the value scaled by a power of ten so that `digits` digits stand
// before the point, then its remainder compared with one half. Nothing where the scaled fraction
// does not fit in 128 bits (magnitudes far from 1) or for subnormal values.
std::optional<TScaledRounding> RoundIntegerByScaling(double magnitude, int digits);

} // namespace kalvio
