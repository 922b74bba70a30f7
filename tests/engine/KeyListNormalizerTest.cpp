// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/KeyListNormalizer.h"

#include "engine/KeyNotation.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

using testing::Keys;

// Both strings go through testing::Keys, so a case can name the sign keys and priority
// multiplications directly; every Expected ends in END because the normalised list gains an end
// key, even from empty input.
struct TNormalizeCase {
    const char* Input;    // as the text converter produces it
    const char* Expected; // after normalisation, END included
};

class NormalizeKeyListTest : public ::testing::TestWithParam<TNormalizeCase> {};

TEST_P(NormalizeKeyListTest, RewritesSignsAndImplicitProducts) {
    // The output starts non-empty so that the test sees NormalizeKeyList replace earlier contents:
    // a leftover "9 9" in front would fail every case.
    TExpressionKeyList normalized = Keys("9 9"); // storage from an earlier list, replaced
    NormalizeKeyList(Keys(GetParam().Input), normalized);
    EXPECT_EQ(normalized, Keys(GetParam().Expected)) << GetParam().Input;
}

// Read the pairs as rules: a minus at the start or after an operator, comma or function key
// becomes the sign key, and a plus there is dropped; a leading minus before another sign, a
// parenthesis, a constant, a function or var becomes "( <-> 1 ) @2"; after E a sign turns into a
// sign key only before a digit; and @1 goes after a closing parenthesis, constant or postfix
// operator when a number, parenthesis or variable follows, though "2 pi" and "2 ! pi" stay as
// typed.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalizeKeyListTest,
    ::testing::Values(
        // Binary and unary signs
        TNormalizeCase{"2 - 3", "2 - 3 END"}, TNormalizeCase{"- 2 ^ 2", "<-> 2 ^ 2 END"},
        TNormalizeCase{"2 ^ - 3", "2 ^ <-> 3 END"}, TNormalizeCase{"2 * - 3", "2 * <-> 3 END"},
        TNormalizeCase{"+ 3", "3 END"}, TNormalizeCase{"3 * + 2", "3 * 2 END"},
        TNormalizeCase{"+ - 3", "<-> 3 END"}, TNormalizeCase{"- - 3", "( <-> 1 ) @2 <-> 3 END"},
        TNormalizeCase{"- ( - 3 )", "( <-> 1 ) @2 ( <-> 3 ) END"},
        TNormalizeCase{"- pi", "( <-> 1 ) @2 pi END"},
        TNormalizeCase{"- sin ( 30 )", "( <-> 1 ) @2 sin ( 30 ) END"},
        TNormalizeCase{"2 , - 3", "2 , <-> 3 END"}, TNormalizeCase{"sin - 30", "sin <-> 30 END"},
        TNormalizeCase{"( 4 ) - 1", "( 4 ) - 1 END"},
        // Exponents
        TNormalizeCase{"1 E + 5", "1 E <+> 5 END"}, TNormalizeCase{"1 E - 5", "1 E <-> 5 END"},
        TNormalizeCase{"2 E - 3", "2 E <-> 3 END"}, TNormalizeCase{"1 E - - 5", "1 E <-> - 5 END"},
        TNormalizeCase{"1 E + ( 2 )", "1 E + ( 2 ) END"},
        TNormalizeCase{"1 E - 5 + - 2", "1 E <-> 5 + <-> 2 END"},
        TNormalizeCase{"- - 1 E - - 5", "( <-> 1 ) @2 <-> 1 E <-> - 5 END"},
        // Implicit multiplication
        TNormalizeCase{"( 2 ) 3", "( 2 ) @1 3 END"},
        TNormalizeCase{"( 1 ) ( 2 )", "( 1 ) @1 ( 2 ) END"}, TNormalizeCase{"pi 2", "pi @1 2 END"},
        TNormalizeCase{"ans ( 3 )", "ans @1 ( 3 ) END"}, TNormalizeCase{"2 sq 3", "2 sq @1 3 END"},
        TNormalizeCase{"5 ! 2", "5 ! @1 2 END"}, TNormalizeCase{"10 % 5", "10 % @1 5 END"},
        TNormalizeCase{"2 ! pi", "2 ! pi END"}, TNormalizeCase{"2 pi", "2 pi END"},
        TNormalizeCase{"( pi )", "( pi ) END"},
        TNormalizeCase{"logxy ( pi , 2 )", "logxy ( pi , 2 ) END"},
        TNormalizeCase{"var ( 5 ) ( 3 )", "var ( 5 ) @1 ( 3 ) END"},
        TNormalizeCase{"- var ( 5 )", "( <-> 1 ) @2 var ( 5 ) END"},
        TNormalizeCase{"pi - 1", "pi - 1 END"}, TNormalizeCase{"M X", "M @1 X END"},
        // Incomplete input is left for the parser to refuse
        TNormalizeCase{"", "END"}, TNormalizeCase{"3 -", "3 - END"},
        TNormalizeCase{"3 * -", "3 * <-> END"}, TNormalizeCase{"-", "<-> END"}));

// Worked count: the input has 11 keys; each of its four minuses stands before "(" or pi and so
// becomes the five keys "( <-> 1 ) @2", four more than before; END adds one, giving 11 + 1 + 16 =
// 28.
TEST(NormalizeKeyList, GrowsByFourKeysPerExpandedMinus) {
    const TExpressionKeyList keys = Keys("- ( - ( - ( - pi ) ) )");
    TExpressionKeyList normalized;
    NormalizeKeyList(keys, normalized);
    EXPECT_EQ(normalized.size(), keys.size() + 1 + 4 * 4);
}

} // namespace
} // namespace kalvio
