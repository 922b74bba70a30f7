// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdExpression.h"

#include "engine/BcdTextReader.h"
#include "engine/EngineErrors.h"
#include "engine/ExpressionGrammar.inl"

#include <array>
#include <cmath>

namespace kalvio {

namespace {

const TPackedBcd& One() {
    static const TPackedBcd one = IntegerToPackedBcd(1);
    return one;
}

// Pi as the calculator's double, through its text with 15 significant digits: 3.14159265358979.
const TPackedBcd& DecimalPi() {
    static const TPackedBcd pi = LoadPackedBcd(DoubleToBcd(3.141592653589793));
    return pi;
}

// DIV and MOD on the operands truncated toward zero to 32-bit integers, in 64-bit arithmetic so
// that -2147483648 DIV -1 gives its true quotient; the remainder has the sign of the dividend.
TPackedBcd IntegerDivision(const TPackedBcd& left, const TPackedBcd& right, bool remainder) {
    const std::int64_t dividend = BcdToInteger(left, true);
    const std::int64_t divisor = BcdToInteger(right, true);
    if (divisor == 0) {
        throw EIntegerDivisionError("Integer division by zero");
    }
    return IntegerToPackedBcd(remainder ? dividend % divisor : dividend / divisor);
}

} // namespace

template class TExpressionGrammar<TBcdExpression, TPackedBcd>;

TPackedBcd TBcdExpression::IntegerDivide(const TPackedBcd& a, const TPackedBcd& b,
                                         bool isRemainder) const {
    return IntegerDivision(a, b, isRemainder);
}

const TPackedBcd& TBcdExpression::Pi() const {
    return DecimalPi();
}

TPackedBcd TBcdExpression::CallFunction(const TFunctionRow& row) {
    const TArguments arguments = ReadArguments(row.Form);
    return row.Decimal(arguments.X, arguments.Y);
}

// Most literals are a few digits, read from their keys; any other is read through its text, and
// an invalid text raises the decimal library's error, not a syntax error.
void TBcdExpression::ReadNumber() {
    if (const auto literal = DigitLiteralAtC()) {
        Value = {TPackedDigits::FromUInt64(literal->Digits), literal->Places, literal->IsNegative};
        Value.StripTrailingZeros();
        SkipLiteral(*literal);
        return;
    }
    if (!TryStrToPackedBcd(CollectNumberChars(), Value)) {
        throw EBcdException("invalid decimal text");
    }
}

TPackedBcd TBcdExpression::Postfix(TExpressionKey op, const TPackedBcd& value) {
    switch (op) {
    case ekSquare:
        return BcdMultiply(value, value);
    case ekCube:
        return BcdMultiply(BcdMultiply(value, value), value);
    case ekReciprocal:
        return BcdDivide(One(), value);
    case ekFactorial:
        return Factorial(value);
    default: // ekPercent
        return BcdDivide(value, IntegerToPackedBcd(100));
    }
}

// x^y for a whole-number y, by the step-by-step definition (BcdPower). A power that cannot be
// computed (0^0, a fraction or a 32-bit overflow in the exponent, 0 to a negative power) is a
// domain error; a result beyond 64 digits keeps the decimal overflow error.
TPackedBcd TBcdExpression::Power(const TPackedBcd& x, const TPackedBcd& y) {
    const bool xIsZero = x.Digits.IsZero();
    if (y.Digits.IsZero()) {
        if (xIsZero) {
            RaiseError(enNanError);
        }
        return One();
    }
    const bool yIsPositive = !y.Negative;
    if (xIsZero && yIsPositive) {
        return {};
    }
    const double exponent = BcdToDouble(y);
    if (std::trunc(exponent) != exponent || xIsZero) {
        RaiseError(enNanError);
    }
    std::int32_t n = 0;
    try {
        n = BcdToInteger(y, false);
    } catch (const EConvertError&) {
        RaiseError(enNanError);
    }
    return LoadPackedBcd(BcdPower(StorePackedBcd(x), n, FPowerBudget));
}

// n! = n x (n-1)! for 0 < n <= 69 and 0! = 1, on the decimal value. Beyond 69 fails at once; a
// negative or non-integral n recurses below zero and fails there before any product is formed.
// For an integer the products are 1!, 2!, ..., n!, exact up to 49! (63 digits) and beyond 64
// digits from 50! on, so the results are a table and 50! to 69! the decimal overflow error.
TPackedBcd TBcdExpression::Factorial(const TPackedBcd& x) {
    constexpr int Largest = 69;
    constexpr int LargestHeld = 49;
    static const std::array<TPackedBcd, LargestHeld + 1> factorials = [] {
        std::array<TPackedBcd, LargestHeld + 1> table{};
        table[0] = One();
        for (std::size_t n = 1; n < table.size(); ++n) {
            table[n] = BcdMultiply(IntegerToPackedBcd(static_cast<std::int64_t>(n)), table[n - 1]);
        }
        return table;
    }();
    if (BcdCompare(x, IntegerToPackedBcd(Largest)) > 0) {
        RaiseError(enNanError);
    }
    std::int32_t n = -1;
    try {
        n = BcdToInteger(x, false);
    } catch (const EConvertError&) {
        RaiseError(enNanError);
    }
    if (n < 0) {
        RaiseError(enNanError);
    }
    if (n > LargestHeld) {
        throw EBcdOverflowException("decimal overflow");
    }
    return factorials[static_cast<std::size_t>(n)];
}

} // namespace kalvio
