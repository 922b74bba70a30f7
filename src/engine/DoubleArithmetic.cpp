// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DoubleArithmetic.h"

#include "engine/DoubleText.h"
#include "engine/EngineErrors.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kalvio {

namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool FitsInt64(double x) {
    return x >= -kTwoPow63 && x < kTwoPow63;
}

// The integer quotient of two integral doubles of which at least one lies beyond the 64-bit
// range, rounded to the nearest double: long division of the dividend's bits by the divisor.
double WideIntegerQuotient(double dividend, double divisor) {
    const double x = std::fabs(dividend);
    const double y = std::fabs(divisor);
    if (x < y) {
        return 0;
    }
    int xExponent = 0;
    int yExponent = 0;
    std::uint64_t xMantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &xExponent), 53));
    std::uint64_t yMantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(y, &yExponent), 53));
    xExponent -= 53;
    yExponent -= 53;
    const int yZeros = std::countr_zero(yMantissa);
    yMantissa >>= yZeros;
    yExponent += yZeros;
    const int shift = xExponent - yExponent;

    double quotient = 0;
    if (shift < 0) {
        // The divisor is below 2^53 times the dividend's scale: plain integer division.
        quotient = static_cast<double>(xMantissa / (yMantissa << -shift));
    } else {
        // Quotient bits, most significant first; 63 of them are kept and the rest folded into a
        // sticky bit, so that the conversion to double rounds correctly.
        std::uint64_t remainder = 0;
        std::uint64_t kept = 0;
        int keptBits = 0;
        int droppedBits = 0;
        bool sticky = false;
        const int dividendBits = 53 + shift;
        for (int bit = 0; bit < dividendBits; ++bit) {
            const int mantissaBit = 52 - bit;
            const std::uint64_t next = mantissaBit >= 0 ? (xMantissa >> mantissaBit) & 1 : 0;
            remainder = (remainder << 1) | next;
            const bool one = remainder >= yMantissa;
            if (one) {
                remainder -= yMantissa;
            }
            if (keptBits < 63) {
                kept = (kept << 1) | (one ? 1 : 0);
                if (kept != 0) {
                    ++keptBits;
                }
            } else {
                ++droppedBits;
                sticky = sticky || one;
            }
        }
        quotient = std::ldexp(static_cast<double>(kept | (sticky ? 1 : 0)), droppedBits);
    }
    return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

} // namespace

std::optional<double> ParseDecimalLiteral(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t mantissaDigits = 0;
    std::size_t leadingZeros = 0; // zeros before the first significant digit
    std::size_t integerDigits = 0;
    bool seenSignificant = false;
    bool inFraction = false;
    std::uint64_t mantissa = 0; // exact while mantissaDigits - leadingZeros <= 19
    for (; i < n && (IsDigit(text[i]) || (text[i] == '.' && !inFraction)); ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        ++mantissaDigits;
        if (!seenSignificant && text[i] == '0') {
            ++leadingZeros;
        } else {
            seenSignificant = true;
        }
        if (!inFraction) {
            ++integerDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < n && text[i] == 'E') {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != n) {
        return std::nullopt;
    }
    // Up to 15 significant digits and 22 decimals, both the digits and the power of ten are
    // exact doubles, so one correctly rounded division gives the correctly rounded value.
    const std::size_t fractionDigits = mantissaDigits - integerDigits;
    if (exponent == 0 && mantissaDigits - leadingZeros <= 15) {
        if (const auto value = ExactDecimalQuotient(
                mantissa, static_cast<int>(std::min<std::size_t>(fractionDigits, 23)))) {
            return negative ? -*value : *value;
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + n, value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the double range: the decimal magnitude decides between overflow and underflow.
        const long long magnitude =
            exponent + static_cast<long long>(integerDigits) - static_cast<long long>(leadingZeros);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != text.data() + n) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double IntegerDivision(double a, double b, bool remainder) {
    const double x = std::trunc(a);
    const double y = std::trunc(b);
    if (y == 0) {
        throw EIntegerDivisionError("Integer division by zero");
    }
    if (FitsInt64(x) && FitsInt64(y)) {
        const auto i = static_cast<std::int64_t>(x);
        const auto j = static_cast<std::int64_t>(y);
        if (j == -1) {
            // -2^63 / -1 would overflow the machine integer; its true quotient is 2^63.
            return remainder ? 0 : -x + 0.0;
        }
        return static_cast<double>(remainder ? i % j : i / j);
    }
    if (remainder) {
        return std::fmod(x, y) + 0.0; // exact for every pair of doubles
    }
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::trunc(x / y);
    }
    return WideIntegerQuotient(x, y);
}

double RoundOff(double a, double b) {
    if (a == 0 || !std::isfinite(a) || std::isnan(b)) {
        return a == 0 ? 0 : a;
    }
    const TDecimalDigits shortest = ShortestDigits(a);
    // The digits at 10^trunc(b) and above are kept; counted as a double, as b may be huge.
    const double kept = static_cast<double>(shortest.Exponent) - std::trunc(b) + 1;
    if (kept >= shortest.Count) {
        return a;
    }
    const TDecimalDigits rounded =
        RoundDigitsHalfAway(shortest, kept < 0 ? -1 : static_cast<int>(kept));
    if (rounded.IsZero()) {
        return 0;
    }
    std::string text(a < 0 ? "-" : "");
    text.append(rounded.Text());
    text += 'E';
    text += std::to_string(rounded.Exponent - rounded.Count + 1);
    return ParseDecimalLiteral(text).value_or(a);
}

} // namespace kalvio
