// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "engine/BcdPower.h"
#include "engine/ExpressionGrammar.h"

namespace kalvio {

// Evaluates a key list in 64-digit decimal arithmetic with the grammar of TExpression (same
// levels, tokens and implicit multiplication) but far fewer operations: numbers, + - x /, DIV
// and MOD on 32-bit integers, whole-number powers, the postfix square, cube, reciprocal,
// factorial and percent, parentheses and pi. Every function key, the root operator, degree input
// and the coordinate conversions are syntax errors. Quotients keep 10 decimals, cut (BcdDivide).
//
// Failures: EExpressionError for the grammar and the domain errors; the decimal library's
// EBcdException (an invalid number text, a division by zero, negative powers beyond the work
// budget of one evaluation) and EBcdOverflowException (a result beyond 64 digits) pass through
// unchanged; DIV and MOD raise EIntegerDivisionError for a zero divisor and EConvertError for an
// operand outside the 32-bit range.
class TBcdExpression : public TExpressionGrammar<TBcdExpression, TBcd> {
public:
    // The grammar's hooks (see CExpressionEngine).
    TBcd Add(const TBcd& a, const TBcd& b) const { return BcdAdd(a, b); }
    TBcd Subtract(const TBcd& a, const TBcd& b) const { return BcdSubtract(a, b); }
    TBcd Multiply(const TBcd& a, const TBcd& b) const { return BcdMultiply(a, b); }
    TBcd Divide(const TBcd& a, const TBcd& b) const { return BcdDivide(a, b); }
    TBcd IntegerDivide(const TBcd& a, const TBcd& b, bool isRemainder) const;
    TBcd Power(const TBcd& base, const TBcd& exponent);
    TBcd Postfix(TExpressionKey op, const TBcd& value);
    // Decimal mode has no root operator: its key never becomes an operator token here.
    TBcd Root(const TBcd&, const TBcd&) { RaiseError(enSyntaxError); }
    // Decimal results need no checkpoint: every operation raises its own error.
    const TBcd& Checked(const TBcd& value) const { return value; }
    const TBcd& Pi() const;
    void StartEvaluation() { FPowerBudget = TBcdPowerBudget(); }
    TBcd ExtraFactor() { RaiseError(enSyntaxError); }

protected:
    void ReadNumber() override;

private:
    TBcd Factorial(const TBcd& x);

    // Shared by the powers of one Calc.
    TBcdPowerBudget FPowerBudget;
};

extern template class TExpressionGrammar<TBcdExpression, TBcd>;

} // namespace kalvio
