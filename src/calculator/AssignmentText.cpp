// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AssignmentText.h"

namespace kalvio {
// Strips every unit at or below the space, which includes tabs, line breaks and other control
// characters, from both ends only.
std::u16string TrimName(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() <= u' ') {
        text.remove_suffix(1);
    }
    return std::u16string(text);
}

// Example: " R = 2*x= 5" gives Name "R" and Right "2*x". With no "=", substr(0, npos) makes the
// whole text the name.
TAssignmentText TAssignmentText::Split(std::u16string_view Text) {
    const std::size_t firstEquals = Text.find(u'=');
    TAssignmentText parts{TrimName(Text.substr(0, firstEquals)), {}};
    if (firstEquals != std::u16string_view::npos) {
        std::u16string_view right = Text.substr(firstEquals + 1);
        right = right.substr(0, right.find(u'='));
        if (!right.empty() && right.front() == u' ') {
            right.remove_prefix(1);
        }
        parts.Right = right;
    }
    return parts;
}

// The right side may be empty, as in "R =".
std::u16string EvaluatedText(std::u16string_view Text) {
    return Text.find(u'=') == std::u16string_view::npos ? std::u16string(Text)
                                                        : TAssignmentText::Split(Text).Right;
}

} // namespace kalvio
