// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Evaluation.h"

#include "calculator/EvaluatorRegisters.h"

namespace kalvio {

namespace {

TEvaluation EvaluateWith(TBcdCalculatorExpression& evaluator, const TExpressionKeyList& keyList,
                         const TCalculatorRegisters& registers,
                         const TVariableDictionary& variables) {
    // LoadRegisters checks every operand the key list reads before it sets any register. A
    // register or variable without a decimal form therefore raises EInvalidBcdOperand before Calc
    // runs.
    evaluator.SetKeyList(keyList);
    evaluator.SetVariableDictionary(variables);
    LoadRegisters(evaluator, registers, keyList, variables);
    const TBcd value = evaluator.Calc();
    // The registers go back unchanged.
    return {TDualValue::FromBcd(value), registers}; // a decimal evaluation changes no register
}

// The angle mode is loaded only here; decimal arithmetic takes none. The result goes through
// FromDouble, so a double too large for decimal form comes back with IsBcdValid false, not as an
// error. ReadRegisters then carries back the X and Y that Pol or Rec may have set.
TEvaluation EvaluateWith(TCalculatorExpression& evaluator, const TExpressionKeyList& keyList,
                         const TCalculatorRegisters& registers, TAngleType angleMode,
                         const TVariableDictionary& variables) {
    evaluator.SetKeyList(keyList);
    evaluator.SetVariableDictionary(variables);
    LoadRegisters(evaluator, registers, angleMode);
    const double value = evaluator.Calc();
    return {TDualValue::FromDouble(value), ReadRegisters(evaluator, registers)};
}

} // namespace

TEvaluation Evaluate(const TExpressionKeyList& keyList, const TCalculatorRegisters& registers,
                     TAngleType angleMode, bool isBigDecimal,
                     const TVariableDictionary& variables) {
    // A fresh evaluator is built on each call and dropped on return, so calls share no state.
    if (isBigDecimal) {
        TBcdCalculatorExpression evaluator;
        return EvaluateWith(evaluator, keyList, registers, variables);
    }
    TCalculatorExpression evaluator;
    return EvaluateWith(evaluator, keyList, registers, angleMode, variables);
}

TEvaluation TReusedEvaluators::Evaluate(const TExpressionKeyList& keyList,
                                        const TCalculatorRegisters& registers, TAngleType angleMode,
                                        bool isBigDecimal, const TVariableDictionary& variables) {
    // The same choice as Evaluate. Only the member that fits the arithmetic is loaded and used on
    // a given call; the other keeps whatever its last call left in it.
    return isBigDecimal ? EvaluateWith(FDecimal, keyList, registers, variables)
                        : EvaluateWith(FDouble, keyList, registers, angleMode, variables);
}

} // namespace kalvio
