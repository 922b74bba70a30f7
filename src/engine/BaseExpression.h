// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ExpressionKey.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalvio {

enum TExpressionErrorNumber : std::uint8_t {
    enNotError,
    enSyntaxError,
    enPowerError, // never raised
    enInfinityError,
    enNanError,
    enMathError,
};

// The failure of an evaluation. ErrorIndex is a position in the evaluator's normalised key list
// (not in the typed text), at least 1. The message is "Error" for every error number.
class EExpressionError : public std::runtime_error {
public:
    EExpressionError(TExpressionErrorNumber AErrorNumber, std::int32_t AErrorIndex);

    TExpressionErrorNumber ErrorNumber() const { return FErrorNumber; }
    std::int32_t ErrorIndex() const { return FErrorIndex; }

private:
    TExpressionErrorNumber FErrorNumber;
    std::int32_t FErrorIndex;
};

// The recursive-descent parser shared by the double and decimal evaluators: the normalised
// working copy of the key list, the scan over it, number texts, errors and the token
// classification common to both engines.
//
// A derived engine supplies:
//   ReadNumber  - called when a number starts at C (a number key, or a sign directly followed
//                 by one): read it (usually from CollectNumberText), keep the value, and leave C
//                 on the first key after the number.
//   token rows  - the keys it classifies beyond the common ones (AddTokenRows); NextToken looks
//                 every key up in the one table that results.
//   Factor      - a virtual primary of its own number type; the grammar levels above it are the
//                 engine's own (TExpressionGrammar).
// and a Calc that calls StartScan, NextToken, EvalSum and then requires Token == ekNewLine.
//
// Scan invariants: C is the current (not yet classified) key and FormulaIndex is one past it;
// once ekEnd is current, AtEnd() holds and the next NextToken yields ekNewLine. Nested
// parse levels must enter and leave a nesting level so that deep nesting fails as a syntax error
// before the stack runs out.
class TBaseExpression {
public:
    TBaseExpression() = default;
    TBaseExpression(const TBaseExpression&) = default;
    TBaseExpression& operator=(const TBaseExpression&) = default;
    virtual ~TBaseExpression() = default;

    // The caller's list is read into the normalised working copy (ending in ekEnd), whose storage
    // is reused from one list to the next; the caller's list is not kept.
    void SetKeyList(std::span<const TExpressionKey> AKeyList);
    // The normalised working copy (error indices refer to it).
    const TExpressionKeyList& NormalizedKeyList() const { return FormulaKeys; }

    // The error of the last failed run; enNotError and 0 after a success.
    TExpressionErrorNumber ErrorNumber() const { return FErrorNumber; }
    std::int32_t ErrorIndex() const { return FErrorIndex; }

    // Nesting levels one evaluation may open: a parenthesis takes one, a function with a
    // parenthesised argument two. A level costs under 1 KB of stack even in a sanitizer build,
    // so a 1 MiB thread stack keeps a wide margin.
    static constexpr int MaxNestingDepth = 256;

    // The rows an engine adds to the classification both engines share.
    struct TTokenRows {
        // ekDms starts a number (sexagesimal) and ekPowerRoot is a postfix-level operator.
        bool HasSexagesimalAndRoot = false;
        // ekPol and ekRec are tokens of their own.
        bool HasCoordinates = false;
    };
    // The token class of every key under a set of rows: ekNumber where a number starts, ekPlus
    // for a sign (a number when a number key follows, else skipped), ekOperator1..6 for the
    // operators, the key itself for ")", ",", "(" to the registers, every function key and the
    // rows' own keys, ekOthers for the rest.
    using TTokenClasses = std::array<TExpressionKey, 256>;
    static const TTokenClasses& TokenClasses(TTokenRows rows);

protected:
    virtual void ReadNumber() = 0;
    // Classifies C into Token (and Oprt for an operator) and moves on: ekNewLine at the end,
    // ReadNumber for a number, a sign not followed by a number is skipped without changing Token.
    void NextToken() {
        if (AtEnd()) {
            Token = ekNewLine;
            return;
        }
        const TExpressionKey tokenClass = (*FTokenClasses)[C];
        if (tokenClass == ekNumber || (tokenClass == ekPlus && IsNumberKey(PeekKey()))) {
            ReadNumber();
            Token = ekNumber;
            return;
        }
        if (tokenClass != ekPlus) {
            Token = tokenClass;
            if (tokenClass >= ekOperator1 && tokenClass <= ekOperator6) {
                Oprt = C;
            }
        }
        Step();
    }
    // Widens the classification by the given rows (those already added stay).
    void AddTokenRows(TTokenRows rows) {
        FTokenRows.HasSexagesimalAndRoot |= rows.HasSexagesimalAndRoot;
        FTokenRows.HasCoordinates |= rows.HasCoordinates;
        FTokenClasses = &TokenClasses(FTokenRows);
    }

    // Whether a key list has been set.
    bool HasFormula() const { return !FormulaKeys.empty(); }
    // Resets the error state and the token and makes the first key current; needs HasFormula().
    void StartScan();
    // Makes the next key current; stays on the last key (ekEnd) once there.
    void Step();
    // Whether the scan has reached ekEnd.
    bool AtEnd() const { return FormulaIndex >= FormulaKeys.size(); }
    // The key after C (ekEnd at the end).
    TExpressionKey PeekKey() const { return AtEnd() ? ekEnd : FormulaKeys[FormulaIndex]; }

    // A number literal of decimal digits with at most one "." (and a leading sign), read from its
    // keys without forming its text: Digits is the literal without its point, Places the count
    // of digits after the point.
    struct TDigitLiteral {
        std::uint64_t Digits = 0;
        int Places = 0;
        bool IsNegative = false;
        std::size_t KeyCount = 0;
    };
    // The digit literal starting at C, consuming nothing; none when the number has another key
    // (an exponent, a hexadecimal letter, a second point), more than 19 digits, or is followed
    // by ekDms.
    std::optional<TDigitLiteral> DigitLiteralAtC() const;
    // Leaves C on the first key after the literal.
    void SkipLiteral(const TDigitLiteral& literal) {
        const std::size_t end = FormulaIndex - 1 + literal.KeyCount;
        C = FormulaKeys[end];
        FormulaIndex = end + 1;
    }

    // The text of the number starting at C (a leading sign included), leaving C after it.
    // An exponent sign is taken with its digits; a text starting with "E" or "-E" gets a 1
    // (E5 is 1E5). The view stays valid until the next call.
    std::u16string_view CollectNumberText();
    // The same text in ASCII, for engines that read it with the standard library.
    std::string_view CollectNumberChars();

    // Ends the scan and throws EExpressionError at the key that produced the current token.
    [[noreturn]] void RaiseError(TExpressionErrorNumber AErrorNumber);

    // The closing of a parenthesised operand: ")" or "," is consumed; a parenthesis still open
    // at the end of the input is closed silently; anything else is a syntax error.
    void CloseParenthesis();

    // Every parse level that can recurse calls EnterNestingLevel on entry and LeaveNestingLevel
    // on its normal exit; beyond MaxNestingDepth levels EnterNestingLevel raises a syntax error.
    // An error needs no leaving (StartScan resets the count), so the levels have no cleanup on
    // the exception path: a throw from 256 levels deep unwinds without running handlers.
    void EnterNestingLevel() {
        if (FNestingDepth >= MaxNestingDepth) {
            RaiseError(enSyntaxError);
        }
        ++FNestingDepth;
    }
    void LeaveNestingLevel() { --FNestingDepth; }

    // The operator key of the latest operator token (e.g. ekDiv for ekOperator2).
    TExpressionKey Oprt = ekShift;
    // The current key: the next one to classify.
    TExpressionKey C = ekShift;
    // The class of the current token.
    TExpressionKey Token = ekShift;

private:
    TTokenRows FTokenRows;
    const TTokenClasses* FTokenClasses = &TokenClasses({});
    TExpressionKeyList FormulaKeys;
    // The keys of the number starting at C, leaving C after it.
    std::span<const TExpressionKey> CollectNumberKeys();

    // Reused by every number of every evaluation, so that reading a number allocates nothing.
    std::u16string FNumberText;
    std::string FNumberChars;
    std::size_t FormulaIndex = 0;
    TExpressionErrorNumber FErrorNumber = enNotError;
    std::int32_t FErrorIndex = 0;
    int FNestingDepth = 0;
};

} // namespace kalvio
