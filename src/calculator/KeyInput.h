// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalcMode.h"
#include "calculator/CalculationFlow.h"
#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorModes.h"
#include "calculator/CalculatorRegisters.h"
#include "calculator/FieldEditor.h"
#include "calculator/HistoryStore.h"
#include "calculator/MemoryActions.h"
#include "calculator/ResultPresenter.h"
#include "engine/ExpressionKey.h"

#include <cstdint>
#include <string>

namespace kalvio {

// The keypads, the keyboard and the panels' double-clicks: what each key or recall does to the
// field, and when it enters.
class TKeyInput {
public:
    struct TParts {
        TFieldEditor& Editor;
        TResultPresenter& Presenter;
        TCalculationFlow& Flow;
        TMemoryActions& Memory;
        THistoryStore& History;
        TCalcMode& CalcMode;
        TCalculatorModes& Modes;
        TCalculatorRegisters& Registers;
        TCalculatorEvents& Events;
    };
    explicit TKeyInput(const TParts& Parts);

    // Keys from the keypads.
    void PushKey(TExpressionKey Key);
    void PushOperatorKey(TExpressionKey Key);
    void PushCommandKey(TCommandKey Key);
    void InsertKeyText(const std::u16string& Text);
    void AllClear();
    void AllClearKey();
    void SetShift(bool Value);
    void RefreshFunctionKeys();
    // M+ or M-, entering the text first unless a result is on show.
    void ChangeMemory(bool IsPlus);

    // Keyboard. ExpressionEditKeyDown runs before the field applies the key (KeyChar 0 for keys
    // without a character) and returns true when it swallowed the key; FormKeyDown runs for keys
    // the field did not swallow.
    bool ExpressionEditKeyDown(std::uint16_t Key, char16_t KeyChar);
    void FormKeyDown(std::uint16_t Key);

    // Double-clicks in the panels. Index -1 recalls `Text` instead of a history entry.
    void RecallHistoryEntry(int Index, const std::u16string& Text);
    void InsertVariableName(const std::u16string& Text);
    void RecallExpressionRecord(const std::u16string& Text);

private:
    // Key text at the caret, the caret after it.
    void InsertAtCaret(const std::u16string& Text);
    void RecallHistoryByKey(int Index);

    TFieldEditor& FEditor;
    TResultPresenter& FPresenter;
    TCalculationFlow& FFlow;
    TMemoryActions& FMemory;
    THistoryStore& FHistory;
    TCalcMode& FCalcMode;
    TCalculatorModes& FModes;
    TCalculatorRegisters& FRegisters;
    TCalculatorEvents& FEvents;
};

} // namespace kalvio
