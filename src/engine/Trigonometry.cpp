// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Trigonometry.h"

#include "engine/DoubleDouble.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kalvio {
namespace {

#include "engine/TwoOverPi.inc"

constexpr double kQuarterPi = 7.85398163397448278999e-01;    // 0x3FE921FB54442D18
constexpr double kQuarterPiLow = 3.06161699786838301793e-17; // 0x3C81A62633145C07
constexpr double kHalfPiHigh = 1.57079632679489655800e+00;   // 0x3FF921FB54442D18
constexpr double kHalfPiLow = 6.123233995736766e-17;         // 0x3C91A62633145C07

// An angle reduced by whole quarter turns: x = Quarters * pi/2 + High + Low, |High| <= pi/4.
struct TReduced {
    int Quarters;
    double High;
    double Low;
};

std::uint32_t HighWord(double x) {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32);
}

// A fixed-point number of 32-bit words, the lowest first.
constexpr int kWindowWords = 8; // 2/pi words used: 256 bits, past any cancellation a double has
constexpr int kProductWords = kWindowWords + 2;
using TWords = std::array<std::uint32_t, kProductWords>;

// The 64 bits of a fixed-point number from bit `low` up; bits outside it read as 0. Word at a
// time, since the reduction reads over a hundred bits per call.
std::uint64_t BitsFrom(const TWords& words, int low) {
    if (low < 0) {
        return low <= -64 ? 0 : BitsFrom(words, 0) << -low;
    }
    const auto word = [&words](int index) -> std::uint64_t {
        return index < kProductWords ? words[static_cast<std::size_t>(index)] : 0;
    };
    const int index = low / 32;
    const int shift = low % 32;
    const std::uint64_t pair = word(index) | word(index + 1) << 32;
    return shift == 0 ? pair : (pair >> shift) | word(index + 2) << (64 - shift);
}

// The `count` bits (1 to 64) whose highest is bit `top`, as an integer.
std::uint64_t BitsBelow(const TWords& words, int top, int count) {
    const std::uint64_t bits = BitsFrom(words, top - count + 1);
    return count == 64 ? bits : bits & ((std::uint64_t{1} << count) - 1);
}

// Clears bit `point` (>= 0) and every bit above it.
void ClearFrom(TWords& words, int point) {
    for (int index = point / 32; index < kProductWords; ++index) {
        const int kept = point - 32 * index;
        words[static_cast<std::size_t>(index)] &= kept > 0 ? (1U << kept) - 1 : 0;
    }
}

// The position of the highest bit set; -1 for none.
int HighestBit(const TWords& words) {
    for (int index = kProductWords - 1; index >= 0; --index) {
        const std::uint32_t word = words[static_cast<std::size_t>(index)];
        if (word != 0) {
            return 32 * index + 31 - std::countl_zero(word);
        }
    }
    return -1;
}

// Payne and Hanek's reduction: |x| * 2/pi mod 4 from just the bits of 2/pi that matter.
TReduced ReduceLarge(double magnitude) {
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int e = exponent - 53; // magnitude = m * 2^e
    // Bit i of 2/pi (weight 2^-i) adds m * 2^(e-i), a multiple of 4 for i <= e - 2.
    const int first = e - 1 > 1 ? e - 1 : 1;
    const int firstWord = (first - 1) / 32;
    TWords product{};
    const std::uint64_t mParts[2] = {m & 0xFFFFFFFFU, m >> 32};
    for (int j = 0; j < kWindowWords; ++j) {
        const std::uint64_t word = TwoOverPiWords[firstWord + kWindowWords - 1 - j];
        std::uint64_t carry = 0;
        for (int k = 0; k < 2; ++k) {
            const auto index = static_cast<std::size_t>(j + k);
            const std::uint64_t sum = product[index] + word * mParts[k] + carry;
            product[index] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        for (auto index = static_cast<std::size_t>(j + 2); carry != 0 && index < product.size();
             ++index) {
            const std::uint64_t sum = product[index] + carry;
            product[index] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }
    // The binary point lies below bit `point` of the product.
    const int point = 32 * (firstWord + kWindowWords) - e;
    int quarters = static_cast<int>(BitsBelow(product, point + 1, 2));
    // The fraction, made the nearest: [1/2, 1) becomes [-1/2, 0) and the next quarter.
    ClearFrom(product, point);
    const bool isNegative = BitsBelow(product, point - 1, 1) != 0;
    if (isNegative) {
        ++quarters;
        std::uint64_t carry = 1;
        for (std::uint32_t& word : product) {
            const std::uint64_t sum = static_cast<std::uint64_t>(~word) + carry;
            word = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        ClearFrom(product, point);
    }
    const int top = HighestBit(product);
    if (top < 0) {
        return {quarters & 3, 0, 0};
    }
    // 117 bits of the fraction as two doubles, then times pi/2 in double-double arithmetic.
    const std::uint64_t head = BitsBelow(product, top, 53);
    const std::uint64_t tail = BitsBelow(product, top - 53, 64);
    double high = std::ldexp(static_cast<double>(head), top - 52 - point);
    double low = std::ldexp(static_cast<double>(tail), top - 116 - point);
    if (isNegative) {
        high = -high;
        low = -low;
    }
    const TDoubleDouble p = ExactProduct(high, kHalfPiHigh);
    const double error = p.Low + (high * kHalfPiLow + low * kHalfPiHigh);
    const double sum = p.High + error;
    return {quarters & 3, sum, error - (sum - p.High)};
}

TReduced Reduce(double x) {
    if (std::fabs(x) <= kQuarterPi) {
        return {0, x, 0};
    }
    TReduced reduced = ReduceLarge(std::fabs(x));
    if (x < 0) {
        reduced = {(4 - reduced.Quarters) & 3, -reduced.High, -reduced.Low};
    }
    return reduced;
}

// sin(x + y) for |x| <= pi/4, |y| tiny beside x; a polynomial of degree 13. Its leading terms
// are summed in double-double arithmetic, left unrounded: High + Low is within 2^-57.5 |High| of
// the true value (measured against MPFR).
TDoubleDouble SineKernel(double x, double y) {
    constexpr double s1 = -1.66666666666666324348e-01;
    constexpr double s2 = 8.33333333332248946124e-03;
    constexpr double s3 = -1.98412698298579493134e-04;
    constexpr double s4 = 2.75573137070700676789e-06;
    constexpr double s5 = -2.50507602534068634195e-08;
    constexpr double s6 = 1.58969099521155010221e-10;
    if ((HighWord(x) & 0x7FFFFFFFU) < 0x3E400000U) { // |x| < 2^-27: sin x is x - x^3 / 6
        return {x, y - x * x * x * (1.0 / 6)};
    }
    const TDoubleDouble square = ExactProduct(x, x);
    const TDoubleDouble cubeHigh = ExactProduct(square.High, x);
    const double cubeLow = cubeHigh.Low + square.Low * x; // x^3 = cubeHigh.High + cubeLow
    const TDoubleDouble third = ExactProduct(cubeHigh.High, s1);
    const double z = square.High;
    const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
    // sin(x + y) = x + s1 x^3 + x^3 z r + y cos x
    const double small =
        third.Low + cubeLow * s1 + cubeHigh.High * z * r + y * (1 - 0.5 * z * (1 - z * (1.0 / 12)));
    const TDoubleDouble sum = ExactSum(x, third.High);
    return ExactSum(sum.High, sum.Low + small);
}

// cos(x + y) for |x| <= pi/4; 1 - x^2/2 is summed exactly, the rest left as the low part:
// within 2^-56.4 |High| of the true value (measured against MPFR).
TDoubleDouble CosineKernel(double x, double y) {
    constexpr double c1 = 4.16666666666666019037e-02;
    constexpr double c2 = -1.38888888888741095749e-03;
    constexpr double c3 = 2.48015872894767294178e-05;
    constexpr double c4 = -2.75573143513906633035e-07;
    constexpr double c5 = 2.08757232129817482790e-09;
    constexpr double c6 = -1.13596475577881948265e-11;
    if ((HighWord(x) & 0x7FFFFFFFU) < 0x3E400000U) { // |x| < 2^-27: cos x is 1 - x^2 / 2
        return ExactSum(1, -(0.5 * x * x + x * y));
    }
    const TDoubleDouble square = ExactProduct(x, x);
    const double z = square.High;
    const double r = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
    // cos(x + y) = 1 - x^2 / 2 + x^2 r - y sin x
    const TDoubleDouble sum = ExactSum(1, -0.5 * z); // halving is exact
    const double small = -0.5 * square.Low + z * r - x * y * (1 - z * (1.0 / 6));
    return ExactSum(sum.High, sum.Low + small);
}

// A kernel's value as High + Low, within Bound of the true value.
struct TEstimate {
    TDoubleDouble Value;
    double Bound;
};

// tan(x + y) for |x| <= pi/4, |y| tiny beside x; a polynomial of degree 27. Near 0, x + x^3 t0 is
// summed in double-double arithmetic and the rest in double; beyond 0.6744, tan(pi/4 - x) is
// computed instead and turned back, the last step summed exactly.
TEstimate TangentKernel(double x, double y) {
    constexpr double t[] = {
        3.33333333333334091986e-01, 1.33333333333201242699e-01, 5.39682539762260521377e-02,
        2.18694882948595424599e-02, 8.86323982359930005737e-03, 3.59207910759131235356e-03,
        1.45620945432529025516e-03, 5.88041240820264096874e-04, 2.46463134818469906812e-04,
        7.81794442939557092300e-05, 7.14072491382608190305e-05, -1.85586374855275456654e-05,
        2.59073051863633712884e-05,
    };
    const std::uint32_t hx = HighWord(x);
    const std::uint32_t ix = hx & 0x7FFFFFFFU;
    if (ix < 0x3E300000U) { // |x| < 2^-28: tan x is x but for x^3/3, below 2^-57 x
        return {ExactSum(x, y), std::fabs(x) * 0x1p-56};
    }
    const bool isFar = ix >= 0x3FE59428U;
    if (isFar) {
        if (x < 0) {
            x = -x;
            y = -y;
        }
        x = (kQuarterPi - x) + (kQuarterPiLow - y);
        y = 0;
    }
    const double z = x * x;
    const double w = z * z;
    const double odd = t[1] + w * (t[3] + w * (t[5] + w * (t[7] + w * (t[9] + w * t[11]))));
    const double even = z * (t[2] + w * (t[4] + w * (t[6] + w * (t[8] + w * (t[10] + w * t[12])))));
    const double s = z * x;
    if (!isFar) {
        // tan(x + y) = x + t0 x^3 + x^5 (...) + y (1 + x^2)
        const TDoubleDouble square = ExactProduct(x, x);
        const TDoubleDouble cube = ExactProduct(square.High, x);
        const TDoubleDouble third = ExactProduct(cube.High, t[0]);
        const double cubeLow = cube.Low + square.Low * x;
        const double small = third.Low + cubeLow * t[0] + s * z * (odd + even) + (y + z * y);
        const TDoubleDouble sum = ExactSum(x, third.High);
        return {ExactSum(sum.High, sum.Low + small), std::fabs(x) * 0x1p-55};
    }
    double r = z * (s * (odd + even));
    r += t[0] * s;
    const double tangent = x + r; // tan(pi/4 - |x|) for the x on entry
    // tan |x| = 1 - 2 (x - (w^2 / (w + 1) - r)), w = tangent: the last step exact.
    const double rest = x - (tangent * tangent / (tangent + 1) - r);
    const TDoubleDouble value = ExactSum(1, -2 * rest);
    const double bound = std::fabs(rest) * 0x1p-50 + 0x1p-56;
    const bool isNegative = (hx >> 31) != 0;
    return {isNegative ? Negated(value) : value, bound};
}

#include "engine/SineTable.inc"

// Whether every value within bound of High + Low rounds to the same double.
bool IsRoundingCertain(TDoubleDouble value, double bound) {
    return value.High + (value.Low + bound) == value.High + (value.Low - bound);
}

// sin(x + y) (isSine) or cos(x + y) for |x| <= pi/4, |y| tiny beside x, to about 100 bits:
// x + y = c + u with c = k/64 a point of the table and |u| <= 1/128, sin(c + u) =
// sin c + sin c (cos u - 1) + cos c sin u and cos(c + u) = cos c + cos c (cos u - 1) - sin c sin u,
// where only the leading terms of the series of u need more than a double.
TDoubleDouble PreciseKernel(double x, double y, bool isSine) {
    const bool isNegative = x < 0;
    const double magnitude = std::fabs(x);
    const double k = NearestWhole(magnitude * 64);
    const TDoubleDouble u = ExactSum(magnitude - k / 64, isNegative ? -y : y); // first is exact
    const double h = u.High;
    const TDoubleDouble square = ExactProduct(h, h);
    const double z = square.High;
    // cos u - 1 = -u^2/2 + u^4/24 - ..., sin u = u - u^3/6 + u^5/120 - ...
    const TDoubleDouble cosineLess = {-0.5 * square.High,
                                      -0.5 * square.Low - h * u.Low +
                                          z * z * (1.0 / 24 - z * (1.0 / 720 - z / 40320))};
    const TDoubleDouble cube = ExactProduct(z, h);
    const TDoubleDouble cubeSixth = Multiply({cube.High, cube.Low + square.Low * h}, Sixth);
    const double sineSmall =
        -0.5 * z * u.Low + h * z * z * (1.0 / 120 - z * (1.0 / 5040 - z / 362880));
    const TDoubleDouble sine = Add(u, {-cubeSixth.High, sineSmall - cubeSixth.Low});
    const auto index = static_cast<std::size_t>(k);
    const TDoubleDouble sinC = SineOfSixtyFourths[index];
    const TDoubleDouble cosC = CosineOfSixtyFourths[index];
    if (isSine) {
        const TDoubleDouble value =
            Add(sinC, Add(Multiply(sinC, cosineLess), Multiply(cosC, sine)));
        return isNegative ? Negated(value) : value;
    }
    const TDoubleDouble product = Multiply(sinC, sine);
    return Add(cosC, Subtract(Multiply(cosC, cosineLess), product));
}

TDoubleDouble PreciseSineOf(const TReduced& r) {
    const bool isSine = r.Quarters % 2 == 0;
    const TDoubleDouble value = PreciseKernel(r.High, r.Low, isSine);
    return r.Quarters >= 2 ? TDoubleDouble{-value.High, -value.Low} : value;
}

// The kernels' sum rounded once where their error bound, 2^-56 of the value, cannot change the
// rounding; else the 100-bit kernel decides.
double SineOf(const TReduced& r) {
    const bool isSine = r.Quarters % 2 == 0;
    const TDoubleDouble fast = isSine ? SineKernel(r.High, r.Low) : CosineKernel(r.High, r.Low);
    double value = fast.High; // keeps the sign of -0
    if (fast.Low != 0) {
        value = fast.High + fast.Low;
        if (!IsRoundingCertain(fast, std::fabs(fast.High) * 0x1p-56)) {
            const TDoubleDouble precise = PreciseKernel(r.High, r.Low, isSine);
            value = precise.High + precise.Low;
        }
    }
    return r.Quarters >= 2 ? -value : value;
}

double CosineOf(const TReduced& r) {
    return SineOf({(r.Quarters + 1) & 3, r.High, r.Low});
}

// An angle in degrees (quarter 90) or grads (quarter 100), reduced in its own unit: the
// remainder modulo the full circle and the step to the nearest quarter are both exact, so that
// multiples of the quarter give exact zeros and only the small rest is turned into radians
// (times pi / 2 quarter to 106 bits).
TReduced ReduceInUnit(double x, TAngleType unit) {
    const double quarter = unit == atDeg ? 90 : 100;
    const TDoubleDouble radiansPerUnit =
        unit == atDeg ? TDoubleDouble{0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62}
                      : TDoubleDouble{0x1.015bf9217271ap-6, -0x1.c9bf81089c7a5p-61};
    const double circle = 4 * quarter;
    const double turn = std::fabs(x) < circle ? x : std::fmod(x, circle);
    const double quarters = NearestWhole(turn / quarter);
    const double rest = turn - quarters * quarter;
    const TDoubleDouble radians = Multiply(radiansPerUnit, rest);
    return {(static_cast<int>(quarters) % 4 + 4) % 4, radians.High, radians.Low};
}

TReduced ReduceAngle(double x, TAngleType unit) {
    return unit == atRad ? Reduce(x) : ReduceInUnit(x, unit);
}

// value * r rounded once; a huge r is scaled so that the exact product stays in range.
double Scaled(TDoubleDouble value, double r) {
    if (!(std::fabs(r) <= 0x1p990)) {
        const TDoubleDouble product = Multiply(value, r * 0x1p-64);
        return std::ldexp(product.High + product.Low, 64);
    }
    const TDoubleDouble product = Multiply(value, r);
    return product.High + product.Low;
}

} // namespace

double Sine(double x, TAngleType unit) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return SineOf(ReduceAngle(x, unit));
}

double Cosine(double x, TAngleType unit) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return CosineOf(ReduceAngle(x, unit));
}

double Tangent(double x, TAngleType unit) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const TReduced r = ReduceAngle(x, unit);
    const bool isTangent = r.Quarters % 2 == 0;
    if (r.High == 0) { // a multiple of 90 degrees (or 0 itself, sign kept)
        return isTangent ? r.High : std::numeric_limits<double>::infinity();
    }
    TEstimate fast = TangentKernel(r.High, r.Low);
    if (!isTangent) { // tan(x + pi/2) = -1 / tan x, to the same relative error
        const double relative = fast.Bound / std::fabs(fast.Value.High);
        fast.Value = Quotient({-1, 0}, fast.Value);
        fast.Bound = std::fabs(fast.Value.High) * (relative + 0x1p-100);
    }
    if (IsRoundingCertain(fast.Value, fast.Bound)) {
        return fast.Value.High + fast.Value.Low;
    }
    const TDoubleDouble sine = PreciseKernel(r.High, r.Low, true);
    const TDoubleDouble cosine = PreciseKernel(r.High, r.Low, false);
    const TDoubleDouble value =
        isTangent ? Quotient(sine, cosine) : Quotient({-cosine.High, -cosine.Low}, sine);
    return value.High + value.Low;
}

double ScaledSine(double r, double x, TAngleType unit) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return Scaled(PreciseSineOf(ReduceAngle(x, unit)), r);
}

double ScaledCosine(double r, double x, TAngleType unit) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const TReduced reduced = ReduceAngle(x, unit);
    return Scaled(PreciseSineOf({(reduced.Quarters + 1) & 3, reduced.High, reduced.Low}), r);
}

double ArcSinH(double x) {
    const double magnitude = std::fabs(x);
    if (!std::isfinite(x) || magnitude < 0x1p-28) {
        return x; // arcsinh x is x this close to 0
    }
    if (magnitude > 0x1p28) { // sqrt(x^2 + 1) is |x|
        return std::copysign(NaturalLogOfTwice(magnitude), x);
    }
    const TDoubleDouble root = SquareRoot(Add(ExactProduct(magnitude, magnitude), {1, 0}));
    return std::copysign(NaturalLog(Add(root, {magnitude, 0})), x);
}

double ArcCosH(double x) {
    if (!(x >= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x > 0x1p28) {
        return NaturalLogOfTwice(x);
    }
    if (x == 1) {
        return 0;
    }
    const TDoubleDouble root = SquareRoot(Add(ExactProduct(x, x), {-1, 0}));
    return NaturalLog(Add(root, {x, 0}));
}

double ArcTanH(double x) {
    const double magnitude = std::fabs(x);
    if (std::isnan(x) || magnitude < 0x1p-28) {
        return x; // arctanh x is x this close to 0
    }
    if (magnitude >= 1) {
        return magnitude == 1 ? std::copysign(std::numeric_limits<double>::infinity(), x)
                              : std::numeric_limits<double>::quiet_NaN();
    }
    // 1 + |x| and 1 - |x| are exact as double-doubles.
    const TDoubleDouble ratio = Divide(ExactSum(1, magnitude), ExactSum(1, -magnitude));
    return std::copysign(0.5 * NaturalLog(ratio), x);
}

} // namespace kalvio
