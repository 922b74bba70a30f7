// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/InverseTrigonometry.h"

#include "engine/DoubleDouble.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace kalvio {
namespace {

#include "engine/ArcTanTable.inc"

constexpr TDoubleDouble kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr TDoubleDouble kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr TDoubleDouble kDegreesPerRadian{0x1.ca5dc1a63c1f8p+5, -0x1.1e7ab456405f9p-49};
constexpr TDoubleDouble kGradsPerRadian{0x1.fd4bbab8b494cp+5, 0x1.1199fd79380f2p-50};
constexpr TDoubleDouble kThird{0x1.5555555555555p-2, 0x1.5555555555555p-56};

// arctan t for 0 <= t <= 1 (t may pass 1 by a rounding): arctan c + arctan u with c = k/64 the
// nearest point of the table and u = (t - c) / (1 + t c), |u| <= 1/128, so that only the first
// two terms of u's series need more than a double.
TDoubleDouble ArcTanOfFraction(TDoubleDouble t) {
    const double k = NearestWhole(t.High * 64);
    const double c = k / 64;
    const TDoubleDouble numerator = ExactSum(t.High - c, t.Low); // t.High - c is exact
    const TDoubleDouble tc = ExactProduct(t.High, c);
    const TDoubleDouble one = ExactSum(1, tc.High);
    const TDoubleDouble u = Quotient(numerator, {one.High, one.Low + (tc.Low + t.Low * c)});
    // u - u^3/3 + u^5/5 - ... with u = h + l: h - h^3/3 to 106 bits, l (1 - h^2) and the terms
    // from u^5 on (below 2^-30 of u) in double.
    const double h = u.High;
    const TDoubleDouble square = ExactProduct(h, h);
    const TDoubleDouble cube = ExactProduct(square.High, h);
    const TDoubleDouble third = Multiply({cube.High, cube.Low + square.Low * h}, kThird);
    const double z = square.High;
    const double higher =
        h * z * z * (1.0 / 5 - z * (1.0 / 7 - z * (1.0 / 9 - z * (1.0 / 11 - z * (1.0 / 13)))));
    const double small = u.Low * (1 - z) + higher - third.Low;
    const TDoubleDouble sum = Add(ArcTanOfSixtyFourths[static_cast<std::size_t>(k)], {h, 0});
    return Add(sum, {-third.High, small});
}

// arctan(a / b) for a, b >= 0, not both 0, with the ratio taken at most 1.
TDoubleDouble AngleOfRatio(TDoubleDouble a, TDoubleDouble b) {
    if (a.High <= b.High) {
        return ArcTanOfFraction(Quotient(a, b));
    }
    return Subtract(kHalfPi, ArcTanOfFraction(Quotient(b, a)));
}

double InUnit(TDoubleDouble radians, TAngleType unit) {
    if (unit == atRad) {
        return radians.High + radians.Low;
    }
    const TDoubleDouble converted =
        Multiply(radians, unit == atDeg ? kDegreesPerRadian : kGradsPerRadian);
    return converted.High + converted.Low;
}

// sqrt(1 - m^2) for 0 <= m < 1, as (1 - m)(1 + m) so that nothing cancels near 1.
TDoubleDouble Complement(double m) {
    return SquareRoot(Multiply(ExactSum(1, -m), ExactSum(1, m)));
}

} // namespace

double ArcSine(double x, TAngleType unit) {
    const double magnitude = std::fabs(x);
    if (!(magnitude < 1)) {
        return magnitude == 1 ? std::copysign(InUnit(kHalfPi, unit), x)
                              : std::numeric_limits<double>::quiet_NaN();
    }
    if (magnitude == 0) {
        return x;
    }
    return std::copysign(InUnit(AngleOfRatio({magnitude, 0}, Complement(magnitude)), unit), x);
}

double ArcCosine(double x, TAngleType unit) {
    const double magnitude = std::fabs(x);
    if (!(magnitude < 1)) {
        return magnitude == 1 ? InUnit(x > 0 ? TDoubleDouble{} : kPi, unit)
                              : std::numeric_limits<double>::quiet_NaN();
    }
    const TDoubleDouble angle = AngleOfRatio(Complement(magnitude), {magnitude, 0});
    return InUnit(x < 0 ? Subtract(kPi, angle) : angle, unit);
}

double ArcTangent(double x, TAngleType unit) {
    const double magnitude = std::fabs(x);
    if (std::isnan(x) || magnitude == 0) {
        return x;
    }
    if (magnitude > 0x1p60) { // arctan x = pi/2 - 1/x, the next term far below a rounding
        return std::copysign(InUnit(Add(kHalfPi, {-1 / magnitude, 0}), unit), x);
    }
    return std::copysign(InUnit(AngleOfRatio({magnitude, 0}, {1, 0}), unit), x);
}

double PointAngle(double y, double x, TAngleType unit) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return InUnit({std::atan2(y, x), 0}, unit);
    }
    if (y == 0) { // as atan2: +-0 in front of the origin, +-pi behind it
        return std::copysign(std::signbit(x) ? InUnit(kPi, unit) : 0.0, y);
    }
    // Scaled by a power of two so that the quotient's products stay in range.
    const int exponent = std::ilogb(std::fmax(std::fabs(x), std::fabs(y)));
    const double a = std::ldexp(std::fabs(y), -exponent);
    const double b = std::ldexp(std::fabs(x), -exponent);
    const TDoubleDouble angle = AngleOfRatio({a, 0}, {b, 0});
    return std::copysign(InUnit(std::signbit(x) ? Subtract(kPi, angle) : angle, unit), y);
}

} // namespace kalvio
