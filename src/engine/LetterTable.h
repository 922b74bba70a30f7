// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kalvio {

// IsLetter for code points from U+0080 on.
bool IsLetterBeyondAscii(char32_t codePoint);

// Whether a code point is a letter (general category Lu, Ll, Lt, Lm or Lo): letters start and
// continue names in expressions. Inline for the ASCII letters that make up most names.
inline bool IsLetter(char32_t codePoint) {
    if (codePoint < 0x80) {
        return (codePoint >= U'A' && codePoint <= U'Z') || (codePoint >= U'a' && codePoint <= U'z');
    }
    return IsLetterBeyondAscii(codePoint);
}

// Whether a code point is unassigned (general category Cn); such a code point ends a name.
bool IsUnassigned(char32_t codePoint);

} // namespace kalvio
