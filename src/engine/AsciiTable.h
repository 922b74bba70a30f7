// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace kalvio {

// The UTF-16 units below this are ASCII, which nearly every typed text is made of; a mapping of
// single characters keeps a table for them.
constexpr std::size_t AsciiCount = 0x80;

// `map` of every ASCII unit, computed at compile time.
template <typename TMap> consteval auto MakeAsciiTable(TMap map) {
    std::array<decltype(map(char16_t{})), AsciiCount> table{};
    for (std::size_t ch = 0; ch < AsciiCount; ++ch) {
        table[ch] = map(static_cast<char16_t>(ch));
    }
    return table;
}

} // namespace kalvio
