// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/BcdDecimal.h"

#include <string_view>

namespace kalvio {

// A decimal text as StrToBcd reads it, in one pass that packs the digits as they come: blanks
// around it, a sign, digits with at most one point, an optional exponent. Decimals beyond what
// 64 digits can hold are dropped; false for an invalid text or a value that cannot be held.
bool TryStrToPackedBcd(std::u16string_view text, TPackedBcd& value);
bool TryStrToPackedBcd(std::string_view text, TPackedBcd& value);

} // namespace kalvio
