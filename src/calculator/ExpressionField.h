// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kalvio {

// The single-line expression field as the calculator sees it. Positions count UTF-16 units.
// The selection always ends at the caret.
class TExpressionField {
public:
    // The most UTF-16 units the field holds, as many as the window's line edit takes by default;
    // typed or set text beyond it is cut off.
    static constexpr int MaxLength = 32767;

    virtual ~TExpressionField() = default;

    virtual std::u16string Text() const = 0;
    // The text into `out`, whose storage is reused.
    virtual void CopyText(std::u16string& out) const { out = Text(); }
    // The text, valid until the field changes; a field that keeps it in another form copies it
    // into `scratch`.
    virtual std::u16string_view TextView(std::u16string& scratch) const {
        CopyText(scratch);
        return scratch;
    }
    virtual int TextLength() const = 0;
    // Replaces the text; the selection goes and the caret moves to the end.
    virtual void SetText(const std::u16string& text) = 0;
    virtual int CaretPosition() const = 0;
    virtual int SelectionStart() const = 0;
    virtual int SelectionLength() const = 0;
    // Clears the selection and puts the caret at `position`, limited to the text.
    virtual void SetCaret(int position) = 0;
    // Selects the whole text; the caret goes to its end.
    virtual void SelectAll() = 0;
    virtual void SetFocus() = 0;
    // Makes an open input-method composition part of the text, as the user's own commit would.
    // A field without an input method has none.
    virtual void CommitComposition() {}
};

} // namespace kalvio
