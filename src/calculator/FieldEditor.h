// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/ExpressionField.h"

#include <string>
#include <string_view>

namespace kalvio {

// The calculator's edits of the expression field: text, caret and selection, where key text
// goes, and whether a change of the text should start a real-time evaluation.
class TFieldEditor {
public:
    explicit TFieldEditor(TExpressionField& field) : FField(field) {}

    // Operations that end with a result, an error or a refreshed display change the field
    // without starting real-time evaluations, which would otherwise show after them.
    class TQuiet {
    public:
        explicit TQuiet(TFieldEditor& editor) : FEditor(editor) { ++FEditor.FQuietDepth; }
        TQuiet(const TQuiet&) = delete;
        TQuiet& operator=(const TQuiet&) = delete;
        ~TQuiet() { --FEditor.FQuietDepth; }

    private:
        TFieldEditor& FEditor;
    };
    bool IsQuiet() const { return FQuietDepth > 0; }

    TExpressionField& Field() { return FField; }
    std::u16string Text() const { return FField.Text(); }
    void CopyText(std::u16string& out) const { FField.CopyText(out); }
    std::u16string_view TextView(std::u16string& scratch) const { return FField.TextView(scratch); }
    int Length() const { return FField.TextLength(); }
    int Caret() const { return FField.CaretPosition(); }
    void SetText(const std::u16string& Text) { FField.SetText(Text); }
    void Commit() { FField.CommitComposition(); }
    void PlaceCaret(bool SelectAll, int Position);
    // Focus back to the field with the caret at Position, or the whole text selected.
    void FocusAt(int Position);
    void FocusKeepingCaret() { FocusAt(Caret()); }
    void FocusAtEnd() { FocusAt(Length()); }
    void FocusSelectingAll();

    // Key text goes at the end in CALC mode, replaces a result on show, else goes in at the caret.
    void InsertKeyText(const std::u16string& Text, bool IsCalc, bool IsVarCalcMode);
    // Deletes the selection, or the character at the caret (before it at the end).
    void DeleteAtCaret();

private:
    TExpressionField& FField;
    int FQuietDepth = 0;
};

} // namespace kalvio
