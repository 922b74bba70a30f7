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
    static_assert(ekVariable < ekAns && ekAns < ekVarGT);
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        if (keyList[i] < ekVariable) {
            continue; // digits, operators and functions read no stored value
        }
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

// Where an evaluator's number form lives in the registers, and how a value it hands back
// becomes a pair again.
template <typename TNumber, typename TKeepOrFrom> struct TRegisterForm {
    TNumber TDualValue::*Pair;
    TNumber TCalculatorRegisters::*X;
    TNumber TCalculatorRegisters::*Y;
    TKeepOrFrom KeepOrFrom;
};
constexpr TRegisterForm DoubleForm{&TDualValue::Value, &TCalculatorRegisters::VarX,
                                   &TCalculatorRegisters::VarY, KeepOrFromDouble};
constexpr TRegisterForm BcdForm{&TDualValue::BcdValue, &TCalculatorRegisters::BcdVarX,
                                &TCalculatorRegisters::BcdVarY, KeepOrFromBcd};

template <typename TEvaluator, typename TForm>
void Load(TEvaluator& evaluator, const TCalculatorRegisters& registers, const TForm& form) {
    evaluator.SetVarM(registers.VarM.*form.Pair);
    evaluator.SetVarX(registers.*form.X);
    evaluator.SetVarY(registers.*form.Y);
    evaluator.SetVarGT(registers.VarGT.*form.Pair);
    evaluator.SetVarMCount(registers.VarMCount);
    evaluator.SetVarGTCount(registers.VarGTCount);
    evaluator.SetLastValue(registers.Ans.*form.Pair);
    evaluator.SetPreLastValue(registers.PreAns.*form.Pair);
}

template <typename TEvaluator, typename TForm>
TCalculatorRegisters Read(const TEvaluator& evaluator, const TCalculatorRegisters& loaded,
                          const TForm& form) {
    TCalculatorRegisters state = loaded;
    state.Ans = form.KeepOrFrom(loaded.Ans, evaluator.LastValue());
    state.VarM = form.KeepOrFrom(loaded.VarM, evaluator.VarM());
    state.VarGT = form.KeepOrFrom(loaded.VarGT, evaluator.VarGT());
    state.*form.X = evaluator.VarX();
    state.*form.Y = evaluator.VarY();
    state.VarMCount = evaluator.VarMCount();
    state.VarGTCount = evaluator.VarGTCount();
    return state;
}

} // namespace

void LoadRegisters(TCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   TAngleType angleMode) {
    Load(evaluator, registers, DoubleForm);
    evaluator.SetAngleMode(angleMode);
}

void LoadRegisters(TBcdCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   const TExpressionKeyList& keyList, const TVariableDictionary& variables) {
    CheckBcdOperands(keyList, registers, variables);
    Load(evaluator, registers, BcdForm);
}

TCalculatorRegisters ReadRegisters(const TCalculatorExpression& evaluator,
                                   const TCalculatorRegisters& loaded) {
    return Read(evaluator, loaded, DoubleForm);
}

TCalculatorRegisters ReadRegisters(const TBcdCalculatorExpression& evaluator,
                                   const TCalculatorRegisters& loaded) {
    return Read(evaluator, loaded, BcdForm);
}

} // namespace kalvio
