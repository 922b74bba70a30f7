// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvio {

// A number as the unevaluated sum of two doubles, |Low| at most half a unit in the last place of
// High: about 106 bits, enough that a result rounded once from it is the double nearest to the
// true value but in the rarest of cases. Built from exact products and sums only (no fused
// multiply-add, whose library versions differ), so it gives the same bits on every platform.
struct TDoubleDouble {
    double High = 0;
    double Low = 0;
};

// a * b = High + Low exactly (Dekker); |a| and |b| below 2^995. Inline, as the rest of the
// arithmetic below: every function of this unit spends its time here.
inline TDoubleDouble ExactProduct(double a, double b) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double ca = splitter * a;
    const double aHigh = ca - (ca - a);
    const double aLow = a - aHigh;
    const double cb = splitter * b;
    const double bHigh = cb - (cb - b);
    const double bLow = b - bHigh;
    const double product = a * b;
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

// The whole number nearest to x (halves to even) for |x| < 2^51, without a library call.
inline double NearestWhole(double x) {
    constexpr double shifter = 0x1.8p52;
    return (x + shifter) - shifter;
}

// a + b = High + Low exactly (Knuth).
inline TDoubleDouble ExactSum(double a, double b) {
    const double sum = a + b;
    const double bVirtual = sum - a;
    const double error = (a - (sum - bVirtual)) + (b - bVirtual);
    return {sum, error};
}

inline TDoubleDouble Add(TDoubleDouble a, TDoubleDouble b) {
    const TDoubleDouble high = ExactSum(a.High, b.High);
    const TDoubleDouble low = ExactSum(a.Low, b.Low);
    const TDoubleDouble first = ExactSum(high.High, high.Low + low.High);
    return ExactSum(first.High, first.Low + low.Low);
}

inline TDoubleDouble Negated(TDoubleDouble a) {
    return {-a.High, -a.Low};
}

inline TDoubleDouble Subtract(TDoubleDouble a, TDoubleDouble b) {
    return Add(a, Negated(b));
}

// 1/6 to 106 bits, for the third terms of the sine and exponential series.
inline constexpr TDoubleDouble Sixth{0x1.5555555555555p-3, 0x1.5555555555555p-57};

inline TDoubleDouble Multiply(TDoubleDouble a, TDoubleDouble b) {
    const TDoubleDouble product = ExactProduct(a.High, b.High);
    return ExactSum(product.High, product.Low + (a.High * b.Low + a.Low * b.High));
}

inline TDoubleDouble Multiply(TDoubleDouble a, double b) {
    const TDoubleDouble product = ExactProduct(a.High, b);
    return ExactSum(product.High, product.Low + a.Low * b);
}

// a / b to about 104 bits (|a| and |b| below 2^995): the double quotient and one correction.
inline TDoubleDouble Quotient(TDoubleDouble a, TDoubleDouble b) {
    const double quotient = a.High / b.High;
    const TDoubleDouble product = ExactProduct(quotient, b.High);
    // a.High - product.High is exact: the two are within a rounding of each other.
    const double rest = ((a.High - product.High) - product.Low) + a.Low - quotient * b.Low;
    return ExactSum(quotient, rest / b.High);
}

// a / b to 106 bits: three quotients.
TDoubleDouble Divide(TDoubleDouble a, TDoubleDouble b);
// sqrt a for a > 0: one Newton step from the double square root.
TDoubleDouble SquareRoot(TDoubleDouble a);

// The correctly rounded functions below (the nearest double to the true value, but in cases too
// rare to meet) take the C library's value only for the special arguments (0, negative,
// infinite, NaN) and beyond the range, where every library agrees.

// x^n for a whole n: one rounding of the exact power, so 3^20, (-2)^3, 2^-3 and 10^22 are exact.
double CorrectlyRoundedPower(double x, std::int64_t n);
// x^y for x > 0: e^(y ln x) with y ln x to 106 bits.
double PositivePower(double x, double y);
// The n-th root of x > 0 for a whole n (not 0): e^(ln x / n).
double PositiveRoot(double x, double n);
// sqrt(x^2 + y^2), without overflow where the result is in range.
double Hypotenuse(double x, double y);
double Exponential(double x);
// ln a for a > 0 given to 106 bits, rounded once.
double NaturalLog(TDoubleDouble a);
// ln x, and ln x times a constant given to 106 bits (log10 e, log2 e).
double NaturalLog(double x);
// ln 2x, also where 2x overflows.
double NaturalLogOfTwice(double x);
double ScaledLog(double x, TDoubleDouble factor);
// ln b / ln a.
double LogRatio(double a, double b);
// sinh, cosh and tanh from e^|x| to 106 bits. sinh and cosh give an infinity where e^|x|
// overflows (sinh 710), as their formula over the exponential does.
double HyperbolicSine(double x);
double HyperbolicCosine(double x);
double HyperbolicTangent(double x);

inline constexpr TDoubleDouble Log10E{0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};
inline constexpr TDoubleDouble Log2E{0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};

} // namespace kalvio
