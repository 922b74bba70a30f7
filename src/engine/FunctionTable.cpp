// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FunctionTable.h"

#include "engine/InverseTrigonometry.h"
#include "engine/Trigonometry.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kalvio {

namespace {

constexpr double kPi = RealPi;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kGradToRad = 0.015707963267948967;
constexpr double kMaxTrigRadians = 200000000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Whether q, rounded to 15 significant digits, is an integer. Values clearly away from an
// integer skip the text round trip.
bool IsIntegralAt15Digits(double q) {
    if (q == 0) {
        return true;
    }
    if (std::fabs(q - std::nearbyint(q)) > 1E-13 * std::fabs(q)) {
        return false;
    }
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.15g", q);
    const double rounded = std::strtod(buffer.data(), nullptr);
    return std::trunc(rounded) == rounded;
}

// Equality with the platform's default tolerance: 1E-12 relative, at least 1E-12.
bool SameValue(double a, double b) {
    const double epsilon = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1E-12, 1E-12);
    return std::fabs(a - b) <= epsilon;
}

// The argument of sin, cos and tan in radians, for the limit on it; the functions themselves
// reduce degrees and grads in their own unit.
double Radians(double x, TAngleType angle) {
    if (angle == atDeg) {
        return x * kDegToRad;
    }
    return angle == atGrad ? x * kGradToRad : x;
}

bool IsBeyondTrigRange(double radians) {
    return std::fabs(radians) > kMaxTrigRadians;
}

// Residue at a zero of the function (tan 180°), not a small value (arctan 1E-15): at most
// `snap` and at most 1E-12 times the argument (in radians for sin, cos and tan).
double ClearResidue(double value, double argument, double snap = 1E-14) {
    const bool isResidue =
        std::fabs(value) <= snap && std::fabs(value) <= RealResidue * std::fabs(argument);
    return isResidue ? 0 : value;
}

} // namespace

// Only radians need the test of x / pi: in degrees and grads the zeros come out exact.
double SinValue(double x, double, TAngleType angle) {
    const double radians = Radians(x, angle);
    if (IsBeyondTrigRange(radians)) {
        return kNaN;
    }
    const double value = angle == atRad && IsIntegralAt15Digits(x / kPi) ? 0 : Sine(x, angle);
    return ClearResidue(value, radians, 1E-99);
}

double CosValue(double x, double, TAngleType angle) {
    const double radians = Radians(x, angle);
    if (IsBeyondTrigRange(radians)) {
        return kNaN;
    }
    const bool isZero = angle == atRad && IsIntegralAt15Digits((x - kHalfPi) / kPi);
    return ClearResidue(isZero ? 0 : Cosine(x, angle), radians);
}

double TanValue(double x, double, TAngleType angle) {
    const double radians = Radians(x, angle);
    if (IsBeyondTrigRange(radians)) {
        return kNaN;
    }
    if (std::fabs(Cosine(x, angle)) <= 1E-15) {
        return kInfinity;
    }
    return ClearResidue(Tangent(x, angle), radians);
}

double ArcSinValue(double x, double, TAngleType angle) {
    return ClearResidue(ArcSine(x, angle), x);
}

double ArcCosValue(double x, double, TAngleType angle) {
    return ClearResidue(ArcCosine(x, angle), x);
}

double ArcTanValue(double x, double, TAngleType angle) {
    return ClearResidue(ArcTangent(x, angle), x);
}

double SinHValue(double x, double, TAngleType) {
    return ClearResidue(HyperbolicSine(x), x);
}

double CosHValue(double x, double, TAngleType) {
    return ClearResidue(std::fabs(x) <= RealResidue ? 1 : HyperbolicCosine(x), x);
}

double TanHValue(double x, double, TAngleType) {
    return ClearResidue(HyperbolicTangent(x), x);
}

double ArcSinHValue(double x, double, TAngleType) {
    return ClearResidue(ArcSinH(x), x);
}

double ArcCosHValue(double x, double, TAngleType) {
    return ClearResidue(ArcCosH(x), x);
}

double ArcTanHValue(double x, double, TAngleType) {
    if (SameValue(x, 1)) {
        return kInfinity;
    }
    if (SameValue(x, -1)) {
        return -kInfinity;
    }
    return ClearResidue(ArcTanH(x), x);
}

} // namespace kalvio
