// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/KeyInput.h"

#include "calculator/VirtualKey.h"
#include "engine/FunctionTable.h"
#include "engine/MojiConvert.h"

#include <string_view>

namespace kalvio {
namespace {

// True only for keys whose function-table row asks for a "(" after the key text; keys without a
// row never open one.
bool OpensParenthesis(TExpressionKey key) {
    const TFunctionRow* row = FindFunctionRow(key);
    return row != nullptr && row->OpensParenthesis;
}

// Read as the text conversion reads it, so that the full-width and other forms an input method
// types continue from ANS as their ASCII twins do.
bool IsOperatorCharacter(char16_t ch) {
    switch (ToExpressionChar(ch)) {
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'^':
        return true;
    default:
        return false;
    }
}

} // namespace

TKeyInput::TKeyInput(const TParts& Parts)
    : FEditor(Parts.Editor), FPresenter(Parts.Presenter), FFlow(Parts.Flow), FMemory(Parts.Memory),
      FHistory(Parts.History), FCalcMode(Parts.CalcMode), FModes(Parts.Modes),
      FRegisters(Parts.Registers), FEvents(Parts.Events) {}

// The pending composition is committed first, so the key text goes in next to committed text
// rather than into the composition.
void TKeyInput::PushKey(TExpressionKey Key) {
    FEditor.Commit();
    std::u16string text = KeyToText(Key);
    if (OpensParenthesis(Key)) {
        text += u'(';
    }
    InsertAtCaret(text);
}

void TKeyInput::InsertVariableName(const std::u16string& Text) {
    FEditor.Commit();
    InsertAtCaret(Text);
}

// The caret is read before the insert, so with the caret at 4 and the text "sin(" the field is
// focused at 8. IsCalc is cleared after the insert, because the editor needs its old value to
// decide where the text goes.
void TKeyInput::InsertAtCaret(const std::u16string& Text) {
    const int position = FEditor.Caret();
    InsertKeyText(Text);
    FFlow.SetIsCalc(false);
    FEditor.FocusAt(position + static_cast<int>(Text.size()));
}

void TKeyInput::InsertKeyText(const std::u16string& Text) {
    FEditor.InsertKeyText(Text, FFlow.IsCalc(), FCalcMode.IsActive());
}

void TKeyInput::PushOperatorKey(TExpressionKey Key) {
    FEditor.Commit();
    // With a result on show, an operator key continues from it: the field becomes "ANS" with the
    // caret at its end, so "+" gives "ANS+".
    if (FFlow.IsCalc()) {
        FEditor.SetText(u"ANS");
        FEditor.PlaceCaret(false, FEditor.Length());
    }
    // IsCalc must be false before PushKey. Otherwise InsertKeyText would still see a result on
    // show and treat the fresh "ANS" that way.
    FFlow.SetIsCalc(false);
    PushKey(Key);
}

void TKeyInput::PushCommandKey(TCommandKey Key) {
    FEditor.Commit();
    switch (Key) {
    case ckEnter:
        FFlow.Calculate(true);
        break;
    case ckAC:
        AllClearKey();
        break;
    case ckDel:
        FEditor.DeleteAtCaret();
        break;
    case ckShiftOn:
    case ckShiftOff:
        SetShift(Key == ckShiftOn);
        break;
    case ckHyp:
        RefreshFunctionKeys();
        break;
    case ckMPlus:
    case ckMMinus:
        ChangeMemory(Key == ckMPlus);
        FEditor.FocusKeepingCaret();
        break;
    case ckMC:
        FMemory.Clear();
        break;
    case ckCalc: {
        // The quiet scope lasts to the end of this case block, so writing "@calc:" before the text
        // and running the command start no real-time evaluations.
        const TFieldEditor::TQuiet quiet(FEditor);
        FEditor.SetText(u"@calc:" + FEditor.Text());
        FFlow.ExecuteTypedCommand();
        FEditor.FocusAtEnd();
        break;
    }
    case ckAns:
    case ckMR:
        // The keypads send ekAns, ekPreAns and ekVarM through PushKey instead.
        break;
    }
}

// Besides the text and display, this empties GT and its count, ends CALC mode and hides its label.
// The variables panel is told to rebuild because GT changed.
void TKeyInput::AllClear() {
    const TFieldEditor::TQuiet quiet(FEditor);
    FEditor.SetText({});
    FPresenter.ShowZero();
    FFlow.SetIsCalc(false);
    FRegisters.VarGT = {};
    FRegisters.VarGTCount = 0;
    FCalcMode.End();
    FEvents.CalcLabelChanged(false);
    FEvents.VariablesChanged();
    FEditor.FocusKeepingCaret();
}

void TKeyInput::AllClearKey() {
    AllClear();
    // With Shift held down, AC also clears memory.
    if (FModes.IsPushShiftBtn) {
        FMemory.Clear();
    }
}

void TKeyInput::SetShift(bool Value) {
    FModes.IsPushShiftBtn = Value;
    FEvents.ShiftChanged(Value);
    FEditor.FocusKeepingCaret();
}

void TKeyInput::RefreshFunctionKeys() {
    FEvents.FunctionKeysRefreshRequested();
    FEditor.FocusKeepingCaret();
}

void TKeyInput::ChangeMemory(bool IsPlus) {
    // When no result is on show, the text is entered first, so M+ or M- uses its value as Ans. The
    // text is then selected whole, so the next key replaces it.
    if (!FFlow.IsCalc()) {
        // The outcome is not examined: after a failure the last good Ans is used.
        FFlow.Calculate(true);
        FEditor.FocusSelectingAll();
    }
    FMemory.Change(IsPlus);
}

bool TKeyInput::ExpressionEditKeyDown(std::uint16_t Key, char16_t KeyChar) {
    if (KeyChar != 0) {
        // Outside CALC mode a result is on show, and an operator character turns the field into
        // "ANS" with the caret at 3, its length, so the field puts the character after it.
        if (FFlow.IsCalc() && !FCalcMode.IsActive()) {
            if (IsOperatorCharacter(KeyChar)) {
                FEditor.SetText(u"ANS");
                FEditor.PlaceCaret(false, 3);
            } else if (!FPresenter.Display().Viewer().IsError()) {
                // A result on show is replaced, also when an action in between dropped the
                // selection; after an error the text stays to be mended.
                FEditor.SetText({});
            }
        }
        FFlow.SetIsCalc(false);
        // The character is swallowed only when CALC mode ignores typed characters; otherwise the
        // field applies it.
        return FCalcMode.IgnoresTypedCharacters();
    }
    if (FFlow.IsCalc()) {
        // While a result is on show, End and Left put the caret at the end and Home and Right put
        // it at the start; the key is swallowed and editing begins.
        if (Key == vkEnd || Key == vkLeft || Key == vkHome || Key == vkRight) {
            FEditor.PlaceCaret(false, Key == vkEnd || Key == vkLeft ? FEditor.Length() : 0);
            FFlow.SetIsCalc(false);
            return true;
        }
    }
    if (Key != vkUp && Key != vkDown) {
        return false;
    }
    const int count = FHistory.Count();
    const int index = FHistory.Index();
    // Up recalls the older entry. With 3 entries and the index resting at 3, Up recalls entry 2.
    // In CALC mode or at index 0 the key is swallowed without a recall, so it does not move the
    // caret.
    if (Key == vkUp) {
        if (!FCalcMode.IsActive() && count > 0 && index > 0) {
            RecallHistoryByKey(index - 1);
            return true;
        }
        return FCalcMode.IsActive() || index == 0;
    }
    // Down recalls only while a newer entry exists. At the newest entry, or resting one past it,
    // the key goes on to the field.
    if (!FCalcMode.IsActive() && index < count - 1) {
        RecallHistoryByKey(index + 1);
        return true;
    }
    return false;
}

// The panel row counts from the newest entry: with 5 entries, index 4 is row 0. The quiet scope
// keeps SetText from starting a real-time evaluation before Calculate(false) runs.
void TKeyInput::RecallHistoryByKey(int Index) {
    const TFieldEditor::TQuiet quiet(FEditor);
    FHistory.SetIndex(Index);
    FEvents.HistoryRowSelected(FHistory.Count() - Index - 1);
    FEditor.SetText(FHistory.Entries()[static_cast<std::size_t>(Index)].ExpressionText);
    FEditor.PlaceCaret(false, FEditor.Length());
    FFlow.SetIsCalc(false);
    FFlow.Calculate(false);
}

void TKeyInput::FormKeyDown(std::uint16_t Key) {
    // Other keys (Shift among them) reach the window while the input method composes.
    if (Key == vkReturn) {
        FEditor.Commit();
        FFlow.Calculate(true);
    } else if (Key == vkEscape) {
        FEditor.Commit();
        AllClearKey();
    }
}

void TKeyInput::RecallHistoryEntry(int Index, const std::u16string& Text) {
    FEditor.Commit();
    const TFieldEditor::TQuiet quiet(FEditor);
    // An index out of range, or -1 with empty Text, changes nothing. A recalled entry gets its
    // angle mode and display settings back before its text is set, so it is evaluated as it was
    // recorded.
    if (Index != -1) {
        if (Index < 0 || Index >= FHistory.Count()) {
            return;
        }
        const TExpressionHistory& entry = FHistory.Entries()[static_cast<std::size_t>(Index)];
        FModes.AngleMode = entry.AngleMode;
        FPresenter.UpdateAngleButton();
        TResultDisplay& display = FPresenter.Display();
        display.SetIsGroupingSeparator(entry.IsGroupingSeparator);
        display.SetViewMode(entry.ViewMode);
        display.SetDigitNumber(entry.DigitNumber);
        FEditor.SetText(entry.ExpressionText);
    } else if (!Text.empty()) {
        FEditor.SetText(Text);
    } else {
        return;
    }
    FFlow.Calculate(false);
    FEditor.FocusSelectingAll();
}

void TKeyInput::RecallExpressionRecord(const std::u16string& Text) {
    FEditor.Commit();
    // The text between the first and the second ';' is kept, with units up to the space stripped
    // from its front. "a; 1+2;b" gives "1+2". Without a ';' the whole text is used.
    std::u16string_view record = Text;
    if (const std::size_t first = record.find(u';'); first != std::u16string_view::npos) {
        record = record.substr(first + 1);
        record = record.substr(0, record.find(u';'));
        while (!record.empty() && record.front() <= u' ') {
            record.remove_prefix(1);
        }
    }
    FEditor.SetText(std::u16string(record));
    FEditor.FocusSelectingAll();
}

} // namespace kalvio
