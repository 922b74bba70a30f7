// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ExpressionKey.h"

#include <span>

namespace kalvio {

// Writes the key list rewritten so that the parser's grammar can stay simple into `normalized`
// (its old content is replaced, its storage reused), followed by ekEnd:
// a plus or minus where an operand begins becomes the sign ekPlus or ekMinus; a unary plus
// disappears (except in an exponent, 1E+5); a unary minus before anything but a number literal
// becomes (-1) followed by ekMultiPriority2; ekMultiPriority1 marks the implicit
// multiplications after ")", a built-in variable or a postfix operator.
void NormalizeKeyList(std::span<const TExpressionKey> keys, TExpressionKeyList& normalized);

} // namespace kalvio
