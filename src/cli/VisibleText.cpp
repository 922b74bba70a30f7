// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/VisibleText.h"

#include "engine/Utf8Text.h"

namespace kalvio {

std::string VisibleText(std::u16string_view text) {
    std::string visible;
    visible.reserve(text.size());
    std::size_t plainStart = 0;
    // Runs without control units are copied in one AppendUtf8 call each; units from U+00A0 up,
    // surrogates included, pass through untouched.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool isC0 = unit < 0x20 || unit == 0x7F;
        const bool isC1 = unit >= 0x80 && unit < 0xA0;
        if (!isC0 && !isC1) {
            continue;
        }
        AppendUtf8(visible, text.substr(plainStart, i - plainStart));
        plainStart = i + 1;
        visible += '^';
        if (isC1) {
            // The C1 unit minus 0x40 is the final byte of its ESC form: U+009B gives 0x5B, so
            // "^[[".
            visible += "[";
            visible += static_cast<char>(unit - 0x40);
        } else {
            // Flipping bit 6 gives caret notation: ESC 0x1B becomes '[', DEL 0x7F becomes '?', NUL
            // becomes '@'.
            visible += static_cast<char>(unit ^ 0x40);
        }
    }
    AppendUtf8(visible, text.substr(plainStart));
    return visible;
}

std::string VisibleText(std::string_view utf8) {
    return VisibleText(Utf8ToUtf16(utf8));
}

} // namespace kalvio
