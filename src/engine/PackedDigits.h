// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/BcdInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace kalvio {

// Up to 64 decimal digits, one per nibble, as a 256-bit number with the units digit in the
// lowest nibble. Digit shifts are bit shifts and the digit order is the binary order, so
// alignment, truncation, comparison and addition (a binary add corrected per nibble) need no
// conversion; products and quotients convert to TBcdInteger. The small operations are inline so
// that the words stay in registers.
class TPackedDigits {
public:
    static constexpr int MaxDigits = 64;

    // The first `precision` digits of a packed fraction (first digit in the high nibble of the
    // first byte). Raises EBcdException for a nibble above 9.
    static TPackedDigits FromFraction(const std::array<std::uint8_t, 32>& fraction, int precision);
    // Writes the digits left-aligned as a fraction of `precision` digits; the value must have at
    // most `precision` digits.
    void ToFraction(std::array<std::uint8_t, 32>& fraction, int precision) const;

    static TPackedDigits FromInteger(const TBcdInteger& value); // at most 64 digits
    // At most 16 digit characters, the units digit last.
    static TPackedDigits FromShortDigitText(std::string_view digits) {
        TPackedDigits result;
        for (const char digit : digits) {
            result.FWords[0] = (result.FWords[0] << 4) | static_cast<std::uint64_t>(digit - '0');
        }
        return result;
    }
    TBcdInteger ToInteger() const;

    using TLimbs = std::array<std::uint32_t, 8>;
    // The digits as base-10^8 limbs (TBcdInteger's base), least significant first; returns the
    // number of limbs up to the highest non-zero one.
    int ToLimbs(TLimbs& limbs) const;
    static TPackedDigits FromUInt64(std::uint64_t value);
    // At most eight limbs, each below 10^8.
    static TPackedDigits FromLimbs(std::span<const std::uint32_t> limbs);
    // The product of two values whose digit counts add up to at most 64.
    friend TPackedDigits MultiplyShort(const TPackedDigits& left, const TPackedDigits& right);

    // The value 1.
    static TPackedDigits Unit() {
        TPackedDigits result;
        result.FWords[0] = 1;
        return result;
    }

    bool IsZero() const { return (FWords[0] | FWords[1] | FWords[2] | FWords[3]) == 0; }
    bool IsOdd() const { return (FWords[0] & 1) != 0; }
    // Digit `position` (0: units, up to 63).
    unsigned Digit(int position) const {
        return static_cast<unsigned>(FWords[position / 16] >> (position % 16 * 4)) & 0xF;
    }
    // Writes digits end - 1 down to begin as characters ('0'-'9'), a word at a time; returns the
    // end of what it wrote.
    template <typename TChar> TChar* WriteDigits(int end, int begin, TChar* out) const {
        int position = end;
        while (position > begin) {
            const int word = (position - 1) / 16;
            const int wordBegin = std::max(begin, word * 16);
            std::uint64_t bits = FWords[word] << (4 * (16 - (position - word * 16)));
            for (int count = position - wordBegin; count > 0; --count) {
                *out++ = static_cast<TChar>('0' + (bits >> 60));
                bits <<= 4;
            }
            position = wordBegin;
        }
        return out;
    }
    // Whether a digit below `position` is not zero.
    bool AnyDigitBelow(int position) const;
    // The value if it has at most 19 digits, which a 64-bit word always holds.
    bool TryToUInt64(std::uint64_t& value) const;
    int DigitCount() const;
    int TrailingZeros() const; // 0 for zero

    // Division by 10^count, truncating; multiplication by 10^count, which must fit.
    void ShiftRightDigits(int count);
    void ShiftLeftDigits(int count);
    // Appends `count` digits (at most 16, the units digit in the lowest nibble of `digits`) after
    // the units digit: the value becomes value * 10^count + digits, which must fit.
    void AppendDigits(std::uint64_t digits, int count) {
        if (IsZero()) { // the commonest: a number of up to 16 digits
            FWords[0] = digits;
            return;
        }
        ShiftLeftDigits(count);
        FWords[0] |= digits;
    }
    // Puts a 1 in the 64th digit, which must be 0 (the carry of an addition shifted down).
    void SetTopDigitOne() { FWords[3] |= std::uint64_t{1} << 60; }

    // Adds in place; returns the carry out of the 64th digit.
    bool Add(const TPackedDigits& other);
    // Subtracts in place; requires *this >= other.
    void Subtract(const TPackedDigits& other);

    friend std::strong_ordering operator<=>(const TPackedDigits& left, const TPackedDigits& right);
    friend bool operator==(const TPackedDigits& left, const TPackedDigits& right) = default;

private:
    using TWords = std::array<std::uint64_t, 4>;

    // Word i of the result is word i + offset of `words`; zeros come in from outside.
    static TWords MoveWords(const TWords& words, int offset);
    static TWords ShiftWordsRight(const TWords& words, int digits);
    static TWords ShiftWordsLeft(const TWords& words, int digits);
    static std::uint64_t AddWord(std::uint64_t left, std::uint64_t right, bool& carry);
    // The highest word in which either value has a digit (0 when both are zero).
    static int TopWord(const TPackedDigits& left, const TPackedDigits& right);
    [[noreturn]] static void RaiseInvalidDigit();
    // Non-zero if a nibble is above 9: bit 3 set together with bit 2 or bit 1.
    static std::uint64_t InvalidDigits(std::uint64_t word) {
        return word & 0x8888888888888888 &
               (((word & 0x4444444444444444) << 1) | ((word & 0x2222222222222222) << 2));
    }

    TWords FWords{}; // least significant first
};

inline TPackedDigits TPackedDigits::FromFraction(const std::array<std::uint8_t, 32>& fraction,
                                                 int precision) {
    TPackedDigits result;
    if (precision <= 0) {
        return result;
    }
    if (precision <= 16) {
        // Most values fit one word, which needs neither the other words nor a shift across words.
        std::uint64_t bigEndian = 0;
        std::memcpy(&bigEndian, fraction.data(), sizeof bigEndian);
        result.FWords[0] = __builtin_bswap64(bigEndian) >> (4 * (16 - precision));
        if (InvalidDigits(result.FWords[0]) != 0) {
            RaiseInvalidDigit();
        }
        return result;
    }
    TWords words;
    for (int word = 0; word < 4; ++word) {
        std::uint64_t bigEndian = 0;
        std::memcpy(&bigEndian, fraction.data() + 8 * (3 - word), sizeof bigEndian);
        words[word] = __builtin_bswap64(bigEndian);
    }
    result.FWords = ShiftWordsRight(words, MaxDigits - precision);
    const std::uint64_t invalid = InvalidDigits(result.FWords[0]) |
                                  InvalidDigits(result.FWords[1]) |
                                  InvalidDigits(result.FWords[2]) | InvalidDigits(result.FWords[3]);
    if (invalid != 0) {
        RaiseInvalidDigit();
    }
    return result;
}

inline void TPackedDigits::ToFraction(std::array<std::uint8_t, 32>& fraction, int precision) const {
    if (precision <= 0) {
        fraction = {};
        return;
    }
    if (precision <= 16) {
        fraction = {};
        const std::uint64_t bigEndian = __builtin_bswap64(FWords[0] << (4 * (16 - precision)));
        std::memcpy(fraction.data(), &bigEndian, sizeof bigEndian);
        return;
    }
    const TWords words = ShiftWordsLeft(FWords, MaxDigits - precision);
    for (int word = 0; word < 4; ++word) {
        const std::uint64_t bigEndian = __builtin_bswap64(words[word]);
        std::memcpy(fraction.data() + 8 * (3 - word), &bigEndian, sizeof bigEndian);
    }
}

inline int TPackedDigits::DigitCount() const {
    if ((FWords[1] | FWords[2] | FWords[3]) == 0) { // the commonest: at most 16 digits
        return (std::bit_width(FWords[0]) + 3) / 4;
    }
    const int word = FWords[3] != 0 ? 3 : (FWords[2] != 0 ? 2 : 1);
    return word * 16 + (std::bit_width(FWords[word]) + 3) / 4;
}

inline bool TPackedDigits::AnyDigitBelow(int position) const {
    for (int word = 0; word < position / 16; ++word) {
        if (FWords[word] != 0) {
            return true;
        }
    }
    const int bits = position % 16 * 4;
    return bits > 0 && (FWords[position / 16] << (64 - bits)) != 0;
}

inline int TPackedDigits::TrailingZeros() const {
    const int word = FWords[0] != 0 ? 0 : (FWords[1] != 0 ? 1 : (FWords[2] != 0 ? 2 : 3));
    return FWords[word] == 0 ? 0 : word * 16 + std::countr_zero(FWords[word]) / 4;
}

inline TPackedDigits::TWords TPackedDigits::MoveWords(const TWords& words, int offset) {
    switch (offset) {
    case -3:
        return {0, 0, 0, words[0]};
    case -2:
        return {0, 0, words[0], words[1]};
    case -1:
        return {0, words[0], words[1], words[2]};
    case 0:
        return words;
    case 1:
        return {words[1], words[2], words[3], 0};
    case 2:
        return {words[2], words[3], 0, 0};
    case 3:
        return {words[3], 0, 0, 0};
    default:
        return {};
    }
}

// Shifts by whole words select the source words; the rest is a bit shift in which the
// neighbour's bits come in through two shifts, so that a shift of 0 stays defined.
inline TPackedDigits::TWords TPackedDigits::ShiftWordsRight(const TWords& words, int digits) {
    const int bits = digits % 16 * 4;
    const TWords source = digits < 16 ? words : MoveWords(words, digits / 16);
    return {source[0] >> bits | (source[1] << 1) << (63 - bits),
            source[1] >> bits | (source[2] << 1) << (63 - bits),
            source[2] >> bits | (source[3] << 1) << (63 - bits), source[3] >> bits};
}

inline TPackedDigits::TWords TPackedDigits::ShiftWordsLeft(const TWords& words, int digits) {
    const int bits = digits % 16 * 4;
    const TWords source = digits < 16 ? words : MoveWords(words, -(digits / 16));
    return {source[0] << bits, source[1] << bits | (source[0] >> 1) >> (63 - bits),
            source[2] << bits | (source[1] >> 1) >> (63 - bits),
            source[3] << bits | (source[2] >> 1) >> (63 - bits)};
}

inline void TPackedDigits::ShiftRightDigits(int count) {
    if (count > 0) {
        FWords = ShiftWordsRight(FWords, count);
    }
}

inline void TPackedDigits::ShiftLeftDigits(int count) {
    if (count > 0) {
        FWords = ShiftWordsLeft(FWords, count);
    }
}

// One word of a decimal addition: adding 6 to every digit first makes a decimal carry a binary
// one; the digits that did not carry get their 6 back.
inline std::uint64_t TPackedDigits::AddWord(std::uint64_t left, std::uint64_t right, bool& carry) {
    constexpr std::uint64_t Sixes = 0x6666666666666666;
    constexpr std::uint64_t CarryBits = 0x1111111111111110; // bit 4i for digits 1..15
    const std::uint64_t biased = left + Sixes;
    std::uint64_t sum = biased + right;
    bool carryOut = sum < biased;
    const std::uint64_t withCarry = sum + (carry ? 1 : 0);
    carryOut = carryOut || withCarry < sum;
    sum = withCarry;
    // Bit 4i of biased ^ right ^ sum is the carry into digit i, i.e. out of digit i - 1.
    std::uint64_t noCarry = (~(biased ^ right ^ sum) & CarryBits) >> 4;
    if (!carryOut) {
        noCarry |= std::uint64_t{1} << 60;
    }
    carry = carryOut;
    return sum - noCarry * 6;
}

inline int TPackedDigits::TopWord(const TPackedDigits& left, const TPackedDigits& right) {
    int word = 3;
    while (word > 0 && (left.FWords[word] | right.FWords[word]) == 0) {
        --word;
    }
    return word;
}

// Most values fill one word: the words above both operands stay zero, but for a carry out of
// the top word, which is a 1 in the next one.
inline bool TPackedDigits::Add(const TPackedDigits& other) {
    const int top = TopWord(*this, other);
    bool carry = false;
    for (int word = 0; word <= top; ++word) {
        FWords[word] = AddWord(FWords[word], other.FWords[word], carry);
    }
    if (carry && top < 3) {
        FWords[top + 1] = 1;
        return false;
    }
    return carry;
}

// Adds the ten's complement of the subtrahend over the words of *this, which the subtrahend
// does not exceed; the carry out is dropped.
inline void TPackedDigits::Subtract(const TPackedDigits& other) {
    constexpr std::uint64_t Nines = 0x9999999999999999;
    const int top = TopWord(*this, *this);
    bool carry = true;
    for (int word = 0; word <= top; ++word) {
        FWords[word] = AddWord(FWords[word], Nines - other.FWords[word], carry);
    }
}

inline std::strong_ordering operator<=>(const TPackedDigits& left, const TPackedDigits& right) {
    for (int word = 3; word >= 0; --word) {
        if (left.FWords[word] != right.FWords[word]) {
            return left.FWords[word] <=> right.FWords[word];
        }
    }
    return std::strong_ordering::equal;
}

} // namespace kalvio
