// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Utf8Text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace kalvio {
namespace {

TEST(Utf8Text, RoundTripsEveryPlane) {
    // The expected UTF-16 ends in a surrogate pair, so the round trip covers a character outside
    // the first plane as well as ASCII.
    const std::string text = "A\xC3\xA9\xE5\xA4\x89\xE6\x95\xB0\xEF\xBC\x92\xF0\x9F\x98\x80";
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"A\u00E9\u5909\u6570\uFF12\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(wide), text);
    // Appended after what the output already holds, an ASCII start first.
    std::string out = "> ";
    // The "> " already in out must survive, and what follows it must equal the plain conversion of
    // the appended text.
    AppendUtf8(out, u"12" + wide + u"3");
    EXPECT_EQ(out, "> 12" + text + "3");
}

TEST(Utf8Text, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    // A cut-off sequence yields one replacement per byte rather than one for the whole sequence,
    // and the overlong and surrogate encodings are refused byte by byte too.
    EXPECT_EQ(Utf8ToUtf16("\xE5\xA4"), u"\uFFFD\uFFFD");           // truncated
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // surrogate
    // In the other direction a lone surrogate unit becomes the UTF-8 form of U+FFFD, the same
    // bytes the valid case below writes out.
    EXPECT_EQ(Utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");
}

TEST(Utf8Text, AppendingTellsWhetherEveryByteWasValid) {
    const struct {
        std::string Bytes;
        bool IsValid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xE9\x96\xA2\xE6\x95\xB0", true},
        {"\xEF\xBF\xBD", true}, // U+FFFD itself, written out
        {"a\xFF", false},
        {"\xE5\xA4", false},
        {"\xC0\xAF", false},
    };
    for (const auto& testCase : cases) {
        std::u16string text = u"kept";
        // AppendUtf16 appends whatever the bytes were, with the same replacements as Utf8ToUtf16;
        // only its result tells bad input from a replacement character that was really in the
        // text.
        EXPECT_EQ(AppendUtf16(text, testCase.Bytes), testCase.IsValid) << testCase.Bytes;
        EXPECT_EQ(text, u"kept" + Utf8ToUtf16(testCase.Bytes)) << testCase.Bytes;
    }
}

// ASCII is taken a word at a time: every length around a word, with a character after it.
TEST(Utf8Text, AsciiRunsOfEveryLengthAroundAWord) {
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string ascii;
        std::u16string wide;
        for (std::size_t i = 0; i < length; ++i) {
            ascii += static_cast<char>('!' + i);
            wide += static_cast<char16_t>(u'!' + i);
        }
        // Middle pieces: nothing, a two-byte character, an invalid byte and 0x7F, the highest
        // ASCII value, which must stay one unit.
        for (const auto& [bytes, units] : {std::pair<std::string, std::u16string>{"", u""},
                                           {"\xC3\xA9", u"\u00E9"},
                                           {"\xFF", u"\uFFFD"},
                                           {"\x7F", u"\x7F"}}) {
            EXPECT_EQ(Utf8ToUtf16(ascii + bytes + ascii), wide + units + wide) << length;
            // Converting back, the invalid byte returns as the three-byte replacement; every other
            // middle piece comes back unchanged.
            EXPECT_EQ(Utf16ToUtf8(wide + units + wide),
                      ascii + (bytes == "\xFF" ? "\xEF\xBF\xBD" : bytes) + ascii)
                << length;
        }
    }
}

} // namespace
} // namespace kalvio
