// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/AngleType.h"

namespace kalvio {

// arcsin, arccos and arctan in the given unit, and the angle of the point (x, y) as atan2 gives
// it (from -180 to 180 degrees). The angle is found to about 100 bits and turned into degrees or
// grads before the one rounding, so that the result is the double nearest to the true value but
// in the rarest cases, and the same on every platform (no library arctangent is involved).
// NaN outside the domain.
double ArcSine(double x, TAngleType unit = atRad);
double ArcCosine(double x, TAngleType unit = atRad);
double ArcTangent(double x, TAngleType unit = atRad);
double PointAngle(double y, double x, TAngleType unit = atRad);

} // namespace kalvio
