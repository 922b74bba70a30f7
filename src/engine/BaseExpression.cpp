// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BaseExpression.h"

#include "engine/KeyListNormalizer.h"

#include <algorithm>
#include <span>

namespace kalvio {

namespace {

// A digit's value is computed elsewhere in this file as key - ek0, so ek0..ek9 must be ten
// consecutive keys in digit order.
bool IsDigitKey(TExpressionKey key) {
    return key >= ek0 && key <= ek9;
}

// A number's text from its keys (all of whose texts are ASCII); a text starting with "E" or
// "-E" gets a 1.
template <typename TChar>
void WriteNumberText(std::basic_string<TChar>& text, std::span<const TExpressionKey> keys) {
    // The string is a reused member buffer, so clearing it keeps its capacity and the text is
    // built without allocating.
    text.clear();
    for (const TExpressionKey key : keys) {
        if (IsDigitKey(key)) { // the commonest, without the key text table
            text.push_back(static_cast<TChar>('0' + (key - ek0)));
            continue;
        }
        for (const char16_t ch : KeyTextView(key)) {
            text.push_back(static_cast<TChar>(ch));
        }
    }
    if (!text.empty() && text[0] == 'E') {
        text.insert(text.begin(), TChar{'1'});
    } else if (text.size() >= 2 && text[0] == '-' && text[1] == 'E') {
        text.insert(text.begin() + 1, TChar{'1'});
    }
}

// The first matching branch wins, so a row's key (ekDms, ekPowerRoot, ekPol, ekRec) gets its row
// class only if no common rule claimed it first; without the row it stays ekOthers.
constexpr TBaseExpression::TTokenClasses MakeTokenClasses(TBaseExpression::TTokenRows rows) {
    TBaseExpression::TTokenClasses classes{};
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const auto key = static_cast<TExpressionKey>(k);
        TExpressionKey tokenClass = ekOthers;
        if (IsNumberKey(key)) {
            tokenClass = ekNumber;
        } else if (IsSignKey(key)) {
            tokenClass = ekPlus;
        } else if (key == ekAdd || key == ekSub) {
            tokenClass = ekOperator1;
        } else if (key == ekMulti || key == ekDiv || key == ekQuotient || key == ekMod) {
            tokenClass = ekOperator2;
        } else if (key == ekMultiPriority1) {
            tokenClass = ekOperator3;
        } else if (key == ekPower) {
            tokenClass = ekOperator4;
        } else if (key == ekSquare || key == ekCube || key == ekReciprocal || key == ekFactorial ||
                   key == ekPercent) {
            tokenClass = ekOperator5;
        } else if (key == ekMultiPriority2) {
            tokenClass = ekOperator6;
        } else if (key == ekRParen || key == ekComma ||
                   IsKeyInRange(key, ekLParen, ekVariableEnd) || IsFunctionKey(key)) {
            // These keys are their own class, so the parser can dispatch on the key itself.
            tokenClass = key;
        } else if (rows.HasSexagesimalAndRoot && key == ekDms) {
            tokenClass = ekNumber;
        } else if (rows.HasSexagesimalAndRoot && key == ekPowerRoot) {
            tokenClass = ekOperator5;
        } else if (rows.HasCoordinates && (key == ekPol || key == ekRec)) {
            tokenClass = key;
        }
        classes[k] = tokenClass;
    }
    return classes;
}

} // namespace

EExpressionError::EExpressionError(TExpressionErrorNumber AErrorNumber, std::int32_t AErrorIndex)
    : std::runtime_error("Error"), FErrorNumber(AErrorNumber), FErrorIndex(AErrorIndex) {}

void TBaseExpression::SetKeyList(std::span<const TExpressionKey> AKeyList) {
    NormalizeKeyList(AKeyList, FormulaKeys);
}

void TBaseExpression::StartScan() {
    FErrorNumber = enNotError;
    FErrorIndex = 0;
    FNestingDepth = 0;
    // As in a new evaluator: a failure that is no EExpressionError (a variable not found, a
    // literal the decimal type refuses) leaves the token of the run it ended, and a sign without
    // a number at the start keeps whatever token there is.
    Token = ekShift;
    Oprt = ekShift;
    // Needs a non-empty list (HasFormula); FormulaIndex 1 keeps the invariant that it is one past
    // C.
    C = FormulaKeys[0];
    FormulaIndex = 1;
}

void TBaseExpression::Step() {
    if (!AtEnd()) {
        C = FormulaKeys[FormulaIndex];
        ++FormulaIndex;
    }
}

const TBaseExpression::TTokenClasses& TBaseExpression::TokenClasses(TTokenRows rows) {
    // All four tables are built at compile time and live for the whole program, so the pointer
    // AddTokenRows stores never dangles.
    static constexpr std::array<TTokenClasses, 4> tables = {
        MakeTokenClasses({}), MakeTokenClasses({.HasSexagesimalAndRoot = true}),
        MakeTokenClasses({.HasCoordinates = true}),
        MakeTokenClasses({.HasSexagesimalAndRoot = true, .HasCoordinates = true})};
    // The two flags form an index: bit 0 for HasSexagesimalAndRoot, bit 1 for HasCoordinates.
    return tables[(rows.HasSexagesimalAndRoot ? 1 : 0) + (rows.HasCoordinates ? 2 : 0)];
}

std::span<const TExpressionKey> TBaseExpression::CollectNumberKeys() {
    // C and the number keys after it; the list ends in ekEnd, which is none.
    const std::size_t start = FormulaIndex - 1;
    std::size_t end = FormulaIndex;
    while (IsNumberKey(FormulaKeys[end])) {
        ++end;
    }
    C = FormulaKeys[end];
    FormulaIndex = end + 1;
    // An exponent's sign and what follows it.
    if (FormulaIndex >= 2 && FormulaKeys[FormulaIndex - 2] == ekE && IsSignKey(C)) {
        do {
            Step();
        } while (!AtEnd() && (IsDigitKey(C) || IsSignKey(C)));
    }
    // The span ends before C and points into FormulaKeys, so it is valid only until the list
    // changes.
    return std::span(FormulaKeys).subspan(start, FormulaIndex - 1 - start);
}

std::optional<TBaseExpression::TDigitLiteral> TBaseExpression::DigitLiteralAtC() const {
    constexpr std::size_t MaxExactDigits = 19; // 10^19 - 1 fits 64 bits
    // The list ends in ekEnd, which stops every walk.
    const TExpressionKey* const keys = FormulaKeys.data();
    const std::size_t start = FormulaIndex - 1;
    std::size_t i = start;
    TDigitLiteral literal;
    if (IsSignKey(keys[i])) {
        literal.IsNegative = keys[i] == ekMinus;
        ++i;
    }
    const auto readDigits = [&] {
        const std::size_t first = i;
        for (; IsDigitKey(keys[i]); ++i) {
            // More than 19 digits wrap around in the unsigned word, which is well defined; such a
            // literal is refused below.
            literal.Digits = literal.Digits * 10 + static_cast<std::uint64_t>(keys[i] - ek0);
        }
        return i - first;
    };
    std::size_t digitCount = readDigits();
    if (keys[i] == ekDot) {
        ++i;
        const std::size_t places = readDigits();
        literal.Places = static_cast<int>(places);
        digitCount += places;
    }
    // A lone "." has no digits. A following number key (an exponent, a hexadecimal letter, a
    // second point) or ekDms means the number is more than a plain literal. "12.50" gives Digits
    // 1250, Places 2, KeyCount 5.
    if (digitCount == 0 || digitCount > MaxExactDigits || IsNumberKey(keys[i]) ||
        keys[i] == ekDms) {
        return std::nullopt;
    }
    literal.KeyCount = i - start;
    return literal;
}

std::u16string_view TBaseExpression::CollectNumberText() {
    WriteNumberText(FNumberText, CollectNumberKeys());
    return FNumberText;
}

std::string_view TBaseExpression::CollectNumberChars() {
    WriteNumberText(FNumberChars, CollectNumberKeys());
    return FNumberChars;
}

void TBaseExpression::RaiseError(TExpressionErrorNumber AErrorNumber) {
    // NextToken has already stepped past the key that made the current token, so it sits two
    // before FormulaIndex. Positions below 1 are raised to 1.
    const std::size_t producer = FormulaIndex >= 2 ? FormulaIndex - 2 : 0;
    FErrorIndex = static_cast<std::int32_t>(std::max<std::size_t>(producer, 1));
    // Moving to the end makes AtEnd true, so every later NextToken yields ekNewLine.
    FormulaIndex = FormulaKeys.size();
    Token = ekNewLine;
    FErrorNumber = AErrorNumber;
    throw EExpressionError(AErrorNumber, FErrorIndex);
}

void TBaseExpression::CloseParenthesis() {
    if (Token == ekRParen || Token == ekComma) {
        NextToken();
    } else if (!AtEnd()) {
        RaiseError(enSyntaxError);
    }
}

} // namespace kalvio
