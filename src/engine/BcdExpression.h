// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "engine/BcdDecimal.h"
#include "engine/BcdPower.h"
#include "engine/ExpressionGrammar.h"

namespace kalvio {

// Evaluates a key list in 64-digit decimal arithmetic with the grammar of TExpression (same
// levels, tokens and implicit multiplication) but far fewer operations: numbers, + - x /, DIV
// and MOD on 32-bit integers, whole-number powers, the postfix square, cube, reciprocal,
// factorial and percent, parentheses, pi, and the function keys whose row (FunctionTable.h) has
// a decimal value. Every other function key, the root operator, degree input and the
// coordinate conversions are syntax errors. Quotients keep 10 decimals, cut (BcdDivide).
//
// Failures: EExpressionError for the grammar and the domain errors; the decimal library's
// EBcdException (an invalid number text, a division by zero, negative powers beyond the work
// budget of one evaluation) and EBcdOverflowException (a result beyond 64 digits) pass through
// unchanged; DIV and MOD raise EIntegerDivisionError for a zero divisor and EConvertError for an
// operand outside the 32-bit range.
class TBcdExpression : public TExpressionGrammar<TBcdExpression, TPackedBcd> {
public:
    // The value of the key list, packed. The levels hand on the working form, so that only the
    // result is packed.
    TBcd Calc() { return StorePackedBcd(TExpressionGrammar::Calc()); }

    // The grammar's hooks (see CExpressionEngine).
    TPackedBcd Add(const TPackedBcd& a, const TPackedBcd& b) const { return BcdAdd(a, b); }
    TPackedBcd Subtract(const TPackedBcd& a, const TPackedBcd& b) const {
        return BcdSubtract(a, b);
    }
    TPackedBcd Multiply(const TPackedBcd& a, const TPackedBcd& b) const {
        return BcdMultiply(a, b);
    }
    TPackedBcd Divide(const TPackedBcd& a, const TPackedBcd& b) const { return BcdDivide(a, b); }
    TPackedBcd IntegerDivide(const TPackedBcd& a, const TPackedBcd& b, bool isRemainder) const;
    TPackedBcd Power(const TPackedBcd& base, const TPackedBcd& exponent);
    TPackedBcd Postfix(TExpressionKey op, const TPackedBcd& value);
    // Decimal mode has no root operator: its key never becomes an operator token here.
    TPackedBcd Root(const TPackedBcd&, const TPackedBcd&) { RaiseError(enSyntaxError); }
    // Decimal results need no checkpoint: every operation raises its own error.
    const TPackedBcd& Checked(const TPackedBcd& value) const { return value; }
    const TPackedBcd& Pi() const;
    void StartEvaluation() { FPowerBudget = TBcdPowerBudget(); }
    // A function key's call, where its row has a decimal value. The refusal stays inline and
    // ahead of the call: raised in a frame of its own, or behind more calls, it would cost more
    // unwinding.
    TPackedBcd ExtraFactor() {
        const TFunctionRow* row = FindFunctionRow(Token);
        if (row != nullptr && row->Decimal != nullptr) [[unlikely]] {
            return CallFunction(*row);
        }
        RaiseError(enSyntaxError);
    }

protected:
    void ReadNumber() override;

private:
    TPackedBcd CallFunction(const TFunctionRow& row);
    TPackedBcd Factorial(const TPackedBcd& x);

    // Shared by the powers of one Calc.
    TBcdPowerBudget FPowerBudget;
};

extern template class TExpressionGrammar<TBcdExpression, TPackedBcd>;

} // namespace kalvio
