// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Calculator.h"

#include "calculator/PersistedState.h"
#include "state/SettingsSchema.h"

namespace kalvio {

// TCalculator sits between the expression field, the result display and the calculator's parts,
// and passes each user action to the part that owns it. Enter, assignments, typed commands, CALC
// steps and constants go to the calculation flow. Memory, display modes and panel edits change the
// modes, registers, history, variable dictionary or expression records and then raise the matching
// event. Real-time calculation asks for a result on each field change, and its lambda shows that
// result through the presenter. Start restores the settings file's state and then the history
// limit; SaveState writes the field text, registers, modes and lists back.
TCalculatorParts::TCalculatorParts(TExpressionField& field, TResultDisplay& display,
                                   TCalculatorEvents& events, TTaskExecutor& executor)
    : FField(field), FDisplay(display), FEvents(events), FEditor(field),
      FPresenter(display, events, FModes), FHistory(events),
      FMemory(FRegisters, FEditor, FPresenter, events),
      FRealTimeCalculation(executor,
                           [this](const TDualValue& value) { FPresenter.ShowValue(value); }),
      FCommands(FModes, FMemory, FHistory, FVariableDictionary, FCalcMode, events),
      FFlow({FEditor, FPresenter, FHistory, FModes, FRegisters, FVariableDictionary, FCalcMode,
             FMemory, FCommands, FRealTimeCalculation, events}) {}

// Key input gets the same editor, presenter, flow and registers, so keystrokes and Enter act on
// one shared state.
TCalculator::TCalculator(TExpressionField& field, TResultDisplay& display,
                         TCalculatorEvents& events, TTaskExecutor& executor)
    : TCalculatorParts(field, display, events, executor),
      TKeyInput(
          {FEditor, FPresenter, FFlow, FMemory, FHistory, FCalcMode, FModes, FRegisters, events}) {}

TCalculator::~TCalculator() = default;

// Calculation flow.

bool TCalculator::Calculate(bool AddHistory) {
    return FFlow.Calculate(AddHistory);
}

bool TCalculator::AssignVariable(bool AddHistory, bool IsOverwrite, const std::u16string& Comment) {
    // Only a refused name or text gives false; an assignment whose evaluation failed (aoFailed)
    // still counts as true here.
    return FFlow.AssignVariable(AddHistory, IsOverwrite, Comment) != TCalculationFlow::aoRefused;
}

void TCalculator::MarkCalculated() {
    FFlow.MarkCalculated();
}

void TCalculator::PlaceCaret(bool SelectAll, int Position) {
    FEditor.PlaceCaret(SelectAll, Position);
}

bool TCalculator::ExecuteTypedCommand() {
    return FFlow.ExecuteTypedCommand();
}

bool TCalculator::StartVarCalcMode(const std::u16string& Expression) {
    return FFlow.StartVarCalcMode(Expression);
}

bool TCalculator::StepVarCalcMode(bool AddHistory, bool& Handled) {
    return FFlow.StepVarCalcMode(AddHistory, Handled);
}

TConstantOutcome TCalculator::RegisterConstant(const std::u16string& Name,
                                               const std::u16string& Expression,
                                               const std::u16string& Comment) {
    return FFlow.RegisterConstant(Name, Expression, Comment);
}

// Keys, keyboard and the panels' recalls.

void TCalculator::DeleteKey() {
    FEditor.DeleteAtCaret();
}

void TCalculator::ExpressionEditMouseDown() {
    // A click in the field clears the calculated flag, so the next input edits the text rather
    // than replacing the result on show.
    FFlow.SetIsCalc(false);
}

// Memory and modes.

void TCalculator::MPlusActionExecute() {
    FEditor.Commit();
    ChangeMemory(true);
}

void TCalculator::MMinusActionExecute() {
    FEditor.Commit();
    ChangeMemory(false);
}

void TCalculator::SetMemory(const TDualValue& Value) {
    FMemory.Set(Value);
}

void TCalculator::ClearMemory() {
    FMemory.Clear();
}

std::u16string TCalculator::FormatMemoryValue(double Value) const {
    return FPresenter.FormatMemoryValue(Value);
}

void TCalculator::RefreshVariablePanel() {
    FEvents.VariablesChanged();
}

void TCalculator::ApplyDisplayMode(bool Recalc) {
    // Neither choice evaluates the entry again: true shows its recorded value, false puts back
    // only its text.
    FFlow.ShowNewestEntry(Recalc ? TCalculationFlow::seRecordedValue
                                 : TCalculationFlow::seTextOnly);
}

void TCalculator::UpdateAngleButton() {
    FPresenter.UpdateAngleButton();
}

void TCalculator::UpdateResultModeButton() {
    FPresenter.UpdateResultModeButton();
}

void TCalculator::AngleActionExecute(TAngleType Angle) {
    FEditor.Commit();
    // Only the mode and its button change here; unlike the typed angle commands in the flow, the
    // result on show is not evaluated again in the new unit.
    FModes.AngleMode = Angle;
    FPresenter.UpdateAngleButton();
    FField.SetFocus();
}

void TCalculator::NormalActionExecute() {
    FEditor.Commit();
    ShowInDisplayMode(vtNormal);
}

void TCalculator::FixActionExecute(int Decimals) {
    ShowRounded(vtFix, Decimals, 0);
}

void TCalculator::SciActionExecute(int Digits) {
    ShowRounded(vtSci, Digits, 2);
}

// Fix and Sci take 0-9 decimals and 2-9 digits; other counts change nothing.
void TCalculator::ShowRounded(TResultViewType Mode, int Digits, int Least) {
    FEditor.Commit();
    // Commit has already run when a count is refused; e.g. SciActionExecute(1) fails 1 < 2 and
    // returns with RoundDecimal and the view mode unchanged.
    if (Digits < Least || Digits > 9) {
        return;
    }
    // One field serves both modes: decimals for Fix, significant digits for Sci.
    FModes.RoundDecimal = Digits;
    ShowInDisplayMode(Mode);
}

void TCalculator::ShowInDisplayMode(TResultViewType Mode) {
    FModes.DigitDisplayMode = Mode;
    ApplyDisplayMode(true);
    FField.SetFocus();
}

void TCalculator::DigitGroupingSeparatorActionExecute() {
    FEditor.Commit();
    FModes.IsDigitGroupingSeparator = !FModes.IsDigitGroupingSeparator;
    FEvents.DigitGroupingChanged(FModes.IsDigitGroupingSeparator);
    // The newest entry's recorded value is shown again, so the new grouping appears at once.
    ApplyDisplayMode(true);
}

void TCalculator::BigDecimalActionExecute() {
    FEditor.Commit();
    FModes.IsBigDecimal = !FModes.IsBigDecimal;
    FEvents.BigDecimalModeChanged(FModes.IsBigDecimal);
    // Unlike grouping, no history entry is shown again here.
    FPresenter.ShowBigDecimalMode();
}

std::u16string TCalculator::CopyActionExecute() {
    FEditor.Commit();
    // The copied text is the display's, not the field's.
    std::u16string text = FDisplay.ValueText();
    FEditor.FocusAtEnd();
    return text;
}

void TCalculator::ExpressionEditChangeTracking() {
    // Text set inside a TQuiet scope (Enter, restoring state) must not start a real-time
    // calculation whose late result could replace the one just shown.
    if (!FSettings.IsRealTimeCalc || FEditor.IsQuiet()) {
        return;
    }
    // Each change makes a new request; the flow cancels pending ones when Enter comes.
    FRealTimeCalculation.Request(MakeRealTimeSnapshot(FField.Text(), FRegisters, FModes.AngleMode,
                                                      FModes.IsBigDecimal, FVariableDictionary));
}

// Start and end, settings and records.

TSettingsReadReport TCalculator::Start(TWindowSettings* Window) {
    TSettingsReadReport report = RestoreState(Window);
    // Applied after reading, so a file holding more entries than HistoryCount is cut down to it.
    ApplyHistoryLimit();
    return report;
}

// Each part is applied and announced in turn, the result on show last, so that no later step
// drops its selection.
TSettingsReadReport TCalculator::RestoreState(TWindowSettings* Window) {
    // Keeps the restored field text from requesting real-time results.
    const TFieldEditor::TQuiet quiet(FEditor);
    TSettingsReadReport report =
        FAppData.Read(FSettingsFile, FSettings,
                      {&FHistory.Entries(), &FVariableDictionary, &FExpressionRecordList, Window});
    const TPersistedState stored = TPersistedState::FromSettings(FSettings);
    FModes.IsDigitGroupingSeparator = stored.Modes.IsDigitGroupingSeparator;
    FEvents.DigitGroupingChanged(FModes.IsDigitGroupingSeparator);
    FModes.AngleMode = stored.Modes.AngleMode;
    FPresenter.UpdateAngleButton();
    FModes.DigitDisplayMode = stored.Modes.DigitDisplayMode;
    FModes.RoundDecimal = stored.Modes.RoundDecimal;
    FModes.Eng = stored.Modes.Eng;
    FPresenter.ApplyDisplaySettings();
    FPresenter.UpdateResultModeButton();
    FModes.IsBigDecimal = stored.Modes.IsBigDecimal;
    FEvents.BigDecimalModeChanged(FModes.IsBigDecimal);
    FDisplay.SetIsBigDecimal(FModes.IsBigDecimal);
    SetSignificantDigits(stored.Modes.SignificantDigits);
    SetBcdSignificantDigits(stored.Modes.BcdSignificantDigits);
    // A result is only restored for a non-empty field text that history recording let through.
    const bool hasText = FSettings.IsHistoryRecord && !stored.InputExpressionText.empty();
    if (FSettings.IsHistoryRecord) {
        // With history recording on, the field takes the stored text even when it is empty.
        FEditor.SetText(stored.InputExpressionText);
        if (hasText) {
            FEditor.PlaceCaret(false, FEditor.Length());
            FField.SetFocus();
        }
    }
    if (FSettings.IsVariableRecord) {
        FMemory.Set(stored.VarM);
        // Set wrote the register; a stored memory of 0 is cleared, as if no memory were held.
        if (FRegisters.VarM.Value == 0) {
            FMemory.Clear();
        }
        FRegisters.Ans = stored.Ans;
        FRegisters.PreAns = stored.PreAns;
        // Without the variable record the calculated flag keeps its current value.
        FFlow.SetIsCalc(stored.IsCalc);
        FEvents.VariablesChanged();
    }
    // The result comes last, after the registers it may read have been restored, so no earlier
    // step replaces it or drops its selection.
    if (hasText && stored.IsCalc) {
        FFlow.ShowRestoredResult();
    }
    return report;
}

void TCalculator::ApplyHistoryLimit() {
    FHistory.ApplyLimit(FSettings.HistoryCount);
}

TWriteResult TCalculator::SaveState(TWindowSettings* Window) {
    // The field text is saved as it stands, whether or not it was calculated.
    TPersistedState state{FField.Text(),     FRegisters.VarM, FRegisters.Ans,
                          FRegisters.PreAns, FFlow.IsCalc(),  FModes};
    // The display's mode, which a recalled history entry may have set.
    state.Modes.DigitDisplayMode = FDisplay.ViewMode();
    state.Modes.RoundDecimal = FDisplay.DigitNumber();
    state.Modes.Eng = FDisplay.Eng();
    state.ToSettings(FSettings);
    return FAppData.Write(
        FSettingsFile, FSettings,
        {&FHistory.Entries(), &FVariableDictionary, &FExpressionRecordList, Window});
}

void TCalculator::ApplySettings() {
    FEditor.Commit();
    SetSignificantDigits(FSettings.SignificantDigits);
    SetBcdSignificantDigits(FSettings.BcdSignificantDigits);
    ApplyHistoryLimit();
}

void TCalculator::SetSignificantDigits(int Digits) {
    // Out-of-range counts from the settings are clamped rather than refused.
    FModes.SignificantDigits = SignificantDigitsRange.Clamp(Digits);
    FPresenter.ApplySignificantDigits();
}

void TCalculator::SetBcdSignificantDigits(int Digits) {
    FModes.BcdSignificantDigits = BcdSignificantDigitsRange.Clamp(Digits);
    FPresenter.ApplyBcdSignificantDigits();
}

void TCalculator::AddExpressionRecord() {
    FEditor.Commit();
    FExpressionRecordList.push_back(FField.Text());
    FEvents.ExpressionRecordsChanged(true);
}

// The panels' edits.

void TCalculator::DeleteHistoryEntries(const std::vector<int>& Indices) {
    FHistory.DeleteEntries(Indices);
}

void TCalculator::ClearHistory() {
    FHistory.Clear();
}

void TCalculator::SwapHistoryEntries(int First, int Second) {
    FHistory.Swap(First, Second);
}

void TCalculator::DeleteVariable(const std::u16string& Name) {
    FVariableDictionary.Remove(Name);
    FEvents.VariablesChanged();
}

void TCalculator::ClearOverwritableVariables() {
    // Variables stored with IsOverwrite false, such as constants from RegisterConstant, survive.
    FVariableDictionary.RemoveIf([](const TVariableStatus& status) { return status.IsOverwrite; });
    FEvents.VariablesChanged();
}

void TCalculator::MoveVariable(int From, int To) {
    const int count = FVariableDictionary.Count();
    // Out-of-range positions change nothing and raise no event; From equal to To still moves and
    // announces.
    if (From < 0 || To < 0 || From >= count || To >= count) {
        return;
    }
    FVariableDictionary.MoveName(From, To);
    FEvents.VariablesChanged();
}

void TCalculator::DeleteExpressionRecord(int Index) {
    if (Index < 0 || Index >= static_cast<int>(FExpressionRecordList.size())) {
        return;
    }
    FExpressionRecordList.erase(FExpressionRecordList.begin() + Index);
    FEvents.ExpressionRecordsChanged(false);
}

void TCalculator::ClearExpressionRecords() {
    FExpressionRecordList.clear();
    FEvents.ExpressionRecordsChanged(false);
}

void TCalculator::MoveExpressionRecord(int From, int To) {
    const int count = static_cast<int>(FExpressionRecordList.size());
    // Unlike variables, a move onto itself returns without an event.
    if (From < 0 || To < 0 || From >= count || To >= count || From == To) {
        return;
    }
    const auto first = FExpressionRecordList.begin();
    if (From < To) {
        // Moving later: for [a,b,c,d], From 1 To 3 rotates [b,c,d] so c comes first, giving
        // [a,c,d,b] with b at index 3.
        std::rotate(first + From, first + From + 1, first + To + 1);
    } else {
        // Moving earlier: for [a,b,c,d], From 3 To 1 rotates [b,c,d] so d comes first, giving
        // [a,d,b,c] with d at index 1.
        std::rotate(first + To, first + From, first + From + 1);
    }
    FEvents.ExpressionRecordsChanged(false);
}

} // namespace kalvio
