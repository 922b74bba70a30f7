// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DoubleDouble.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kalvio {

namespace {

constexpr TDoubleDouble kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;
// e^x overflows beyond this; below the negative bound it is below half the smallest double.
constexpr double kExpOverflow = 709.782712893384;
constexpr double kExpUnderflow = -745.2;

// A double-double times 2^exponent, kept apart so that no step overflows or underflows.
struct TScaled {
    TDoubleDouble Value;
    std::int64_t Exponent;
};

// Value scaled into [0.5, 1) by a power of two.
TScaled Normalised(TScaled scaled) {
    int exponent = 0;
    const double high = std::frexp(scaled.Value.High, &exponent);
    return {{high, std::ldexp(scaled.Value.Low, -exponent)}, scaled.Exponent + exponent};
}

double Rounded(TScaled scaled) {
    const double value = scaled.Value.High + scaled.Value.Low;
    if (scaled.Exponent > 2100) {
        return value * std::numeric_limits<double>::infinity();
    }
    if (scaled.Exponent < -2100) {
        return value * 0.0;
    }
    return std::ldexp(value, static_cast<int>(scaled.Exponent));
}

#include "engine/ExpTable.inc"

// e^a = 2^(N/64) e^r with |r| <= ln2 / 128: 2^(j/64) from the table, e^r as
// 1 + r + r^2 (1/2 + r/6) to 106 bits and the terms from r^4 / 4! on (below 2^-34) in double.
TScaled ScaledExp(TDoubleDouble a) {
    constexpr TDoubleDouble ln2Over64{0x1.62e42fefa39efp-7, 0x1.abc9e3b39803fp-62};
    constexpr double sixtyFourOverLn2 = 0x1.71547652b82fep+6;
    const double n = NearestWhole(a.High * sixtyFourOverLn2); // |a| < 2^11
    const TDoubleDouble nHigh = ExactProduct(n, ln2Over64.High);
    const TDoubleDouble nLow = ExactProduct(n, ln2Over64.Low);
    const TDoubleDouble r = Subtract(Subtract(a, nHigh), nLow);
    const double x = r.High;
    const double square = x * x;
    const double tail =
        square * square *
        (1.0 / 24 +
         x * (1.0 / 120 + x * (1.0 / 720 + x * (1.0 / 5040 + x * (1.0 / 40320 + x / 362880)))));
    const TDoubleDouble exactSquare = ExactProduct(x, x);
    const TDoubleDouble rSixth = Multiply(r, Sixth);
    const TDoubleDouble factor = ExactSum(0.5, rSixth.High);
    const TDoubleDouble quadratic = Multiply({exactSquare.High, exactSquare.Low + 2 * x * r.Low},
                                             {factor.High, factor.Low + rSixth.Low});
    const TDoubleDouble linear = ExactSum(1, r.High);
    const TDoubleDouble sum =
        Add({linear.High, linear.Low + r.Low}, {quadratic.High, quadratic.Low + tail});
    const auto whole = static_cast<std::int64_t>(n);
    const std::int64_t j = ((whole % 64) + 64) % 64;
    return {Multiply(sum, TwoToSixtyFourths[j]), (whole - j) / 64};
}

// ln x for |x - 1| < 2^-10, where the Newton step below would keep only an absolute accuracy:
// 2 atanh s = 2 (s + s^3/3 + s^5/5 + ...), s = (x - 1) / (x + 1).
TDoubleDouble LogNearOne(double x) {
    const TDoubleDouble s = Divide({x - 1, 0}, ExactSum(x, 1)); // x - 1 is exact
    const TDoubleDouble square = Multiply(s, s);
    TDoubleDouble sum{1.0 / 9, 0};
    sum = Add(Multiply(sum, square), {1.0 / 7, 0});
    sum = Add(Multiply(sum, square), {1.0 / 5, 0});
    sum = Add(Multiply(sum, square), {0x1.5555555555555p-2, 0x1.5555555555555p-56}); // 1/3
    sum = Add(Multiply(sum, square), {1, 0});
    const TDoubleDouble log = Multiply(sum, s);
    return {2 * log.High, 2 * log.Low};
}

// ln x for a finite x > 0: the library's value corrected by one Newton step,
// ln x = l + (x e^-l - 1), on the mantissa in [sqrt(1/2), sqrt(2)).
TDoubleDouble LogOfPositive(double x) {
    if (std::fabs(x - 1) < 0x1p-10) {
        return LogNearOne(x);
    }
    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);
    if (mantissa < 0.7071067811865476) {
        mantissa *= 2;
        --exponent;
    }
    const double guess = std::log(mantissa);
    const TScaled inverse = ScaledExp({-guess, 0}); // |guess| < 0.35: 2^0 or 2^-1
    const double scale = inverse.Exponent == 0 ? 1 : 0.5;
    const TDoubleDouble e{inverse.Value.High * scale, inverse.Value.Low * scale};
    const TDoubleDouble product = Multiply(e, mantissa);
    const TDoubleDouble delta = Add(product, {-1, 0});
    TDoubleDouble log = Add({guess, 0}, delta);
    const TDoubleDouble exponentPart = ExactProduct(exponent, kLn2.High);
    log = Add(log, exponentPart);
    return Add(log, {exponent * kLn2.Low, 0});
}

bool IsOrdinaryPositive(double x) {
    return x > 0 && std::isfinite(x) && x != 1;
}

// e^|x| as a double-double; |x| <= 40, so that it stays well inside the range.
TDoubleDouble ExpOfModerate(double x) {
    const TScaled scaled = ScaledExp({x, 0});
    const int k = static_cast<int>(scaled.Exponent);
    return {std::ldexp(scaled.Value.High, k), std::ldexp(scaled.Value.Low, k)};
}

} // namespace

TDoubleDouble Divide(TDoubleDouble a, TDoubleDouble b) {
    const double first = a.High / b.High;
    const TDoubleDouble rest = Add(a, Multiply(b, -first));
    const double second = rest.High / b.High;
    const TDoubleDouble rest2 = Add(rest, Multiply(b, -second));
    return Add(ExactSum(first, second), {rest2.High / b.High, 0});
}

TDoubleDouble SquareRoot(TDoubleDouble a) {
    const double root = std::sqrt(a.High);
    const TDoubleDouble rootSquare = ExactProduct(root, root);
    const TDoubleDouble rest = Subtract(a, rootSquare);
    return ExactSum(root, rest.High / (2 * root));
}

double CorrectlyRoundedPower(double x, std::int64_t n) {
    if (n == 1) {
        return x;
    }
    if (n == 2) {
        return x * x; // one rounding already
    }
    if (n == -1) {
        return 1 / x;
    }
    if (x == 0 || !std::isfinite(x) || n == 0) {
        return std::pow(x, static_cast<double>(n));
    }
    const bool isNegative = x < 0 && n % 2 != 0;
    std::uint64_t bits = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    // Scaled by a power of two only where a product could leave the range.
    const auto kept = [](TScaled scaled) {
        const double magnitude = std::fabs(scaled.Value.High);
        return magnitude > 0x1p400 || magnitude < 0x1p-400 ? Normalised(scaled) : scaled;
    };
    TScaled factor = kept({{std::fabs(x), 0}, 0});
    TScaled result{{1, 0}, 0};
    while (bits != 0) {
        if ((bits & 1) != 0) {
            result =
                kept({Multiply(result.Value, factor.Value), result.Exponent + factor.Exponent});
        }
        bits >>= 1;
        if (bits != 0) {
            factor = kept({Multiply(factor.Value, factor.Value), 2 * factor.Exponent});
        }
    }
    if (n < 0) {
        result = {Divide({1, 0}, result.Value), -result.Exponent};
    }
    const double magnitude = Rounded(result);
    return isNegative ? -magnitude : magnitude;
}

double PositivePower(double x, double y) {
    if (!IsOrdinaryPositive(x) || !std::isfinite(y)) {
        return std::pow(x, y);
    }
    const TDoubleDouble log = LogOfPositive(x);
    const double estimate = y * log.High;
    if (!(std::fabs(estimate) < 760)) {
        return std::exp(estimate); // far beyond the range: an infinity or 0
    }
    return Rounded(ScaledExp(Multiply(log, y)));
}

double PositiveRoot(double x, double n) {
    if (!IsOrdinaryPositive(x)) {
        return std::pow(x, 1 / n);
    }
    const TDoubleDouble exponent = Divide(LogOfPositive(x), {n, 0});
    return Rounded(ScaledExp(exponent));
}

double Hypotenuse(double x, double y) {
    double a = std::fabs(x);
    double b = std::fabs(y);
    if (a < b) {
        std::swap(a, b);
    }
    if (!std::isfinite(a) || b == 0) {
        return a + b;
    }
    // Scaled by a power of two so that the squares neither overflow nor lose digits.
    int exponent = 0;
    std::frexp(a, &exponent);
    a = std::ldexp(a, -exponent);
    b = std::ldexp(b, -exponent);
    const TDoubleDouble root = SquareRoot(Add(ExactProduct(a, a), ExactProduct(b, b)));
    return std::ldexp(root.High + root.Low, exponent);
}

double Exponential(double x) {
    if (!(x > kExpUnderflow && x < kExpOverflow + 1)) {
        return std::exp(x);
    }
    return Rounded(ScaledExp({x, 0}));
}

double NaturalLog(double x) {
    if (!IsOrdinaryPositive(x)) {
        return std::log(x);
    }
    const TDoubleDouble log = LogOfPositive(x);
    return log.High + log.Low;
}

double NaturalLog(TDoubleDouble a) {
    // ln(High + Low) = ln High + Low / High, the next term below 2^-106 of the result.
    const TDoubleDouble log = Add(LogOfPositive(a.High), {a.Low / a.High, 0});
    return log.High + log.Low;
}

double NaturalLogOfTwice(double x) {
    if (!IsOrdinaryPositive(x)) {
        return std::log(x) + kLn2.High;
    }
    const TDoubleDouble log = Add(LogOfPositive(x), kLn2);
    return log.High + log.Low;
}

double ScaledLog(double x, TDoubleDouble factor) {
    if (!IsOrdinaryPositive(x)) {
        return std::log(x) * factor.High;
    }
    const TDoubleDouble log = Multiply(LogOfPositive(x), factor);
    return log.High + log.Low;
}

double LogRatio(double a, double b) {
    if (!IsOrdinaryPositive(a) || !IsOrdinaryPositive(b)) {
        return std::log(b) / std::log(a);
    }
    const TDoubleDouble ratio = Divide(LogOfPositive(b), LogOfPositive(a));
    return ratio.High + ratio.Low;
}

double HyperbolicSine(double x) {
    const double magnitude = std::fabs(x);
    if (!(magnitude <= kExpOverflow)) {
        return std::isnan(x) ? x : std::copysign(std::numeric_limits<double>::infinity(), x);
    }
    if (magnitude < 0x1p-28) {
        return x; // sinh x is x this close to 0
    }
    double value = 0;
    if (magnitude > 40) { // e^-|x| is lost beside e^|x|
        const TScaled scaled = ScaledExp({magnitude, 0});
        value = Rounded({scaled.Value, scaled.Exponent - 1});
    } else {
        const TDoubleDouble e = ExpOfModerate(magnitude);
        const TDoubleDouble difference = Add(e, Divide({-1, 0}, e));
        value = 0.5 * (difference.High + difference.Low);
    }
    return std::copysign(value, x);
}

double HyperbolicCosine(double x) {
    const double magnitude = std::fabs(x);
    if (!(magnitude <= kExpOverflow)) {
        return std::isnan(x) ? x : std::numeric_limits<double>::infinity();
    }
    if (magnitude > 40) {
        const TScaled scaled = ScaledExp({magnitude, 0});
        return Rounded({scaled.Value, scaled.Exponent - 1});
    }
    const TDoubleDouble e = ExpOfModerate(magnitude);
    const TDoubleDouble sum = Add(e, Divide({1, 0}, e));
    return 0.5 * (sum.High + sum.Low);
}

double HyperbolicTangent(double x) {
    const double magnitude = std::fabs(x);
    if (std::isnan(x) || magnitude < 0x1p-28) {
        return x;
    }
    if (magnitude > 20) {
        return std::copysign(1.0, x); // 1 - 2e^-2|x| rounds to 1
    }
    // (e^2|x| - 1) / (e^2|x| + 1)
    const TDoubleDouble e = ExpOfModerate(2 * magnitude);
    const TDoubleDouble ratio = Divide(Add(e, {-1, 0}), Add(e, {1, 0}));
    return std::copysign(ratio.High + ratio.Low, x);
}

} // namespace kalvio
