// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One call of a function of the double engine, typed as a user would (the argument as the
// shortest text that reads back as its double), evaluated by the calculator's evaluator and
// shown in the normal display form.

#include "engine/CalculatorExpression.h"
#include "engine/DoubleText.h"
#include "engine/EvaluationSupport.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace kalvio::testing {

// FunctionName, CallKeys and the sweep's seeds index by an enumerator's value, and AllFunctions
// lists the enumerators in order, so a new one must go into every table at the same position.
enum class TFunction {
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    SinH,
    CosH,
    TanH,
    ArcSinH,
    ArcCosH,
    ArcTanH,
    Log10,
    Ln,
    LogXY,
    Exp,
    Exp10,
    Sqrt,
    Cbrt,
    Root,
    Square,
    Cube,
    Reciprocal,
    Power,
    Factorial,
    Pol,
    Rec,
    Div,
    Mod,
    PolAngle, // Pol's Y
    RecY
};

inline constexpr std::array<TFunction, 31> AllFunctions = {
    TFunction::Sin,       TFunction::Cos,      TFunction::Tan,        TFunction::ArcSin,
    TFunction::ArcCos,    TFunction::ArcTan,   TFunction::SinH,       TFunction::CosH,
    TFunction::TanH,      TFunction::ArcSinH,  TFunction::ArcCosH,    TFunction::ArcTanH,
    TFunction::Log10,     TFunction::Ln,       TFunction::LogXY,      TFunction::Exp,
    TFunction::Exp10,     TFunction::Sqrt,     TFunction::Cbrt,       TFunction::Root,
    TFunction::Square,    TFunction::Cube,     TFunction::Reciprocal, TFunction::Power,
    TFunction::Factorial, TFunction::Pol,      TFunction::Rec,        TFunction::Div,
    TFunction::Mod,       TFunction::PolAngle, TFunction::RecY};

// Whether the angle unit changes the function's value.
inline bool UsesAngle(TFunction function) {
    // The inverse trig functions and PolAngle give their result in the angle unit, while Sin, Cos,
    // Tan, Rec and RecY take an angle; the sweep runs only these in radians and grads.
    switch (function) {
    case TFunction::Sin:
    case TFunction::Cos:
    case TFunction::Tan:
    case TFunction::ArcSin:
    case TFunction::ArcCos:
    case TFunction::ArcTan:
    case TFunction::Rec:
    case TFunction::PolAngle:
    case TFunction::RecY:
        return true;
    default:
        return false;
    }
}

struct TFunctionCall {
    TFunction Function;
    TAngleType Angle;
    // The first operand: the base for LogXY and Power, the index for Root, the radius for Rec, and
    // x for Pol.
    double X;
    double Y = 0; // second operand: LOGXY's number, the exponent, the root's radicand, ...
};

inline std::string FunctionName(TFunction function) {
    constexpr std::array<std::string_view, 31> names = {
        "sin",  "cos",     "tan",     "arcsin",  "arccos", "arctan", "sinh",  "cosh",
        "tanh", "arcsinh", "arccosh", "arctanh", "log",    "ln",     "logxy", "exp",
        "10^x", "sqrt",    "cbrt",    "root",    "x^2",    "x^3",    "x^-1",  "x^y",
        "n!",   "Pol",     "Rec",     "DIV",     "MOD",    "PolY",   "RecY"};
    return std::string(names[static_cast<std::size_t>(function)]);
}

inline std::string AngleName(TAngleType angle) {
    // Any value other than atDeg and atRad is named grad.
    return angle == atDeg ? "deg" : angle == atRad ? "rad" : "grad";
}

// The shortest text that reads back as x, in the calculator's notation.
inline std::string LiteralText(double x) {
    // to_chars without a precision writes the shortest text that reads back as x, and 40 chars
    // hold any double in scientific form.
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::scientific)
                         .ptr;
    std::string text;
    for (const char* p = buffer.data(); p != end; ++p) {
        // Turns, for example, 1.5e+20 into 1.5E20 and 2.5e-07 into 2.5E-07.
        if (*p == 'e') {
            text += 'E';
        } else if (*p != '+') {
            text += *p;
        }
    }
    // A zero exponent is dropped, so 1.5 becomes "1.5" rather than "1.5E00".
    if (text.ends_with("E00")) {
        text.resize(text.size() - 3);
    }
    return text;
}

inline TExpressionKeyList LiteralKeys(double x) {
    const std::string text = LiteralText(x);
    // The text is plain ASCII, so widening each char one by one gives the same characters as
    // UTF-16.
    return ConvertText(std::u16string(text.begin(), text.end()));
}

inline void Append(TExpressionKeyList& keys, const TExpressionKeyList& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

// ( x ) as keys.
inline TExpressionKeyList Parenthesised(double x) {
    // The parentheses make a leading minus sign apply to this operand alone.
    TExpressionKeyList keys{ekLParen};
    Append(keys, LiteralKeys(x));
    keys.push_back(ekRParen);
    return keys;
}

inline TExpressionKeyList CallKeys(const TFunctionCall& call) {
    // The table is indexed by the enumerator's value. Cbrt and Root build their keys without it,
    // and PolAngle and RecY use Pol's and Rec's keys; EvaluateCall then reads the second result.
    static constexpr std::array<TExpressionKey, 31> functionKeys = {
        ekSin,       ekCos,     ekTan,     ekArcSin,   ekArcCos, ekArcTan, ekSinH,       ekCosH,
        ekTanH,      ekArcSinH, ekArcCosH, ekArcTanH,  ekLog10,  ekLn,     ekLogXY,      ekExp,
        ekExp10,     ekSqrt,    ekNil,     ekNil,      ekSquare, ekCube,   ekReciprocal, ekPower,
        ekFactorial, ekPol,     ekRec,     ekQuotient, ekMod,    ekPol,    ekRec};
    const TExpressionKey key = functionKeys[static_cast<std::size_t>(call.Function)];
    TExpressionKeyList keys;
    switch (call.Function) {
    case TFunction::Cbrt:
    case TFunction::Root: // index √ radicand
        // Cbrt is typed as a root of index 3 with X as the radicand; Root takes X as the index and
        // Y as the radicand.
        keys = LiteralKeys(call.Function == TFunction::Cbrt ? 3 : call.X);
        keys.push_back(ekPowerRoot);
        Append(keys, Parenthesised(call.Function == TFunction::Cbrt ? call.X : call.Y));
        return keys;
    case TFunction::Square:
    case TFunction::Cube:
    case TFunction::Reciprocal:
    case TFunction::Factorial:
        // The postfix key follows its parenthesised operand, for example (5) then the factorial
        // key.
        keys = Parenthesised(call.X);
        keys.push_back(key);
        return keys;
    case TFunction::Power:
    case TFunction::Div:
    case TFunction::Mod:
        // The infix key goes between its two parenthesised operands.
        keys = Parenthesised(call.X);
        keys.push_back(key);
        Append(keys, Parenthesised(call.Y));
        return keys;
    case TFunction::LogXY:
    case TFunction::Pol:
    case TFunction::Rec:
    case TFunction::PolAngle:
    case TFunction::RecY:
        // LOGXY( x, y ) as typed; Pol( and Rec( hold their "(", so each operand is put in
        // parentheses, which lets a minus sign lead it.
        keys.push_back(key);
        if (key == ekLogXY) {
            keys.push_back(ekLParen);
            Append(keys, LiteralKeys(call.X));
            keys.push_back(ekComma);
            Append(keys, LiteralKeys(call.Y));
        } else {
            Append(keys, Parenthesised(call.X));
            keys.push_back(ekComma);
            Append(keys, Parenthesised(call.Y));
        }
        keys.push_back(ekRParen);
        return keys;
    default:
        // Prefix functions: the key, then (x).
        keys.push_back(key);
        Append(keys, Parenthesised(call.X));
        return keys;
    }
}

// The value the calculator computes, or nothing where it shows an error.
inline std::optional<double> EvaluateCall(const TFunctionCall& call) {
    // Any std::exception thrown while the calculator evaluates becomes nullopt, which ShownText
    // reports as "error".
    try {
        TCalculatorExpression expression;
        expression.SetKeyList(CallKeys(call));
        expression.SetAngleMode(call.Angle);
        const double value = expression.Calc();
        // PolAngle and RecY want the second result, which Calc leaves in VarY.
        const bool isY = call.Function == TFunction::PolAngle || call.Function == TFunction::RecY;
        return isY ? expression.VarY() : value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// What the display shows at `digits` significant digits: the value or "error".
inline std::string ShownText(const std::optional<double>& value, int digits) {
    return value ? Narrow(FloatToGeneralText(*value, digits)) : std::string("error");
}

inline std::string CallText(const TFunctionCall& call) {
    // Builds readable text for failure messages; for example, Power with X = 2 and Y = 10 gives
    // "x^y(2, 1E01)".
    std::string text = FunctionName(call.Function) + "(" + LiteralText(call.X);
    switch (call.Function) {
    case TFunction::LogXY:
    case TFunction::Root:
    case TFunction::Power:
    case TFunction::Pol:
    case TFunction::Rec:
    case TFunction::Div:
    case TFunction::Mod:
    case TFunction::PolAngle:
    case TFunction::RecY:
        // Functions with one operand, such as Cbrt and Factorial, show X alone.
        text += ", " + LiteralText(call.Y);
        break;
    default:
        break;
    }
    text += ")";
    // The unit appears only where it changes the value; for example, Sin of 30 in degrees gives
    // "sin(3E01) deg".
    return UsesAngle(call.Function) ? text + " " + AngleName(call.Angle) : text;
}

} // namespace kalvio::testing
