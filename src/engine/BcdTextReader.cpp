// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdTextReader.h"

#include <algorithm>

namespace kalvio {

namespace {

constexpr int MaxDigits = TBcd::MaxDigits;

template <typename TChar> bool IsBlank(TChar character) {
    return character == TChar{' '} || character == TChar{'\t'};
}

template <typename TChar> bool IsDigit(TChar character) {
    return character >= TChar{'0'} && character <= TChar{'9'};
}

// Gathers digits, the most significant first, sixteen to a word.
class TDigitPacker {
public:
    void Push(unsigned digit) {
        FWord = FWord << 4 | digit;
        if (++FCount == 16) {
            FDigits.AppendDigits(FWord, FCount);
            FWord = 0;
            FCount = 0;
        }
    }
    TPackedDigits Finish() {
        FDigits.AppendDigits(FWord, FCount);
        return FDigits;
    }

private:
    TPackedDigits FDigits;
    std::uint64_t FWord = 0;
    int FCount = 0;
};

// One pass over the text: the digits go into the packed digits as they are read.
template <typename TChar> class TBcdTextReader {
public:
    explicit TBcdTextReader(std::basic_string_view<TChar> text)
        : FNext(text.data()), FEnd(text.data() + text.size()) {}

    bool Read(TPackedBcd& value);

private:
    bool ReadMantissa(TPackedBcd& value);
    bool ReadExponent(int& exponent);
    bool ApplyExponent(TPackedBcd& value, int exponent) const;
    // The next character; 0 at the end of the text.
    TChar Peek() const { return FNext != FEnd ? *FNext : TChar{}; }
    bool Take(char character) {
        if (Peek() != static_cast<TChar>(character)) {
            return false;
        }
        ++FNext;
        return true;
    }
    // Takes a "+" or "-" if one comes next; true for "-".
    bool ReadSign() {
        const TChar next = Peek();
        if (next == TChar{'+'} || next == TChar{'-'}) {
            ++FNext;
        }
        return next == TChar{'-'};
    }
    void SkipBlanks() {
        while (IsBlank(Peek())) {
            ++FNext;
        }
    }
    // Reads the digits that come next and packs the first `limit` of them; gives their count.
    int ReadDigits(TDigitPacker& digits, int limit) {
        int count = 0;
        for (; FNext != FEnd; ++FNext, ++count) {
            const auto digit = static_cast<unsigned>(*FNext - TChar{'0'});
            if (digit > 9) {
                break;
            }
            if (count < limit) {
                digits.Push(digit);
            }
        }
        return count;
    }

    const TChar* FNext;
    const TChar* FEnd;
};

template <typename TChar> bool TBcdTextReader<TChar>::Read(TPackedBcd& value) {
    SkipBlanks();
    const bool negative = ReadSign();
    if (!ReadMantissa(value)) {
        return false;
    }
    int exponent = 0;
    if ((Take('E') || Take('e')) && !ReadExponent(exponent)) {
        return false;
    }
    SkipBlanks();
    if (FNext != FEnd) {
        return false;
    }
    value.Negative = negative && !value.Digits.IsZero();
    return value.Digits.IsZero() || exponent == 0 || ApplyExponent(value, exponent);
}

// Digits with at most one point, packed as they are read: leading zeros are skipped, decimals
// beyond what 64 digits can hold are dropped, and more than 64 integer digits are refused.
template <typename TChar> bool TBcdTextReader<TChar>::ReadMantissa(TPackedBcd& value) {
    bool anyDigit = false;
    while (Take('0')) {
        anyDigit = true;
    }
    TDigitPacker digits;
    const int integerDigits = ReadDigits(digits, MaxDigits);
    if (integerDigits > MaxDigits) {
        return false;
    }
    anyDigit = anyDigit || integerDigits > 0;
    int places = 0;
    if (Take('.')) {
        const int maxPlaces = MaxBcdPlaces(integerDigits);
        const int fractionDigits = ReadDigits(digits, maxPlaces);
        anyDigit = anyDigit || fractionDigits > 0;
        places = std::min(fractionDigits, maxPlaces);
    }
    value.Digits = digits.Finish();
    value.Places = places;
    value.StripTrailingZeros();
    return anyDigit;
}

template <typename TChar> bool TBcdTextReader<TChar>::ReadExponent(int& exponent) {
    const bool negative = ReadSign();
    if (!IsDigit(Peek())) {
        return false;
    }
    // Saturates far beyond any exponent a held value can have.
    constexpr int Saturation = 1'000'000;
    int magnitude = 0;
    for (; IsDigit(Peek()); ++FNext) {
        magnitude = std::min(Saturation, magnitude * 10 + (*FNext - TChar{'0'}));
    }
    exponent = negative ? -magnitude : magnitude;
    return true;
}

// The exponent moves the decimal point of a non-zero value; the result must be held without
// losing a digit.
template <typename TChar>
bool TBcdTextReader<TChar>::ApplyExponent(TPackedBcd& value, int exponent) const {
    if (exponent > 0) {
        const int shift = exponent - std::min(exponent, value.Places);
        if (value.Digits.DigitCount() - value.Places + exponent > MaxDigits) {
            return false;
        }
        value.Places -= exponent - shift;
        value.Digits.ShiftLeftDigits(shift);
    } else {
        // Integer zeros go into the exponent first: 10E-64 is 1E-63, which the type holds.
        const int zeros = std::min(value.Digits.TrailingZeros(), -exponent);
        value.Digits.ShiftRightDigits(zeros);
        exponent += zeros;
        if (-exponent > MaxDigits) {
            return false;
        }
        value.Places -= exponent;
    }
    return value.Fits();
}

} // namespace

bool TryStrToPackedBcd(std::u16string_view text, TPackedBcd& value) {
    return TBcdTextReader<char16_t>(text).Read(value);
}

bool TryStrToPackedBcd(std::string_view text, TPackedBcd& value) {
    return TBcdTextReader<char>(text).Read(value);
}

} // namespace kalvio
