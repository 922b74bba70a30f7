// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorRegisters.h"
#include "engine/AngleType.h"
#include "engine/ExpressionKey.h"
#include "engine/VariableDictionary.h"

#include <stdexcept>

namespace kalvio {

class TCalculatorExpression;
class TBcdCalculatorExpression;

// A decimal evaluation was to use a register or variable whose decimal form could not be held.
class EInvalidBcdOperand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the registers into a fresh evaluator. The decimal one first checks that every register
// and variable the key list reads has a decimal form (EInvalidBcdOperand otherwise).
void LoadRegisters(TCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   TAngleType angleMode);
void LoadRegisters(TBcdCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   const TExpressionKeyList& keyList, const TVariableDictionary& variables);

// The registers after an evaluation by the double evaluator: the loaded ones with the evaluator's
// X and Y, the only registers an evaluation changes (Pol and Rec). The decimal evaluator changes
// none.
TCalculatorRegisters ReadRegisters(const TCalculatorExpression& evaluator,
                                   const TCalculatorRegisters& loaded);

} // namespace kalvio
