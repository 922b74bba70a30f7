// SPDX-License-Identifier: GPL-3.0-or-later
// DIV and MOD beyond 64 bits, checked against GMP's exact integers.

#include "engine/EvaluationSupport.h"
#include "engine/Expression.h"

#include <cmath>
#include <cstdio>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <string>

namespace kalvio {
namespace {

using testing::Evaluate;

// The double nearest to an exact integer (ties to even).
double NearestDouble(const mpz_class& exact) {
    // get_d truncates toward zero, so truncated is the double on the zero side of the exact value
    // and away is the next double outward; the closer of the two is returned.
    const double truncated = exact.get_d();
    const double away = std::nextafter(truncated, exact < 0 ? -INFINITY : INFINITY);
    const mpz_class belowError = abs(exact - mpz_class(truncated));
    const mpz_class aboveError = abs(mpz_class(away) - exact);
    if (belowError != aboveError) {
        return belowError < aboveError ? truncated : away;
    }
    // On a tie the double whose 53-bit significand is even wins: frexp gives a significand in
    // [0.5, 1), and scaling it by 2^53 makes an integer whose parity decides.
    int exponent = 0;
    const double mantissa = std::ldexp(std::frexp(truncated, &exponent), 53);
    return std::fmod(mantissa, 2) == 0 ? truncated : away;
}

// Seventeen significant digits are enough for any double to read back exactly, so the expression
// receives the very operand that GMP is given.
std::u16string NumberText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

TEST(Expression, WideIntegerDivisionIsExact) {
    const double dividends[] = {1E20,
                                -1E20,
                                9223372036854775808.0,
                                1.2345678901234567E25,
                                std::ldexp(1, 200) + std::ldexp(1, 148),
                                -9.87654321E307,
                                3.4028236692093846E38};
    const double divisors[] = {
        3,    -7, 1E10 + 1, 123456789012345, 9007199254740991, 1E19, -1.5E30, 4.611686018427388E18,
        12345};
    for (double x : dividends) {
        for (double y : divisors) {
            const mpz_class exactX(x);
            const mpz_class exactY(y);
            mpz_class quotient;
            // mpz_tdiv_q truncates toward zero, and the remainder built from it takes the sign of
            // the dividend; DIV and MOD are expected to follow the same rules.
            mpz_tdiv_q(quotient.get_mpz_t(), exactX.get_mpz_t(), exactY.get_mpz_t());
            const mpz_class remainder = exactX - quotient * exactY;
            const std::u16string operands = u"(" + NumberText(x) + u")";
            const std::u16string divisor = u"(" + NumberText(y) + u")";
            // DIV is compared with the exact quotient rounded once to the nearest double, and MOD
            // with the exact remainder converted by get_d.
            EXPECT_EQ(Evaluate(operands + u" DIV " + divisor), NearestDouble(quotient))
                << x << " DIV " << y;
            EXPECT_EQ(Evaluate(operands + u" MOD " + divisor), remainder.get_d())
                << x << " MOD " << y;
        }
    }
}

} // namespace
} // namespace kalvio
