// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/ExpressionHistory.h"

namespace kalvio {

void TExpressionHistory::Clear() {
    *this = TExpressionHistory{};
}

} // namespace kalvio
