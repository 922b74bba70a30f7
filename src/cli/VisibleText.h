// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kalvio {

// UTF-8 for a terminal with every control character made visible, so that text from a line, an
// argument or a settings file can never move the cursor, retitle or recolour the terminal:
// C0 controls and DEL in caret notation (ESC as "^[", DEL as "^?"), C1 controls as the escape
// sequence they stand for ("^[[" for U+009B). Malformed UTF-8 shows as U+FFFD.
std::string VisibleText(std::u16string_view text);
std::string VisibleText(std::string_view utf8);

} // namespace kalvio
