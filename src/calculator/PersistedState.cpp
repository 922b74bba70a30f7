// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PersistedState.h"

#include "state/SettingsSchema.h"

namespace kalvio {

namespace {

// The fields kept in the file as the calculator holds them, each pair named once for both
// directions; Apply gets (settings field, state field).
template <class TSettingsRef, class TStateRef, class TApply>
void ForEachPlainField(TSettingsRef& Settings, TStateRef& State, TApply Apply) {
    // Naming a field here once makes both FromSettings and ToSettings carry it; each register is
    // listed as its double and decimal parts so that ToSettings can store each part on its own.
    Apply(Settings.InputExpressionText, State.InputExpressionText);
    Apply(Settings.VarM, State.VarM.Value);
    Apply(Settings.Ans, State.Ans.Value);
    Apply(Settings.PreAns, State.PreAns.Value);
    Apply(Settings.BcdVarM, State.VarM.BcdValue);
    Apply(Settings.BcdAns, State.Ans.BcdValue);
    Apply(Settings.BcdPreAns, State.PreAns.BcdValue);
    Apply(Settings.IsCalc, State.IsCalc);
    Apply(Settings.Eng, State.Modes.Eng);
    Apply(Settings.IsDigitGroupingSeparator, State.Modes.IsDigitGroupingSeparator);
    Apply(Settings.IsBigDecimal, State.Modes.IsBigDecimal);
    Apply(Settings.SignificantDigits, State.Modes.SignificantDigits);
    Apply(Settings.BcdSignificantDigits, State.Modes.BcdSignificantDigits);
}

} // namespace

TPersistedState TPersistedState::FromSettings(const TCalculatorSettings& Settings) {
    TPersistedState state;
    // This copy also sets each register's parts one by one; the three FromStored calls below then
    // replace each register whole from the same stored double and decimal pair.
    ForEachPlainField(Settings, state, [](const auto& Stored, auto& Held) { Held = Stored; });
    state.VarM = TDualValue::FromStored(Settings.VarM, Settings.BcdVarM);
    state.Ans = TDualValue::FromStored(Settings.Ans, Settings.BcdAns);
    state.PreAns = TDualValue::FromStored(Settings.PreAns, Settings.BcdPreAns);
    TCalculatorModes& modes = state.Modes;
    // Angle units up to atGrad are kept; any larger stored number reads as degrees.
    modes.AngleMode = Settings.AngleMode <= atGrad ? Settings.AngleMode : atDeg;
    const TResultViewType mode = Settings.ViewMode;
    const int digits = Settings.RoundDecimal;
    // Fix and Sci are kept only with a digit count in their own range, and the other modes up to
    // vtBin keep whatever count was stored. For example, vtFix with a count outside FixDigitsRange
    // falls back to vtNormal with 0 digits.
    const bool isValid = (mode == vtFix && FixDigitsRange.Contains(digits)) ||
                         (mode == vtSci && SciDigitsRange.Contains(digits)) ||
                         (mode != vtFix && mode != vtSci && mode <= vtBin);
    modes.DigitDisplayMode = isValid ? mode : vtNormal;
    modes.RoundDecimal = isValid ? digits : 0;
    return state;
}

void TPersistedState::ToSettings(TCalculatorSettings& Settings) const {
    // The display mode, digit count and angle unit are written as held, without checks;
    // FromSettings checks them again when they are read back.
    ForEachPlainField(Settings, *this, [](auto& Stored, const auto& Held) { Stored = Held; });
    Settings.ViewMode = Modes.DigitDisplayMode;
    Settings.RoundDecimal = Modes.RoundDecimal;
    Settings.AngleMode = Modes.AngleMode;
}

} // namespace kalvio
