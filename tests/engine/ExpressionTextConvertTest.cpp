// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ExpressionTextConvert.h"

#include "engine/MojiConvert.h"

#include <gtest/gtest.h>
#include <thread>

namespace kalvio {
namespace {

using Keys = TExpressionKeyList;

// Variables are looked up by number, so the fixture gives them telling numbers: R is 5, BIG 12.
TVariableDictionary MakeDictionary() {
    TVariableDictionary dictionary;
    // Order matters: each name's number is its index, so F0 is 0, R 5, the kanji name 6, the
    // katakana name 7, X_1 8, [Q] 9, the surrogate pair 10, F11 11 and BIG 12, the digits the
    // Variables cases expect.
    const std::u16string_view names[] = {
        u"F0",           u"F1",  u"F2",           u"F3", u"F4", u"R",
        u"\u5909\u6570",                          // kanji
        u"\u30AC\u30B9",                          // katakana, stored half-width
        u"X_1",          u"[Q]", u"\xD840\xDC0B", // a letter outside the BMP
        u"F11",          u"BIG"};
    for (std::u16string_view name : names) {
        // Values do not matter here: a converted variable carries its number, not its value.
        dictionary.AddOrSetValue(name, 0.0, TBcd{});
    }
    return dictionary;
}

const TVariableDictionary& Dictionary() {
    // A function-local static is initialised once even under concurrent first calls, which the
    // multi-threaded test relies on.
    static const TVariableDictionary dictionary = MakeDictionary();
    return dictionary;
}

// Name becomes the gtest case name through the name generator on each instantiation.
struct TConvertCase {
    const char* Name;
    std::u16string_view Text;
    Keys Expected;
};

void PrintTo(const TConvertCase& convertCase, std::ostream* out) {
    *out << convertCase.Name;
}

class ConvertSucceeds : public testing::TestWithParam<TConvertCase> {};

TEST_P(ConvertSucceeds, GivesKeys) {
    TExpressionTextConvert converter(Dictionary());
    ASSERT_TRUE(converter.Convert(GetParam().Text)) << "error at " << converter.ErrorIndex();
    EXPECT_EQ(converter.KeyList(), GetParam().Expected);
    // A successful conversion leaves ErrorIndex at 0.
    EXPECT_EQ(converter.ErrorIndex(), 0);
}

// Full-width digits and operators convert like ASCII; four dash-like marks all become ekSub; the
// multiplication and division signs become ekMulti and ekDiv; ASCII and ideographic spaces vanish,
// so "2 3" is one number. DIV and MOD are read only with a space or a following parenthesis around
// them.
INSTANTIATE_TEST_SUITE_P(
    Operators, ConvertSucceeds,
    testing::Values(
        TConvertCase{
            "FullWidth", u"\uFF12\uFF0B\uFF13\u00D7\uFF14", {ek2, ekAdd, ek3, ekMulti, ek4}},
        TConvertCase{"ProlongedSoundMark", u"8\u30FC3", {ek8, ekSub, ek3}},
        TConvertCase{"HorizontalBar", u"8\u20153", {ek8, ekSub, ek3}},
        TConvertCase{"HalfWidthProlongedMark", u"8\uFF703", {ek8, ekSub, ek3}},
        TConvertCase{
            "MinusSignFromInputMethod", u"\u2212\uFF18\u2212\uFF13", {ekSub, ek8, ekSub, ek3}},
        TConvertCase{"DivisionSign", u"8\u00F72", {ek8, ekDiv, ek2}},
        TConvertCase{"Punctuation",
                     u"(1.5,2)%!^3/4",
                     {ekLParen, ek1, ekDot, ek5, ekComma, ek2, ekRParen, ekPercent, ekFactorial,
                      ekPower, ek3, ekDiv, ek4}},
        TConvertCase{
            "RootAndPowers", u"\u221A9\u00B2+9\u00B3", {ekSqrt, ek9, ekSquare, ekAdd, ek9, ekCube}},
        TConvertCase{"SpacesVanish", u"  2 3 +\u3000 1  ", {ek2, ek3, ekAdd, ek1}},
        TConvertCase{
            "AllDigits", u"0123456789", {ek0, ek1, ek2, ek3, ek4, ek5, ek6, ek7, ek8, ek9}},
        TConvertCase{"ExponentLetter", u"1e-5", {ek1, ekE, ekSub, ek5}},
        TConvertCase{"ExponentBeforeDigits", u"2E10", {ek2, ekE, ek1, ek0}},
        TConvertCase{"DivAndModWithSpaces", u"9 mod 4 div 2", {ek9, ekMod, ek4, ekQuotient, ek2}},
        TConvertCase{
            "DivBeforeParenthesis", u"8DIV(3)", {ek8, ekQuotient, ekLParen, ek3, ekRParen}}),
    [](const testing::TestParamInfo<TConvertCase>& info) { return info.param.Name; });

// Keywords are case- and width-insensitive and end at the first non-letter, so "SIN30" is SIN then
// 30 and "PI2" is pi then 2; LOGE converts to ekLn. Inside HEX letters A to F become hex digit
// keys, spaces are skipped, and an operator ends the argument.
INSTANTIATE_TEST_SUITE_P(
    Keywords, ConvertSucceeds,
    testing::Values(
        TConvertCase{"FunctionWithSpace", u"sin 30", {ekSin, ek3, ek0}},
        TConvertCase{"KeywordTakesLettersOnly", u"SIN30", {ekSin, ek3, ek0}},
        TConvertCase{"PiBeforeDigit", u"PI2+\u03C02", {ekPi, ek2, ekAdd, ekPi, ek2}},
        TConvertCase{"LogEIsLn", u"LOGE(2)", {ekLn, ekLParen, ek2, ekRParen}},
        TConvertCase{"FullWidthKeyword",
                     u"\uFF53\uFF49\uFF4E\uFF08\uFF11\uFF09",
                     {ekSin, ekLParen, ek1, ekRParen}},
        TConvertCase{"Registers",
                     u"ans*preans+m-gt/mcount+gtcount",
                     {ekAns, ekMulti, ekPreAns, ekAdd, ekVarM, ekSub, ekVarGT, ekDiv, ekVarMCount,
                      ekAdd, ekVarGTCount}},
        TConvertCase{"HexDigits", u"hex(ff)", {ekHex, ekLParen, ekHexF, ekHexF, ekRParen}},
        TConvertCase{"HexWithSpacesStopsAtOperator",
                     u"HEX (1 A)+2",
                     {ekHex, ekLParen, ek1, ekHexA, ekRParen, ekAdd, ek2}},
        TConvertCase{
            "HexLettersOnlyAfterHex", u"BIN(101)", {ekBin, ekLParen, ek1, ek0, ek1, ekRParen}}),
    [](const testing::TestParamInfo<TConvertCase>& info) { return info.param.Name; });

constexpr TExpressionKey Var = ekVariable;
constexpr TExpressionKey LP = ekLParen;
constexpr TExpressionKey RP = ekRParen;

// A variable converts to Var, "(", the digits of its number, ")": BIG, number 12, gives ek1 ek2.
// Names ignore case and width ("r" and full-width r are both 5). Digits right after a name belong
// to it ("F11" is variable 11, not F1 and 1), so "R 2" needs its space.
INSTANTIATE_TEST_SUITE_P(
    Variables, ConvertSucceeds,
    testing::Values(
        TConvertCase{"DigitThenName", u"2R", {ek2, Var, LP, ek5, RP}},
        TConvertCase{
            "LowerAndFullWidthName", u"r+\uFF52", {Var, LP, ek5, RP, ekAdd, Var, LP, ek5, RP}},
        TConvertCase{"NameThenSpaceThenDigit", u"R 2", {Var, LP, ek5, RP, ek2}},
        TConvertCase{"MultiDigitNumber", u"BIG", {Var, LP, ek1, ek2, RP}},
        TConvertCase{
            "DigitsBelongToName", u"F11*F1", {Var, LP, ek1, ek1, RP, ekMulti, Var, LP, ek1, RP}},
        TConvertCase{"Kanji", u"\u5909\u6570*2", {Var, LP, ek6, RP, ekMulti, ek2}},
        TConvertCase{"FullWidthKatakana", u"\u30AC\u30B9/2", {Var, LP, ek7, RP, ekDiv, ek2}},
        TConvertCase{"UnderscoreInsideName", u"X_1", {Var, LP, ek8, RP}},
        TConvertCase{"BracketedName", u"[Q]", {Var, LP, ek9, RP}},
        TConvertCase{"LetterOutsideBmp", u"2\xD840\xDC0B", {ek2, Var, LP, ek1, ek0, RP}},
        TConvertCase{"FunctionOfVariable", u"SIN(R)", {ekSin, LP, Var, LP, ek5, RP, RP}}),
    [](const testing::TestParamInfo<TConvertCase>& info) { return info.param.Name; });

// ErrorIndex counts UTF-16 units; KeysBefore is the list left after the failure.
struct TFailureCase {
    const char* Name;
    std::u16string_view Text;
    int ErrorIndex;
    Keys KeysBefore;
};

void PrintTo(const TFailureCase& failureCase, std::ostream* out) {
    *out << failureCase.Name;
}

class ConvertFails : public testing::TestWithParam<TFailureCase> {};

TEST_P(ConvertFails, ReportsPosition) {
    TExpressionTextConvert converter(Dictionary());
    EXPECT_FALSE(converter.Convert(GetParam().Text));
    EXPECT_EQ(converter.ErrorIndex(), GetParam().ErrorIndex);
    // A failed conversion keeps the keys produced before the error position.
    EXPECT_EQ(converter.KeyList(), GetParam().KeysBefore);
}

// "R2" fails at 0 because the digit joins the name and R2 is unknown, "ANSWER" finds no keyword by
// prefix, and "9MOD4" fails at 1 where MOD starts. "SIN(X)" fails at 4, the X. Each full-width
// character counts one unit, a surrogate pair two, so in the "+Z" case Z sits at 3; a lone
// surrogate fails at its own position. "1 #" fails at 2, past the skipped space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertFails,
    testing::Values(
        TFailureCase{"DegreeSign", u"12\u00B030", 2, {ek1, ek2}},
        TFailureCase{"EqualsSign", u"1=2", 1, {ek1}},
        TFailureCase{"Symbols", u"1+&$'", 2, {ek1, ekAdd}},
        TFailureCase{"UnknownName", u"2+Q", 2, {ek2, ekAdd}},
        TFailureCase{"NameTakesDigits", u"R2", 0, {}},
        TFailureCase{"NoPrefixMatch", u"ANSWER", 0, {}},
        TFailureCase{"ModWithoutSpace", u"9MOD4", 1, {ek9}},
        TFailureCase{"DivWithoutSpace", u"8DIV3", 1, {ek8}},
        TFailureCase{"UndefinedArgument", u"SIN(X)", 4, {ekSin, ekLParen}},
        TFailureCase{"BracketsOutsideCalcMode", u"[R]", 0, {}},
        TFailureCase{"UnderscoreStartsNothing", u"1+_X", 2, {ek1, ekAdd}},
        TFailureCase{"HexStopsAtOtherLetter", u"HEX(1G)", 5, {ekHex, ekLParen, ek1}},
        TFailureCase{"FullWidthPositions", u"\uFF53\uFF49\uFF4E\uFF08\u00B0", 4, {ekSin, ekLParen}},
        TFailureCase{"UnassignedEndsName", u"R\u0378", 1, {Var, LP, ek5, RP}},
        TFailureCase{"LoneSurrogate", u"1\xD800", 1, {ek1}},
        TFailureCase{
            "PositionCountsUtf16Units", u"\xD840\xDC0B+Z", 3, {Var, LP, ek1, ek0, RP, ekAdd}},
        TFailureCase{"SpaceAfterKeyIsSkipped", u"1 #", 2, {ek1}}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return info.param.Name; });

TEST(ExpressionTextConvert, LengthLimit) {
    TExpressionTextConvert converter(Dictionary());
    // Empty text fails and leaves no keys.
    EXPECT_FALSE(converter.Convert(u""));
    EXPECT_TRUE(converter.KeyList().empty());

    const std::u16string longest(TExpressionTextConvert::MaxTextLength, u'1');
    EXPECT_TRUE(converter.Convert(longest));
    EXPECT_EQ(converter.KeyList().size(), longest.size());

    // One unit over MaxTextLength fails at index 0 with an empty list, so the length is checked
    // before any key is produced.
    EXPECT_FALSE(converter.Convert(longest + u"1"));
    EXPECT_TRUE(converter.KeyList().empty());
    EXPECT_EQ(converter.ErrorIndex(), 0);
}

// A text normalised first converts as the text it came from: the same keys, the
// same failure position, the same length limit.
TEST(ExpressionTextConvert, ExpressionFormConvertsAsItsSource) {
    // For each source, Normalize must give what ToExpressionChars gives, and ConvertNormalized
    // must then match Convert on result, keys, error position and ExpressionText; the sources
    // include a failure, a mismatched parenthesis and empty text.
    for (const std::u16string_view source : {u"\uFF12\u00D7sin 30\u2212\u30FC1", u"X\u00F7\uFF12",
                                             u"1+#2", u"2E\u22125)", u"\u30AC+1", u""}) {
        TExpressionTextConvert fromSource(Dictionary());
        TExpressionTextConvert fromHalfWidth(Dictionary());
        const bool converted = fromSource.Convert(source);
        EXPECT_EQ(fromHalfWidth.Normalize(source), ToExpressionChars(source));
        EXPECT_EQ(fromHalfWidth.ConvertNormalized(), converted);
        EXPECT_EQ(fromHalfWidth.KeyList(), fromSource.KeyList());
        EXPECT_EQ(fromHalfWidth.ErrorIndex(), fromSource.ErrorIndex());
        EXPECT_EQ(fromHalfWidth.ExpressionText(), fromSource.ExpressionText());
    }
    TExpressionTextConvert converter(Dictionary());
    // The length limit holds for ConvertNormalized as well.
    converter.Normalize(std::u16string(TExpressionTextConvert::MaxTextLength + 1, u'1'));
    EXPECT_FALSE(converter.ConvertNormalized());
    EXPECT_TRUE(converter.KeyList().empty());
}

TEST(ExpressionTextConvert, TextGrowingInNormalisationConvertsWhole) {
    // Every voiced kana becomes two units, so the 1023-unit text is 1535 units long once
    // normalised; it must still convert completely.
    TVariableDictionary dictionary;
    dictionary.AddOrSetValue(u"\u30AC", 1.0, TBcd{});
    std::u16string text = u"\u30AC";
    // Each step adds two units within the limit, giving 512 names and 511 plus signs, 1023 units
    // in all.
    while (text.size() + 2 <= TExpressionTextConvert::MaxTextLength) {
        text += u"+\u30AC";
    }
    TExpressionTextConvert converter(dictionary);
    ASSERT_TRUE(converter.Convert(text));
    // 512 names of two units each plus 511 signs is 1535 units.
    EXPECT_EQ(converter.ExpressionText().size(), 1535u);
    // Each name is variable 0 and converts to four keys (Var, "(", 0, ")"): 512 x 4 keys plus 511
    // signs.
    EXPECT_EQ(converter.KeyList().size(), 512u * 4 + 511);
}

TEST(ExpressionTextConvert, WithoutDictionaryNamesFail) {
    // With no dictionary, keywords still convert, but any name fails at its position: "2*R" stops
    // at 2.
    TExpressionTextConvert converter;
    EXPECT_TRUE(converter.Convert(u"SIN(PI)"));
    EXPECT_FALSE(converter.Convert(u"2*R"));
    EXPECT_EQ(converter.ErrorIndex(), 2);
}

TEST(ExpressionTextConvert, AVariableNamedENeverTakesANumbersExponent) {
    // An E directly after a number and before a digit or a signed digit is the exponent; anywhere
    // else it is a name. "2 E5" reads variable E5 because the space ends the number, and "(1)E-5"
    // is variable E minus 5.
    TVariableDictionary dictionary; // E is variable 0, E5 variable 1, A variable 2
    for (std::u16string_view name : {u"E", u"E5", u"A"}) {
        dictionary.AddOrSetValue(name, 3.0, TBcd{});
    }
    const struct {
        std::u16string_view Text;
        Keys Expected;
    } cases[] = {
        {u"1E-5", {ek1, ekE, ekSub, ek5}},
        {u"1e+5", {ek1, ekE, ekAdd, ek5}},
        {u"2.5E3", {ek2, ekDot, ek5, ekE, ek3}},
        {u"1.E5", {ek1, ekDot, ekE, ek5}},
        {u"2*1E-3", {ek2, ekMulti, ek1, ekE, ekSub, ek3}},
        // Not between a number and a digit: the variables.
        {u"2E", {ek2, Var, LP, ek0, RP}},
        {u"2E+A", {ek2, Var, LP, ek0, RP, ekAdd, Var, LP, ek2, RP}},
        {u"2 E5", {ek2, Var, LP, ek1, RP}},
        {u"(1)E-5", {LP, ek1, RP, Var, LP, ek0, RP, ekSub, ek5}},
    };
    TExpressionTextConvert converter(dictionary);
    for (const auto& testCase : cases) {
        // The label narrows each unit to char, readable because the texts are ASCII.
        const std::string label(testCase.Text.begin(), testCase.Text.end());
        ASSERT_TRUE(converter.Convert(testCase.Text)) << label;
        EXPECT_EQ(converter.KeyList(), testCase.Expected) << label;
    }
}

TEST(IsVariableName, OnlyNamesTheConversionReadsBackWhole) {
    // Accepted: plain names, names that merely begin with a keyword (SINX, DIVIDE), lowercase and
    // full-width letters, kanji, a surrogate pair and A.B.
    for (std::u16string_view name : {u"A", u"E", u"X_1", u"R2D2", u"SINX", u"mx", u"ＡＢ",
                                     u"\u5909\u6570", u"\xD840\xDC0B", u"A.B", u"DIVIDE"}) {
        EXPECT_TRUE(IsVariableName(name)) << std::string(name.begin(), name.end());
    }
    for (std::u16string_view name :
         {u"", u"1+2", u"A B", u"2A", u"SIN2", u"SIN", u"PI2", u"M", u"DIV", u"mod", u"[Q]", u"A×B",
          u"\u30C7\u30FC\u30BF", u"R(1)", u"A-", u"_A", u"\u00B0"}) {
        EXPECT_FALSE(IsVariableName(name)) << std::string(name.begin(), name.end());
    }
}

TEST(ExpressionTextConvert, ConverterCanBeReusedAfterFailure) {
    TExpressionTextConvert converter(Dictionary());
    // After a failure at 4 the same converter converts again and reports 0.
    EXPECT_FALSE(converter.Convert(u"1+2+Q"));
    EXPECT_EQ(converter.ErrorIndex(), 4);
    ASSERT_TRUE(converter.Convert(u"3"));
    EXPECT_EQ(converter.KeyList(), Keys{ek3});
    EXPECT_EQ(converter.ErrorIndex(), 0);
    // TakeKeyList returns the list just converted.
    EXPECT_EQ(converter.TakeKeyList(), Keys{ek3});
}

struct TCalcModeCase {
    const char* Name;
    std::u16string_view Text;
    Keys Expected;
    std::vector<std::u16string> Names;
};

void PrintTo(const TCalcModeCase& calcCase, std::ostream* out) {
    *out << calcCase.Name;
}

class CalcMode : public testing::TestWithParam<TCalcModeCase> {};

TEST_P(CalcMode, CollectsNames) {
    TExpressionTextConvert converter(Dictionary());
    // In var calc mode names produce no keys and are collected instead, in order and with repeats,
    // upper-cased ("r" as R); brackets are kept and digits after "]" join the name; defined and
    // undefined names are both collected; "1E-3" stays an exponent while a lone E before "+" is a
    // name.
    converter.SetIsVarCalcMode(true);
    ASSERT_TRUE(converter.Convert(GetParam().Text)) << "error at " << converter.ErrorIndex();
    EXPECT_EQ(converter.KeyList(), GetParam().Expected);
    EXPECT_EQ(converter.CalcModeVariableList(), GetParam().Names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcMode,
    testing::Values(
        TCalcModeCase{"NamesInOrder", u"2*r+S", {ek2, ekMulti, ekAdd}, {u"R", u"S"}},
        TCalcModeCase{"OperatorWordsAreNoNames", u"8 DIV 2", {ek8, ekQuotient, ek2}, {}},
        TCalcModeCase{"RepeatsAndBrackets",
                      u"[R]*R+SIN(X)+[r]",
                      {ekMulti, ekAdd, ekSin, ekLParen, ekRParen, ekAdd},
                      {u"[R]", u"R", u"X", u"[R]"}},
        TCalcModeCase{"DigitsContinueBracketedName", u"[R]2", {}, {u"[R]2"}},
        TCalcModeCase{
            "DefinedVariablesAreNamesToo", u"BIG+UNDEFINED1", {ekAdd}, {u"BIG", u"UNDEFINED1"}},
        TCalcModeCase{
            "ExponentIsNoName", u"2*R+1E-3", {ek2, ekMulti, ekAdd, ek1, ekE, ekSub, ek3}, {u"R"}},
        TCalcModeCase{"LoneEIsAName", u"1E+R", {ek1, ekAdd}, {u"E", u"R"}}),
    [](const testing::TestParamInfo<TCalcModeCase>& info) { return info.param.Name; });

TEST(CalcMode, ListIsRefilledOnEachConversion) {
    TExpressionTextConvert converter;
    converter.SetIsVarCalcMode(true);
    ASSERT_TRUE(converter.Convert(u"A+B"));
    ASSERT_TRUE(converter.Convert(u"C"));
    // Each conversion refills the list, so only "C" from the second call remains.
    EXPECT_EQ(converter.CalcModeVariableList(), std::vector<std::u16string>{u"C"});
    // In calc mode a bad character still fails at its position, here 2.
    EXPECT_FALSE(converter.Convert(u"C+\u00B0"));
    EXPECT_EQ(converter.ErrorIndex(), 2);
}

// Each keyword must be found by FindKeyword and, converted alone, give exactly its one key; LOGE
// and both spellings of pi share keys with LN and PI.
TEST(FindKeyword, EveryKeywordConvertsToItsKey) {
    const std::pair<std::u16string_view, TExpressionKey> keywords[] = {
        {u"M", ekVarM},
        {u"GT", ekVarGT},
        {u"MCOUNT", ekVarMCount},
        {u"GTCOUNT", ekVarGTCount},
        {u"ANS", ekAns},
        {u"PREANS", ekPreAns},
        {u"SIN", ekSin},
        {u"COS", ekCos},
        {u"TAN", ekTan},
        {u"ARCSIN", ekArcSin},
        {u"ARCCOS", ekArcCos},
        {u"ARCTAN", ekArcTan},
        {u"SINH", ekSinH},
        {u"COSH", ekCosH},
        {u"TANH", ekTanH},
        {u"ARCSINH", ekArcSinH},
        {u"ARCCOSH", ekArcCosH},
        {u"ARCTANH", ekArcTanH},
        {u"PI", ekPi},
        {u"\u03C0", ekPi},
        {u"SQRT", ekSqrt},
        {u"LOG", ekLog10},
        {u"LN", ekLn},
        {u"LOGE", ekLn},
        {u"LOGXY", ekLogXY},
        {u"EXP", ekExp},
        {u"ABS", ekAbs},
        {u"INT", ekInt},
        {u"FRAC", ekFrac},
        {u"CEIL", ekCeil},
        {u"FLOOR", ekFloor},
        {u"ROUNDOFF", ekRoundOff},
        {u"HEX", ekHex},
        {u"BIN", ekBin},
    };
    TExpressionTextConvert converter;
    for (const auto& [name, key] : keywords) {
        EXPECT_EQ(FindKeyword(name), key);
        ASSERT_TRUE(converter.Convert(name));
        EXPECT_EQ(converter.KeyList(), Keys{key});
    }
    for (std::u16string_view notKeyword :
         {u"DIV", u"MOD", u"E", u"X", u"Y", u"A", u"sin", u"SI", u"SINHH", u"\u03A0", u""}) {
        EXPECT_FALSE(FindKeyword(notKeyword).has_value());
    }
}

TEST(ExpressionTextConvert, ConvertersOnSeveralThreadsShareOneDictionary) {
    const Keys expected{ekSin, LP, Var, LP, ek1, ek2, RP, ekMulti, Var, LP, ek5, RP, RP};
    std::vector<std::thread> threads;
    // Each thread counts into its own slot, so no counter is shared between threads.
    std::vector<int> failures(4, 0);
    for (int& failureCount : failures) {
        threads.emplace_back([&failureCount, &expected] {
            for (int i = 0; i < 2000; ++i) {
                // Every converter is new but all read the one static dictionary; "sin(big*r)" must
                // give BIG's 12 and R's 5 each time.
                TExpressionTextConvert converter(Dictionary());
                if (!converter.Convert(u"sin(big*r)") || converter.KeyList() != expected) {
                    ++failureCount;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // All 8000 conversions across the four threads must succeed with the expected keys.
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace
} // namespace kalvio
