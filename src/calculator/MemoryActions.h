// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorRegisters.h"
#include "calculator/FieldEditor.h"
#include "calculator/ResultPresenter.h"

#include <string>

namespace kalvio {

// The memory register M and its button.
class TMemoryActions {
public:
    TMemoryActions(TCalculatorRegisters& registers, TFieldEditor& editor,
                   TResultPresenter& presenter, TCalculatorEvents& events)
        : FRegisters(registers), FEditor(editor), FPresenter(presenter), FEvents(events) {}

    void Set(const TDualValue& Value);
    // M+ or M- of Ans.
    void Change(bool IsPlus);
    // M = the assignment's value (Ans); "M = 0" also resets the count and hides the button.
    void StoreAssigned(const std::u16string& Right);
    void Clear();

private:
    void HideButton();

    TCalculatorRegisters& FRegisters;
    TFieldEditor& FEditor;
    TResultPresenter& FPresenter;
    TCalculatorEvents& FEvents;
};

} // namespace kalvio
