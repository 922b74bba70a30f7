// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/FieldEditor.h"

namespace kalvio {

void TFieldEditor::PlaceCaret(bool SelectAll, int Position) {
    // With SelectAll, Position is ignored.
    if (SelectAll) {
        FField.SelectAll();
    } else {
        FField.SetCaret(Position);
    }
}

void TFieldEditor::FocusAt(int Position) {
    FField.SetFocus();
    PlaceCaret(false, Position);
}

void TFieldEditor::FocusSelectingAll() {
    FField.SetFocus();
    PlaceCaret(true, Length());
}

void TFieldEditor::InsertKeyText(const std::u16string& Text, bool IsCalc, bool IsVarCalcMode) {
    const std::u16string current = FField.Text();
    const auto caret = static_cast<std::size_t>(FField.CaretPosition());
    // In CALC mode a key always appends, wherever the caret is. When IsCalc is set, the key text
    // replaces the whole field. Otherwise it goes in at the caret, and a caret at or past the end
    // appends. For example, "12+3" with the caret at 2 and key "5" gives "125+3".
    if (IsVarCalcMode) {
        SetText(current + Text);
    } else if (IsCalc) {
        SetText(Text);
    } else if (caret >= current.size()) {
        SetText(current + Text);
    } else {
        SetText(current.substr(0, caret) + Text + current.substr(caret));
    }
}

void TFieldEditor::DeleteAtCaret() {
    std::u16string text = FField.Text();
    int start = FField.SelectionStart();
    int length = FField.SelectionLength();
    // With no selection, one UTF-16 unit goes: the unit before the caret when the caret is at the
    // end, otherwise the unit at the caret. "123" with the caret at 3 loses '3'; with the caret at
    // 1 it loses '2'. Empty text gives a start of -1, so nothing is erased and the field only
    // refocuses.
    if (length == 0) {
        const int caret = FField.CaretPosition();
        const int size = static_cast<int>(text.size());
        start = caret >= size ? caret - 1 : caret;
        length = 1;
        if (start < 0 || start >= size) {
            FocusKeepingCaret();
            return;
        }
    }
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    SetText(text);
    // The caret goes back to where the removed text began.
    FocusAt(start);
}

} // namespace kalvio
