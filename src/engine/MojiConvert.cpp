// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/MojiConvert.h"

#include "engine/AsciiTable.h"

#include <algorithm>
#include <array>

namespace kalvio {
namespace {

struct THalfWidthKana {
    char16_t Full;
    char16_t Half;
    char16_t Mark; // the separated sound mark of a voiced kana, 0 if none
};

constexpr THalfWidthKana HalfWidthKanaTable[] = {
#include "engine/HalfWidthKanaTable.inc"
};

constexpr char16_t FullWidthAsciiFirst = u'\uFF01';
constexpr char16_t FullWidthAsciiLast = u'\uFF5E';
constexpr char16_t FullWidthAsciiOffset = 0xFEE0;
constexpr char16_t IdeographicSpace = u'\u3000';

const THalfWidthKana* FindHalfWidthKana(char16_t ch) {
    if (ch < HalfWidthKanaTable[0].Full || ch > std::end(HalfWidthKanaTable)[-1].Full) {
        return nullptr;
    }
    const auto* found =
        std::lower_bound(std::begin(HalfWidthKanaTable), std::end(HalfWidthKanaTable), ch,
                         [](const THalfWidthKana& entry, char16_t c) { return entry.Full < c; });
    return (found != std::end(HalfWidthKanaTable) && found->Full == ch) ? found : nullptr;
}

constexpr char16_t ToUpperAscii(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - u'a' + u'A') : ch;
}

// ToUpperAscii of every ASCII unit, for the one loop most texts need.
constexpr auto AsciiUpper = MakeAsciiTable(ToUpperAscii);

// The ASCII operator a character stands for, or the character itself.
char16_t OperatorChar(char16_t ch) {
    switch (ch) {
    case u'\u00D7': // multiplication sign
        return u'*';
    case u'\u00F7': // division sign
        return u'/';
    case u'\u30FC': // katakana prolonged sound mark
    case u'\uFF70': // its half-width form
    case u'\u2015': // horizontal bar
    case u'\u2212': // minus sign, as Japanese input methods type "-"
        return u'-';
    default:
        return ch;
    }
}

// What the half-width upper-case mapping makes of one non-ASCII unit, each unit of it passed
// through `map`: one unit, or two for a voiced kana (Second is then its sound mark, else 0).
struct TMappedUnit {
    char16_t First;
    char16_t Second;
};

template <typename TMap> TMappedUnit MapNonAscii(char16_t ch, TMap map) {
    if (ch >= FullWidthAsciiFirst && ch <= FullWidthAsciiLast) {
        return {map(ToUpperAscii(static_cast<char16_t>(ch - FullWidthAsciiOffset))), 0};
    }
    if (ch == IdeographicSpace) {
        return {u' ', 0};
    }
    if (const THalfWidthKana* kana = FindHalfWidthKana(ch)) {
        return {map(kana->Half), kana->Mark != 0 ? map(kana->Mark) : char16_t{0}};
    }
    return {map(ch), 0};
}

// Appends the half-width upper-case form of every character to `out`, each unit of it passed
// through `map`, which leaves ASCII alone. `out`'s storage is reused.
template <typename TMap>
void ConvertChars(std::u16string_view text, std::u16string& out, TMap map) {
    const std::size_t start = out.size();
    // Sized for the common case of one unit per unit; only a voiced kana grows the text.
    out.resize(start + text.size());
    // Most texts are ASCII through and through, which needs no more than upper-casing.
    std::size_t ascii = 0;
    for (; ascii < text.size() && text[ascii] < AsciiCount; ++ascii) {
        out[start + ascii] = AsciiUpper[text[ascii]];
    }
    std::size_t length = start + ascii;
    for (char16_t ch : text.substr(ascii)) {
        if (ch < 0x80) {
            out[length++] = ToUpperAscii(ch);
            continue;
        }
        const TMappedUnit mapped = MapNonAscii(ch, map);
        out[length++] = mapped.First;
        if (mapped.Second != 0) {
            out.resize(out.size() + 1);
            out[length++] = mapped.Second;
        }
    }
}

} // namespace

std::u16string NormalizeOperatorChars(std::u16string text) {
    for (char16_t& ch : text) {
        ch = OperatorChar(ch);
    }
    return text;
}

std::u16string ToHalfWidthUpper(std::u16string_view text) {
    std::u16string result;
    ConvertChars(text, result, [](char16_t ch) { return ch; });
    return result;
}

std::u16string ToExpressionChars(std::u16string_view text) {
    std::u16string result;
    ToExpressionChars(text, result);
    return result;
}

void ToExpressionChars(std::u16string_view text, std::u16string& out) {
    out.clear();
    AppendExpressionChars(text, out);
}

void AppendExpressionChars(std::u16string_view text, std::u16string& out) {
    ConvertChars(text, out, OperatorChar);
}

char16_t ToExpressionChar(char16_t ch) {
    if (ch < 0x80) {
        return ToUpperAscii(ch);
    }
    const TMappedUnit mapped = MapNonAscii(ch, OperatorChar);
    return mapped.Second == 0 ? mapped.First : char16_t{0};
}

} // namespace kalvio
