// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FunctionTable.h"

#include "engine/BcdExpression.h"
#include "engine/EvaluationSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kalvio {
namespace {

using testing::ConvertText;
using testing::Narrow;

// The decimal value, or none where the evaluation fails; a syntax error must be at `index`.
std::optional<double> DecimalValue(std::u16string_view text, int syntaxErrorIndex) {
    TBcdExpression expression;
    expression.SetKeyList(ConvertText(text));
    try {
        return BcdToDouble(expression.Calc());
    } catch (const EExpressionError& error) {
        EXPECT_EQ(error.ErrorNumber(), enSyntaxError) << Narrow(text);
        EXPECT_EQ(error.ErrorIndex(), syntaxErrorIndex) << Narrow(text);
        return std::nullopt;
    }
}

std::u16string Lower(std::u16string_view keyword) {
    std::u16string text(keyword);
    for (char16_t& ch : text) {
        ch = static_cast<char16_t>(ch - u'A' + u'a');
    }
    return text;
}

// What a user sees of each row: its keyword typed in lower case converts to its key, and the key
// shows its text.
TEST(FunctionTable, EveryKeywordTypesItsKeyWhichShowsItsText) {
    for (const TFunctionRow& row : FunctionRows) {
        EXPECT_NE(row.Double, nullptr) << int(row.Key);
        EXPECT_EQ(KeyToText(row.Key), row.Text) << int(row.Key);
        if (!row.Keyword.empty()) {
            EXPECT_EQ(ConvertText(Lower(row.Keyword) + u"(2)"),
                      (TExpressionKeyList{row.Key, ekLParen, ek2, ekRParen}))
                << Narrow(row.Keyword);
        }
    }
}

// Decimal mode refuses a function without a decimal value at its key, and computes one that
// has it as double mode does.
TEST(FunctionTable, DecimalModeAgreesWithDoubleModeOrRefusesTheKey) {
    for (const TFunctionRow& row : FunctionRows) {
        if (row.Keyword.empty() || IsDigitsForm(row.Form)) {
            continue;
        }
        const std::u16string call =
            Lower(row.Keyword) + (row.Form == TFunctionForm::Pair ? u"(0.5,3)" : u"(0.5)");
        const std::optional<double> decimal = DecimalValue(call, 1);
        if (row.Decimal == nullptr) {
            EXPECT_FALSE(decimal.has_value()) << Narrow(call);
        } else {
            EXPECT_NEAR(decimal.value_or(NAN), testing::Evaluate(call, atRad), 1E-12)
                << Narrow(call);
        }
    }
}

struct TValueCase {
    std::u16string Text;
    double Double;
    std::optional<double> Decimal; // none: a syntax error at the function key
};

// The values the rows give where their form or implementation is their own.
TEST(FunctionTable, ValuesInBothArithmetics) {
    const TValueCase cases[] = {
        {u"ceil(-0.5)", 0.0, std::nullopt},
        {u"floor(-0.5)", -1, std::nullopt},
        {u"frac(-2.75)", -0.75, std::nullopt},
        {u"hex(FFFFFFFF)", -1, std::nullopt},
        {u"bin(111)", 7, std::nullopt},
        {u"logxy(2,8)", 3, std::nullopt},
        {u"roundoff(1.005,-2)", 1.01, std::nullopt},
    };
    for (const TValueCase& c : cases) {
        const double value = testing::Evaluate(c.Text);
        EXPECT_EQ(value, c.Double) << Narrow(c.Text);
        EXPECT_EQ(std::signbit(value), std::signbit(c.Double)) << Narrow(c.Text);
        EXPECT_EQ(DecimalValue(c.Text, 1), c.Decimal) << Narrow(c.Text);
    }
}

} // namespace
} // namespace kalvio
