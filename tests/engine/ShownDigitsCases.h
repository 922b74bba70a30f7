// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Named hard cases of the double engine's functions with what the display must show at 10 and
// 15 significant digits: the true value rounded (checked against MPFR where it is available),
// or "error". Near zeros and poles in degrees and grads, cancellation in the inverse
// hyperbolics, long chains of roundings in whole powers, products and angles that were rounded
// twice (Rec, Pol's angle, the arc functions in degrees and grads), and the exact results that
// must stay exact.

#include "engine/FunctionCalls.h"

#include <string_view>

namespace kalvio::testing {

// Expected strings are compared verbatim with ShownText, so their form is part of the case: no
// trailing zeros ("0.5", "45"), an exponent after "E" with no plus sign or leading zeros ("1E22",
// "1.77E-12"), and leading zeros of a fraction not counted among the digits.
struct TShownCase {
    // A function, an angle unit and one or two arguments; the second is read by two-argument
    // functions such as Power, LogXY, Root, Rec and Pol, where LogXY(2, 8) is 3 and Root(5,
    // 1E-200) is 1E-40.
    TFunctionCall Call;
    // Worked example of the rounding: Sin of 357 degrees is -0.0523359562429438 at 15 digits; its
    // first ten significant digits 5233595624 are followed by 29, so the 10-digit text rounds down
    // to "-0.05233595624".
    std::string_view Shown10;
    // Rounding can carry through every digit: TanH(1E-5) is 9.99999999966667E-6 at 15 digits, and
    // at 10 the digits 9999999999 followed by 66 round up to 1E-5.
    std::string_view Shown15;
};

using F = TFunction;

// Worked reductions: 1E10 degrees leaves 280 after whole turns of 360, and cos 280° equals cos
// 80°, hence 0.1736481777; 1E8 + 90 leaves 10 degrees; 180000 is 1000 half turns, so sine and
// tangent show 0. Tangent is "error" at odd multiples of 90 degrees (990, -90) and of 100 grads
// (300). Mod(-7, 3) takes the dividend's sign, and PolAngle of (-1, 0) is a half turn, 200 grads.
inline constexpr TShownCase ShownCases[] = {
    // clang-format off
    {{F::Cos, atDeg, 1E10}, "0.1736481777", "0.17364817766693"},
    {{F::Tan, atDeg, 180000}, "0", "0"},
    {{F::Sin, atDeg, 180000}, "0", "0"},
    {{F::Tan, atDeg, 990}, "error", "error"},
    {{F::Tan, atDeg, -90}, "error", "error"},
    {{F::Sin, atDeg, -179.99999999996541}, "-6.036957813E-13", "-6.03695781273103E-13"},
    {{F::Sin, atDeg, 357}, "-0.05233595624", "-0.0523359562429438"},
    {{F::Sin, atDeg, 30}, "0.5", "0.5"},
    {{F::Cos, atDeg, 60}, "0.5", "0.5"},
    {{F::Tan, atDeg, 45}, "1", "1"},
    {{F::Sin, atDeg, 180.00000000000003}, "-4.960524086E-16", "-4.96052408605672E-16"},
    {{F::Cos, atDeg, 1E8 + 90}, "0.984807753", "0.984807753012208"},
    {{F::Sin, atGrad, 200}, "0", "0"},
    {{F::Cos, atGrad, 100}, "0", "0"},
    {{F::Tan, atGrad, 300}, "error", "error"},
    {{F::Tan, atGrad, 50}, "1", "1"},
    {{F::Sin, atGrad, 399.99999999}, "-1.570797573E-10", "-1.57079757288109E-10"},
    {{F::Sin, atRad, 3.141592653589793}, "0", "0"},
    {{F::Sin, atRad, 355}, "-3.014435336E-5", "-3.01443533594885E-5"},
    {{F::Rec, atDeg, 2, 90}, "0", "0"},
    {{F::Rec, atDeg, 1, 1E10}, "0.1736481777", "0.17364817766693"},
    {{F::Sin, atDeg, -225.5212}, "0.7135097436", "0.713509743621383"},
    {{F::Cos, atDeg, 40.8268}, "0.7566893365", "0.756689336514837"},
    {{F::Rec, atGrad, 64.33, -3.3525}, "64.24082143", "64.2408214275542"},
    {{F::RecY, atGrad, 17.07, -366.7425}, "8.517384564", "8.5173845644041"},
    {{F::RecY, atDeg, 15.68, -161.1251}, "-5.072525916", "-5.07252591552794"},
    {{F::ArcTan, atDeg, 1}, "45", "45"},
    {{F::ArcSin, atGrad, 1}, "100", "100"},
    {{F::ArcTan, atDeg, -23.89275}, "-87.60335838", "-87.603358382313"},
    {{F::ArcCos, atDeg, 0.156937}, "80.97084678", "80.9708467817581"},
    {{F::ArcSin, atGrad, 0.507209}, "33.86455645", "33.8645564513598"},
    {{F::ArcCos, atGrad, -1}, "200", "200"},
    {{F::ArcTanH, atDeg, 1.77E-12}, "1.77E-12", "1.77E-12"},
    {{F::ArcTanH, atDeg, 0.5}, "0.5493061443", "0.549306144334055"},
    {{F::ArcTanH, atDeg, 1}, "error", "error"},
    {{F::ArcTanH, atDeg, -0.9999999999}, "-11.85949901", "-11.859499013855"},
    {{F::ArcCosH, atDeg, 1.0000000001}, "1.414213621E-5", "1.41421362086759E-5"},
    {{F::ArcCosH, atDeg, 1}, "0", "0"},
    {{F::ArcCosH, atDeg, 0.5}, "error", "error"},
    {{F::ArcSinH, atDeg, -1E9}, "-21.41641302", "-21.4164130175064"},
    {{F::ArcSinH, atDeg, 1E-10}, "1E-10", "1E-10"},
    {{F::SinH, atDeg, 1E-10}, "1E-10", "1E-10"},
    {{F::SinH, atDeg, 710}, "error", "error"},
    {{F::CosH, atDeg, 709}, "4.109203731E307", "4.10920373077749E307"},
    {{F::TanH, atDeg, 1E-5}, "1E-5", "9.99999999966667E-6"},
    {{F::Power, atDeg, 1.0000001, 2147483647}, "1.83664482E93", "1.83664481969073E93"},
    {{F::Power, atDeg, 3, 20}, "3486784401", "3486784401"},
    {{F::Power, atDeg, -2, 3}, "-8", "-8"},
    {{F::Power, atDeg, 2, -3}, "0.125", "0.125"},
    {{F::Power, atDeg, 10, 22}, "1E22", "1E22"},
    {{F::Power, atDeg, 0.999999, -1000000}, "2.718283188", "2.71828318767937"},
    {{F::Power, atDeg, 2, 0.5}, "1.414213562", "1.4142135623731"},
    {{F::Power, atDeg, -8, 1.0 / 3}, "error", "error"},
    {{F::Exp10, atDeg, 0.5}, "3.16227766", "3.16227766016838"},
    {{F::Exp10, atDeg, -5}, "1E-5", "1E-5"},
    {{F::Exp, atDeg, 1}, "2.718281828", "2.71828182845905"},
    {{F::Log10, atDeg, 1E15}, "15", "15"},
    {{F::Log10, atDeg, 1000}, "3", "3"},
    {{F::Ln, atDeg, 1.0000000000000002}, "2.220446049E-16", "2.22044604925031E-16"},
    {{F::LogXY, atDeg, 2, 8}, "3", "3"},
    {{F::LogXY, atDeg, 1, 5}, "error", "error"},
    {{F::Cbrt, atDeg, 8}, "2", "2"},
    {{F::Cbrt, atDeg, 1E300}, "1E100", "1E100"},
    {{F::Root, atDeg, 5, 1E-200}, "1E-40", "1E-40"},
    {{F::Cube, atDeg, 1.1}, "1.331", "1.331"},
    {{F::Reciprocal, atDeg, 3}, "0.3333333333", "0.333333333333333"},
    {{F::Factorial, atDeg, 69}, "1.711224524E98", "1.71122452428141E98"},
    {{F::Factorial, atDeg, 70}, "error", "error"},
    {{F::Pol, atDeg, 1E200, 1E200}, "1.414213562E200", "1.4142135623731E200"},
    {{F::Pol, atDeg, 3, 4}, "5", "5"},
    {{F::PolAngle, atDeg, 1, 1E-12}, "5.729577951E-11", "5.72957795130823E-11"},
    {{F::PolAngle, atRad, 1, 1E-20}, "1E-20", "1E-20"},
    {{F::PolAngle, atDeg, -3, 4}, "126.8698976", "126.869897645844"},
    {{F::PolAngle, atDeg, 1, 1}, "45", "45"},
    {{F::PolAngle, atDeg, -1, -1}, "-135", "-135"},
    {{F::PolAngle, atGrad, -1, 0}, "200", "200"},
    {{F::Div, atDeg, 1E20, 3}, "3.333333333E19", "3.33333333333333E19"},
    {{F::Mod, atDeg, -7, 3}, "-1", "-1"},
    // clang-format on
};

} // namespace kalvio::testing
