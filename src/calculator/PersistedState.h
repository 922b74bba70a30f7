// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorModes.h"
#include "calculator/DualValue.h"
#include "state/CalculatorSettings.h"

#include <string>

namespace kalvio {

// What the settings file keeps of the calculator besides its stores: the field's text, the
// registers, whether a result was on show, and the modes with the display mode of the display.
struct TPersistedState {
    std::u16string InputExpressionText;
    TDualValue VarM;
    TDualValue Ans;
    TDualValue PreAns;
    bool IsCalc = false;
    TCalculatorModes Modes;

    // As read; an angle unit, display mode or digit count no command could have set gives its
    // default.
    static TPersistedState FromSettings(const TCalculatorSettings& Settings);
    void ToSettings(TCalculatorSettings& Settings) const;
};

} // namespace kalvio
