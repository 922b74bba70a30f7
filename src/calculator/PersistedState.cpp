// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PersistedState.h"

namespace kalvio {

namespace {

// The fields kept in the file as the calculator holds them, each pair named once for both
// directions; Apply gets (settings field, state field).
template <class TAppDataRef, class TStateRef, class TApply>
void ForEachPlainField(TAppDataRef& AppData, TStateRef& State, TApply Apply) {
    Apply(AppData.InputExpressionText, State.InputExpressionText);
    Apply(AppData.VarM, State.VarM.Value);
    Apply(AppData.Ans, State.Ans.Value);
    Apply(AppData.PreAns, State.PreAns.Value);
    Apply(AppData.BcdVarM, State.VarM.BcdValue);
    Apply(AppData.BcdAns, State.Ans.BcdValue);
    Apply(AppData.BcdPreAns, State.PreAns.BcdValue);
    Apply(AppData.IsCalc, State.IsCalc);
    Apply(AppData.Eng, State.Modes.Eng);
    Apply(AppData.IsDigitGroupingSeparator, State.Modes.IsDigitGroupingSeparator);
    Apply(AppData.IsBigDecimal, State.Modes.IsBigDecimal);
    Apply(AppData.SignificantDigits, State.Modes.SignificantDigits);
    Apply(AppData.BcdSignificantDigits, State.Modes.BcdSignificantDigits);
}

} // namespace

TPersistedState TPersistedState::FromAppData(const TAppData& AppData) {
    TPersistedState state;
    ForEachPlainField(AppData, state, [](const auto& Stored, auto& Held) { Held = Stored; });
    state.VarM = TDualValue::FromStored(AppData.VarM, AppData.BcdVarM);
    state.Ans = TDualValue::FromStored(AppData.Ans, AppData.BcdAns);
    state.PreAns = TDualValue::FromStored(AppData.PreAns, AppData.BcdPreAns);
    TCalculatorModes& modes = state.Modes;
    modes.AngleMode = AppData.AngleMode <= atGrad ? AppData.AngleMode : atDeg;
    const TResultViewType mode = AppData.ViewMode;
    const int digits = AppData.RoundDecimal;
    const bool isValid = (mode == vtFix && digits >= 0 && digits <= 9) ||
                         (mode == vtSci && digits >= 2 && digits <= 9) ||
                         (mode != vtFix && mode != vtSci && mode <= vtBin);
    modes.DigitDisplayMode = isValid ? mode : vtNormal;
    modes.RoundDecimal = isValid ? digits : 0;
    // Read only: the settings dialog writes it into the settings itself.
    modes.IsRealTimeCalc = AppData.IsRealTimeCalc;
    return state;
}

void TPersistedState::ToAppData(TAppData& AppData) const {
    ForEachPlainField(AppData, *this, [](auto& Stored, const auto& Held) { Stored = Held; });
    AppData.ViewMode = Modes.DigitDisplayMode;
    AppData.RoundDecimal = Modes.RoundDecimal;
    AppData.AngleMode = Modes.AngleMode;
}

} // namespace kalvio
