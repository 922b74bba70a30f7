// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kalvio {

// Replaces the multiplication and division signs and the dash-like characters that Japanese input
// produces for a minus by their ASCII operators; nothing else changes.
std::u16string NormalizeOperatorChars(std::u16string text);

// The one text normalisation of the calculator, used on expressions, typed commands and variable
// names: full-width ASCII and the ideographic space become ASCII, full-width katakana become
// half-width katakana (a voiced kana becomes two units), then a-z become A-Z.
std::u16string ToHalfWidthUpper(std::u16string_view text);

// ToHalfWidthUpper and then NormalizeOperatorChars, in one pass: the text an expression is read
// from.
std::u16string ToExpressionChars(std::u16string_view text);
// The same into `out`, whose storage is reused; `text` must not lie in `out`.
void ToExpressionChars(std::u16string_view text, std::u16string& out);
// The same appended to `out`.
void AppendExpressionChars(std::u16string_view text, std::u16string& out);
// The unit ToExpressionChars makes of a single unit, or 0 where it makes two (a voiced kana).
char16_t ToExpressionChar(char16_t ch);

} // namespace kalvio
