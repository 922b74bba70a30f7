// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/DoubleDouble.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kalvio {

// digits / 10^places correctly rounded, when both are exact doubles (digits up to 2^53, places
// from 0 to 22), so that one division gives what reading the decimal text would; else nothing.
// Inline: every short number literal takes this way.
inline std::optional<double> ExactDecimalQuotient(std::uint64_t digits, int places) {
    constexpr std::array<double, 23> ExactPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t ExactIntegerLimit = std::uint64_t{1} << 53;
    if (digits > ExactIntegerLimit || places < 0 ||
        places >= static_cast<int>(ExactPowersOfTen.size())) {
        return std::nullopt;
    }
    return static_cast<double>(digits) / ExactPowersOfTen[static_cast<std::size_t>(places)];
}

// The double engine's constants: π as the calculator's double, and the rounding residue (a sum
// or a function value this small is cleared only where it is also this small relative to its
// operands or argument, so that a small number stays a number).
inline constexpr double RealPi = 3.141592653589793;
inline constexpr double RealResidue = 1E-12;

// A decimal literal: optional sign, digits with an optional "." and fraction (at least one
// digit), optional "E" with optional sign and at least one digit; rounded to the nearest double,
// an infinity beyond the range. Nothing for any other text. Locale-independent.
std::optional<double> ParseDecimalLiteral(std::string_view text);

// x^y: the correctly rounded power for a whole y within 32 bits (exact where the double holds
// it), NaN for a negative x with any other y, otherwise e^(y ln x) to 106 bits, rounded once.
inline double RealPower(double x, double y) {
    if (y == 0) {
        return 1;
    }
    if (x == 0 && y > 0) {
        return 0;
    }
    if (std::trunc(y) == y && std::fabs(y) <= 2147483647) {
        return CorrectlyRoundedPower(x, static_cast<std::int64_t>(y));
    }
    if (x < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return PositivePower(x, y);
}

// The index-th root of the radicand: x^(1/index), but for a whole index the root itself (the
// cube root of 8 is 2, not 8^0.333...), rounded once.
inline double RealRoot(double index, double radicand) {
    const double exponent = 1 / index;
    const bool isWholeIndex = std::trunc(index) == index && std::fabs(index) <= 2147483647;
    if (!isWholeIndex || std::trunc(exponent) == exponent || !(radicand > 0)) {
        return RealPower(radicand, exponent);
    }
    return PositiveRoot(radicand, index);
}

// DIV and MOD on the operands truncated toward zero. The result is the true integer result (a
// quotient beyond 2^53 rounded to the nearest double); a zero divisor throws
// EIntegerDivisionError.
double IntegerDivision(double a, double b, bool remainder);

// The shortest decimal of a (what the double stands for) rounded half away from zero to a
// multiple of 10^trunc(b), as the nearest double: ROUNDOFF(1.005,-2) is 1.01. A place below the
// value's last digit keeps the value as it is; one far above it rounds every value to 0.
double RoundOff(double a, double b);

} // namespace kalvio
