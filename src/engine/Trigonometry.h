// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/AngleType.h"

namespace kalvio {

// Sine, cosine and tangent of an angle in radians that give the same digits on every platform:
// the C libraries differ (MinGW's use the x87 instructions, whose reduction by a 66-bit pi goes
// wrong for large arguments), so the reduction by pi/2 and the polynomials are our own. The
// reduction is exact to well beyond a double for every finite argument; the classic minimax
// polynomials give the result where their error bound cannot change its rounding, a 100-bit
// kernel (a table of sin and cos k/64) elsewhere, so that it is the nearest double but in the
// rarest cases. NaN for an infinity or NaN.
// Degrees and grads are reduced exactly in their own unit before they become radians, so that
// every multiple of 180 degrees has a sine of exactly 0 and every odd multiple of 90 degrees a
// cosine of exactly 0 and a tangent of infinity.
double Sine(double x, TAngleType unit = atRad);
double Cosine(double x, TAngleType unit = atRad);
double Tangent(double x, TAngleType unit = atRad);
// r sin x and r cos x (the coordinates of a point given by its distance and angle) to about 100
// bits, rounded once.
double ScaledSine(double r, double x, TAngleType unit = atRad);
double ScaledCosine(double r, double x, TAngleType unit = atRad);

// arcsinh, arccosh and arctanh as ln(x + sqrt(x^2 + 1)), ln(x + sqrt(x^2 - 1)) and
// ln((1 + x) / (1 - x)) / 2 with every step to 106 bits (DoubleDouble), so that nothing cancels
// (arcsinh -1E9, arccosh 1.0000000001, arctanh 1.77E-12) and one rounding gives the nearest
// double but in the rarest cases; the same on every platform. NaN outside the domain.
double ArcSinH(double x);
double ArcCosH(double x);
double ArcTanH(double x);

} // namespace kalvio
