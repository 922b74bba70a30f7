// SPDX-License-Identifier: GPL-3.0-or-later

// The body of TCalculatorEvaluator; included only by the calculator evaluators' sources, which
// instantiate it.
#pragma once

#include "engine/Bcd.h"
#include "engine/CalculatorEvaluator.h"

namespace kalvio {

namespace calculator_evaluator {

// A register's value as an operand; a decimal one must be readable.
inline double Operand(double value) {
    return value;
}
inline const TBcd& Operand(const TBcd& value) {
    if (!BcdIsValid(value)) {
        throw EBcdException("no decimal value");
    }
    return value;
}

template <typename TNumber> TNumber CountOperand(std::int32_t count) {
    if constexpr (std::is_arithmetic_v<TNumber>) {
        return count;
    } else {
        return IntegerToBcd(count);
    }
}

// A variable's value in the number form of the evaluation; never the other form.
template <typename TNumber>
TNumber VariableOperand(const TVariableDictionary& dictionary, std::int32_t number) {
    if constexpr (std::is_arithmetic_v<TNumber>) {
        return dictionary.GetValueItems(number);
    } else {
        return Operand(dictionary.GetBcdValueItems(number));
    }
}

} // namespace calculator_evaluator

template <typename TEngine, typename TNumber>
TNumber TCalculatorEvaluator<TEngine, TNumber>::RegisterValue(TExpressionKey reg) const {
    using calculator_evaluator::CountOperand;
    using calculator_evaluator::Operand;
    switch (reg) {
    case ekAns:
        return Operand(FLastValue);
    case ekPreAns:
        return Operand(FPreLastValue);
    case ekVarM:
        return Operand(FVarM);
    case ekVarX:
        return Operand(FVarX);
    case ekVarY:
        return Operand(FVarY);
    case ekVarGT:
        return Operand(FVarGT);
    case ekVarMCount:
        return CountOperand<TNumber>(FVarMCount);
    default: // ekVarGTCount
        return CountOperand<TNumber>(FVarGTCount);
    }
}

template <typename TEngine, typename TNumber>
TNumber TCalculatorEvaluator<TEngine, TNumber>::ReadVariable() {
    this->NextToken();
    std::int64_t number = 0;
    bool valid = !this->AtEnd() && IsNumberKey(this->C);
    while (!this->AtEnd() && IsNumberKey(this->C)) {
        valid = valid && this->C >= ek0 && this->C <= ek9 && number <= INT32_MAX;
        number = valid ? number * 10 + (this->C - ek0) : 0;
        this->Step();
    }
    if (!valid || number > INT32_MAX) {
        this->RaiseError(enSyntaxError);
    }
    if (FVariableDictionary == nullptr) {
        throw EVariableNotFound("No variable dictionary");
    }
    const TNumber value = calculator_evaluator::VariableOperand<TNumber>(
        *FVariableDictionary, static_cast<std::int32_t>(number));
    this->Step();
    this->NextToken();
    return value;
}

} // namespace kalvio
