// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/MojiConvert.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

// Name serves both as the generated test's suffix and, through PrintTo, as the shown parameter, so
// it must be a valid gtest name of letters, digits and underscores.
struct TMappingCase {
    const char* Name;
    std::u16string_view Input;
    std::u16string_view Expected;
};

void PrintTo(const TMappingCase& mappingCase, std::ostream* out) {
    *out << mappingCase.Name;
}

class ToHalfWidthUpperTest : public testing::TestWithParam<TMappingCase> {};

TEST_P(ToHalfWidthUpperTest, Maps) {
    EXPECT_EQ(ToHalfWidthUpper(GetParam().Input), GetParam().Expected);
}

// The cases cover the ends of the full-width ASCII block and the units just outside it, which
// stay; katakana with a half-width form, where a voiced one becomes two units, base and sound
// mark, so the output can be longer than the input; and scripts with no half-width form, which
// pass through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToHalfWidthUpperTest,
    testing::Values(
        TMappingCase{"Empty", u"", u""},
        TMappingCase{"AsciiLettersUpperCased", u"sin(x)+Ans", u"SIN(X)+ANS"},
        TMappingCase{"FullWidthAsciiEnds", u"\uFF01\uFF5E", u"!~"},
        TMappingCase{"FullWidthDigitsAndLetters", u"\uFF12\uFF0B\uFF53\uFF49\uFF4E\uFF21",
                     u"2+SINA"},
        TMappingCase{"IdeographicSpace", u"1\u30002", u"1 2"},
        TMappingCase{"OutsideFullWidthAscii", u"\uFF00\uFF5F\uFF61", u"\uFF00\uFF5F\uFF61"},
        TMappingCase{"KatakanaToHalfWidth", u"\u30A2\u30F3", u"\uFF71\uFF9D"},
        TMappingCase{"VoicedKanaSplits", u"\u30AC\u30D1\u30F4",
                     u"\uFF76\uFF9E\uFF8A\uFF9F\uFF73\uFF9E"},
        TMappingCase{"SmallKanaAndProlongedMark", u"\u30A1\u30C3\u30FC", u"\uFF67\uFF6F\uFF70"},
        TMappingCase{"KanaWithoutHalfWidthFormStays", u"\u30EE\u30F5", u"\u30EE\u30F5"},
        TMappingCase{"JapanesePunctuation", u"\u3001\u3002\u300C\u300D\u30FB",
                     u"\uFF64\uFF61\uFF62\uFF63\uFF65"},
        TMappingCase{"SpacingSoundMarks", u"\u309B\u309C", u"\uFF9E\uFF9F"},
        TMappingCase{"HiraganaKanjiAndGreekStay", u"\u304C\u5909\u03C0\u00E9",
                     u"\u304C\u5909\u03C0\u00E9"},
        TMappingCase{"HalfWidthKanaStays", u"\uFF76\uFF9E", u"\uFF76\uFF9E"},
        TMappingCase{"SurrogatePairStays", u"\xD840\xDC0B", u"\xD840\xDC0B"}),
    [](const testing::TestParamInfo<TMappingCase>& info) { return info.param.Name; });

TEST(ToHalfWidthUpper, IsIdempotent) {
    // Mapping a result again must change nothing, so the function may be applied to text it
    // produced, such as a base kana followed by its separate sound mark.
    const std::u16string once = ToHalfWidthUpper(u"\uFF41\u30AC\u3000x\u00D7\u30FC");
    EXPECT_EQ(ToHalfWidthUpper(once), once);
}

TEST(ToHalfWidthUpper, LongTextIsMappedWhole) {
    // Each of the 2000 voiced units splits into two, giving 4000; checking the last pair shows the
    // whole text was mapped, not only a leading part.
    const std::u16string text(2000, u'\u30AC');
    const std::u16string mapped = ToHalfWidthUpper(text);
    ASSERT_EQ(mapped.size(), 4000u);
    EXPECT_EQ(mapped.substr(3998), u"\uFF76\uFF9E");
}

TEST(NormalizeOperatorChars, ReplacesOnlyTheOperatorLookalikes) {
    // Between the digits stand six lookalikes, which become one '*', one '/' and four '-'.
    EXPECT_EQ(NormalizeOperatorChars(u"2\u00D73\u00F74\u30FC5\uFF706\u20157\u22128"),
              u"2*3/4-5-6-7-8");
    // Other dashes and the full-width forms are left to other steps.
    EXPECT_EQ(NormalizeOperatorChars(u"\u2014\uFF0D\uFF0A\u30A2x"), u"\u2014\uFF0D\uFF0A\u30A2x");
}

// The one pass must read every mapped character, voiced kana and the prolonged mark (which the
// half-width mapping turns into U+FF70) included, as the two passes one after the other.
TEST(ToExpressionChars, IsHalfWidthUpperThenOperators) {
    // The samples hold a surrogate pair, the empty text and both widths of the prolonged mark,
    // each of which must come out of the one pass as it does from the two.
    for (const std::u16string_view text :
         {u"\uFF12\u00D7\uFF53in x\u00F7\u2212\u2015", u"\u30AC\u30FC\u30A2\u3000\uFF70-",
          u"\u2014\uFF0D\uFF0A\u30F4\xD840\xDC0B", u""}) {
        EXPECT_EQ(ToExpressionChars(text), NormalizeOperatorChars(ToHalfWidthUpper(text)));
    }
    // Worked example: the full-width 3 becomes '3', the times sign '*', the prolonged mark '-' and
    // the full-width 2 '2'.
    EXPECT_EQ(ToExpressionChars(u"\uFF13\u00D7\u30FC\uFF12"), u"3*-2");
}

// The single-unit reading, which decides whether a typed key continues from ANS, is the text's.
TEST(ToExpressionChar, ReadsEveryUnitAsTheTextDoes) {
    // The counter is char32_t so the loop can end: a char16_t counter would wrap from 0xFFFF to 0
    // and the condition would always hold; lone surrogates are tried too.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const auto ch = static_cast<char16_t>(unit);
        const std::u16string read = ToExpressionChars(std::u16string(1, ch));
        // Where the text reading gives nothing or more than one unit, as for a voiced kana, the
        // single-unit reading must be '\0'.
        ASSERT_EQ(ToExpressionChar(ch), read.size() == 1 ? read.front() : u'\0')
            << "U+" << std::hex << static_cast<unsigned>(unit);
    }
}

} // namespace
} // namespace kalvio
