// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvio {

// Names, and the words INF and NAN, are read without regard to ASCII case: this folds it.
inline char FoldIniCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text of a key or value of an INI file without the blanks and control characters around
// it, which are not part of it.
std::string_view TrimIniBlanks(std::string_view text);

// The value forms of an INI file, blanks around them allowed; nullopt for a text that is not one.
// Decimal, or hexadecimal after "0x" or "$" (a 32-bit pattern: $FFFFFFFF is -1); either with an
// optional sign.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);
// "." is the only decimal separator; INF, -INF and NAN as the writer spells them.
std::optional<double> ParseIniFloat(std::string_view text);
std::optional<TBcd> ParseIniBcd(std::string_view text);

} // namespace kalvio
