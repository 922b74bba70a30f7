// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Expression.h"

#include "engine/DoubleDouble.h"
#include "engine/ExpressionGrammar.inl"
#include "engine/InverseTrigonometry.h"
#include "engine/Trigonometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace kalvio {

namespace {

constexpr double kPi = RealPi;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kGradToRad = 0.015707963267948967;
constexpr double kMaxTrigRadians = 200000000;

bool IsDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

// Whether q, rounded to 15 significant digits, is an integer. Values clearly away from an
// integer skip the text round trip.
bool IsIntegralAt15Digits(double q) {
    if (q == 0) {
        return true;
    }
    if (std::fabs(q - std::nearbyint(q)) > 1E-13 * std::fabs(q)) {
        return false;
    }
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.15g", q);
    const double rounded = std::strtod(buffer.data(), nullptr);
    return std::trunc(rounded) == rounded;
}

// Equality with the platform's default tolerance: 1E-12 relative, at least 1E-12.
bool SameValue(double a, double b) {
    const double epsilon = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1E-12, 1E-12);
    return std::fabs(a - b) <= epsilon;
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

// The primaries of the double engine beyond the shared ones; checked by the grammar's Factor.
double TExpression::ExtraFactor() {
    const TExpressionKey token = Token;
    switch (token) {
    case ekHex:
    case ekBin:
        return ReadHexOrBinNumber(token == ekHex);
    case ekLogXY:
    case ekRoundOff: {
        NextToken();
        const double a = EvalSum();
        const double b = EvalSum();
        if (Token == ekRParen) {
            NextToken();
        }
        return token == ekLogXY ? LogRatio(a, b) : RoundOff(a, b);
    }
    case ekLogN: {
        NextToken();
        const double a = EvalImplicitProduct();
        NextToken();
        const double b = EvalImplicitProduct();
        return LogRatio(a, b);
    }
    default:
        if (token < ekSin || token > ekFloor) {
            RaiseError(enSyntaxError);
        }
        NextToken();
        return FunctionValue(token);
    }
}

// The one-argument functions; the function's own token has been consumed.
double TExpression::FunctionValue(TExpressionKey function) {
    const double x = EvalImplicitProduct();
    switch (function) {
    case ekSqrt:
        return std::sqrt(x);
    case ekLog10:
        return ScaledLog(x, Log10E);
    case ekLn:
    case ekLogE:
        return NaturalLog(x);
    case ekLog2:
        return ScaledLog(x, Log2E);
    case ekExp10:
        return RealPower(10, x);
    case ekExp:
        return Exponential(x);
    case ekAbs:
        return std::fabs(x);
    case ekInt:
        return std::trunc(x);
    case ekFrac:
        return x - std::trunc(x);
    case ekCeil:
        return std::ceil(x) + 0.0;
    case ekFloor:
        return std::floor(x) + 0.0;
    default: // ekSin .. ekArcTanH
        return EvalTrig(function, x);
    }
}

double TExpression::EvalTrig(TExpressionKey function, double x) {
    const bool isTrig = function == ekSin || function == ekCos || function == ekTan;
    // The limit is on the radians; degrees and grads are reduced in their own unit.
    double radians = x;
    if (isTrig) {
        if (FAngleMode == atDeg) {
            radians *= kDegToRad;
        } else if (FAngleMode == atGrad) {
            radians *= kGradToRad;
        }
        if (std::fabs(radians) > kMaxTrigRadians) {
            RaiseError(enNanError);
        }
    }
    // Only radians need the test of x / pi: in degrees and grads the zeros come out exact.
    const bool isRadians = FAngleMode == atRad;
    double result = 0;
    switch (function) {
    case ekSin:
        result = isRadians && IsIntegralAt15Digits(x / kPi) ? 0 : Sine(x, FAngleMode);
        break;
    case ekCos:
        result = isRadians && IsIntegralAt15Digits((x - kHalfPi) / kPi) ? 0 : Cosine(x, FAngleMode);
        break;
    case ekTan:
        if (std::fabs(Cosine(x, FAngleMode)) <= 1E-15) {
            RaiseError(enInfinityError);
        }
        result = Tangent(x, FAngleMode);
        break;
    case ekArcSin:
        result = ArcSine(x, FAngleMode);
        break;
    case ekArcCos:
        result = ArcCosine(x, FAngleMode);
        break;
    case ekArcTan:
        result = ArcTangent(x, FAngleMode);
        break;
    case ekSinH:
        result = HyperbolicSine(x);
        break;
    case ekCosH:
        result = std::fabs(x) <= RealResidue ? 1 : HyperbolicCosine(x);
        break;
    case ekTanH:
        result = HyperbolicTangent(x);
        break;
    case ekArcSinH:
        result = ArcSinH(x);
        break;
    case ekArcCosH:
        result = ArcCosH(x);
        break;
    default: // ekArcTanH
        if (SameValue(x, 1)) {
            result = std::numeric_limits<double>::infinity();
        } else if (SameValue(x, -1)) {
            result = -std::numeric_limits<double>::infinity();
        } else {
            result = ArcTanH(x);
        }
        break;
    }
    Checked(result);
    // Residue at a zero of the function (tan 180°), not a small value (arctan 1E-15).
    const double snap = function == ekSin ? 1E-99 : 1E-14;
    const bool isResidue =
        std::fabs(result) <= snap && std::fabs(result) <= RealResidue * std::fabs(radians);
    return isResidue ? 0 : result;
}

// HEX and BIN literals: the digits follow the function key, optionally in parentheses. HEX reads
// up to 32 bits in two's complement (FFFFFFFF is -1); so does BIN.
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
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        Token = ekNumber;
    }
    if (first == ekLParen) {
        NextToken();
    }
    NextToken();
    return value;
}

} // namespace kalvio
