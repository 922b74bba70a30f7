// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdExpression.h"

#include "engine/BcdCalculatorExpression.h"
#include "engine/EngineErrors.h"
#include "engine/EvaluationSupport.h"
#include "engine/KeyNotation.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace kalvio {
namespace {

using testing::ConvertText;
using testing::Keys;
using testing::Narrow;

// The decimal result as text, or the kind of failure, so that results and errors share a table.
std::string Outcome(TBcdExpression& expression, const TExpressionKeyList& keys) {
    // Maps every failure to a fixed label, so that results and errors share one table of strings.
    // An exception of any other type is not caught here and fails the test.
    try {
        expression.SetKeyList(keys);
        return Narrow(BcdToStr(expression.Calc()));
    } catch (const EExpressionError& error) {
        // Within an expression error, the error number separates syntax, NaN and infinity
        // failures. Any other number is reported as "Math error".
        switch (error.ErrorNumber()) {
        case enSyntaxError:
            return "Syntax error";
        case enNanError:
            return "Domain error";
        case enInfinityError:
            return "Infinity error";
        default:
            return "Math error";
        }
    } catch (const EBcdOverflowException&) {
        return "decimal overflow";
    } catch (const EBcdException&) {
        return "decimal error";
    } catch (const EIntegerDivisionError&) {
        return "integer division error";
    } catch (const EConvertError&) {
        return "conversion error";
    }
}

std::string Evaluate(std::u16string_view text) {
    // A fresh evaluator for each text, so that no registers or budget carry over from earlier
    // cases.
    TBcdExpression expression;
    return Outcome(expression, ConvertText(text));
}

std::string EvaluateKeys(const std::string& notation) {
    // Builds the key list from key notation instead of typed text. This reaches keys such as
    // "^-1", which the tables below show acting as a reciprocal.
    TBcdExpression expression;
    return Outcome(expression, Keys(notation));
}

struct TCase {
    std::u16string Text;
    std::string Expected;
};

void ExpectOutcomes(std::initializer_list<TCase> cases) {
    for (const TCase& testCase : cases) {
        // Streams the narrowed input text so that a failing row can be identified.
        EXPECT_EQ(Evaluate(testCase.Text), testCase.Expected) << Narrow(testCase.Text);
    }
}

TEST(BcdExpression, ArithmeticIsDecimal) {
    // Division truncates to ten decimals rather than rounding, so 2/3 gives 0.6666666666 and
    // (1/3)*3 gives 0.9999999999. With only two integer digits, 100/7 still keeps ten decimals.
    // The 30-digit by 20-digit product comes out exact.
    ExpectOutcomes({
        {u"0.1+0.2", "0.3"},
        {u"0.1+0.2-0.3", "0"},
        {u"1/3", "0.3333333333"},
        {u"(1/3)*3", "0.9999999999"},
        {u"2/3", "0.6666666666"},
        {u"-2/3", "-0.6666666666"},
        {u"100/7", "14.2857142857"},
        {u"1E-13", "0.0000000000001"}, // no snapping to zero
        {u"2PI", "6.28318530717958"},
        {u"\u03C0", "3.14159265358979"},
        {u"123456789012345678901234567890*98765432109876543210",
         "12193263113702179522496570642237463801111263526900"},
    });
}

TEST(BcdExpression, Powers) {
    // Results are exact up to 64 digits: 2^212 has 64 digits, while 2^213 overflows. A non-integer
    // exponent, an exponent beyond the int range, and zero raised to a negative power all give a
    // domain error. A power needing more steps than allowed gives a decimal error instead.
    ExpectOutcomes({
        {u"2^100", "1267650600228229401496703205376"},
        {u"2^212", "6582018229284824168619876730229402019930943462534319453394436096"},
        {u"2^213", "decimal overflow"},
        {u"3^-2", "0.1111111111"},
        {u"2^0.5", "Domain error"},
        {u"2^2.0000000000000000001", "Domain error"}, // the double drops the fraction
        {u"0^-1", "Domain error"},
        {u"2^2147483648", "Domain error"},
        {u"1^2147483647", "1"},
        {u"(-1)^-2147483647", "-1"},
        {u"0.9999999999^-2147483647", "1.2147483647"},
        {u"0.5^-300", "decimal overflow"},
        {u"0.999999^-2147483647", "decimal error"}, // more steps than the power may take
        {u"3\u00B2", "9"},
        {u"1.5\u00B3", "3.375"},
        {u"1E40\u00B2", "decimal overflow"},
    });
    // The reciprocal key goes through decimal division. For 0 it therefore fails as a decimal
    // error, whereas the typed 0^-1 fails as a domain error.
    EXPECT_EQ(EvaluateKeys("4 ^-1"), "0.25");
    EXPECT_EQ(EvaluateKeys("1 ^-1"), "1");
    EXPECT_EQ(EvaluateKeys("3 ^-1"), "0.3333333333");
    EXPECT_EQ(EvaluateKeys("0 ^-1"), "decimal error");
}

TEST(BcdExpression, FactorialAndPercent) {
    // 49! has 63 digits and fits, while 50! has 65 and overflows. Percent divides by 100 and
    // truncates to ten decimals: 12.345678901234% becomes 0.1234567890, and the trailing zero is
    // dropped to give 0.123456789.
    ExpectOutcomes({
        {u"49!", "608281864034267560872252163321295376887552831379210240000000000"},
        {u"50!", "decimal overflow"},
        {u"69!", "decimal overflow"},
        {u"12.5%", "0.125"},
        {u"12.345678901234%", "0.123456789"},
        {u"50%%", "0.005"},
    });
}

TEST(BcdExpression, IntegerDivisionAndRemainder) {
    // Both operands are truncated to integers first, so 7.9 MOD 2 is 7 mod 2 and 7.9 DIV 2.9 is 7
    // div 2. The quotient rounds toward zero. A divisor that truncates to 0, like 0.5, gives a
    // division error. Operands outside the int range, such as 3E9 or -2147483649, fail to convert,
    // yet the quotient 2147483648 itself may exceed that range.
    ExpectOutcomes({
        {u"7 DIV 2", "3"},
        {u"-7 DIV 2", "-3"},
        {u"7.9 MOD 2", "1"},
        {u"7.9 DIV 2.9", "3"},
        {u"-2147483648 DIV -1", "2147483648"},
        {u"-2147483648 MOD -1", "0"},
        {u"7 DIV 0", "integer division error"},
        {u"5 MOD 0.5", "integer division error"},
        {u"3E9 DIV 2", "conversion error"},
        {u"2 MOD -2147483649", "conversion error"},
    });
}

TEST(BcdExpression, DecimalLibraryErrorsPassThrough) {
    const std::u16string seventyDecimals = u"1." + std::u16string(70, u'3');
    // Sixty-five digits cannot be read, and 64 nines plus one overflows. Extra decimals are
    // truncated to 64 digits in all, so seventy 3s after "1." keep 63.
    ExpectOutcomes({
        {u"1/0", "decimal error"},
        {u"1/(0.5-0.5)", "decimal error"},
        {u"1.2.3", "decimal error"},
        {u"1E", "decimal error"},
        {std::u16string(65, u'1'), "decimal error"},
        {std::u16string(64, u'9') + u"+1", "decimal overflow"},
        {seventyDecimals, "1." + std::string(63, '3')},
        {u"0.0000000000" + std::u16string(60, u'7'),
         "0.0000000000" + std::string(53, '7')}, // leading zeros of the fraction are places too
    });
}

TEST(BcdExpression, UnknownKeysAreSyntaxErrors) {
    // Functions and keys outside the decimal evaluator's set end as syntax errors rather than
    // being evaluated by another route.
    ExpectOutcomes({
        {u"SIN(30)", "Syntax error"},
        {u"2SQRT(4)", "Syntax error"},
        {u"LOG(100)", "Syntax error"},
        {u"HEX(FF)", "Syntax error"},
        {u"2\u221A9", "Syntax error"},
    });
    EXPECT_EQ(EvaluateKeys("12 deg 30"), "Syntax error");
    EXPECT_EQ(EvaluateKeys("deg 30"), "Syntax error");
    EXPECT_EQ(EvaluateKeys("Pol 3 , 4 )"), "Syntax error");

    // Without a key list, Calc returns zero instead of failing.
    EXPECT_EQ(Narrow(BcdToStr(TBcdExpression().Calc())), "0"); // no key list
}

// Values stay unpacked between operations; the result is packed as the library packs the same
// value (no trailing decimal zeros, zero without a sign), since registers and history compare
// the bytes.
TEST(BcdExpression, ResultsArePackedCanonically) {
    // Each expected text is packed by the library's own reader, so the bytes of the two results
    // can be compared.
    const TCase cases[] = {
        {u"0*-1", "0"},         {u"1-1", "0"},         {u"-0.000", "0"},  {u"1/2", "0.5"},
        {u"-(2.50)", "-2.5"},   {u"0.10+0.20", "0.3"}, {u"2.50*4", "10"}, {u"100/4", "25"},
        {u"1.5E1-0.5", "14.5"}, {u"3!", "6"},
    };
    for (const TCase& testCase : cases) {
        TBcdExpression expression;
        expression.SetKeyList(ConvertText(testCase.Text));
        const TBcd result = expression.Calc();
        const TBcd expected =
            StrToBcd(std::u16string(testCase.Expected.begin(), testCase.Expected.end()));
        // Compares the whole structure byte for byte, so the digit count, the places, a sign on
        // zero and every digit byte must all match.
        EXPECT_EQ(std::memcmp(&result, &expected, sizeof result), 0) << Narrow(testCase.Text);
    }
}

// Every power of one evaluation draws on one work budget, so many slow powers cannot add up to
// a long evaluation; each Calc starts with a full budget.
TEST(BcdExpression, PowersShareOneBudget) {
    // A 64-digit base just above one, raised to a huge negative power: one such power fits within
    // a single budget and truncates to 0, but four in one expression exhaust it.
    const std::u16string slow =
        u"1.00001000000000000000000000000000000000000000000000000000000001^-2147483647";
    EXPECT_EQ(Evaluate(slow), "0");
    EXPECT_EQ(Evaluate(slow + u"+" + slow + u"+" + slow + u"+" + slow), "decimal error");

    TBcdExpression expression;
    // Evaluating twice on the same object gives 0 both times, which shows that Calc restores the
    // budget.
    EXPECT_EQ(Outcome(expression, ConvertText(slow)), "0");
    EXPECT_EQ(Outcome(expression, ConvertText(slow)), "0");
}

// A calculator evaluator loaded with distinct decimal registers.
class BcdCalculatorExpressionTest : public ::testing::Test {
protected:
    // Every register gets a different value, so a result shows which one was read. THIRD has a
    // double of 0.25 but a decimal of 0.333..., so only the decimal form can produce the repeating
    // digits seen below.
    BcdCalculatorExpressionTest() {
        Expression.SetLastValue(StrToBcd(u"0.3333333333"));
        Expression.SetPreLastValue(StrToBcd(u"3"));
        Expression.SetVarM(StrToBcd(u"5"));
        Expression.SetVarGT(StrToBcd(u"0.1"));
        Expression.SetVarX(StrToBcd(u"11"));
        Expression.SetVarY(StrToBcd(u"13"));
        Expression.SetVarMCount(3);
        Expression.SetVarGTCount(-19);
        Dictionary.AddOrSetValue(u"NA", 6.02214076E23, StrToBcd(u"6.02214076E23"));
        Dictionary.AddOrSetValue(u"THIRD", 0.25, StrToBcd(u"0.3333333333333333333333333"));
        Expression.SetVariableDictionary(Dictionary);
    }

    std::string Calc(std::u16string_view text) {
        // Passes the dictionary to the converter, so names like NA and THIRD become variable keys.
        return Outcome(Expression, ConvertText(text, Dictionary));
    }
    std::string CalcKeys(const std::string& notation) {
        return Outcome(Expression, Keys(notation));
    }

    TVariableDictionary Dictionary;
    TBcdCalculatorExpression Expression;
};

TEST_F(BcdCalculatorExpressionTest, ReadsRegistersInDecimalForm) {
    // ANS*3 giving 0.9999999999 shows the stored decimal digits being used. PREANS+M is 3+5, and
    // 2ANS relies on implied multiplication.
    EXPECT_EQ(Calc(u"ANS*3"), "0.9999999999");
    EXPECT_EQ(Calc(u"PREANS+M"), "8");
    EXPECT_EQ(Calc(u"GT+1"), "1.1");
    EXPECT_EQ(Calc(u"2ANS"), "0.6666666666");
}

TEST_F(BcdCalculatorExpressionTest, ReadsVariablesInDecimalForm) {
    EXPECT_EQ(Calc(u"NA*2"), "1204428152000000000000000");
    // The 25 nines come from the decimal value; the double 0.25 would have given 0.75.
    EXPECT_EQ(Calc(u"THIRD*3"), "0.9999999999999999999999999");
    EXPECT_EQ(Calc(u"2THIRD"), "0.6666666666666666666666666");
}

TEST_F(BcdCalculatorExpressionTest, CoordinateConversionsAreSyntaxErrors) {
    // After the failed conversions, X and Y still hold 11 and 13, so a failure writes neither
    // register.
    EXPECT_EQ(CalcKeys("Pol 3 , 4 )"), "Syntax error");
    EXPECT_EQ(CalcKeys("Rec 2 , 3 0 )"), "Syntax error");
    EXPECT_EQ(Narrow(BcdToStr(Expression.VarX())), "11");
    EXPECT_EQ(Narrow(BcdToStr(Expression.VarY())), "13");
    EXPECT_EQ(Calc(u"SIN(ANS)"), "Syntax error");
}

TEST_F(BcdCalculatorExpressionTest, UnusableRegistersAndVariablesFail) {
    TBcd unusable;
    // A digit count of 0xFF is beyond the 64 digits a value holds. Only reading M fails, as the
    // ANS check that follows shows.
    unusable.Precision = 0xFF;
    Expression.SetVarM(unusable);
    EXPECT_EQ(Calc(u"M"), "decimal error");
    EXPECT_EQ(Calc(u"ANS"), "0.3333333333"); // the others still work
}

} // namespace
} // namespace kalvio
