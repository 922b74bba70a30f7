// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/EvaluatorRegisters.h"

#include "engine/BcdCalculatorExpression.h"
#include "engine/CalculatorExpression.h"

#include <cstddef>
#include <cstdint>

namespace kalvio {
namespace {

bool IsDigitKey(TExpressionKey key) {
    // The range test needs ek0 to ek9 to be consecutive; VariableNumberAt's subtraction from ek0
    // needs this too.
    return key >= ek0 && key <= ek9;
}

// The number of the variable whose reference starts at `index` (ekVariable "(" digits ")").
std::int32_t VariableNumberAt(const TExpressionKeyList& keyList, std::size_t index) {
    // Digits start two keys past ekVariable, skipping the "(", and stop at the first non-digit. No
    // digits gives 0. The 64-bit sum catches overflow one digit early: "2147483648" exceeds
    // INT32_MAX and gives -1.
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
    // Only these four registers can lack a decimal form. Every other key at or above ekVariable
    // counts as valid here: the decimal X and Y always exist, and the counters are integers. The
    // caller looks up ekVariable in the dictionary itself.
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
    // The skip below treats every key below ekVariable as reading no stored value; the
    // static_assert ensures that the register keys lie above it.
    static_assert(ekVariable < ekAns && ekAns < ekVarGT);
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        if (keyList[i] < ekVariable) {
            continue; // digits, operators and functions read no stored value
        }
        // A missing variable leaves this true, since ekVariable falls to HasBcdForm's default.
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

// Where an evaluator's number form lives in the registers.
template <typename TNumber> struct TRegisterForm {
    // Member pointers let one Load template read either number form out of the same registers.
    TNumber TDualValue::*Pair;
    TNumber TCalculatorRegisters::*X;
    TNumber TCalculatorRegisters::*Y;
};
constexpr TRegisterForm<double> DoubleForm{&TDualValue::Value, &TCalculatorRegisters::VarX,
                                           &TCalculatorRegisters::VarY};
constexpr TRegisterForm<TBcd> BcdForm{&TDualValue::BcdValue, &TCalculatorRegisters::BcdVarX,
                                      &TCalculatorRegisters::BcdVarY};

template <typename TEvaluator, typename TForm>
void Load(TEvaluator& evaluator, const TCalculatorRegisters& registers, const TForm& form) {
    // The counters are integers shared by both forms, so they load from the same fields whatever
    // the form. Ans and PreAns become the evaluator's last and previous values.
    evaluator.SetVarM(registers.VarM.*form.Pair);
    evaluator.SetVarX(registers.*form.X);
    evaluator.SetVarY(registers.*form.Y);
    evaluator.SetVarGT(registers.VarGT.*form.Pair);
    evaluator.SetVarMCount(registers.VarMCount);
    evaluator.SetVarGTCount(registers.VarGTCount);
    evaluator.SetLastValue(registers.Ans.*form.Pair);
    evaluator.SetPreLastValue(registers.PreAns.*form.Pair);
}

} // namespace

void LoadRegisters(TCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   TAngleType angleMode) {
    // No operand check is needed here: every register and variable always has a double form.
    Load(evaluator, registers, DoubleForm);
    evaluator.SetAngleMode(angleMode);
}

void LoadRegisters(TBcdCalculatorExpression& evaluator, const TCalculatorRegisters& registers,
                   const TExpressionKeyList& keyList, const TVariableDictionary& variables) {
    // The check runs before Load, so a refused operand throws before any register is set on the
    // evaluator.
    CheckBcdOperands(keyList, registers, variables);
    Load(evaluator, registers, BcdForm);
}

TCalculatorRegisters ReadRegisters(const TCalculatorExpression& evaluator,
                                   const TCalculatorRegisters& loaded) {
    // BcdVarX and BcdVarY are copied through untouched, so decimal-mode X and Y keep their values
    // across a double evaluation.
    TCalculatorRegisters state = loaded;
    state.VarX = evaluator.VarX();
    state.VarY = evaluator.VarY();
    return state;
}

} // namespace kalvio
