// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Evaluation.h"

#include "calculator/EvaluatorRegisters.h"
#include "engine/BcdCalculatorExpression.h"
#include "engine/CalculatorExpression.h"

namespace kalvio {

TEvaluation Evaluate(const TExpressionKeyList& keyList, const TCalculatorRegisters& registers,
                     TAngleType angleMode, bool isBigDecimal,
                     const TVariableDictionary& variables) {
    if (isBigDecimal) {
        TBcdCalculatorExpression evaluator;
        evaluator.SetKeyList(keyList);
        evaluator.SetVariableDictionary(variables);
        LoadRegisters(evaluator, registers, keyList, variables);
        const TBcd value = evaluator.Calc();
        return {TDualValue::FromBcd(value), ReadRegisters(evaluator, registers)};
    }
    TCalculatorExpression evaluator;
    evaluator.SetKeyList(keyList);
    evaluator.SetVariableDictionary(variables);
    LoadRegisters(evaluator, registers, angleMode);
    const double value = evaluator.Calc();
    return {TDualValue::FromDouble(value), ReadRegisters(evaluator, registers)};
}

} // namespace kalvio
