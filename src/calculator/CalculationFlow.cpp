// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/CalculationFlow.h"

#include "calculator/AssignmentText.h"
#include "engine/ExpressionTextConvert.h"
#include "engine/MojiConvert.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

namespace kalvio {
namespace {

bool IsSameRecord(const TVariableDictionary::TNamedValues& first,
                  const TVariableDictionary::TNamedValues& second) {
    return std::ranges::equal(first, second, [](const auto& a, const auto& b) {
        return a.Name == b.Name &&
               std::bit_cast<std::uint64_t>(a.Value) == std::bit_cast<std::uint64_t>(b.Value) &&
               a.BcdValue.Precision == b.BcdValue.Precision &&
               a.BcdValue.SignSpecialPlaces == b.BcdValue.SignSpecialPlaces &&
               a.BcdValue.Fraction == b.BcdValue.Fraction;
    });
}

} // namespace

TCalculationFlow::TCalculationFlow(const TParts& Parts)
    : FEditor(Parts.Editor), FPresenter(Parts.Presenter), FHistory(Parts.History),
      FModes(Parts.Modes), FRegisters(Parts.Registers), FVariables(Parts.Variables),
      FCalcMode(Parts.CalcMode), FMemory(Parts.Memory), FCommands(Parts.Commands),
      FRealTime(Parts.RealTime), FEvents(Parts.Events), FConverter(Parts.Variables) {}

bool TCalculationFlow::Calculate(bool AddHistory) {
    const TFieldEditor::TQuiet quiet(FEditor);
    // No real-time value asked for before this Enter may show after it, a CALC step included.
    FRealTime.CancelPending();
    bool result = true;
    if (FCalcMode.IsActive()) {
        bool handled = false;
        result = StepVarCalcMode(AddHistory, handled);
        if (handled) {
            return result;
        }
    }
    // The operator look-alikes that ToExpressionChars maps on top of ToHalfWidthUpper are
    // neither "@" nor "=", so the form serves the tests for commands and assignments too.
    const std::u16string_view text = NormalizeFieldText();
    if (!text.empty() && text.front() == u'@') {
        return ExecuteTypedCommand();
    }
    if (text.find(u'=', FConverter.KeyedLength()) != std::u16string_view::npos) {
        return AssignVariable(AddHistory, true, {}) != aoRefused || RefuseWithSyntaxError();
    }
    return EvaluateText(AddHistory) && result;
}

bool TCalculationFlow::StepVarCalcMode(bool AddHistory, bool& Handled) {
    Handled = false;
    if (!FCalcMode.IsStepDue()) {
        return true;
    }
    bool result = true;
    if (FCalcMode.TakeAnswer() && AssignVariable(AddHistory, true, {}) == aoRefused) {
        result = RefuseWithSyntaxError();
    }
    const TCalcMode::TStep step = FCalcMode.Advance();
    FEditor.SetText(step.FieldText);
    if (step.IsAsking) {
        FEditor.PlaceCaret(false, FEditor.Length());
        Handled = true;
    }
    return result;
}

// Shows the syntax error word; false.
bool TCalculationFlow::RefuseWithSyntaxError() {
    FPresenter.ShowSyntaxError();
    MarkCalculated();
    return false;
}

TCalculationFlow::TAssignOutcome TCalculationFlow::AssignVariable(bool AddHistory, bool IsOverwrite,
                                                                  const std::u16string& Comment) {
    const auto [name, right] = TAssignmentText::Split(ToHalfWidthUpper(FEditor.Text()));
    if (name != u"M" && IsRefusedVariableName(name)) {
        MarkCalculated();
        return aoRefused;
    }
    // Nothing to store is no assignment either ("5+3=", "Q=").
    if (name.empty() || right.empty()) {
        return aoRefused;
    }
    // Checked with the flow's converter, whose buffers are reused.
    if (!FConverter.Convert(right)) {
        RefuseWithSyntaxError();
        return aoRefused;
    }

    // The right side is evaluated in the field, as if typed alone (it holds no "=" and, being
    // convertible, no typed command). The field then holds the text just converted, so its keys
    // serve; Enter's limit on the normalised length still applies.
    const std::u16string saved = FEditor.Text();
    FEditor.SetText(right);
    bool isCalculated = false;
    {
        const TFieldEditor::TQuiet quiet(FEditor);
        FRealTime.CancelPending();
        isCalculated = FConverter.IsNormalizedLengthAccepted() ? EvaluateKeys(AddHistory)
                                                               : RefuseWithSyntaxError();
    }
    if (isCalculated) {
        if (name == u"M") {
            FMemory.StoreAssigned(right);
        } else {
            FVariables.AddOrSetValue(name, FRegisters.Ans.Value, FRegisters.Ans.BcdValue,
                                     IsOverwrite, Comment);
        }
        FEvents.VariablesChanged();
        if (AddHistory && FHistory.Count() > 0) {
            // The history shows the whole assignment, not only its right side.
            FHistory.Entries().back().ExpressionText = saved;
            FEvents.HistoryChanged();
        }
    }
    FEditor.SetText(saved);
    if (!FCalcMode.IsActive()) {
        FEditor.PlaceCaret(true, static_cast<int>(saved.size()));
    }
    return isCalculated ? aoStored : aoFailed;
}

// A name no expression could read back ("1+2", "A B", "2A", "SIN2") would store a variable
// nobody can use.
bool TCalculationFlow::IsRefusedVariableName(const std::u16string& Name) const {
    if (!IsVariableName(Name)) {
        return true;
    }
    return FVariables.ContainsKey(Name) && !FVariables.GetStatusItems(Name).IsOverwrite;
}

void TCalculationFlow::MarkCalculated() {
    FIsCalc = true;
    FEvents.VariablesChanged();
}

template <typename TEvaluate> bool TCalculationFlow::ShowOutcome(TEvaluate&& Evaluate) {
    const bool isEvaluated = FPresenter.ShowOutcome(std::forward<TEvaluate>(Evaluate));
    MarkCalculated();
    return isEvaluated;
}

std::u16string_view TCalculationFlow::NormalizeFieldText() {
    return FConverter.Normalize(FEditor.TextView(FFieldText));
}

bool TCalculationFlow::EvaluateText(bool AddHistory) {
    return FConverter.ConvertNormalized() ? EvaluateKeys(AddHistory) : RefuseWithSyntaxError();
}

bool TCalculationFlow::EvaluateKeys(bool AddHistory) {
    return ShowOutcome([&] {
        const TEvaluation evaluation = FEvaluators.Evaluate(
            FConverter.KeyList(), FRegisters, FModes.AngleMode, FModes.IsBigDecimal, FVariables);
        FinishEvaluation(FConverter.KeyList(), evaluation, AddHistory);
    });
}

// Registers, display, GT and history after a successful evaluation. The evaluator's Ans is the
// answer it saw (its LastValue).
void TCalculationFlow::FinishEvaluation(const TExpressionKeyList& KeyList,
                                        const TEvaluation& Evaluation, bool AddHistory) {
    const TCalculatorRegisters loaded = FRegisters;
    const TDualValue& result = Evaluation.Value;
    const TCalculatorRegisters& state = Evaluation.Registers;
    if (FCalcMode.IsAsking()) {
        // A CALC answer is only stored: the registers stay as they were but for Ans.
        FRegisters.Ans = result;
    } else {
        FRegisters = state;
        FRegisters.PreAns = state.Ans;
        FRegisters.Ans = result;
        FPresenter.ShowValue(result);
        FEditor.PlaceCaret(true, FEditor.Length());
        // The expression GT alone shows the total without adding it to itself.
        if (!(KeyList.size() == 1 && KeyList.front() == ekVarGT)) {
            FGrandTotal.Add(FRegisters.VarGT, result);
            IncrementCount(FRegisters.VarGTCount);
        }
    }
    if (AddHistory) {
        if (TExpressionHistory* entry = FHistory.Append()) {
            FillHistoryEntry(*entry, loaded, Evaluation);
        }
        FEvents.HistoryChanged();
        FHistory.SetIndex(FHistory.Count() - 1);
        if (FHistory.Count() > 0) {
            FEvents.HistoryRowSelected(FHistory.Count() - FHistory.Index() - 1);
        }
    }
}

// Every field is written: the entry may be a recycled one.
void TCalculationFlow::FillHistoryEntry(TExpressionHistory& Entry,
                                        const TCalculatorRegisters& Loaded,
                                        const TEvaluation& Evaluation) const {
    const TCalculatorRegisters& state = Evaluation.Registers;
    const TResultDisplay& display = FPresenter.Display();
    FEditor.CopyText(Entry.ExpressionText);
    Entry.Ans = state.Ans.Value;
    Entry.BcdAns = state.Ans.BcdValue;
    Entry.PreAns = Loaded.PreAns.Value;
    Entry.BcdPreAns = Loaded.PreAns.BcdValue;
    Entry.VarM = state.VarM.Value;
    Entry.BcdVarM = state.VarM.BcdValue;
    Entry.VarGT = state.VarGT.Value;
    Entry.BcdVarGT = state.VarGT.BcdValue;
    Entry.AngleMode = FModes.AngleMode;
    Entry.ViewMode = display.ViewMode();
    Entry.DigitNumber = display.DigitNumber();
    Entry.IsGroupingSeparator = display.IsGroupingSeparator();
    Entry.Value = Evaluation.Value.Value;
    Entry.BcdValue = Evaluation.Value.BcdValue;
    // The text evaluated (an assignment's right side) with what it read, to evaluate it again in
    // another angle unit. A record no copy of the entry shares is written over in place.
    if (!Entry.Evaluation || Entry.Evaluation.use_count() > 1) {
        Entry.Evaluation = std::make_shared<THistoryEvaluation>();
    }
    THistoryEvaluation& evaluation = *Entry.Evaluation;
    evaluation.Text = Entry.ExpressionText;
    evaluation.Registers = Loaded;
    evaluation.Variables = VariablesRead();
}

// Only the variables the converted text names, null for none; shared with the entry before when
// that one read the same names and values, as a run of calculations on unchanged variables does.
std::shared_ptr<const TVariableDictionary::TNamedValues> TCalculationFlow::VariablesRead() const {
    const std::vector<std::int32_t>& numbers = FConverter.VariableNumbers();
    if (numbers.empty()) {
        return nullptr;
    }
    TVariableDictionary::TNamedValues values = FVariables.NamedValues(numbers);
    const TExpressionHistoryList& entries = FHistory.Entries();
    if (entries.size() >= 2) {
        const auto& before = entries[entries.size() - 2].Evaluation;
        if (before && before->Variables && IsSameRecord(*before->Variables, values)) {
            return before->Variables;
        }
    }
    return std::make_shared<const TVariableDictionary::TNamedValues>(std::move(values));
}

TRealTimeSnapshot TCalculationFlow::Snapshot(std::u16string Text,
                                             const TCalculatorRegisters& Registers,
                                             const TVariableDictionary& Variables) const {
    return MakeRealTimeSnapshot(std::move(Text), Registers, FModes.AngleMode, FModes.IsBigDecimal,
                                Variables);
}

bool TCalculationFlow::ExecuteTypedCommand() {
    const TFieldEditor::TQuiet quiet(FEditor);
    const TTypedCommand command = ParseTypedCommand(ToHalfWidthUpper(FEditor.Text()));
    const bool isApplied = command.Kind == tcCalc ? StartVarCalcMode(command.CalcExpression)
                                                  : FCommands.Apply(command);
    if (!isApplied) {
        FEditor.SetText({});
        FPresenter.ShowModeError();
        return false;
    }
    FIsCalc = false;
    if (!FCalcMode.IsActive()) {
        const bool isAngle =
            command.Kind == tcDeg || command.Kind == tcRad || command.Kind == tcGrad;
        ShowNewestEntry(isAngle ? seEvaluatedAgain : seRecordedValue);
        FPresenter.UpdateAngleButton();
    }
    return true;
}

bool TCalculationFlow::StartVarCalcMode(const std::u16string& Expression) {
    switch (FCalcMode.Start(Expression, FVariables)) {
    case TCalcMode::csNothingToAsk:
        return true;
    case TCalcMode::csSyntaxError:
        return RefuseWithSyntaxError();
    case TCalcMode::csAsking:
        break;
    }
    FEvents.CalcLabelChanged(true);
    FEditor.SetText(FCalcMode.Question());
    FEditor.PlaceCaret(false, FEditor.Length());
    return true;
}

// Applies the display settings and puts the newest history entry back into the field; shown
// again, it stores nothing.
void TCalculationFlow::ShowNewestEntry(TShowEntry How) {
    const TFieldEditor::TQuiet quiet(FEditor);
    FPresenter.ApplyDisplaySettings();
    FPresenter.UpdateResultModeButton();
    const TExpressionHistoryList& entries = FHistory.Entries();
    if (entries.empty() || entries.back().ExpressionText.empty()) {
        FEditor.SetText({});
        FPresenter.ShowZero();
        return;
    }
    const TExpressionHistory& entry = entries.back();
    FEditor.SetText(entry.ExpressionText);
    if (How != seTextOnly) {
        ShowEntryAgain(entry, How == seEvaluatedAgain);
    }
}

// The entry's result on show again, as its Enter left it: the recorded value, or with
// IsEvaluatedAgain its text evaluated again in the angle unit now in force with the registers
// and variable values it read the first time. An entry from the settings file has no such
// record and shows its recorded value.
void TCalculationFlow::ShowEntryAgain(const TExpressionHistory& Entry, bool IsEvaluatedAgain) {
    const THistoryEvaluation* evaluation = Entry.Evaluation.get();
    if (IsEvaluatedAgain && evaluation != nullptr) {
        const TVariableDictionary variables =
            evaluation->Variables ? TVariableDictionary::FromValues(*evaluation->Variables)
                                  : TVariableDictionary();
        ShowEvaluation(Snapshot(evaluation->Text, evaluation->Registers, variables));
    } else {
        FPresenter.ShowValue(TDualValue::FromStored(Entry.Value, Entry.BcdValue));
        MarkCalculated();
    }
    // Not typed by the user, so the next input replaces it even after an error word.
    FEditor.PlaceCaret(true, FEditor.Length());
}

// Shows the snapshot's value, or its error word, as an Enter would, without storing anything;
// false after an error.
bool TCalculationFlow::ShowEvaluation(const TRealTimeSnapshot& Snapshot) {
    return ShowOutcome([&] { FPresenter.ShowValue(EvaluateSnapshot(Snapshot)); });
}

// The result that was on show at exit: the recorded value of the newest entry of that text.
// Without one (the last Enter failed) the text is evaluated again with the restored registers,
// storing nothing.
void TCalculationFlow::ShowRestoredResult() {
    const std::u16string text = FEditor.Text();
    if (const TExpressionHistory* entry = FHistory.FindNewest(text)) {
        ShowEntryAgain(*entry, false);
        return;
    }
    // A failed text stays as the user left it, to be mended.
    if (ShowEvaluation(Snapshot(EvaluatedText(ToHalfWidthUpper(text)), FRegisters, FVariables))) {
        FEditor.PlaceCaret(true, FEditor.Length());
    }
}

TConstantOutcome TCalculationFlow::RegisterConstant(const std::u16string& Name,
                                                    const std::u16string& Expression,
                                                    const std::u16string& Comment) {
    // Checked before the field is touched, so that a refused name leaves everything as it was.
    const std::u16string name = TrimName(ToHalfWidthUpper(Name));
    if (name.empty() || name.find(u'=') != std::u16string::npos ||
        (name != u"M" && IsRefusedVariableName(name))) {
        return coNameRefused;
    }
    const TFieldEditor::TQuiet quiet(FEditor);
    FEditor.SetText(Name + u" = " + Expression);
    // Only a value that was really stored counts: a failed evaluation must not let the stale
    // Ans be stored below.
    if (AssignVariable(false, false, Comment) != aoStored) {
        return coValueRefused;
    }
    if (!FModes.IsBigDecimal) {
        // Once more in decimal arithmetic, so that the decimal form is exact.
        FModes.IsBigDecimal = true;
        try {
            FVariables.GetStatusItems(Name).IsOverwrite = true;
            if (AssignVariable(false, true, Comment) == aoStored) {
                FVariables.AddOrSetValue(Name, FRegisters.Ans.Value, FRegisters.Ans.BcdValue, false,
                                         Comment);
            } else {
                FVariables.GetStatusItems(Name).IsOverwrite = false;
            }
        } catch (const std::exception&) {
            // The double-mode value stays.
        }
        FModes.IsBigDecimal = false;
        FPresenter.Display().SetIsBigDecimal(false);
    }
    MarkCalculated();
    return coStored;
}

} // namespace kalvio
