// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/CalculatorExpression.h"

#include "engine/EvaluationSupport.h"
#include "engine/KeyNotation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kalvio {
namespace {

using testing::ConvertText;
using testing::Keys;

// A calculator evaluator loaded with distinct registers.
class CalculatorExpressionTest : public ::testing::Test {
protected:
    // Each register gets a different value (2, 3, 5, 7, 11, 13, 17, 19), so a result that read the
    // wrong register comes out as a wrong number.
    CalculatorExpressionTest() {
        Expression.SetLastValue(2);
        Expression.SetPreLastValue(3);
        Expression.SetVarM(5);
        Expression.SetVarGT(7);
        Expression.SetVarX(11);
        Expression.SetVarY(13);
        Expression.SetVarMCount(17);
        Expression.SetVarGTCount(19);
        // The decimal value is left default-constructed, because these tests check only double
        // results.
        Dictionary.AddOrSetValue(u"A", 2.5, TBcd{});
        Dictionary.AddOrSetValue(u"RATE", 0.25, TBcd{});
        // VariableMissingFromDictionaryIsNotAnExpressionError removes RATE after this call and
        // still expects the error. That test relies on the evaluator seeing changes made to the
        // dictionary after it was set.
        Expression.SetVariableDictionary(Dictionary);
    }

    // The angle mode is set on every call. A call without the argument therefore runs in degrees,
    // whatever mode an earlier call used.
    double Calc(const TExpressionKeyList& keys, TAngleType angleMode = atDeg) {
        Expression.SetKeyList(keys);
        Expression.SetAngleMode(angleMode);
        return Expression.Calc();
    }
    // Converting with the fixture's dictionary turns A and RATE into variable keys. Text is always
    // evaluated in degrees.
    double Calc(std::u16string_view text) { return Calc(ConvertText(text, Dictionary)); }

    TVariableDictionary Dictionary;
    TCalculatorExpression Expression;
};

// Registers, variables and the grammar are shared with the decimal evaluator and tested with
// it (EvaluatorGrammarTest); here only what the double one adds.
TEST_F(CalculatorExpressionTest, VariablesReachTheFunctions) {
    // Comparing two evaluations instead of a constant tests only the variable lookup, not the
    // precision of sin.
    EXPECT_EQ(Calc(u"sin A"), Calc(u"sin 2.5"));
}

TEST_F(CalculatorExpressionTest, VariableMissingFromDictionaryIsNotAnExpressionError) {
    // The keys are converted while RATE exists, so conversion succeeds and only evaluation fails.
    // The failure must be EVariableNotFound, not an EExpressionError.
    const TExpressionKeyList keys = ConvertText(u"RATE+1", Dictionary);
    Dictionary.Remove(u"RATE");
    EXPECT_THROW(Calc(keys), EVariableNotFound);
}

TEST_F(CalculatorExpressionTest, PolarConversion) {
    // Pol returns the radius and leaves the radius in X and the angle in Y. In degrees, the point
    // (1, 1) lies at 45.
    EXPECT_EQ(Calc(Keys("Pol 1 , 1 )")), 1.4142135623730951);
    EXPECT_EQ(Expression.VarX(), 1.4142135623730951);
    EXPECT_EQ(Expression.VarY(), 45);

    // Without the closing parenthesis; the angle is the double nearest to the true one
    // (53.130102354155978703..., 0.92729521800161223242...).
    EXPECT_EQ(Calc(Keys("Pol 3 , 4")), 5);
    EXPECT_EQ(Expression.VarY(), 53.13010235415598);
    Calc(Keys("Pol 3 , 4 )"), atRad);
    EXPECT_EQ(Expression.VarY(), 0.9272952180016122);
    // In grads a quarter turn is 100, so the point (0, 1) gives exactly 100.
    Calc(Keys("Pol 0 , 1 )"), atGrad);
    EXPECT_EQ(Expression.VarY(), 100);

    // The origin gives radius 0 and angle 0 rather than an error.
    EXPECT_EQ(Calc(Keys("Pol 0 , 0 )")), 0);
    EXPECT_EQ(Expression.VarY(), 0);
    // Pol may follow an operator: 1 + 5 gives 6.
    EXPECT_EQ(Calc(Keys("1 + Pol 3 , 4 )")), 6);
    // Arguments are full expressions. For (-3, 4) the radius is 5 and the angle is 180 − 53.1301…
    // = 126.8698….
    EXPECT_EQ(Calc(Keys("Pol ( - 3 ) , 2 * 2 )")), 5);
    EXPECT_EQ(Expression.VarY(), 126.86989764584402);
}

TEST_F(CalculatorExpressionTest, RectangularConversion) {
    // The residue of cos 90° is cleared in the register too.
    EXPECT_EQ(Calc(Keys("Rec 2 , 90 )")), 0);
    EXPECT_EQ(Expression.VarX(), 0);
    EXPECT_EQ(Expression.VarY(), 2);
    EXPECT_EQ(Calc(Keys("Rec 2 , 100 )"), atGrad), 0);
    EXPECT_EQ(Expression.VarY(), 2);
    EXPECT_EQ(Calc(Keys("Rec 2 , 0 )"), atRad), 2);
    EXPECT_EQ(Expression.VarY(), 0);
    Calc(Keys("Rec ( - 2 ) , 0 )"));
    // −2·sin 0 would be −0; the register must hold +0.
    EXPECT_FALSE(std::signbit(Expression.VarY()));
}

TEST_F(CalculatorExpressionTest, ConversionsMustEndTheExpression) {
    // Any key after the closing parenthesis of a conversion is a syntax error, whether it is an
    // operator, a number or another parenthesis.
    for (const char* keys : {"Pol 3 , 4 ) + 1", "Rec 3 , 4 ) 2", "Pol 3 , 4 ) )"}) {
        EXPECT_THROW(Calc(Keys(keys)), EExpressionError) << keys;
        EXPECT_EQ(Expression.ErrorNumber(), enSyntaxError) << keys;
    }
    // The radius √((1e308)² + (2e308)²) exceeds the double range, so this is an infinity error
    // rather than an infinite result.
    EXPECT_THROW(Calc(Keys("Pol 1 E 308 , 2 E 308 )")), EExpressionError);
    EXPECT_EQ(Expression.ErrorNumber(), enInfinityError);
}

} // namespace
} // namespace kalvio
