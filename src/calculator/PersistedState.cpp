// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PersistedState.h"

namespace kalvio {

TPersistedState TPersistedState::FromAppData(const TAppData& AppData) {
    TPersistedState state;
    state.InputExpressionText = AppData.InputExpressionText;
    state.VarM = TDualValue::FromStored(AppData.VarM, AppData.BcdVarM);
    state.Ans = TDualValue::FromStored(AppData.Ans, AppData.BcdAns);
    state.PreAns = TDualValue::FromStored(AppData.PreAns, AppData.BcdPreAns);
    state.IsCalc = AppData.IsCalc;
    TCalculatorModes& modes = state.Modes;
    modes.IsDigitGroupingSeparator = AppData.IsDigitGroupingSeparator;
    modes.AngleMode = AppData.AngleMode <= atGrad ? AppData.AngleMode : atDeg;
    const TResultViewType mode = AppData.ViewMode;
    const int digits = AppData.RoundDecimal;
    const bool isValid = (mode == vtFix && digits >= 0 && digits <= 9) ||
                         (mode == vtSci && digits >= 2 && digits <= 9) ||
                         (mode != vtFix && mode != vtSci && mode <= vtBin);
    modes.DigitDisplayMode = isValid ? mode : vtNormal;
    modes.RoundDecimal = isValid ? digits : 0;
    modes.Eng = AppData.Eng;
    modes.IsBigDecimal = AppData.IsBigDecimal;
    modes.SignificantDigits = AppData.SignificantDigits;
    modes.BcdSignificantDigits = AppData.BcdSignificantDigits;
    modes.IsRealTimeCalc = AppData.IsRealTimeCalc;
    return state;
}

void TPersistedState::ToAppData(TAppData& AppData) const {
    AppData.InputExpressionText = InputExpressionText;
    AppData.VarM = VarM.Value;
    AppData.Ans = Ans.Value;
    AppData.PreAns = PreAns.Value;
    AppData.BcdVarM = VarM.BcdValue;
    AppData.BcdAns = Ans.BcdValue;
    AppData.BcdPreAns = PreAns.BcdValue;
    AppData.IsCalc = IsCalc;
    AppData.ViewMode = Modes.DigitDisplayMode;
    AppData.RoundDecimal = Modes.RoundDecimal;
    AppData.Eng = Modes.Eng;
    AppData.AngleMode = Modes.AngleMode;
    AppData.IsDigitGroupingSeparator = Modes.IsDigitGroupingSeparator;
    AppData.IsBigDecimal = Modes.IsBigDecimal;
    AppData.SignificantDigits = Modes.SignificantDigits;
    AppData.BcdSignificantDigits = Modes.BcdSignificantDigits;
}

} // namespace kalvio
