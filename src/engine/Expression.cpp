// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Expression.h"

#include "engine/ExpressionGrammar.inl"
#include "engine/FunctionTable.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvio {

namespace {

bool IsDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

bool IsDmsDigitKey(TExpressionKey key) {
    return (key >= ek0 && key <= ek9) || key == ekDot;
}

} // namespace

template class TExpressionGrammar<TExpression, double>;

double TExpression::TextToNumber(std::string_view text) {
    const std::optional<double> value = ParseDecimalLiteral(text);
    if (!value) {
        RaiseError(enSyntaxError);
    }
    return *value;
}

void TExpression::ReadNumber() {
    if (C == ekDms) {
        Value = ReadDms("");
        return;
    }
    // Most literals are a few digits: their value is one exact division, as reading their text
    // would give; every other literal is read through its text.
    if (const auto literal = DigitLiteralAtC()) {
        if (const auto value = ExactDecimalQuotient(literal->Digits, literal->Places)) {
            Value = literal->IsNegative ? -*value : *value;
            SkipLiteral(*literal);
            return;
        }
    }
    const std::string_view text = CollectNumberChars();
    Value = C == ekDms && !AtEnd() ? ReadDms(text) : TextToNumber(text);
}

// Degrees, minutes and seconds separated by ekDms; First is the degree text already read. A
// part left out counts as 0 and a fourth part is read and ignored.
double TExpression::ReadDms(std::string_view First) {
    std::array<std::string, 3> parts{"0", "0", "0"};
    std::string text(First);
    const auto continuesDms = [this] { return !AtEnd() && (C == ekDms || IsDmsDigitKey(C)); };
    for (std::string& part : parts) {
        part = text.empty() ? "0" : text;
        if (!continuesDms()) {
            break;
        }
        Step();
        if (!continuesDms()) {
            break;
        }
        text.clear();
        while (C != ekDms) {
            for (const char16_t ch : KeyTextView(C)) { // digits and "."
                text.push_back(static_cast<char>(ch));
            }
            Step();
            if (AtEnd() || !IsDmsDigitKey(C)) {
                break;
            }
        }
    }
    return TextToNumber(parts[0]) + TextToNumber(parts[1]) / 60 + TextToNumber(parts[2]) / 3600;
}
double TExpression::Postfix(TExpressionKey op, double value) {
    switch (op) {
    case ekSquare:
        return RealPower(value, 2);
    case ekCube:
        return RealPower(value, 3);
    case ekReciprocal:
        return RealPower(value, -1);
    case ekFactorial:
        return Factorial(value);
    default: // ekPercent
        return value / 100;
    }
}

// x! for the integers 0..69; the product is formed from the smallest factor up, as the
// recursive definition x * (x-1)! does. Anything else is a domain error.
double TExpression::Factorial(double x) {
    std::array<double, 70> factors{};
    std::size_t count = 0;
    while (x > 0) {
        if (x > 69) {
            RaiseError(enNanError);
        }
        factors[count++] = x;
        x -= 1;
    }
    if (x != 0) {
        RaiseError(enNanError);
    }
    double result = 1;
    while (count > 0) {
        result = factors[--count] * result;
    }
    return result;
}

// A function key's call, the one primary of the double engine beyond the shared ones; checked
// by the grammar's Factor.
double TExpression::ExtraFactor() {
    const TFunctionRow* row = FindFunctionRow(Token);
    if (row == nullptr) {
        RaiseError(enSyntaxError);
    }
    if (IsDigitsForm(row->Form)) {
        const double bits = ReadHexOrBinNumber(row->Form == TFunctionForm::HexDigits);
        return row->Double(bits, 0, FAngleMode);
    }
    const TArguments arguments = ReadArguments(row->Form);
    return row->Double(arguments.X, arguments.Y, FAngleMode);
}

double TExpression::EvalTrig(TExpressionKey function, double x) {
    return Checked(FindFunctionRow(function)->Double(x, 0, FAngleMode));
}

// HEX and BIN literals: the digits follow the function key, optionally in parentheses; their
// unsigned value, of up to 32 bits.
double TExpression::ReadHexOrBinNumber(bool isHex) {
    const TExpressionKey first = C;
    if (first == ekLParen) {
        Token = ekLParen;
        Step();
    }
    double value = 0;
    if (AtEnd()) {
        Token = ekNewLine;
    } else if (IsNumberKey(C)) {
        std::u16string text;
        while (!AtEnd() && IsNumberKey(C)) {
            text += KeyTextView(C);
            Step();
        }
        const std::uint64_t base = isHex ? 16 : 2;
        std::uint64_t bits = 0;
        bool valid = !text.empty();
        for (const char16_t ch : text) {
            const std::uint64_t digit = IsDigit(ch)                  ? ch - u'0'
                                        : (ch >= u'A' && ch <= u'F') ? ch - u'A' + 10
                                                                     : base;
            valid = valid && digit < base && bits * base + digit <= 0xFFFFFFFFu;
            if (!valid) {
                break;
            }
            bits = bits * base + digit;
        }
        if (!valid) {
            RaiseError(enSyntaxError);
        }
        value = static_cast<double>(bits);
        Token = ekNumber;
    }
    if (first == ekLParen) {
        NextToken();
    }
    NextToken();
    return value;
}

} // namespace kalvio
