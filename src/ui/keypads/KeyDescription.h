// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kalvio {

// What a key is called for screen readers and in its tooltip, and the keyboard shortcut or typed
// text that does the same (empty for none). Captions such as "X" or "sin" are shared by several
// keys of the layers; names are not.
struct TKeyDescription {
    std::u16string Name;
    std::u16string Shortcut;
};

} // namespace kalvio
