// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalcMode.h"
#include "calculator/CalculationFlow.h"
#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorModes.h"
#include "calculator/CalculatorRegisters.h"
#include "calculator/DualValue.h"
#include "calculator/ExpressionField.h"
#include "calculator/FieldEditor.h"
#include "calculator/HistoryStore.h"
#include "calculator/KeyInput.h"
#include "calculator/MemoryActions.h"
#include "calculator/PhysicalConstants.h"
#include "calculator/RealTimeCalculation.h"
#include "calculator/ResultDisplay.h"
#include "calculator/ResultPresenter.h"
#include "calculator/TaskExecutor.h"
#include "calculator/TypedCommandApplier.h"
#include "calculator/VirtualKey.h"
#include "display/ResultViewType.h"
#include "engine/AngleType.h"
#include "engine/ExpressionKey.h"
#include "engine/VariableDictionary.h"
#include "state/AppData.h"
#include "state/ExpressionHistoryList.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kalvio {

// The calculator's state and the parts that carry out its operations: a base of TCalculator, so
// that they are built before the key input, its other base, which works on them.
struct TCalculatorParts {
    TCalculatorParts(TExpressionField& field, TResultDisplay& display, TCalculatorEvents& events,
                     TTaskExecutor& executor);

    TExpressionField& FField;
    TResultDisplay& FDisplay;
    TCalculatorEvents& FEvents;

    TCalculatorRegisters FRegisters;
    TVariableDictionary FVariableDictionary;
    std::vector<std::u16string> FExpressionRecordList;
    TAppData FAppData;
    TCalculatorSettings FSettings;
    std::filesystem::path FSettingsFile;
    TCalculatorModes FModes;

    TFieldEditor FEditor;
    TResultPresenter FPresenter;
    THistoryStore FHistory;
    TCalcMode FCalcMode;
    TMemoryActions FMemory;
    TRealTimeCalculation FRealTimeCalculation;
    TTypedCommandApplier FCommands;
    TCalculationFlow FFlow;
};

// The calculator without a window: it owns the whole calculator state (registers in both number
// forms, variables, history, saved expressions, modes, CALC mode, settings) and offers every
// operation of the main window, carried out by its parts (key input, calculation flow, typed
// commands, memory, presentation, field editing); the keys, the keyboard and the panels'
// double-clicks are those of TKeyInput. It reaches the screen only through the expression field,
// the result display and the event interface, all on the owner (UI) thread; the real-time
// evaluation runs on the injected executor's workers from a snapshot.
class TCalculator : private TCalculatorParts, public TKeyInput {
public:
    TCalculator(TExpressionField& field, TResultDisplay& display, TCalculatorEvents& events,
                TTaskExecutor& executor);
    TCalculator(const TCalculator&) = delete;
    TCalculator& operator=(const TCalculator&) = delete;
    ~TCalculator();

    // Calculation flow. Calculate is Enter: false when the text was refused or its evaluation
    // failed (the error word is then on show).
    bool Calculate(bool AddHistory);
    // The field holds NAME = expression; false when the name is refused (no expression could
    // read it back as one variable), or the right side is empty or does not convert.
    bool AssignVariable(bool AddHistory, bool IsOverwrite, const std::u16string& Comment);
    void MarkCalculated();
    void PlaceCaret(bool SelectAll, int Position);

    // Start and end. RestoreState reads the settings file and applies it, and returns what could
    // not be read, for the user to be told; SaveState copies the calculator's state into its
    // settings and writes the file, and raises EIniFileError when that fails. The window's own
    // settings travel in the same file: a null `Window` leaves its keys as they are.
    TSettingsReadReport RestoreState(TWindowSettings* Window = nullptr);
    void ApplyHistoryLimit();
    TWriteResult SaveState(TWindowSettings* Window = nullptr);
    // The calculator's part of the window's first showing: RestoreState, then ApplyHistoryLimit.
    TSettingsReadReport Start(TWindowSettings* Window = nullptr);
    // The stored settings; the settings dialog changes them, then calls ApplySettings.
    TCalculatorSettings& Settings() { return FSettings; }
    // The settings file RestoreState reads and SaveState writes.
    const std::filesystem::path& SettingsFile() const { return FSettingsFile; }
    void SetSettingsFile(std::filesystem::path File) { FSettingsFile = std::move(File); }

    // Keys, keyboard and the panels' double-clicks beyond TKeyInput's.
    void DeleteKey();
    void ExpressionEditMouseDown();
    // True where typed characters do nothing (a CALC cycle has shown its result; Enter or AC
    // goes on): input-method compositions are ignored there too.
    bool IgnoresTypedCharacters() const { return FCalcMode.IgnoresTypedCharacters(); }

    // Typed commands ("@HEX", "@FIX3", "@CALC:A*B", ...); false when refused.
    bool ExecuteTypedCommand();

    // Memory and mode actions. These, the keys, the panels' double-clicks and the settings
    // first commit an open input-method composition: it is part of what the user typed.
    void MActionExecute() { PushKey(ekVarM); }
    void MPlusActionExecute();
    void MMinusActionExecute();
    void SetMemory(const TDualValue& Value);
    void ClearMemory();
    std::u16string FormatMemoryValue(double Value) const;
    void RefreshVariablePanel();
    void ApplyDisplayMode(bool Recalc);
    void UpdateAngleButton();
    void UpdateResultModeButton();
    void AngleActionExecute(TAngleType Angle);
    void NormalActionExecute();
    void FixActionExecute(int Decimals);
    void SciActionExecute(int Digits);
    void DigitGroupingSeparatorActionExecute();
    void BigDecimalActionExecute();
    // The text Copy puts on the clipboard: the result as the display shows it.
    std::u16string CopyActionExecute();

    // The field's text changed (typed or set by the program).
    void ExpressionEditChangeTracking();

    // CALC mode.
    bool StartVarCalcMode(const std::u16string& Expression);
    bool StepVarCalcMode(bool AddHistory, bool& Handled);

    // What the window does after its dialogs: the settings dialog has written its values into
    // Settings(); a constant is registered protected, exact in decimal form; the field text is
    // saved as an expression record.
    void ApplySettings();
    // The display digits of double and decimal mode, brought within their settings' ranges.
    void SetSignificantDigits(int Digits);
    void SetBcdSignificantDigits(int Digits);
    TConstantOutcome RegisterConstant(const std::u16string& Name, const std::u16string& Expression,
                                      const std::u16string& Comment);
    void AddExpressionRecord();

    // The panels' edits of the stores; each tells its panel to rebuild. History indices count
    // from the oldest entry; indices outside the store are ignored.
    void DeleteHistoryEntries(const std::vector<int>& Indices);
    void ClearHistory();
    void SwapHistoryEntries(int First, int Second);
    // Removes the variable whether or not it is protected.
    void DeleteVariable(const std::u16string& Name);
    // Removes every variable that assignments may overwrite; protected ones stay.
    void ClearOverwritableVariables();
    void MoveVariable(int From, int To);
    void DeleteExpressionRecord(int Index);
    void ClearExpressionRecords();
    void MoveExpressionRecord(int From, int To);

    // The state, for panels, front ends and tests.
    const TCalculatorRegisters& Registers() const { return FRegisters; }
    TVariableDictionary& VariableDictionary() { return FVariableDictionary; }
    // The history, oldest first; a bounded queue, so recording drops the oldest entry cheaply.
    TExpressionHistoryList& ExpressionHistorys() { return FHistory.Entries(); }
    std::vector<std::u16string>& ExpressionRecordList() { return FExpressionRecordList; }
    int ExpressionHistoryIndex() const { return FHistory.Index(); }
    int HistoryCount() const { return FHistory.Limit(); }
    bool IsCalc() const { return FFlow.IsCalc(); }
    bool IsBigDecimal() const { return FModes.IsBigDecimal; }
    TAngleType AngleMode() const { return FModes.AngleMode; }
    TResultViewType DigitDisplayMode() const { return FModes.DigitDisplayMode; }
    int RoundDecimal() const { return FModes.RoundDecimal; }
    int Eng() const { return FModes.Eng; }
    bool IsDigitGroupingSeparator() const { return FModes.IsDigitGroupingSeparator; }
    int SignificantDigits() const { return FModes.SignificantDigits; }
    int BcdSignificantDigits() const { return FModes.BcdSignificantDigits; }
    bool IsRealTimeCalc() const { return FSettings.IsRealTimeCalc; }
    bool IsPushShiftBtn() const { return FModes.IsPushShiftBtn; }
    bool IsVarCalcMode() const { return FCalcMode.IsActive(); }
    bool VarCalcing() const { return FCalcMode.IsAsking(); }
    bool IsVarCalcModeSubstitute() const { return FCalcMode.IsAwaitingAnswer(); }
    int CalcModeVarIndex() const { return FCalcMode.Index(); }
    const std::vector<std::u16string>& CalcModeVariableList() const { return FCalcMode.Names(); }
    const std::u16string& CalcModeExpressionText() const { return FCalcMode.Expression(); }

private:
    // The parts, not TKeyInput's references of the same names to them; M+ and M- commit the
    // composition first.
    using TCalculatorParts::FCalcMode;
    using TCalculatorParts::FEditor;
    using TCalculatorParts::FEvents;
    using TCalculatorParts::FFlow;
    using TCalculatorParts::FHistory;
    using TCalculatorParts::FMemory;
    using TCalculatorParts::FModes;
    using TCalculatorParts::FPresenter;
    using TCalculatorParts::FRegisters;
    using TKeyInput::ChangeMemory;

    void ShowRounded(TResultViewType Mode, int Digits, int Least);
    void ShowInDisplayMode(TResultViewType Mode);
};

} // namespace kalvio
