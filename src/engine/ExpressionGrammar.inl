// SPDX-License-Identifier: GPL-3.0-or-later

// The body of TExpressionGrammar; included only by the engines' sources, which instantiate it.
#pragma once

#include "engine/ExpressionGrammar.h"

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
TNumber TExpressionGrammar<TEngine, TNumber>::EvalSum() {
    TNumber value = EvalProduct();
    if (Token != ekOperator1) {
        return value; // checked by the level below; nothing more to check here
    }
    do {
        const TExpressionKey op = Oprt;
        NextToken();
        const TNumber right = EvalProduct();
        value = op == ekAdd ? Engine().Add(value, right) : Engine().Subtract(value, right);
    } while (Token == ekOperator1);
    return Engine().Checked(value);
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::EvalProduct() {
    TNumber value = EvalImplicitProduct();
    if (Token != ekOperator2) {
        return value;
    }
    do {
        const TExpressionKey op = Oprt;
        NextToken();
        const TNumber right = EvalImplicitProduct();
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
    return Engine().Checked(value);
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::EvalImplicitProduct() {
    EnterNestingLevel();
    TNumber value = EvalPower();
    bool isProduct = false;
    for (;;) {
        if (Token == ekOperator3) {
            NextToken();
        } else if (Token <= ekOmissionMulop) {
            break;
        }
        value = Engine().Multiply(value, EvalPower());
        isProduct = true;
    }
    LeaveNestingLevel();
    if (!isProduct) {
        return value;
    }
    return Engine().Checked(value);
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::EvalPower() {
    TNumber value = EvalPostfix();
    if (Token != ekOperator4) {
        return value;
    }
    do {
        NextToken();
        const TNumber exponent = EvalPostfix();
        value = Engine().Power(value, exponent);
    } while (Token == ekOperator4);
    return Engine().Checked(value);
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::EvalPostfix() {
    TNumber value = EvalTightProduct();
    if (Token != ekOperator5) {
        return value;
    }
    do {
        const TExpressionKey op = Oprt;
        NextToken();
        if (op == ekPowerRoot) { // the value so far is the index
            const TNumber radicand = EvalTightProduct();
            value = Engine().Root(value, radicand);
        } else {
            value = Engine().Postfix(op, value);
        }
    } while (Token == ekOperator5);
    return Engine().Checked(value);
}

template <typename TEngine, typename TNumber>
TNumber TExpressionGrammar<TEngine, TNumber>::EvalTightProduct() {
    // A number, the commonest primary, goes straight to the shared Factor, past the virtual one
    // of a calculator evaluator, which would only hand it back.
    const auto operand = [this] {
        return Token == ekNumber ? TExpressionGrammar::Factor() : Factor();
    };
    TNumber value = operand();
    if (Token != ekOperator6) {
        return value;
    }
    do {
        NextToken();
        const TNumber right = operand();
        value = Engine().Multiply(value, right);
    } while (Token == ekOperator6);
    return Engine().Checked(value);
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
