// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/MemoryExpressionField.h"

#include "calculator/VirtualKey.h"

#include <algorithm>

namespace kalvio {
namespace {

// The first `room` units of `text`, without a surrogate pair cut in half.
std::u16string_view Fitting(std::u16string_view text, int room) {
    // A negative room counts as zero. When the cut would end on a high surrogate, one unit fewer
    // is kept: with room 3, "ab" followed by a pair gives "ab".
    const auto size = static_cast<std::size_t>(std::max(room, 0));
    if (text.size() <= size) {
        return text;
    }
    const bool splitsPair = size > 0 && text[size - 1] >= 0xD800 && text[size - 1] <= 0xDBFF;
    return text.substr(0, splitsPair ? size - 1 : size);
}

} // namespace

void TMemoryExpressionField::SetText(const std::u16string& text) {
    const std::u16string_view fitting = Fitting(text, MaxLength);
    // The comparison happens before the text is replaced, so setting the same text reports no
    // change. The caret still goes to the end, and the selection is dropped.
    const bool changed = fitting != FText;
    // Appending to the cleared text keeps clear of replace's general path.
    FText.clear();
    FText.append(fitting);
    SetCaret(static_cast<int>(FText.size()));
    if (changed) {
        Changed();
    }
}

void TMemoryExpressionField::SetCaret(int position) {
    FCaret = std::clamp(position, 0, static_cast<int>(FText.size()));
    FSelectionStart = FCaret;
    FSelectionLength = 0;
}

void TMemoryExpressionField::SelectAll() {
    Select(0, static_cast<int>(FText.size()));
}

void TMemoryExpressionField::Select(int start, int length) {
    const int size = static_cast<int>(FText.size());
    FSelectionStart = std::clamp(start, 0, size);
    // The length is cut to what is left after the start: with 5 units, Select(3, 10) gives start
    // 3, length 2 and the caret at 5.
    FSelectionLength = std::clamp(length, 0, size - FSelectionStart);
    FCaret = FSelectionStart + FSelectionLength;
}

void TMemoryExpressionField::TypeText(std::u16string_view typed) {
    // A selection is replaced from its start; without one the text goes in at the caret.
    const int start = FSelectionLength > 0 ? FSelectionStart : FCaret;
    // The room is MaxLength less the text that stays. With MaxLength 10, 9 units and 2 of them
    // selected, 3 units fit.
    const std::u16string_view fitting =
        Fitting(typed, MaxLength - (TextLength() - FSelectionLength));
    if (FSelectionLength == 0 && start == TextLength()) {
        FText.append(fitting);
    } else {
        FText.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(FSelectionLength),
                      fitting);
    }
    // Changed is reported even when no unit fitted, because a selection may still have been
    // removed.
    SetCaret(start + static_cast<int>(fitting.size()));
    Changed();
}

bool TMemoryExpressionField::ApplyKey(std::uint16_t key) {
    const int size = static_cast<int>(FText.size());
    switch (key) {
    case vkLeft:
        // With a selection, Left goes to its start and Right to its end. Otherwise they step one
        // unit, and SetCaret clamps the step at 0 or the end.
        SetCaret(FSelectionLength > 0 ? FSelectionStart : FCaret - 1);
        return true;
    case vkRight:
        SetCaret(FSelectionLength > 0 ? FSelectionStart + FSelectionLength : FCaret + 1);
        return true;
    case vkHome:
        SetCaret(0);
        return true;
    case vkEnd:
        SetCaret(size);
        return true;
    case vkBack:
        // With a selection, Backspace and Delete remove it. At the start for Backspace, or at the
        // end for Delete, nothing happens, but the key still counts as handled.
        if (FSelectionLength > 0) {
            DeleteRange(FSelectionStart, FSelectionLength);
        } else if (FCaret > 0) {
            DeleteRange(FCaret - 1, 1);
        }
        return true;
    case vkDelete:
        if (FSelectionLength > 0) {
            DeleteRange(FSelectionStart, FSelectionLength);
        } else if (FCaret < size) {
            DeleteRange(FCaret, 1);
        }
        return true;
    default:
        return false;
    }
}

void TMemoryExpressionField::DeleteRange(int start, int length) {
    FText.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    // The caret goes to where the range began, and the selection is dropped.
    SetCaret(start);
    Changed();
}

void TMemoryExpressionField::Changed() {
    // Without a handler set, changes go unreported.
    if (OnChange) {
        OnChange();
    }
}

} // namespace kalvio
