// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kalvio {

// Sine, cosine and tangent of an angle in radians that give the same digits on every platform:
// the C libraries differ (MinGW's use the x87 instructions, whose reduction by a 66-bit pi goes
// wrong for large arguments), so the reduction by pi/2 and the polynomials are our own. The
// reduction is exact to well beyond a double for every finite argument; the polynomials are the
// classic minimax ones, within one unit in the last place. NaN for an infinity or NaN.
double Sine(double x);
double Cosine(double x);
double Tangent(double x);

// arcsinh by the classic formulas over log and log1p, without cancellation for large negative or
// tiny arguments. The C libraries' own asinh differ in the last place (MinGW's and glibc's at 1
// and at 1E9); the log and log1p beneath these formulas agree on every argument tried.
double ArcSinH(double x);

} // namespace kalvio
