// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Expression.h"

#include "engine/EngineErrors.h"
#include "engine/EvaluationSupport.h"
#include "engine/KeyNotation.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kalvio {
namespace {

using testing::ConvertText;
using testing::Evaluate;
using testing::Keys;
using testing::Narrow;

// A value case pairs a text with the exact double it must evaluate to; the angle unit defaults to
// degrees, so only radian and grad cases name one.
struct TValueCase {
    std::u16string_view Text;
    double Expected;
    TAngleType AngleMode = atDeg;
};

// gtest prints a failing parameter through this overload; the UTF-16 text is narrowed so the
// message shows the expression instead of the struct's bytes.
void PrintTo(const TValueCase& valueCase, std::ostream* out) {
    *out << Narrow(valueCase.Text);
}

class ExpressionValue : public ::testing::TestWithParam<TValueCase> {};

// Results are compared bit for bit: the rounding of every step is part of the behaviour.
TEST_P(ExpressionValue, Evaluates) {
    // The angle mode travels with the text, so one text can be checked under several units:
    // "arctan 1" gives 45 in degrees, 50 in grads and pi/4 in radians.
    EXPECT_EQ(Evaluate(GetParam().Text, GetParam().AngleMode), GetParam().Expected);
}

// Implicit multiplication and sign rules: "3*+2" is 6 and "--3" is 3, spaces between digits do not
// split a number ("2 3" is 23), pi followed by 2 and "(3)" multiplies all three, and a function
// applies only to the number after it ("sin 30+1" is 0.5+1). A literal too small for a double,
// like "1E-400", reads as 0 instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ExpressionValue,
    ::testing::Values(TValueCase{u"3*+2", 6}, TValueCase{u"+3", 3}, TValueCase{u"--3", 3},
                      TValueCase{u"2 3", 23}, TValueCase{u"\u03C02(3)", 6 * 3.141592653589793},
                      TValueCase{u"-\u03C0", -3.141592653589793},
                      TValueCase{u"2\u03C0", 2 * 3.141592653589793}, TValueCase{u"1e-5", 1e-5},
                      TValueCase{u"2.5E3", 2500}, TValueCase{u"1.+2", 3}, TValueCase{u"1E-400", 0},
                      TValueCase{u"0.000001E-330+1", 1}, TValueCase{u"sin 30+1", 1.5},
                      TValueCase{u"sin(30)^2", 0}, TValueCase{u"2sin(30)", 1},
                      TValueCase{u"LOGXY(2,8)", 3}, TValueCase{u"ROUNDOFF(3.14159,-2)", 3.14},
                      TValueCase{u"2E-12", 2E-12}));

// A small number is a number; only the rounding residue of a cancelling sum and of a function at
// its zeros is cleared.
INSTANTIATE_TEST_SUITE_P(
    SmallValues, ExpressionValue,
    ::testing::Values(
        TValueCase{u"6.62607015E-34", 6.62607015E-34},
        TValueCase{u"6.62607015E-34*299792458/500E-9", 6.62607015E-34 * 299792458 / 500E-9},
        TValueCase{u"1.602176634E-19", 1.602176634E-19}, TValueCase{u"1E-12", 1E-12},
        TValueCase{u"1E-13", 1E-13}, TValueCase{u"-1E-300", -1E-300},
        TValueCase{u"sqrt(2.5E-25)", 5E-13}, TValueCase{u"arctan 1E-15", 1E-15, atRad},
        TValueCase{u"arcsin 1E-15", 1E-15, atRad}, TValueCase{u"sin 1E-20", 1E-20, atRad},
        TValueCase{u"sinh 1E-10", 1E-10}, TValueCase{u"sinh 1E-15", 1E-15},
        TValueCase{u"sinh -0.5", std::sinh(-0.5)}, TValueCase{u"tanh 1E-15", 1E-15},
        TValueCase{u"0^1E-13", 0}, TValueCase{u"1E-13^2", 1E-13 * 1E-13},
        TValueCase{u"1E-13^1E-13", std::exp(1E-13 * std::log(1E-13))},
        TValueCase{u"1E-13+1E-13", 2E-13}, TValueCase{u"3E-13-1E-13", 3E-13 - 1E-13},
        TValueCase{u"1E15+1-1E15", 1}, TValueCase{u"1E-20*1E20-1", 0},
        // Residues
        TValueCase{u"0.1+0.2-0.3", 0}, TValueCase{u"1-0.9-0.1", 0},
        TValueCase{u"(0.1+0.2-0.3)*1E20", 0}, TValueCase{u"tan 180", 0},
        TValueCase{u"tan \u03C0", 0, atRad}, TValueCase{u"cos 90", 0}, TValueCase{u"sin 180", 0}));

// "50%%" applies percent twice, 50 to 0.5 to 0.005; the superscript three is a cube ("3" with it
// is 27); a negative exponent after "^" needs no parentheses.
INSTANTIATE_TEST_SUITE_P(Operators, ExpressionValue,
                         ::testing::Values(TValueCase{u"69!", 1.711224524281413E98},
                                           TValueCase{u"50%", 0.5}, TValueCase{u"50%%", 0.005},
                                           TValueCase{u"0^0.5", 0}, TValueCase{u"2^10", 1024},
                                           TValueCase{u"2^0.5", 1.4142135623730951},
                                           TValueCase{u"3\u00B3", 27}, TValueCase{u"10^-2", 0.01},
                                           TValueCase{u"1/4", 0.25}));

// In degrees, sine at multiples of 180 and cosine at odd multiples of 90 come out as exactly 0
// ("sin 900", "cos 270"); grads and radians get the same at their half turns. "sin 1.9E8" in
// radians must match std::sin exactly, while larger arguments ("sin 3E8") are refused in the
// Domain suite.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, ExpressionValue,
    ::testing::Values(TValueCase{u"sin 30", 0.5}, TValueCase{u"sin 180", 0},
                      TValueCase{u"sin 360", 0}, TValueCase{u"sin 900", 0},
                      TValueCase{u"cos 90", 0}, TValueCase{u"cos 270", 0}, TValueCase{u"cos 0", 1},
                      TValueCase{u"tan 45", 1}, TValueCase{u"arcsin 1", 90},
                      TValueCase{u"arccos -1", 180}, TValueCase{u"arctan 1", 45},
                      TValueCase{u"arctan 1", 50, atGrad},
                      TValueCase{u"arctan 1", 0.7853981633974483, atRad},
                      TValueCase{u"sin 200", 0, atGrad}, TValueCase{u"sin \u03C0", 0, atRad},
                      TValueCase{u"sin 1.9E8", std::sin(1.9E8), atRad}, TValueCase{u"cosh 0", 1},
                      TValueCase{u"sinh 1", std::sinh(1)}, TValueCase{u"arccosh 1", 0},
                      TValueCase{u"arctanh 0.5", 0.5493061443340549}, TValueCase{u"arcsinh 0", 0},
                      TValueCase{u"arcsinh 1E-10", 1E-10}));

// int and frac truncate toward zero ("int -2.5" is -2, "frac -2.5" is -0.5) while floor and ceil
// go toward minus and plus infinity. ROUNDOFF's second argument is a power-of-ten place, negative
// for decimals: ROUNDOFF(3.14159,-2) is 3.14 and ROUNDOFF(1234.5,2) is 1200, and a fractional
// place like 2.9 acts as 2. Halves round away from zero. HEX and BIN read 32-bit two's complement,
// so FFFFFFFF is -1 and 80000000 is -2147483648; leading zeros may run past 32 digits.
INSTANTIATE_TEST_SUITE_P(
    Functions, ExpressionValue,
    ::testing::Values(
        TValueCase{u"\u221A9", 3}, TValueCase{u"\u221A9\u00B2", 9}, TValueCase{u"log 1000", 3},
        TValueCase{u"log 1E15", 15}, TValueCase{u"ln 1", 0}, TValueCase{u"LOGE(8)", std::log(8)},
        TValueCase{u"exp 0", 1}, TValueCase{u"exp 1", std::exp(1)}, TValueCase{u"LOGXY(2,1)", 0},
        TValueCase{u"abs(-3)", 3}, TValueCase{u"int -2.5", -2}, TValueCase{u"frac -2.5", -0.5},
        TValueCase{u"ceil -2.5", -2}, TValueCase{u"floor -2.5", -3}, TValueCase{u"ceil 2.5", 3},
        TValueCase{u"floor 2.5", 2},
        // True ceiling and floor beyond 32 bits
        TValueCase{u"ceil 3000000000", 3000000000},
        TValueCase{u"floor(-3000000000.5)", -3000000001}, TValueCase{u"ceil 1E300", 1E300},
        TValueCase{u"ROUNDOFF(2.5,0)", 3}, TValueCase{u"ROUNDOFF(-2.5,0)", -3},
        TValueCase{u"ROUNDOFF(1234.5,2)", 1200}, TValueCase{u"ROUNDOFF(1234.5,2.9)", 1200},
        // The digit count is not cut to eight bits (256 would read as 0).
        TValueCase{u"ROUNDOFF(123456,256)", 0}, TValueCase{u"ROUNDOFF(1,-1)", 1},
        // A place beyond the double range keeps the value or rounds it to 0.
        TValueCase{u"ROUNDOFF(1,-400)", 1}, TValueCase{u"ROUNDOFF(5,400)", 0},
        TValueCase{u"ROUNDOFF(-5,400)", 0}, TValueCase{u"ROUNDOFF(1E300,-400)", 1E300},
        TValueCase{u"ROUNDOFF(0,-400)", 0}, TValueCase{u"ROUNDOFF(-0.4,0)", 0},
        // The value typed is rounded, not the binary value just below it, and the result is
        // the double nearest to the rounded decimal (3 x 0.1 would be 0.30000000000000004).
        TValueCase{u"ROUNDOFF(1.005,-2)", 1.01}, TValueCase{u"ROUNDOFF(0.145,-2)", 0.15},
        TValueCase{u"ROUNDOFF(-1.005,-2)", -1.01}, TValueCase{u"ROUNDOFF(0.3,-1)", 0.3},
        TValueCase{u"ROUNDOFF(2.6749999999999994,-2)", 2.67}, TValueCase{u"ROUNDOFF(0.05,-1)", 0.1},
        TValueCase{u"ROUNDOFF(0.0499,-1)", 0}, TValueCase{u"HEX(FF)", 255},
        TValueCase{u"HEX(1F)+1", 32}, TValueCase{u"HEX(FFFFFFFF)", -1},
        TValueCase{u"HEX(80000000)", -2147483648.0}, TValueCase{u"HEX(00000000FF)", 255},
        TValueCase{u"HEX FF", 255}, TValueCase{u"2HEX(A)", 20}, TValueCase{u"BIN(1011)", 11},
        TValueCase{u"BIN(11111111111111111111111111111111)", -1},
        TValueCase{u"BIN(0000000000000000000000000000000000000001)", 1}));

// DIV truncates toward zero and MOD takes the dividend's sign (-7 DIV 2 is -3, -7 MOD 3 is -1).
// Operands are truncated first, so 7.9 DIV 2.9 is 7 DIV 2 = 3 and -2.5 MOD 2 is -2 MOD 2 = 0. The
// int64 edges check that 2^63 DIV -1 and -2^63 DIV -1 give the exact doubles -2^63 and 2^63.
INSTANTIATE_TEST_SUITE_P(
    IntegerDivision, ExpressionValue,
    ::testing::Values(
        TValueCase{u"-7 DIV 2", -3}, TValueCase{u"7.9 DIV 2.9", 3}, TValueCase{u"8DIV(3)", 2},
        TValueCase{u"7 MOD 3", 1}, TValueCase{u"-7 MOD 3", -1},
        TValueCase{u"-2.5 MOD 2", 0}, // Beyond 64 bits: the true result, never a wrapped one
        TValueCase{u"1E20 DIV 3", 33333333333333333333.0},
        TValueCase{u"-1E20 DIV 3", -33333333333333333333.0}, TValueCase{u"1E20 MOD 3", 1},
        TValueCase{u"-1E20 MOD 7", -2}, TValueCase{u"1E20 DIV 1E20", 1},
        TValueCase{u"5 DIV 1E20", 0}, TValueCase{u"5 MOD 1E20", 5},
        TValueCase{u"9223372036854775807 DIV -1", -9223372036854775808.0},
        TValueCase{u"-9223372036854775808 DIV -1", 9223372036854775808.0},
        TValueCase{u"-9223372036854775808 MOD -1", 0}, TValueCase{u"0 DIV -1", 0},
        TValueCase{u"1E300 DIV 1E300", 1}));

// An error case names the expected error number and, optionally, the position it must be reported
// at.
struct TErrorCase {
    std::u16string_view Text;
    TExpressionErrorNumber Error;
    int Index = -1; // -1: not checked
    TAngleType AngleMode = atDeg;
};

// As for value cases, a failing parameter is named by its narrowed text.
void PrintTo(const TErrorCase& errorCase, std::ostream* out) {
    *out << Narrow(errorCase.Text);
}

class ExpressionError : public ::testing::TestWithParam<TErrorCase> {};

// The test passes only through the catch: a returned value fails with the value printed, and any
// exception other than EExpressionError escapes the catch and fails the test too.
TEST_P(ExpressionError, Raises) {
    try {
        const double value = Evaluate(GetParam().Text, GetParam().AngleMode);
        FAIL() << "evaluated to " << value;
    } catch (const EExpressionError& error) {
        EXPECT_EQ(error.ErrorNumber(), GetParam().Error);
        if (GetParam().Index >= 0) {
            EXPECT_EQ(error.ErrorIndex(), GetParam().Index);
        }
        // Every expression error carries the same what() text, so only the number and index tell
        // errors apart.
        EXPECT_STREQ(error.what(), "Error");
    }
}

// A trailing operator, a lone sign, doubled or extra decimal points, an exponent letter with no
// digits, a signed-then-parenthesised or doubly signed exponent, a non-hex or fractional HEX
// argument and a bare function name all fail as syntax errors; "3*" reports index 1.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ExpressionError,
    ::testing::Values(TErrorCase{u"3*", enSyntaxError, 1}, TErrorCase{u"3-", enSyntaxError},
                      TErrorCase{u"3*-", enSyntaxError}, TErrorCase{u"-", enSyntaxError},
                      TErrorCase{u"1E+(2)", enSyntaxError}, TErrorCase{u"1E--5", enSyntaxError},
                      TErrorCase{u"1..2", enSyntaxError}, TErrorCase{u"1.2.3", enSyntaxError},
                      TErrorCase{u".", enSyntaxError}, TErrorCase{u"1E", enSyntaxError},
                      TErrorCase{u"LOGXY(2,(8))", enSyntaxError},
                      TErrorCase{u"HEX(100000000)", enSyntaxError},
                      TErrorCase{u"HEX(1.5)", enSyntaxError}, TErrorCase{u"BIN(12)", enSyntaxError},
                      // A set bit beyond the 32 bits BIN reads is refused like HEX's, not dropped.
                      TErrorCase{u"BIN(100000000000000000000000000000000)", enSyntaxError},
                      TErrorCase{u"sin", enSyntaxError}));

// "1/0*0" reports NaN rather than infinity, so an infinite intermediate flows on into later steps
// and the final value decides the error. (-8)^(1/3) is NaN because a negative base with a
// fractional exponent has no real result; LOGXY(1,1) is 0/0.
INSTANTIATE_TEST_SUITE_P(
    Domain, ExpressionError,
    ::testing::Values(TErrorCase{u"0/0", enNanError}, TErrorCase{u"1/0*0", enNanError},
                      TErrorCase{u"(-8)^(1/3)", enNanError},
                      TErrorCase{u"sin 3E8", enNanError, -1, atRad},
                      TErrorCase{u"cos 2E10", enNanError}, TErrorCase{u"arcsin 2", enNanError},
                      TErrorCase{u"arccos 2", enNanError}, TErrorCase{u"arccosh 0.5", enNanError},
                      TErrorCase{u"arctanh 2", enNanError}, TErrorCase{u"ln -1", enNanError},
                      TErrorCase{u"\u221A-1", enNanError}, TErrorCase{u"LOGXY(1,1)", enNanError}));

// Overflowing results, poles such as tan 90, ln 0 and arctanh 1, and literals whose exponent
// overflows even with a small mantissa ("0.00001E400") all raise the infinity error;
// "(1E308+1E308)" shows a closing parenthesis does not hide the overflow, and "1E308*10 DIV 3"
// shows DIV does not mask it either.
INSTANTIATE_TEST_SUITE_P(
    Infinity, ExpressionError,
    ::testing::Values(
        TErrorCase{u"1/0", enInfinityError}, TErrorCase{u"1E308*10", enInfinityError},
        TErrorCase{u"ROUNDOFF(1.7E308,308)", enInfinityError},
        TErrorCase{u"1E308+1E308", enInfinityError}, TErrorCase{u"(1E308+1E308)", enInfinityError},
        TErrorCase{u"0^-1", enInfinityError}, TErrorCase{u"tan 90", enInfinityError},
        TErrorCase{u"tan -90", enInfinityError}, TErrorCase{u"tan 270", enInfinityError},
        TErrorCase{u"arctanh 1", enInfinityError}, TErrorCase{u"arctanh -1", enInfinityError},
        TErrorCase{u"sinh 710", enInfinityError}, TErrorCase{u"exp 710", enInfinityError},
        TErrorCase{u"ln 0", enInfinityError}, TErrorCase{u"log 0", enInfinityError},
        TErrorCase{u"LOGXY(1,5)", enInfinityError}, TErrorCase{u"1E400", enInfinityError},
        TErrorCase{u"0.00001E400", enInfinityError}, TErrorCase{u"10^400", enInfinityError},
        TErrorCase{u"1E308*10 DIV 3", enInfinityError}));

// ln(x + sqrt(x^2 + 1)) would cancel to ln 0 for large negative x and overflow for huge x.
TEST(Expression, ArcSinhKeepsItsDigits) {
    // The tolerance leaves room for last-digit differences only; the identity above would lose
    // every digit at -1E9.
    EXPECT_NEAR(Evaluate(u"arcsinh(-1E9)"), -21.416413017506358, 1E-14);
    EXPECT_NEAR(Evaluate(u"arcsinh 1E9"), 21.416413017506358, 1E-14);
    EXPECT_NEAR(Evaluate(u"arcsinh 1"), 0.881373587019543, 1E-15);
    // At 1E200 squaring the argument would overflow, so a correct result shows the function avoids
    // x^2.
    EXPECT_NEAR(Evaluate(u"arcsinh 1E200"), 461.2101657793691, 1E-12);
    // Dividing by the argument measures relative error at a tiny negative input, where arcsinh x
    // is nearly x.
    EXPECT_NEAR(Evaluate(u"arcsinh(-3E-8)") / -3E-8, 1, 1E-15);
}

TEST(Expression, WithoutKeyListIsZeroAndEmptyListIsSyntaxError) {
    // A TExpression that was never given a key list evaluates to 0; only an explicitly set empty
    // list is a syntax error, reported at index 1.
    TExpression expression;
    EXPECT_EQ(expression.Calc(), 0);
    expression.SetKeyList({});
    EXPECT_THROW(expression.Calc(), EExpressionError);
    EXPECT_EQ(expression.ErrorNumber(), enSyntaxError);
    EXPECT_EQ(expression.ErrorIndex(), 1);
}

TEST(Expression, CanRunAgainAndTakeAnotherList) {
    const TExpressionKeyList keys = ConvertText(u"-(2+3)");
    TExpression expression;
    expression.SetKeyList(keys);
    // After SetKeyList the normalised list holds five keys more than the six of "-(2+3)", so the
    // stored form is not the list passed in.
    EXPECT_EQ(expression.NormalizedKeyList().size(), keys.size() + 5);
    EXPECT_EQ(expression.Calc(), -5);
    // A second Calc gives the same result, so evaluation leaves the stored list intact.
    EXPECT_EQ(expression.Calc(), -5);

    expression.SetKeyList(ConvertText(u"1/0"));
    EXPECT_THROW(expression.Calc(), EExpressionError);
    EXPECT_EQ(expression.ErrorNumber(), enInfinityError);
    // Setting a list after a failed run resets the error state: the next Calc reports enNotError
    // at index 0.
    expression.SetKeyList(keys);
    EXPECT_EQ(expression.Calc(), -5);
    EXPECT_EQ(expression.ErrorNumber(), enNotError);
    EXPECT_EQ(expression.ErrorIndex(), 0);
}

TEST(Expression, IntegerDivisionWithoutResultIsNotAnExpressionError) {
    // Division by zero and divisors that truncate to zero (0.5 and 0.9) throw
    // EIntegerDivisionError, a separate type from EExpressionError.
    for (std::u16string_view text : {u"7 DIV 0", u"7 MOD 0", u"5 MOD 0.5", u"1E20 DIV 0.9"}) {
        EXPECT_THROW(Evaluate(text), EIntegerDivisionError) << Narrow(text);
    }
}

// These inputs are key sequences with no text form, built by Keys from space-separated key names.
TEST(Expression, KeyListsNoTextProduces) {
    struct TKeyCase {
        const char* Keys;
        double Expected;
    };
    // Each deg moves the next part one sexagesimal place further: "12 deg 30 deg 45" is 12 + 30/60
    // + 45/3600 = 12.5125, and a doubled deg skips a place, so "12 deg deg 30" is 12 + 30/3600.
    // Only three places count: in "1 deg 2 deg 3 deg 4" the 4 is dropped. The sign binds to the
    // first part alone, so "- 12 deg 30" is -12 + 0.5 = -11.5, and a decimal part works too: 1.5 +
    // 30/60 + 1 = 3.
    const TKeyCase cases[] = {
        // Sexagesimal numbers
        {"12 deg 30", 12.5},
        {"12 deg 30 deg 45", 12.5125},
        {"12 deg deg 30", 12 + 30.0 / 3600},
        {"12 deg", 12},
        {"deg 30", 0.5},
        {"1 deg 2 deg 3 deg 4", 1 + 2.0 / 60 + 3.0 / 3600},
        {"- 12 deg 30", -11.5},
        {"1.5 deg 30 + 1", 3},
        // The root operator: index, then radicand
        {"2 root 16", std::exp(0.5 * std::log(16))},
        {"3 root 8 + 1", Evaluate(u"8^(1/3)") + 1},
        // Logarithm to a base with a separator
        {"logn 2 , 8", 3},
        // Hexadecimal letters that only HEX reads
        {"hex ( A B C D hexE F )", 0xABCDEF},
        {"hex", 0},
        {"hex ( )", 0},
    };
    for (const TKeyCase& keyCase : cases) {
        EXPECT_EQ(Evaluate(Keys(keyCase.Keys)), keyCase.Expected) << keyCase.Keys;
    }
    // A hex letter outside HEX, a second decimal point inside a sexagesimal part, and the key
    // lists "StoA" and "Pol 3 , 4 )" all throw EExpressionError.
    for (const char* invalid : {"1 A", "1.2.3 deg 4", "1 deg 2..3", "StoA", "Pol 3 , 4 )"}) {
        EXPECT_THROW(Evaluate(Keys(invalid)), EExpressionError) << invalid;
    }
}

// Literals read to the nearest double, whichever way the reader takes: short ones by one exact
// division, long ones and exponents through the general conversion.
TEST(Expression, LiteralsReadToTheNearestDouble) {
    // A fixed seed makes every run draw the same 20000 literals, so a failure is repeatable.
    std::mt19937_64 random(20261211);
    for (int i = 0; i < 20000; ++i) {
        std::string literal = std::to_string(random() % 10'000'000'000'000'000'000ULL);
        // The digit string is cut to a random length from one digit to all of them.
        literal.resize(1 + random() % literal.size());
        const std::size_t point = random() % (literal.size() + 1);
        // Every fourth literal gets a "0.000000" prefix and no inner point; the others get a point
        // at a random place, or none when the place falls past the last digit.
        if (i % 4 == 0) {
            literal.insert(0, "0.000000");
        } else if (point < literal.size()) {
            literal.insert(point, ".");
        }
        // Every fifth literal also gets an exponent from -20 to 19.
        if (i % 5 == 0) {
            literal += "E" + std::to_string(static_cast<int>(random() % 40) - 20);
        }
        // strtod supplies the correctly rounded double that the evaluator must match exactly.
        const double expected = std::strtod(literal.c_str(), nullptr);
        if (std::fabs(expected) <= 1e-12) {
            continue; // results this close to zero come out as zero
        }
        // Widening each char to char16_t is enough because the literal is plain ASCII digits,
        // points and "E".
        const std::u16string text(literal.begin(), literal.end());
        ASSERT_EQ(Evaluate(text), expected) << literal;
    }
}

TEST(Expression, HypFlagIsOnlyStored) {
    TExpression expression;
    // Setting the flag before the list is the harder order, yet "sin 30" still gives 0.5: the flag
    // does not turn sin into sinh.
    expression.SetIsHyp(true);
    expression.SetKeyList(ConvertText(u"sin 30"));
    EXPECT_TRUE(expression.IsHyp());
    EXPECT_EQ(expression.Calc(), 0.5);
}

} // namespace
} // namespace kalvio
