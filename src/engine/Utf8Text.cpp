// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Utf8Text.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kalvio {
namespace {

// U+FFFD stands in for every malformed sequence. A genuine U+FFFD in the text takes three bytes
// (EF BF BD), so callers tell the two apart by whether the decoder advanced exactly one byte.
constexpr char32_t ReplacementCharacter = 0xFFFD;

// A continuation byte has the top two bits 10, so it lies in 0x80 to 0xBF. For example, 0xA9 &
// 0xC0 is 0x80.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one code point at `index` and advances past it; malformed sequences (overlong forms,
// surrogates, truncation) give U+FFFD and consume one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& index) {
    // The caller must keep index below text.size(), because the lead byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the length and its low bits start the code point. For
    // example, 0xE2 & 0xF0 is 0xE0, which means three bytes, and the 0x2 is kept. Stray
    // continuation bytes and 0xF8 to 0xFF fall through to the else branch.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++index;
        return ReplacementCharacter;
    }
    // A sequence cut off by the end of the text is malformed.
    if (index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return ReplacementCharacter;
    }
    // Each continuation byte adds six bits. For E2 82 AC, the value goes 0x2, then (0x2 << 6) |
    // 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[index + static_cast<std::size_t>(i)]);
        if (!IsContinuation(byte)) {
            ++index;
            return ReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The bound rejects overlong forms such as C0 80, which gives 0 below 0x80. The range rejects
    // F4 90 80 80, which gives 0x110000, and ED A0 80, which gives surrogate 0xD800.
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        // Only the lead byte is consumed, so the bytes after it are examined again as new starts.
        // That yields one U+FFFD for each bad byte.
        ++index;
        return ReplacementCharacter;
    }
    index += static_cast<std::size_t>(length);
    return codePoint;
}

// Writes the UTF-8 form of a code point at `out`; returns the position after it.
char* WriteCodePoint(char* out, char32_t codePoint) {
    // The code point must not exceed 0x10FFFF, and out must have room for four bytes; neither is
    // checked here. For example, 0x20AC is written as E2 82 AC.
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// Copies the ASCII start of `text` to `out`, a machine word at a time (texts are mostly ASCII),
// each unit made a TOut; returns the units copied.
template <typename TOut, typename TIn>
std::size_t CopyAsciiStart(std::basic_string_view<TIn> text, TOut* out) {
    using TWord = std::uint64_t;
    // A word holds 8 units for char input and 4 units for char16_t input.
    constexpr std::size_t unitsPerWord = sizeof(TWord) / sizeof(TIn);
    // The bits beyond ASCII in each unit of a word.
    constexpr TWord beyondAscii = sizeof(TIn) == 1 ? 0x8080808080808080U : 0xFF80FF80FF80FF80U;
    std::size_t index = 0;
    // Only whole words are copied. The loop stops at the first word holding any non-ASCII unit,
    // even one whose first units are ASCII, so the caller handles those units and the short tail
    // one at a time.
    for (; index + unitsPerWord <= text.size(); index += unitsPerWord) {
        TWord word = 0;
        // memcpy reads the word without alignment or aliasing concerns. Every unit gets the same
        // mask, so the word's byte order does not change the test.
        std::memcpy(&word, text.data() + index, sizeof word);
        if ((word & beyondAscii) != 0) {
            break;
        }
        for (std::size_t i = 0; i < unitsPerWord; ++i) {
            out[index + i] =
                static_cast<TOut>(static_cast<std::make_unsigned_t<TIn>>(text[index + i]));
        }
    }
    return index;
}

} // namespace

// The output is grown to its largest possible size, filled through a raw pointer, then shrunk to
// what was written.
bool AppendUtf16(std::u16string& out, std::string_view text) {
    bool isValid = true;
    const std::size_t start = out.size();
    // Never longer than the UTF-8 text: a four-byte sequence gives two units.
    out.resize(start + text.size());
    // The pointer is taken after the resize, because the resize may move the buffer.
    char16_t* const first = out.data() + start;
    char16_t* next = first + CopyAsciiStart(text, first);
    // After the ASCII copy, each input byte has produced one unit, so the input index equals the
    // output count.
    std::size_t index = static_cast<std::size_t>(next - first);
    while (index < text.size()) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte < 0x80) {
            *next++ = byte;
            ++index;
            continue;
        }
        const std::size_t sequenceStart = index;
        const char32_t codePoint = DecodeUtf8(text, index);
        // A substitution makes the result false for good. A genuine U+FFFD advances three bytes
        // and leaves the result true.
        isValid = isValid && !(codePoint == ReplacementCharacter && index == sequenceStart + 1);
        if (codePoint < 0x10000) {
            *next++ = static_cast<char16_t>(codePoint);
        } else {
            // For U+1F600 the offset is 0xF600. The high unit is 0xD800 + 0x3D = 0xD83D and the
            // low unit is 0xDC00 + 0x200 = 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            *next++ = static_cast<char16_t>(0xD800 + (offset >> 10));
            *next++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    // This drops the unused part of the worst-case reservation.
    out.resize(start + static_cast<std::size_t>(next - first));
    return isValid;
}

// This uses the same test as AppendUtf16's result but builds no output.
bool IsValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        if (static_cast<unsigned char>(text[index]) < 0x80) {
            ++index;
            continue;
        }
        const std::size_t sequenceStart = index;
        if (DecodeUtf8(text, index) == ReplacementCharacter && index == sequenceStart + 1) {
            return false;
        }
    }
    return true;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string result;
    // The validity result is discarded; malformed bytes simply become U+FFFD.
    AppendUtf16(result, text);
    return result;
}

// No bounds are checked. Three bytes per unit is enough, because a surrogate pair takes four bytes
// for two units and a single unit takes at most three.
std::size_t WriteUtf8(std::u16string_view text, std::span<char> out) {
    char* const first = out.data();
    char* next = first + CopyAsciiStart(text, first);
    for (std::size_t i = static_cast<std::size_t>(next - first); i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            *next++ = static_cast<char>(unit);
            continue;
        }
        const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
        const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
        // A high unit followed by a low unit forms one code point. For D83D DE00 this is 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (isHigh && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            const char32_t codePoint =
                0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            next = WriteCodePoint(next, codePoint);
            ++i;
        } else if (isHigh || isLow) {
            next = WriteCodePoint(next, ReplacementCharacter);
        } else {
            next = WriteCodePoint(next, unit);
        }
    }
    return static_cast<std::size_t>(next - first);
}

void AppendUtf8(std::string& out, std::u16string_view text) {
    const std::size_t start = out.size();
    // The buffer is grown to the worst case, written after the existing text through
    // subspan(start), and then cut to the bytes WriteUtf8 reports.
    out.resize(start + MaxUtf8Size(text.size()));
    out.resize(start + WriteUtf8(text, std::span<char>(out).subspan(start)));
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string result;
    AppendUtf8(result, text);
    return result;
}

} // namespace kalvio
