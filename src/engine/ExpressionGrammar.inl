// SPDX-License-Identifier: GPL-3.0-or-later

// The body of TExpressionGrammar; included only by the engines' sources, which instantiate it.
#pragma once

#include "engine/ExpressionGrammar.h"

#include <array>
#include <cstddef>

namespace kalvio {

template <typename TEngine, typename TNumber> TNumber TExpressionGrammar<TEngine, TNumber>::Calc() {
    static_assert(CExpressionEngine<TEngine, TNumber>);
    if (!HasFormula()) {
        return TNumber{};
    }
    StartScan();
    Engine().StartEvaluation();
    NextToken();
    const TNumber result = EvalSum();
    if (Token != ekNewLine) {
        RaiseError(enSyntaxError);
    }
    return result;
}

template <typename TEngine, typename TNumber>
auto TExpressionGrammar<TEngine, TNumber>::LevelOf(TExpressionKey token) -> TLevel {
    static constexpr std::array<TLevel, 256> levels = [] {
        std::array<TLevel, 256> table{};
        for (std::size_t key = ekOmissionMulop + 1; key < table.size(); ++key) {
            table[key] = lvImplicitProduct;
        }
        table[ekOperator1] = lvSum;
        table[ekOperator2] = lvProduct;
        table[ekOperator3] = lvImplicitProduct;
        table[ekOperator4] = lvPower;
        table[ekOperator5] = lvPostfix;
        table[ekOperator6] = lvTightProduct;
        return table;
    }();
    return levels[token];
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::EvalFrom(TLevel lowest) {
    // Only the implicit product and the levels below it nest (a parenthesis and a function's
    // argument come back through it); the nesting ends where the implicit product ends.
    bool isNested = lowest <= lvImplicitProduct;
    if (isNested) {
        EnterNestingLevel();
    }
    TNumber value = Operand();
    // Each level's run ends at a token that is none of its operators and none of the tighter
    // levels', so the levels apply tightest first, each at most once.
    TLevel ceiling = lvTightProduct;
    for (;;) {
        const TLevel level = LevelOf(Token);
        if (level < lowest || level > ceiling) {
            break;
        }
        if (isNested && level < lvImplicitProduct) {
            LeaveNestingLevel();
            isNested = false;
        }
        ApplyLevel(level, value);
        ceiling = static_cast<TLevel>(level - 1);
    }
    if (isNested) {
        LeaveNestingLevel();
    }
    return value;
}

template <typename TEngine, typename TNumber>
void TExpressionGrammar<TEngine, TNumber>::ApplyLevel(TLevel level, TNumber& value) {
    switch (level) {
    case lvSum:
        do {
            const TExpressionKey op = Oprt;
            NextToken();
            const TNumber right = EvalFrom(lvProduct);
            value = op == ekAdd ? Engine().Add(value, right) : Engine().Subtract(value, right);
        } while (Token == ekOperator1);
        break;
    case lvProduct:
        do {
            const TExpressionKey op = Oprt;
            NextToken();
            const TNumber right = EvalFrom(lvImplicitProduct);
            switch (op) {
            case ekMulti:
                value = Engine().Multiply(value, right);
                break;
            case ekDiv:
                value = Engine().Divide(value, right);
                break;
            default:
                value = Engine().IntegerDivide(value, right, op == ekMod);
                break;
            }
        } while (Token == ekOperator2);
        break;
    case lvImplicitProduct:
        do {
            if (Token == ekOperator3) {
                NextToken();
            }
            const TNumber right = EvalFrom(lvPower);
            value = Engine().Multiply(value, right);
        } while (LevelOf(Token) == lvImplicitProduct);
        break;
    case lvPower:
        do {
            NextToken();
            const TNumber exponent = EvalFrom(lvPostfix);
            value = Engine().Power(value, exponent);
        } while (Token == ekOperator4);
        break;
    case lvPostfix:
        do {
            const TExpressionKey op = Oprt;
            NextToken();
            if (op == ekPowerRoot) { // the value so far is the index
                const TNumber radicand = EvalFrom(lvTightProduct);
                value = Engine().Root(value, radicand);
            } else {
                value = Engine().Postfix(op, value);
            }
        } while (Token == ekOperator5);
        break;
    default: // lvTightProduct
        do {
            NextToken();
            const TNumber right = Operand();
            value = Engine().Multiply(value, right);
        } while (Token == ekOperator6);
        break;
    }
    Engine().Checked(value); // gives the value back unchanged or raises
}

template <typename TEngine, typename TNumber>
auto TExpressionGrammar<TEngine, TNumber>::ReadArguments(TFunctionForm form) -> TArguments {
    TArguments arguments;
    NextToken();
    switch (form) {
    case TFunctionForm::Pair:
        // The first sum reads "(x," as a parenthesis that the comma closes.
        arguments.X = EvalSum();
        arguments.Y = EvalSum();
        if (Token == ekRParen) {
            NextToken();
        }
        break;
    case TFunctionForm::TwoProducts:
        arguments.X = EvalImplicitProduct();
        NextToken();
        arguments.Y = EvalImplicitProduct();
        break;
    default: // Unary
        arguments.X = EvalImplicitProduct();
        break;
    }
    return arguments;
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::Factor() {
    TNumber value{};
    switch (Token) {
    case ekNumber:
        value = Value;
        NextToken();
        break;
    case ekLParen:
        NextToken();
        value = EvalSum();
        CloseParenthesis();
        break;
    case ekPi:
        value = Engine().Pi();
        NextToken();
        break;
    default:
        value = Engine().ExtraFactor();
        break;
    }
    return Engine().Checked(value);
}

} // namespace kalvio
