// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvio {

// A non-negative decimal number: its significant digits without leading or trailing zeros
// (none for zero) and the decimal exponent of the first of them, so 0.0125 is "125" with
// exponent -2.
struct TDecimalDigits {
    static constexpr int Capacity = 40;

    std::array<char, Capacity> Digits{};
    int Count = 0;
    int Exponent = 0;

    bool IsZero() const { return Count == 0; }
    std::string_view Text() const { return {Digits.data(), static_cast<std::size_t>(Count)}; }
    // The digit at decimal position `exponent` (0 for the units), '0' outside the digits.
    char DigitAt(int exponent) const;

    // Appends digit characters, skipping leading zeros; `exponent` is the decimal exponent of
    // the first character. std::length_error beyond Capacity digits.
    void Append(std::string_view text, int exponent);
    void StripTrailingZeros() {
        while (Count > 0 && Digits[Count - 1] == '0') {
            --Count;
        }
    }
};

// Rounded digits as a number: Digits x 10^Exponent, trailing zeros possible.
struct TRoundedInteger {
    std::uint64_t Digits = 0;
    int Exponent = 0;
};

// The digits and exponent of a scientific text "d.ddde±x" (the point optional), as to_chars
// writes it.
TDecimalDigits ScientificTextDigits(std::string_view text);

// The digits of a number of exactly `count` digits, without its trailing zeros; `exponent` is
// that of the first digit.
TDecimalDigits CountedDigits(std::uint64_t value, int count, int exponent);

// Exact digits rounded to their first `kept` digits, halves away from zero: zero for a negative
// count, 10^(Exponent+1) or zero for none kept.
TDecimalDigits RoundDigitsHalfAway(const TDecimalDigits& digits, int kept);

// The general form of rounded digits with the sign: positional while the first digit's exponent
// lies in -4..precision-1, otherwise "d.dddE-x". The digits must not be zero.
std::u16string DigitsToGeneralText(const TDecimalDigits& digits, bool isNegative, int precision);

} // namespace kalvio
