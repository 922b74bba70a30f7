// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/AngleType.h"
#include "engine/BcdDecimal.h"
#include "engine/DoubleArithmetic.h"
#include "engine/DoubleDouble.h"
#include "engine/ExpressionKey.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace kalvio {

// How a function key takes its argument.
enum class TFunctionForm : std::uint8_t {
    // One implicit product: sin 30+1 is sin(30)+1, sin(30)^2 is sin(900).
    Unary,
    // Two sums, the first closed by ",", then an optional ")": LOGXY(8,2).
    Pair,
    // Two implicit products with one key between them: the base and the number of LOGN.
    TwoProducts,
    // Digits, optionally in parentheses, read by the double engine as an unsigned value of up
    // to 32 bits: hexadecimal (the converter reads A-F after the key) or binary.
    HexDigits,
    BinDigits,
};

constexpr bool IsDigitsForm(TFunctionForm form) {
    return form == TFunctionForm::HexDigits || form == TFunctionForm::BinDigits;
}

// A function's value in double arithmetic from its argument x (and y in the forms with two) in
// the angle unit given. An infinity or a NaN is the evaluator's infinity or domain error.
using TDoubleFunction = double (*)(double x, double y, TAngleType angle);
// Its value in decimal arithmetic, raising as the decimal operations do.
using TDecimalFunction = TPackedBcd (*)(const TPackedBcd& x, const TPackedBcd& y);

// How the function keypad shows a key: its caption (none: the key's text; the style may
// complete it with a raised text), its style, and its name for screen readers and tooltips
// (none: the key's text names it).
struct TKeypadFace {
    const char16_t* Caption = nullptr;
    const char* StyleName = "KeyBtnStyle";
    const char16_t* Name = nullptr;
};

// Everything about one function key: the keyword typed for it (in the converter's normalised
// form, upper case; none for a key that is only inserted), the text it shows and inserts,
// whether inserting it also opens its parenthesis, how it takes its argument, its value in each
// arithmetic (no decimal one: a syntax error in decimal mode) and its face on the keypad.
struct TFunctionRow {
    TExpressionKey Key;
    std::u16string_view Keyword{};
    std::u16string_view Text;
    bool OpensParenthesis = false;
    TFunctionForm Form = TFunctionForm::Unary;
    TDoubleFunction Double = nullptr;
    TDecimalFunction Decimal = nullptr;
    TKeypadFace Face{};
};

// The functions of an angle and the hyperbolic ones (FunctionTable.cpp): degrees and grads are
// reduced exactly in their own unit, more than 2E8 radians is a domain error, the zeros are
// exact, and a value that is residue beside a zero (tan 180°) is 0 while a small value
// (arctan 1E-15) stays.
double SinValue(double x, double, TAngleType angle);
double CosValue(double x, double, TAngleType angle);
double TanValue(double x, double, TAngleType angle);
double ArcSinValue(double x, double, TAngleType angle);
double ArcCosValue(double x, double, TAngleType angle);
double ArcTanValue(double x, double, TAngleType angle);
double SinHValue(double x, double, TAngleType);
double CosHValue(double x, double, TAngleType);
double TanHValue(double x, double, TAngleType);
double ArcSinHValue(double x, double, TAngleType);
double ArcCosHValue(double x, double, TAngleType);
double ArcTanHValue(double x, double, TAngleType);

// HEX and BIN: the 32 bits of the digits in two's complement (FFFFFFFF is -1).
inline double TwosComplement32(double bits, double, TAngleType) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// One row per function key, in the order of the keys.
inline constexpr TFunctionRow FunctionRows[] = {
    {.Key = ekSin,
     .Keyword = u"SIN",
     .Text = u"sin",
     .OpensParenthesis = true,
     .Double = SinValue,
     .Face = {.Name = u"正弦"}},
    {.Key = ekCos,
     .Keyword = u"COS",
     .Text = u"cos",
     .OpensParenthesis = true,
     .Double = CosValue,
     .Face = {.Name = u"余弦"}},
    {.Key = ekTan,
     .Keyword = u"TAN",
     .Text = u"tan",
     .OpensParenthesis = true,
     .Double = TanValue,
     .Face = {.Name = u"正接"}},
    {.Key = ekArcSin,
     .Keyword = u"ARCSIN",
     .Text = u"arcsin",
     .OpensParenthesis = true,
     .Double = ArcSinValue,
     .Face = {u"sin", "TrigInvBtnStyle", u"逆正弦"}},
    {.Key = ekArcCos,
     .Keyword = u"ARCCOS",
     .Text = u"arccos",
     .OpensParenthesis = true,
     .Double = ArcCosValue,
     .Face = {u"cos", "TrigInvBtnStyle", u"逆余弦"}},
    {.Key = ekArcTan,
     .Keyword = u"ARCTAN",
     .Text = u"arctan",
     .OpensParenthesis = true,
     .Double = ArcTanValue,
     .Face = {u"tan", "TrigInvBtnStyle", u"逆正接"}},
    {.Key = ekSinH,
     .Keyword = u"SINH",
     .Text = u"sinh",
     .OpensParenthesis = true,
     .Double = SinHValue,
     .Face = {.Name = u"双曲線正弦"}},
    {.Key = ekCosH,
     .Keyword = u"COSH",
     .Text = u"cosh",
     .OpensParenthesis = true,
     .Double = CosHValue,
     .Face = {.Name = u"双曲線余弦"}},
    {.Key = ekTanH,
     .Keyword = u"TANH",
     .Text = u"tanh",
     .OpensParenthesis = true,
     .Double = TanHValue,
     .Face = {.Name = u"双曲線正接"}},
    {.Key = ekArcSinH,
     .Keyword = u"ARCSINH",
     .Text = u"arcsinh",
     .OpensParenthesis = true,
     .Double = ArcSinHValue,
     .Face = {u"sinh", "TrigInvHypBtnStyle", u"逆双曲線正弦"}},
    {.Key = ekArcCosH,
     .Keyword = u"ARCCOSH",
     .Text = u"arccosh",
     .OpensParenthesis = true,
     .Double = ArcCosHValue,
     .Face = {u"cosh", "TrigInvHypBtnStyle", u"逆双曲線余弦"}},
    {.Key = ekArcTanH,
     .Keyword = u"ARCTANH",
     .Text = u"arctanh",
     .OpensParenthesis = true,
     .Double = ArcTanHValue,
     .Face = {u"tanh", "TrigInvHypBtnStyle", u"逆双曲線正接"}},
    {.Key = ekSqrt,
     .Keyword = u"SQRT",
     .Text = u"\u221A",
     .Double = [](double x, double, TAngleType) { return std::sqrt(x); },
     .Face = {.Name = u"平方根"}},
    {.Key = ekLog10,
     .Keyword = u"LOG",
     .Text = u"log",
     .OpensParenthesis = true,
     .Double = [](double x, double, TAngleType) { return ScaledLog(x, Log10E); },
     .Face = {.Name = u"常用対数"}},
    {.Key = ekLn,
     .Keyword = u"LN",
     .Text = u"ln",
     .OpensParenthesis = true,
     .Double = [](double x, double, TAngleType) { return NaturalLog(x); },
     .Face = {.Name = u"自然対数"}},
    {.Key = ekLogE,
     .Text = u"loge",
     .Double = [](double x, double, TAngleType) { return NaturalLog(x); }},
    {.Key = ekLogN,
     .Text = u"log",
     .Form = TFunctionForm::TwoProducts,
     .Double = [](double x, double y, TAngleType) { return LogRatio(x, y); }},
    {.Key = ekLog2,
     .Text = u"log2",
     .Double = [](double x, double, TAngleType) { return ScaledLog(x, Log2E); }},
    {.Key = ekLogXY,
     .Keyword = u"LOGXY",
     .Text = u"logxy",
     .Form = TFunctionForm::Pair,
     .Double = [](double x, double y, TAngleType) { return LogRatio(x, y); }},
    {.Key = ekExp10,
     .Text = u"10",
     .Double = [](double x, double, TAngleType) { return RealPower(10, x); }},
    {.Key = ekExp,
     .Keyword = u"EXP",
     .Text = u"e",
     .Double = [](double x, double, TAngleType) { return Exponential(x); }},
    {.Key = ekAbs,
     .Keyword = u"ABS",
     .Text = u"abs",
     .Double = [](double x, double, TAngleType) { return std::fabs(x); }},
    {.Key = ekInt,
     .Keyword = u"INT",
     .Text = u"int",
     .Double = [](double x, double, TAngleType) { return std::trunc(x); }},
    {.Key = ekFrac,
     .Keyword = u"FRAC",
     .Text = u"frac",
     .Double = [](double x, double, TAngleType) { return x - std::trunc(x); }},
    // No negative zero: ceil -0.5 is 0.
    {.Key = ekCeil,
     .Keyword = u"CEIL",
     .Text = u"ceil",
     .Double = [](double x, double, TAngleType) { return std::ceil(x) + 0.0; }},
    {.Key = ekFloor,
     .Keyword = u"FLOOR",
     .Text = u"floor",
     .Double = [](double x, double, TAngleType) { return std::floor(x) + 0.0; }},
    {.Key = ekRoundOff,
     .Keyword = u"ROUNDOFF",
     .Text = u"roundoff",
     .Form = TFunctionForm::Pair,
     .Double = [](double x, double y, TAngleType) { return RoundOff(x, y); }},
    {.Key = ekHex,
     .Keyword = u"HEX",
     .Text = u"hex",
     .Form = TFunctionForm::HexDigits,
     .Double = TwosComplement32},
    {.Key = ekBin,
     .Keyword = u"BIN",
     .Text = u"bin",
     .Form = TFunctionForm::BinDigits,
     .Double = TwosComplement32},
};

namespace function_table {

// The row of every key, none for a key without one: one load per lookup.
inline constexpr std::array<const TFunctionRow*, 256> Rows = [] {
    std::array<const TFunctionRow*, 256> rows{};
    for (const TFunctionRow& row : FunctionRows) {
        rows[row.Key] = &row;
    }
    return rows;
}();

// The converter matches keywords on letters only (SIN30 is SIN and 30).
constexpr bool IsKeyword(std::u16string_view keyword) {
    for (const char16_t ch : keyword) {
        if (ch < u'A' || ch > u'Z') {
            return false;
        }
    }
    return true;
}

// Every function key (ekVariable, a variable's number, aside) has exactly one row that an
// engine can use; the decimal engine does not read the digit forms.
constexpr bool IsComplete() {
    std::array<int, 256> rows{};
    for (const TFunctionRow& row : FunctionRows) {
        // (Whether Double is set is left to the tests: under the address sanitizer a
        // function's address is no constant.)
        if (!IsFunctionKey(row.Key) || row.Key == ekVariable || row.Text.empty() ||
            !IsKeyword(row.Keyword) || (IsDigitsForm(row.Form) && row.Decimal != nullptr)) {
            return false;
        }
        ++rows[row.Key];
    }
    for (std::size_t key = 0; key < rows.size(); ++key) {
        const bool isFunction =
            IsFunctionKey(static_cast<TExpressionKey>(key)) && key != ekVariable;
        if (rows[key] != (isFunction ? 1 : 0)) {
            return false;
        }
    }
    return true;
}

static_assert(IsComplete());

} // namespace function_table

// The row of a function key; none for any other key.
constexpr const TFunctionRow* FindFunctionRow(TExpressionKey key) {
    return function_table::Rows[key];
}

} // namespace kalvio
