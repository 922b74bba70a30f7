// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/CalculatorEvaluator.h"
#include "engine/Expression.h"

namespace kalvio {

extern template class TCalculatorEvaluator<TExpression, double>;

// The double evaluator the calculator uses: TExpression plus the registers, the named variables
// (TCalculatorEvaluator) and the coordinate conversions "Pol(" and "Rec(", the only part of an
// evaluation that changes registers (X and Y).
class TCalculatorExpression : public TCalculatorEvaluator<TExpression, double> {
protected:
    double Factor() override;

private:
    // "Pol(" x, y [")"] or "Rec(" r, theta [")"]; the conversion must end the expression.
    double ReadCoordinateConversion(TExpressionKey conversion);
};

} // namespace kalvio
