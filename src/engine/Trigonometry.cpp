// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Trigonometry.h"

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

// a * b = product + error exactly (Dekker), without relying on a fused multiply-add.
struct TExactProduct {
    double Product;
    double Error;
};

TExactProduct ExactProduct(double a, double b) {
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
    const TExactProduct p = ExactProduct(high, kHalfPiHigh);
    const double error = p.Error + (high * kHalfPiLow + low * kHalfPiHigh);
    const double sum = p.Product + error;
    return {quarters & 3, sum, error - (sum - p.Product)};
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

struct TExactSum {
    double Sum;
    double Error;
};

// a + b = sum + error exactly (Knuth).
TExactSum ExactSum(double a, double b) {
    const double sum = a + b;
    const double bVirtual = sum - a;
    const double error = (a - (sum - bVirtual)) + (b - bVirtual);
    return {sum, error};
}

// sin(x + y) for |x| <= pi/4, |y| tiny beside x; a polynomial of degree 13. Its leading terms
// are summed in double-double arithmetic and rounded once, so that the result is nearly always
// the double nearest to the true value.
double SineKernel(double x, double y) {
    constexpr double s1 = -1.66666666666666324348e-01;
    constexpr double s2 = 8.33333333332248946124e-03;
    constexpr double s3 = -1.98412698298579493134e-04;
    constexpr double s4 = 2.75573137070700676789e-06;
    constexpr double s5 = -2.50507602534068634195e-08;
    constexpr double s6 = 1.58969099521155010221e-10;
    if ((HighWord(x) & 0x7FFFFFFFU) < 0x3E400000U) { // |x| < 2^-27: sin x is x
        return y == 0 ? x : x + y;                   // keeps the sign of -0
    }
    const TExactProduct square = ExactProduct(x, x);
    const TExactProduct cubeHigh = ExactProduct(square.Product, x);
    const double cubeLow = cubeHigh.Error + square.Error * x; // x^3 = cubeHigh.Product + cubeLow
    const TExactProduct third = ExactProduct(cubeHigh.Product, s1);
    const double z = square.Product;
    const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
    // sin(x + y) = x + s1 x^3 + x^3 z r + y (1 - x^2 / 2)
    const double small = third.Error + cubeLow * s1 + cubeHigh.Product * z * r + y * (1 - 0.5 * z);
    const TExactSum sum = ExactSum(x, third.Product);
    return sum.Sum + (sum.Error + small);
}

// cos(x + y) for |x| <= pi/4; 1 - x^2/2 is summed exactly, the rest rounded once at the end.
double CosineKernel(double x, double y) {
    constexpr double c1 = 4.16666666666666019037e-02;
    constexpr double c2 = -1.38888888888741095749e-03;
    constexpr double c3 = 2.48015872894767294178e-05;
    constexpr double c4 = -2.75573143513906633035e-07;
    constexpr double c5 = 2.08757232129817482790e-09;
    constexpr double c6 = -1.13596475577881948265e-11;
    if ((HighWord(x) & 0x7FFFFFFFU) < 0x3E400000U) { // |x| < 2^-27
        return 1 - x * y;
    }
    const TExactProduct square = ExactProduct(x, x);
    const double z = square.Product;
    const double r = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
    // cos(x + y) = 1 - x^2 / 2 + x^2 r - x y
    const TExactSum sum = ExactSum(1, -0.5 * z); // halving is exact
    const double small = -0.5 * square.Error + z * r - x * y;
    return sum.Sum + (sum.Error + small);
}

// -1 / w, with w = z + v split so that the division loses nothing.
double NegativeReciprocal(double w, double x, double r) {
    const double z = std::bit_cast<double>(std::bit_cast<std::uint64_t>(w) & 0xFFFFFFFF00000000U);
    const double v = r - (z - x); // z + v = x + r
    const double a = -1 / w;
    const double t = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) & 0xFFFFFFFF00000000U);
    const double s = 1 + t * z;
    return t + a * (s + t * v);
}

// tan(x + y) (isTangent) or -1/tan(x + y) for |x| <= pi/4.
double TangentKernel(double x, double y, bool isTangent) {
    constexpr double t[] = {
        3.33333333333334091986e-01, 1.33333333333201242699e-01, 5.39682539762260521377e-02,
        2.18694882948595424599e-02, 8.86323982359930005737e-03, 3.59207910759131235356e-03,
        1.45620945432529025516e-03, 5.88041240820264096874e-04, 2.46463134818469906812e-04,
        7.81794442939557092300e-05, 7.14072491382608190305e-05, -1.85586374855275456654e-05,
        2.59073051863633712884e-05,
    };
    const std::uint32_t hx = HighWord(x);
    const std::uint32_t ix = hx & 0x7FFFFFFFU;
    if (ix < 0x3E300000U) { // |x| < 2^-28
        if (isTangent) {
            return x;
        }
        return NegativeReciprocal(x + y, x, y);
    }
    // Beyond 0.6744, tan(pi/4 - x) is computed instead and turned back.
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
    double w = z * z;
    double r = t[1] + w * (t[3] + w * (t[5] + w * (t[7] + w * (t[9] + w * t[11]))));
    double v = z * (t[2] + w * (t[4] + w * (t[6] + w * (t[8] + w * (t[10] + w * t[12])))));
    const double s = z * x;
    r = y + z * (s * (r + v) + y);
    r += t[0] * s;
    w = x + r;
    if (isFar) {
        v = isTangent ? 1 : -1;
        const double sign = (hx >> 31) != 0 ? -1 : 1;
        return sign * (v - 2.0 * (x - (w * w / (w + v) - r)));
    }
    if (isTangent) {
        return w;
    }
    return NegativeReciprocal(w, x, r);
}

} // namespace

double Sine(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const TReduced r = Reduce(x);
    switch (r.Quarters) {
    case 0:
        return SineKernel(r.High, r.Low);
    case 1:
        return CosineKernel(r.High, r.Low);
    case 2:
        return -SineKernel(r.High, r.Low);
    default:
        return -CosineKernel(r.High, r.Low);
    }
}

double Cosine(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const TReduced r = Reduce(x);
    switch (r.Quarters) {
    case 0:
        return CosineKernel(r.High, r.Low);
    case 1:
        return -SineKernel(r.High, r.Low);
    case 2:
        return -CosineKernel(r.High, r.Low);
    default:
        return SineKernel(r.High, r.Low);
    }
}

double ArcSinH(double x) {
    constexpr double ln2 = 6.93147180559945286227e-01;
    const double magnitude = std::fabs(x);
    if (!std::isfinite(x) || magnitude < 0x1p-28) {
        return x; // arcsinh x is x this close to 0
    }
    double w = 0;
    if (magnitude > 0x1p28) {
        w = std::log(magnitude) + ln2;
    } else if (magnitude > 2) {
        w = std::log(2 * magnitude + 1 / (std::sqrt(x * x + 1) + magnitude));
    } else {
        const double t = x * x;
        w = std::log1p(magnitude + t / (1 + std::sqrt(1 + t)));
    }
    return std::copysign(w, x);
}

double Tangent(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const TReduced r = Reduce(x);
    return TangentKernel(r.High, r.Low, r.Quarters % 2 == 0);
}

} // namespace kalvio
