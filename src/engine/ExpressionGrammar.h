// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/BaseExpression.h"
#include "engine/FunctionTable.h"

#include <concepts>
#include <cstdint>

namespace kalvio {

// What an arithmetic engine gives the grammar: its operations on TNumber, all non-virtual so
// that they inline into the levels. Each may raise EExpressionError through the base.
//   Add Subtract Multiply Divide  the four operations of the binary levels
//   IntegerDivide(a, b, isRemainder)  DIV and MOD
//   Power(base, exponent)   "^"
//   Postfix(op, value)      the postfix operators square, cube, reciprocal, factorial, percent
//   Root(index, radicand)   the root operator (an engine without one raises a syntax error)
//   Checked(value)          the checkpoint at the end of every level and primary: raises, or
//                           gives the value back unchanged
//   Pi()                    the value of the π key
//   StartEvaluation()       resets what one evaluation shares, before the first token
//   ExtraFactor()           a primary the grammar does not know: a function key, the current
//                           token, evaluated by its row (FunctionTable.h) with the arguments
//                           ReadArguments gives; a syntax error where the engine has none
template <typename TEngine, typename TNumber>
concept CExpressionEngine = requires(TEngine& engine, const TNumber& a, const TNumber& b,
                                     TExpressionKey op, bool isRemainder) {
    { engine.Add(a, b) } -> std::same_as<TNumber>;
    { engine.Subtract(a, b) } -> std::same_as<TNumber>;
    { engine.Multiply(a, b) } -> std::same_as<TNumber>;
    { engine.Divide(a, b) } -> std::same_as<TNumber>;
    { engine.IntegerDivide(a, b, isRemainder) } -> std::same_as<TNumber>;
    { engine.Power(a, b) } -> std::same_as<TNumber>;
    { engine.Postfix(op, a) } -> std::same_as<TNumber>;
    { engine.Root(a, b) } -> std::same_as<TNumber>;
    { engine.Checked(a) } -> std::convertible_to<TNumber>;
    { engine.Pi() } -> std::convertible_to<TNumber>;
    { engine.StartEvaluation() } -> std::same_as<void>;
    { engine.ExtraFactor() } -> std::same_as<TNumber>;
};

// The grammar both engines share, over the engine's number type. TEngine derives from it
// (TExpression, TBcdExpression) and supplies the hooks above; it keeps its own number reading
// (ReadNumber) and token classification (NextToken). The body is in ExpressionGrammar.inl,
// instantiated once per engine in the engine's source.
//
// Grammar, loosest level first (all binary levels left-associative):
//   Sum             Product { (+|-) Product }
//   Product         ImplicitProduct { (x|/|DIV|MOD) ImplicitProduct }
//   ImplicitProduct Power { [ekMultiPriority1] Power }  (juxtaposition before "(", a function, a
//                   variable or a register)
//   Power           Postfix { ^ Postfix }
//   Postfix         TightProduct { postfix | root TightProduct }
//   TightProduct    Factor { ekMultiPriority2 Factor }
//   Factor          number | "(" Sum ")" | pi | the engine's ExtraFactor
// It is parsed by precedence climbing: an operand is read once and only the levels whose
// operator follows it are applied, tightest first, so a plain number costs no descent through
// the levels. Every level and primary returns a value that has passed Checked; a level that
// applies no operator hands on what the level below gave it without checking it again.
// A function takes one ImplicitProduct as its argument, so sin 30+1 is sin(30)+1 and sin(30)^2
// is sin(900).
template <typename TEngine, typename TNumber> class TExpressionGrammar : public TBaseExpression {
public:
    // The value of the key list; 0 when none was set.
    TNumber Calc();

protected:
    // The primaries both engines know, then the engine's own; a calculator evaluator overrides
    // it for its registers and hands every other token back.
    virtual TNumber Factor();

    TNumber EvalSum() { return EvalFrom(lvSum); }
    TNumber EvalImplicitProduct() { return EvalFrom(lvImplicitProduct); }

    // The arguments of the function key that is the current token, read in its form; Y stays
    // zero in the form with one. The digit forms are the engine's to read.
    struct TArguments {
        TNumber X{};
        TNumber Y{};
    };
    TArguments ReadArguments(TFunctionForm form);

    // The number read last by ReadNumber.
    TNumber Value{};

private:
    // The levels, loosest first; lvNone is the level of a token that continues none.
    enum TLevel : std::uint8_t {
        lvNone,
        lvSum,
        lvProduct,
        lvImplicitProduct,
        lvPower,
        lvPostfix,
        lvTightProduct,
    };
    // The level whose operator the token is or, for the implicit product, can start.
    static TLevel LevelOf(TExpressionKey token);

    // An operand and the operators of the levels from `lowest` up that follow it.
    TNumber EvalFrom(TLevel lowest);
    // A Factor; a number goes straight to the shared one, past the virtual one of a calculator
    // evaluator, which would only hand it back.
    TNumber Operand() { return Token == ekNumber ? TExpressionGrammar::Factor() : Factor(); }
    // Applies to `value` the run of the level's operators that starts at the current token.
    void ApplyLevel(TLevel level, TNumber& value);

    TEngine& Engine() { return static_cast<TEngine&>(*this); }
};

} // namespace kalvio
