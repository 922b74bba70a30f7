// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/TypedCommandApplier.h"

namespace kalvio {

// Only tcRefused and tcCalc return false, and they touch nothing. Every other kind returns true,
// tcNoEffect included, even though it changes nothing. Each case writes straight into the modes,
// memory, history, variables or calc mode held by reference, so the change is visible to all
// holders at once.
bool TTypedCommandApplier::Apply(const TTypedCommand& Command) {
    switch (Command.Kind) {
    case tcRefused:
    // The "@CALC:" expression is not run here; returning false leaves it to the caller.
    case tcCalc:
        return false;
    case tcNoEffect:
        break;
    // Normal resets the display mode, turns grouping off and leaves the calc mode. It raises both
    // change events with false so listeners match the new state.
    case tcNormal:
        FModes.DigitDisplayMode = vtNormal;
        FModes.IsDigitGroupingSeparator = false;
        FEvents.DigitGroupingChanged(false);
        FCalcMode.Deactivate();
        FEvents.CalcLabelChanged(false);
        break;
    case tcDms:
        FModes.DigitDisplayMode = vtDms;
        break;
    case tcHex:
        FModes.DigitDisplayMode = vtHex;
        break;
    case tcBin:
        FModes.DigitDisplayMode = vtBin;
        break;
    case tcDeg:
        FModes.AngleMode = atDeg;
        break;
    case tcRad:
        FModes.AngleMode = atRad;
        break;
    case tcGrad:
        FModes.AngleMode = atGrad;
        break;
    case tcMemoryClear:
        FMemory.Clear();
        break;
    case tcMemoryPlus:
    case tcMemoryMinus:
        FMemory.Change(Command.Kind == tcMemoryPlus);
        break;
    case tcGrouping:
        // Grouping is a toggle, so applying it twice restores the previous state. The event
        // carries the value after the flip.
        FModes.IsDigitGroupingSeparator = !FModes.IsDigitGroupingSeparator;
        FEvents.DigitGroupingChanged(FModes.IsDigitGroupingSeparator);
        break;
    case tcTopMost:
        FEvents.TopMostToggleRequested();
        break;
    case tcHistoryClear:
        FHistory.ClearEntries();
        break;
    case tcVariableClear:
        FVariables.Clear();
        FEvents.VariablesChanged();
        break;
    case tcFix:
        // Fix and Sci share RoundDecimal for their digit count, while Eng writes its exponent
        // shift to its own field. Command.Number is stored without a range check here.
        FModes.DigitDisplayMode = vtFix;
        FModes.RoundDecimal = Command.Number;
        break;
    case tcSci:
        FModes.DigitDisplayMode = vtSci;
        FModes.RoundDecimal = Command.Number;
        break;
    case tcEng:
        FModes.DigitDisplayMode = vtEng;
        FModes.Eng = Command.Number;
        break;
    }
    return true;
}

} // namespace kalvio
