// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ExpressionKey.h"
#include "engine/VariableDictionary.h"

#include <cstdint>
#include <type_traits>

namespace kalvio {

// What both calculator evaluators add to their engine (TExpression or TBcdExpression): the
// registers (Ans, PreAns, M, GT, X, Y, the two counters) and the named variables in the
// engine's number form, and "Pol(" and "Rec(" as tokens of their own. The registers are loaded
// before Calc and read back after it. A decimal register or variable holding a value that cannot
// be read (BcdIsValid false) fails with EBcdException when it is used. The body is in
// CalculatorEvaluator.inl, instantiated once per engine.
template <typename TEngine, typename TNumber> class TCalculatorEvaluator : public TEngine {
public:
    // "Pol(" and "Rec(" become tokens of their own.
    TCalculatorEvaluator() { this->AddTokenRows({.HasCoordinates = true}); }

    // A double goes by value, a decimal by reference.
    using TValue = std::conditional_t<std::is_arithmetic_v<TNumber>, TNumber, const TNumber&>;

    TValue LastValue() const { return FLastValue; }
    void SetLastValue(TValue AValue) { FLastValue = AValue; }
    TValue PreLastValue() const { return FPreLastValue; }
    void SetPreLastValue(TValue AValue) { FPreLastValue = AValue; }
    TValue VarM() const { return FVarM; }
    void SetVarM(TValue AValue) { FVarM = AValue; }
    TValue VarGT() const { return FVarGT; }
    void SetVarGT(TValue AValue) { FVarGT = AValue; }
    std::int32_t VarMCount() const { return FVarMCount; }
    void SetVarMCount(std::int32_t AValue) { FVarMCount = AValue; }
    std::int32_t VarGTCount() const { return FVarGTCount; }
    void SetVarGTCount(std::int32_t AValue) { FVarGTCount = AValue; }
    TValue VarX() const { return FVarX; }
    void SetVarX(TValue AValue) { FVarX = AValue; }
    TValue VarY() const { return FVarY; }
    void SetVarY(TValue AValue) { FVarY = AValue; }

    // Needed whenever the key list may refer to a variable; not owned. A reference to a number
    // the dictionary does not hold (or without a dictionary) throws EVariableNotFound.
    void SetVariableDictionary(const TVariableDictionary& ADictionary) {
        FVariableDictionary = &ADictionary;
    }

protected:
    // A register or a variable as the current token: reads and consumes it and gives true;
    // false (nothing consumed) for any other token, at the cost of two comparisons.
    bool ReadRegister(TNumber& value) {
        if (this->Token == ekVariable) {
            value = ReadVariable();
            return true;
        }
        if (!IsKeyInRange(this->Token, ekAns, ekVarGTCount)) {
            return false;
        }
        value = RegisterValue(this->Token);
        this->NextToken();
        return true;
    }

private:
    TNumber RegisterValue(TExpressionKey reg) const;
    // ekVariable "(" digits ")": the digits are the variable's number in the dictionary.
    TNumber ReadVariable();

    TNumber FLastValue{};
    TNumber FVarM{};
    TNumber FVarGT{};
    TNumber FPreLastValue{};
    std::int32_t FVarMCount = 0;
    std::int32_t FVarGTCount = 0;
    TNumber FVarX{};
    TNumber FVarY{};
    const TVariableDictionary* FVariableDictionary = nullptr;
};

} // namespace kalvio
