// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdCalculatorExpression.h"

#include "engine/CalculatorEvaluator.inl"

namespace kalvio {

template class TCalculatorEvaluator<TBcdExpression, TBcd>;

// "Pol(" and "Rec(" reach the engine's Factor, which refuses them.
TPackedBcd TBcdCalculatorExpression::Factor() {
    TBcd value;
    return ReadRegister(value) ? LoadPackedBcd(value) : TBcdExpression::Factor();
}

} // namespace kalvio
