// SPDX-License-Identifier: GPL-3.0-or-later

// What the double and the decimal calculator evaluators share: the grammar, its errors and
// their places, the registers and the variables. Each case runs on both.
#include "engine/BcdCalculatorExpression.h"
#include "engine/CalculatorExpression.h"
#include "engine/EngineErrors.h"
#include "engine/EvaluationSupport.h"
#include "engine/KeyNotation.h"

#include <charconv>
#include <gtest/gtest.h>
#include <string>

namespace kalvio {
namespace {

using testing::ConvertText;
using testing::Keys;
using testing::Narrow;

// These overloads let one test body read the Calc result of either evaluator, double or TBcd, as a
// double.
double AsDouble(double value) {
    return value;
}
double AsDouble(const TBcd& value) {
    return BcdToDouble(value);
}

// The choice is made at compile time. The double evaluator gets the value unchanged, and any other
// type gets the TBcd from DoubleToBcd.
template <typename TEvaluator> auto FromDouble(double value) {
    if constexpr (std::is_same_v<TEvaluator, TCalculatorExpression>) {
        return value;
    } else {
        return DoubleToBcd(value);
    }
}

// An evaluator loaded with the same registers and variables in its own number form.
template <typename TEvaluator> class EvaluatorGrammar : public ::testing::Test {
protected:
    // The values match the double fixture except GTCount, which is −19 here so that sign handling
    // of the counts is covered: GTCOUNT-1 gives −20.
    EvaluatorGrammar() {
        Expression.SetLastValue(FromDouble<TEvaluator>(2));
        Expression.SetPreLastValue(FromDouble<TEvaluator>(3));
        Expression.SetVarM(FromDouble<TEvaluator>(5));
        Expression.SetVarGT(FromDouble<TEvaluator>(7));
        Expression.SetVarX(FromDouble<TEvaluator>(11));
        Expression.SetVarY(FromDouble<TEvaluator>(13));
        Expression.SetVarMCount(17);
        Expression.SetVarGTCount(-19);
        // Each variable carries both a double and a TBcd, so each evaluator reads its own form.
        Dictionary.AddOrSetValue(u"A", 2.5, DoubleToBcd(2.5));
        Dictionary.AddOrSetValue(u"RATE", 0.25, DoubleToBcd(0.25));
        Expression.SetVariableDictionary(Dictionary);
    }

    // The value in its shortest text, or the error and where it arose.
    std::string Outcome(const TExpressionKeyList& keys) {
        // The angle mode is never set here, so the grammar cases must not depend on it.
        Expression.SetKeyList(keys);
        try {
            // Printing with to_chars general and no precision gives the shortest text that reads
            // back. So 1/8 prints as "0.125", not as a long expansion.
            const double value = AsDouble(Expression.Calc());
            char text[32];
            const auto end =
                std::to_chars(text, text + sizeof text, value, std::chars_format::general).ptr;
            return std::string(text, end);
        } catch (const EExpressionError& error) {
            // The array is indexed directly by ErrorNumber, so its order must follow the error
            // numbering; unused numbers have empty names.
            static const char* const Names[] = {"", "Syntax", "", "Infinity", "Domain", "Math"};
            return std::string(Names[error.ErrorNumber()]) + " error at " +
                   std::to_string(error.ErrorIndex());
        } catch (const EIntegerDivisionError&) {
            return "integer division error";
        } catch (const EVariableNotFound&) {
            return "variable not found";
        }
    }
    std::string Calc(std::u16string_view text) { return Outcome(ConvertText(text, Dictionary)); }

    TVariableDictionary Dictionary;
    TEvaluator Expression;
};

using TEvaluators = ::testing::Types<TCalculatorExpression, TBcdCalculatorExpression>;
// Every TYPED_TEST below runs once for each type in TEvaluators.
TYPED_TEST_SUITE(EvaluatorGrammar, TEvaluators);

struct TCase {
    std::u16string Text;
    std::string Expected;
};

// Worked cases: 2^3^2 = (2^3)^2 = 64, so ^ groups from the left. -2^2 = 4, so the sign binds
// tighter than ^. 2^3! = 2^6, so ! binds tighter than ^. 2+7 DIV 2*3 = 2+3·3 = 11, so DIV shares
// the level of * left to right. 10%5 = 0.1·5. -7 MOD 2 keeps the dividend's sign.
TYPED_TEST(EvaluatorGrammar, LevelsAndTheirOrder) {
    const TCase cases[] = {
        {u"2+3*4", "14"},  {u"8-3-2", "3"},     {u"12/4/3", "1"},    {u"2^3^2", "64"},
        {u"-2^2", "4"},    {u"2^-3", "0.125"},  {u"(-2)^3", "-8"},   {u"3--2", "5"},
        {u"2*-3", "-6"},   {u"-(-3)", "3"},     {u"(2+3", "5"},      {u"((2", "2"},
        {u"(2)3", "6"},    {u"(1)(2)", "2"},    {u"2(3+1)", "8"},    {u"2\u00B23", "12"},
        {u"5!2", "240"},   {u"3!!", "720"},     {u"3!\u00B2", "36"}, {u"2^3!", "64"},
        {u"0!", "1"},      {u"200*10%", "20"},  {u"10%5", "0.5"},    {u"4^(-1)", "0.25"},
        {u"7 DIV 2", "3"}, {u"-7 MOD 2", "-1"}, {u"7 MOD -3", "1"},  {u"2+7 DIV 2*3", "11"},
        {u"E5", "100000"}, {u"-E5", "-100000"}, {u"1E+5", "100000"}, {u".5", "0.5"},
        {u"2^0.0", "1"},   {u"0^5", "0"},       {u"5^0", "1"},
    };
    for (const TCase& testCase : cases) {
        EXPECT_EQ(this->Calc(testCase.Text), testCase.Expected) << Narrow(testCase.Text);
    }
}

// Places are indices into the converted key list, which need not match character positions, as
// "-(2))" at 8 shows. 70! and -3! are domain errors; -3! fails because the sign is applied before
// the factorial. 1000 open parentheses fail at 256, while 100 nested pairs evaluate.
TYPED_TEST(EvaluatorGrammar, ErrorsAndTheirPlaces) {
    const TCase cases[] = {
        {u"2)", "Syntax error at 1"},
        {u"()", "Syntax error at 1"},
        {u"3+", "Syntax error at 1"},
        {u"12+34*", "Syntax error at 5"},
        {u"1,2", "Syntax error at 1"},
        {u"(1+2))", "Syntax error at 5"},
        {u"-(2))", "Syntax error at 8"},
        {u"2+*3", "Syntax error at 2"},
        {u"0^0", "Domain error at 2"},
        {u"0^(1-1)", "Domain error at 6"},
        {u"(-1)!", "Domain error at 4"},
        {u"2.5!", "Domain error at 3"},
        {u"70!", "Domain error at 2"},
        {u"-3!", "Domain error at 2"},
        {u"7 DIV 0", "integer division error"},
        {std::u16string(1000, u'(') + u"1", "Syntax error at 256"},
        {std::u16string(100, u'(') + u"1" + std::u16string(100, u')'), "1"},
    };
    for (const TCase& testCase : cases) {
        EXPECT_EQ(this->Calc(testCase.Text), testCase.Expected) << Narrow(testCase.Text);
    }
    // An empty key list and a lone store key are both syntax errors at 1.
    EXPECT_EQ(this->Outcome({}), "Syntax error at 1");
    EXPECT_EQ(this->Outcome(Keys("2 StoA")), "Syntax error at 1");
}

TYPED_TEST(EvaluatorGrammar, RegistersAndVariables) {
    const TCase cases[] = {
        {u"ANS+1", "3"},       {u"PREANS", "3"},
        {u"M*GT", "35"},       {u"MCOUNT", "17"},
        {u"GTCOUNT-1", "-20"}, {u"2ANS", "4"},
        {u"ANS(3)", "6"},      {u"-ANS", "-2"},
        {u"A*2", "5"},         {u"2A", "5"},
        {u"A(RATE)", "0.625"}, {u"-RATE^2", "0.0625"}, // the sign binds tighter than ^
    };
    for (const TCase& testCase : cases) {
        EXPECT_EQ(this->Calc(testCase.Text), testCase.Expected) << Narrow(testCase.Text);
    }
    // Adjacent registers multiply: 11 · 13 = 143.
    EXPECT_EQ(this->Outcome(Keys("X Y")), "143");
    EXPECT_EQ(this->Outcome(Keys("X @2 Y")), "143");
    // var(1) yields 0.25, the value of RATE.
    EXPECT_EQ(this->Outcome(Keys("var ( 1")), "0.25"); // the closing parenthesis may be missing
    EXPECT_EQ(this->Outcome(Keys("var ( )")), "Syntax error at 1");
    // The index must be an integer that fits. "9 9" reads as 99, which is valid syntax but names
    // no variable.
    EXPECT_EQ(this->Outcome(Keys("var ( 1.5 )")), "Syntax error at 4");
    EXPECT_EQ(this->Outcome(Keys("var ( 99999999999 )")), "Syntax error at 12");
    EXPECT_EQ(this->Outcome(Keys("var ( 9 9 )")), "variable not found");
    // An evaluation without Pol( or Rec( leaves X and Y as loaded.
    EXPECT_EQ(AsDouble(this->Expression.VarX()), 11);
    EXPECT_EQ(AsDouble(this->Expression.VarY()), 13);

    // An evaluator with no dictionary set throws EVariableNotFound for any variable key.
    TypeParam withoutDictionary;
    withoutDictionary.SetKeyList(ConvertText(u"RATE", this->Dictionary));
    EXPECT_THROW(withoutDictionary.Calc(), EVariableNotFound);
}

} // namespace
} // namespace kalvio
