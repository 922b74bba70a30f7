// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorRegisters.h"
#include "calculator/DualValue.h"
#include "engine/AngleType.h"
#include "engine/BcdCalculatorExpression.h"
#include "engine/CalculatorExpression.h"
#include "engine/ExpressionKey.h"
#include "engine/VariableDictionary.h"

namespace kalvio {

// An evaluation's value and the registers as the evaluation left them (see ReadRegisters).
struct TEvaluation {
    TDualValue Value;
    TCalculatorRegisters Registers;
};

// Evaluates a converted text in double or decimal arithmetic. Raises what the evaluator raises,
// and EInvalidBcdOperand when a decimal evaluation reads a value without a decimal form.
TEvaluation Evaluate(const TExpressionKeyList& keyList, const TCalculatorRegisters& registers,
                     TAngleType angleMode, bool isBigDecimal, const TVariableDictionary& variables);

// The same evaluation by a pair of evaluators kept from one call to the next, so that their
// working buffers are reused; every call loads them afresh and gives what Evaluate gives. For
// one thread: the real-time evaluation keeps its own.
class TReusedEvaluators {
public:
    TEvaluation Evaluate(const TExpressionKeyList& keyList, const TCalculatorRegisters& registers,
                         TAngleType angleMode, bool isBigDecimal,
                         const TVariableDictionary& variables);

private:
    TCalculatorExpression FDouble;
    TBcdCalculatorExpression FDecimal;
};

} // namespace kalvio
