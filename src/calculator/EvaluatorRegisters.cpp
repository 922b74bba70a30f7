// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/EvaluatorRegisters.h"

#include "engine/BcdCalculatorExpression.h"
#include "engine/CalculatorExpression.h"

#include <cstddef>
#include <cstdint>

namespace kalvio {
namespace {

bool IsDigitKey(TExpressionKey key) {
    return key >= ek0 && key <= ek9;
}

// The number of the variable whose reference starts at `index` (ekVariable "(" digits ")").
std::int32_t VariableNumberAt(const TExpressionKeyList& keyList, std::size_t index) {
    std::int64_t number = 0;
    for (std::size_t i = index + 2; i < keyList.size() && IsDigitKey(keyList[i]); ++i) {
        number = number * 10 + (keyList[i] - ek0);
        if (number > INT32_MAX) {
            return -1;
        }
    }
    return static_cast<std::int32_t>(number);
}

bool HasBcdForm(TExpressionKey key, const TCalculatorRegisters& registers) {
    switch (key) {
    case ekAns:
        return registers.Ans.IsBcdValid;
    case ekPreAns:
        return registers.PreAns.IsBcdValid;
    case ekVarM:
        return registers.VarM.IsBcdValid;
    case ekVarGT:
        return registers.VarGT.IsBcdValid;
    default:
        return true;
    }
}

void CheckBcdOperands(const TExpressionKeyList& keyList, const TCalculatorRegisters& registers,
                      const TVariableDictionary& variables) {
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        bool isValid = HasBcdForm(keyList[i], registers);
        if (keyList[i] == ekVariable) {
            const std::int32_t number = VariableNumberAt(keyList, i);
            // A number the dictionary does not hold fails in the evaluator itself.
            try {
                isValid = IsStoredBcdValid(variables.GetValueItems(number),
                                           variables.GetBcdValueItems(number));
            } catch (const EVariableNotFound&) {
            }
        }
        if (!isValid) {
            throw EInvalidBcdOperand("a value without a decimal form");
        }
    }
}

// The registers both evaluators hold, taken in the evaluator's number form.
template <typename TEvaluator, typename TNumber>
void LoadShared(TEvaluator& evaluator, const TCalculatorRegisters& registers,
                TNumber TDualValue::*form) {
    evaluator.SetVarM(registers.VarM.*form);
    evaluator.SetVarGT(registers.VarGT.*form);
    evaluator.SetVarMCount(registers.VarMCount);
    evaluator.SetVarGTCount(registers.VarGTCount);
    evaluator.SetLastValue(registers.Ans.*form);
    evaluator.SetPreLastValue(registers.PreAns.*form);
}

// The registers both evaluators hand back; `keepOrFrom` keeps a value handed back unchanged.
template <typename TEvaluator, typename TKeepOrFrom>
TCalculatorRegisters ReadShared(const TEvaluator& evaluator, const TCalculatorRegisters& loaded,
                                TKeepOrFrom keepOrFrom) {
    TCalculatorRegisters state = loaded;
    state.Ans = keepOrFrom(loaded.Ans, evaluator.LastValue());
    state.VarM = keepOrFrom(loaded.VarM, evaluator.VarM());
    state.VarGT = keepOrFrom(loaded.VarGT, evaluator.VarGT());
    state.VarMCount = evaluator.VarMCount();
    state.VarGTCount = evaluator.VarGTCount();
    return state;
}

} // namespace

void LoadRegisters(TCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   TAngleType angleMode) {
    LoadShared(evaluator, registers, &TDualValue::Value);
    evaluator.SetVarX(registers.VarX);
    evaluator.SetVarY(registers.VarY);
    evaluator.SetAngleMode(angleMode);
}

void LoadRegisters(TBcdCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   const TExpressionKeyList& keyList, const TVariableDictionary& variables) {
    CheckBcdOperands(keyList, registers, variables);
    LoadShared(evaluator, registers, &TDualValue::BcdValue);
    evaluator.SetVarX(registers.BcdVarX);
    evaluator.SetVarY(registers.BcdVarY);
}

TCalculatorRegisters ReadRegisters(const TCalculatorExpression& evaluator,
                                   const TCalculatorRegisters& loaded) {
    TCalculatorRegisters state = ReadShared(evaluator, loaded, KeepOrFromDouble);
    state.VarX = evaluator.VarX();
    state.VarY = evaluator.VarY();
    return state;
}

TCalculatorRegisters ReadRegisters(const TBcdCalculatorExpression& evaluator,
                                   const TCalculatorRegisters& loaded) {
    TCalculatorRegisters state = ReadShared(evaluator, loaded, KeepOrFromBcd);
    state.BcdVarX = evaluator.VarX();
    state.BcdVarY = evaluator.VarY();
    return state;
}

} // namespace kalvio
