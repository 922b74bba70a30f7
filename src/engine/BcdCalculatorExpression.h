// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/BcdExpression.h"
#include "engine/CalculatorEvaluator.h"

namespace kalvio {

extern template class TCalculatorEvaluator<TBcdExpression, TBcd>;

// The decimal evaluator the calculator uses in BigDecimal mode: TBcdExpression plus the
// registers and the named variables in decimal form (TCalculatorEvaluator; a variable's decimal
// value is used, never its double). There are no coordinate conversions: "Pol(" and "Rec(" are
// syntax errors, so an evaluation never changes a register.
class TBcdCalculatorExpression : public TCalculatorEvaluator<TBcdExpression, TBcd> {
protected:
    TPackedBcd Factor() override;
};

} // namespace kalvio
