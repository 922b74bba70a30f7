// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/ResultViewType.h"
#include "engine/AngleType.h"
#include "engine/Bcd.h"

#include <cstdint>
#include <string>

namespace kalvio {

// What the calculator keeps in the settings file besides its stores: the user's settings, the
// field's text, the registers and the modes at exit. A new object is a first start; each
// initialiser is the setting's default (the schema reads it from here).
struct TCalculatorSettings {
    std::u16string InputExpressionText;
    bool IsHistoryRecord = false;
    std::int32_t HistoryCount = 30;
    bool IsVariableRecord = true;
    bool IsRealTimeCalc = false;
    bool IsBigDecimal = false;
    std::int32_t SignificantDigits = 10;
    std::int32_t BcdSignificantDigits = 15;
    double VarM = 0;
    double Ans = 0;
    double PreAns = 0;
    TBcd BcdVarM{};
    TBcd BcdAns{};
    TBcd BcdPreAns{};
    bool IsCalc = false; // the field held a calculated expression at exit
    TResultViewType ViewMode = vtNormal;
    std::int32_t RoundDecimal = 0; // digits of vtFix and vtSci
    std::int32_t Eng = 0;          // engineering shift of vtEng
    TAngleType AngleMode = atDeg;
    bool IsDigitGroupingSeparator = false;
    std::u16string CustomBtnTitle;
    std::u16string CustomBtnExpression;
};

} // namespace kalvio
