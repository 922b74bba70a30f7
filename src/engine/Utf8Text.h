// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kalvio {

// Files and the command line speak UTF-8; the calculator UTF-16. Malformed input becomes U+FFFD,
// one per byte that does not start a valid sequence (overlong forms and surrogates included).
std::u16string Utf8ToUtf16(std::string_view text);
// Appends the UTF-16 form of `text` to `out`; returns whether every byte was valid UTF-8.
bool AppendUtf16(std::u16string& out, std::string_view text);
// Whether every byte of `text` belongs to a valid UTF-8 sequence.
bool IsValidUtf8(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends the UTF-8 form of `text` to `out`; a lone surrogate is written as U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);
// The most bytes the UTF-8 form of `units` UTF-16 units takes.
constexpr std::size_t MaxUtf8Size(std::size_t units) {
    return 3 * units;
}
// Writes the UTF-8 form of `text` (as AppendUtf8) at the start of `out`, which holds at least
// MaxUtf8Size(text.size()) bytes; returns the bytes written.
std::size_t WriteUtf8(std::u16string_view text, std::span<char> out);

} // namespace kalvio
