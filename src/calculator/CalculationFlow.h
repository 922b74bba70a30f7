// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalcMode.h"
#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorModes.h"
#include "calculator/CalculatorRegisters.h"
#include "calculator/Evaluation.h"
#include "calculator/FieldEditor.h"
#include "calculator/GrandTotalSum.h"
#include "calculator/HistoryStore.h"
#include "calculator/MemoryActions.h"
#include "calculator/PhysicalConstants.h"
#include "calculator/RealTimeCalculation.h"
#include "calculator/ResultPresenter.h"
#include "calculator/TypedCommandApplier.h"
#include "engine/ExpressionTextConvert.h"
#include "engine/VariableDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kalvio {

// What Enter does with the field: typed commands, CALC steps, assignments and expressions, and
// what follows (registers, display, history); also showing a stored entry's result again.
class TCalculationFlow {
public:
    // How an assignment ended: its name or text was refused, its evaluation failed, or the value
    // was stored.
    enum TAssignOutcome : std::uint8_t { aoRefused, aoFailed, aoStored };
    // How the newest history entry is shown again: its text only, its recorded value, or its
    // text evaluated again (after an angle change).
    enum TShowEntry : std::uint8_t { seTextOnly, seRecordedValue, seEvaluatedAgain };

    struct TParts {
        TFieldEditor& Editor;
        TResultPresenter& Presenter;
        THistoryStore& History;
        TCalculatorModes& Modes;
        TCalculatorRegisters& Registers;
        TVariableDictionary& Variables;
        TCalcMode& CalcMode;
        TMemoryActions& Memory;
        TTypedCommandApplier& Commands;
        TRealTimeCalculation& RealTime;
        TCalculatorEvents& Events;
    };
    explicit TCalculationFlow(const TParts& Parts);

    // Enter: false when the text was refused or its evaluation failed.
    bool Calculate(bool AddHistory);
    TAssignOutcome AssignVariable(bool AddHistory, bool IsOverwrite, const std::u16string& Comment);
    bool ExecuteTypedCommand();
    bool StartVarCalcMode(const std::u16string& Expression);
    // One CALC step on Enter; Handled when it put the next question into the field.
    bool StepVarCalcMode(bool AddHistory, bool& Handled);
    TConstantOutcome RegisterConstant(const std::u16string& Name, const std::u16string& Expression,
                                      const std::u16string& Comment);

    void ShowNewestEntry(TShowEntry How);
    void ShowRestoredResult();

    // A result or error is on show: the next input replaces it.
    bool IsCalc() const { return FIsCalc; }
    void SetIsCalc(bool IsCalc) { FIsCalc = IsCalc; }
    void MarkCalculated();

private:
    bool IsRefusedVariableName(const std::u16string& Name) const;
    // Normalises the field's text in the converter; the normalised text.
    std::u16string_view NormalizeFieldText();
    // Evaluates the text NormalizeFieldText left in the converter.
    bool EvaluateText(bool AddHistory);
    // Evaluates the key list the converter holds.
    bool EvaluateKeys(bool AddHistory);
    void FinishEvaluation(const TExpressionKeyList& KeyList, const TEvaluation& Evaluation,
                          bool AddHistory);
    void FillHistoryEntry(TExpressionHistory& Entry, const TCalculatorRegisters& Loaded,
                          const TEvaluation& Evaluation) const;
    std::shared_ptr<const TVariableDictionary::TNamedValues> VariablesRead() const;
    void ShowEntryAgain(const TExpressionHistory& Entry, bool IsEvaluatedAgain);
    bool ShowEvaluation(const TRealTimeSnapshot& Snapshot);
    // The result is on show either way; false after a failure.
    template <typename TEvaluate> bool ShowOutcome(TEvaluate&& Evaluate);
    bool RefuseWithSyntaxError();
    // The text with the registers and variables it reads, in the modes now in force.
    TRealTimeSnapshot Snapshot(std::u16string Text, const TCalculatorRegisters& Registers,
                               const TVariableDictionary& Variables) const;

    TFieldEditor& FEditor;
    TResultPresenter& FPresenter;
    THistoryStore& FHistory;
    TCalculatorModes& FModes;
    TCalculatorRegisters& FRegisters;
    TVariableDictionary& FVariables;
    TCalcMode& FCalcMode;
    TMemoryActions& FMemory;
    TTypedCommandApplier& FCommands;
    TRealTimeCalculation& FRealTime;
    TCalculatorEvents& FEvents;
    // Reused from one Enter to the next: the field's text where the field cannot lend it, the
    // converter with its normalised text and key list, the evaluators, and GT's running sum.
    std::u16string FFieldText;
    TExpressionTextConvert FConverter;
    TReusedEvaluators FEvaluators;
    TGrandTotalSum FGrandTotal;
    bool FIsCalc = false;
};

} // namespace kalvio
