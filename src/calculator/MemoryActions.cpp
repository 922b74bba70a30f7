// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/MemoryActions.h"

namespace kalvio {

// The button caption is "M=" followed by the value's double as the presenter formats it for
// memory.
void TMemoryActions::Set(const TDualValue& Value) {
    FRegisters.VarM = Value;
    FEvents.MemoryButtonChanged(true, u"M=" + FPresenter.FormatMemoryValue(Value.Value));
}

// M+ adds Ans to M and M- subtracts it, in both forms.
void TMemoryActions::Change(bool IsPlus) {
    Set(IsPlus ? AddDual(FRegisters.VarM, FRegisters.Ans)
               : SubtractDual(FRegisters.VarM, FRegisters.Ans));
    IncrementCount(FRegisters.VarMCount);
    FEvents.VariablesChanged();
}

void TMemoryActions::StoreAssigned(const std::u16string& Right) {
    Set(FRegisters.Ans);
    IncrementCount(FRegisters.VarMCount);
    // The comparison is on the assignment's text, so only the literal "0" resets the count and
    // hides the button; "0.0" or "1-1" do not.
    if (Right == u"0") {
        FRegisters.VarMCount = 0;
        HideButton();
    }
}

void TMemoryActions::Clear() {
    // A pending composition is committed before the field gets focus back.
    FEditor.Commit();
    FRegisters.VarM = {};
    FRegisters.VarMCount = 0;
    HideButton();
    FEvents.VariablesChanged();
    FEditor.FocusKeepingCaret();
}

void TMemoryActions::HideButton() {
    FEvents.MemoryButtonChanged(false, u"M");
}

} // namespace kalvio
