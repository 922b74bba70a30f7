// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/ResultViewType.h"
#include "engine/AngleType.h"

namespace kalvio {

// The modes the user sets: arithmetic, angle unit, how results are shown, and the latches.
struct TCalculatorModes {
    bool IsBigDecimal = false;
    TAngleType AngleMode = atDeg;
    bool IsPushShiftBtn = false;
    TResultViewType DigitDisplayMode = vtNormal;
    int RoundDecimal = 0;
    int Eng = 0;
    bool IsDigitGroupingSeparator = false;
    int SignificantDigits = 10;
    int BcdSignificantDigits = 15;
};

} // namespace kalvio
