// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// x^n by repeated squaring, multiplying in the partial powers from the lowest bit.
inline double IntPower(double base, std::int64_t exponent) {
    std::uint64_t n =
        exponent < 0 ? static_cast<std::uint64_t>(-exponent) : static_cast<std::uint64_t>(exponent);
    double result = 1;
    double factor = base;
    while (n != 0) {
        if ((n & 1) != 0) {
            result *= factor;
        }
        n >>= 1;
        if (n != 0) {
            factor *= factor;
        }
    }
    return exponent < 0 ? 1 / result : result;
}

// x^y: exact repeated multiplication for a whole y within 32 bits, NaN for a negative x with
// any other y, otherwise exp(y ln x).
inline double RealPower(double x, double y) {
    if (y == 0) {
        return 1;
    }
    if (x == 0 && y > 0) {
        return 0;
    }
    if (std::trunc(y) == y && std::fabs(y) <= 2147483647) {
        return IntPower(x, static_cast<std::int64_t>(y));
    }
    if (x < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::exp(y * std::log(x));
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
