// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace kalvio {

char TDecimalDigits::DigitAt(int exponent) const {
    // With "125" and exponent -2, DigitAt(-3) is index 1, '2'; DigitAt(0) is index -2, '0'.
    const int index = Exponent - exponent;
    return index >= 0 && index < Count ? Digits[index] : '0';
}

void TDecimalDigits::Append(std::string_view text, int exponent) {
    for (const char digit : text) {
        // Each skipped leading zero moves the next character one place down: Append("0012", 3)
        // gives "12" with exponent 1.
        if (Count == 0 && digit == '0') {
            --exponent;
            continue;
        }
        // Only the first significant digit sets Exponent, so later calls extend the same digits.
        if (Count == 0) {
            Exponent = exponent;
        }
        if (Count == Capacity) {
            throw std::length_error("too many decimal digits");
        }
        Digits[Count++] = digit;
    }
}

// The digits are copied in one piece and the exponent read as it goes.
TDecimalDigits ScientificTextDigits(std::string_view text) {
    const std::size_t e = text.find('e');
    TDecimalDigits result;
    result.Digits[0] = text[0];
    // The fraction digits lie between the point and the 'e'. "1.25e-03" has e = 4 and two of them;
    // "5e+10" has none. Digits beyond Capacity are dropped without rounding.
    const std::size_t fractionDigits =
        std::min<std::size_t>(e > 2 ? e - 2 : 0, TDecimalDigits::Capacity - 1);
    std::memcpy(result.Digits.data() + 1, text.data() + 2, fractionDigits);
    result.Count = static_cast<int>(fractionDigits) + 1;
    // The sign always follows the 'e' and the exponent digits follow the sign: "1.25e-03" gives
    // "125" with exponent -3.
    const bool isNegative = text[e + 1] == '-';
    int exponent = 0;
    for (std::size_t i = e + 2; i < text.size(); ++i) {
        exponent = exponent * 10 + (text[i] - '0');
    }
    result.Exponent = isNegative ? -exponent : exponent;
    result.StripTrailingZeros();
    return result;
}

// Written two at a time from the end.
TDecimalDigits CountedDigits(std::uint64_t value, int count, int exponent) {
    // The digit pairs "00" to "99", two characters each, built at compile time.
    static constexpr auto Pairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    TDecimalDigits digits;
    digits.Exponent = exponent;
    digits.Count = count;
    // For value 1230, count 4 and exponent 3: "30" goes to position 2, then "12" to position 0;
    // the strip leaves "123".
    auto position = static_cast<std::size_t>(count);
    while (position >= 2) {
        position -= 2;
        std::memcpy(digits.Digits.data() + position, Pairs.data() + 2 * (value % 100), 2);
        value /= 100;
    }
    // With an odd count, one digit is left in value for the front.
    if (position == 1) {
        digits.Digits[0] = static_cast<char>('0' + value);
    }
    digits.StripTrailingZeros();
    return digits;
}

// The digits are exact, so that halves away from zero are the first dropped digit being 5 or
// more.
TDecimalDigits RoundDigitsHalfAway(const TDecimalDigits& digits, int kept) {
    if (kept < 0) {
        return {};
    }
    TDecimalDigits rounded = digits;
    if (rounded.Count <= kept) {
        return rounded;
    }
    const char firstDropped = rounded.Digits[static_cast<std::size_t>(kept)];
    rounded.Count = kept;
    // A carry passes over trailing nines: "1995" kept to 3 drops '5', skips both nines, raises the
    // '1' and gives "2" with the same exponent.
    if (firstDropped >= '5') {
        int i = kept - 1;
        while (i >= 0 && rounded.Digits[static_cast<std::size_t>(i)] == '9') {
            --i;
        }
        // All kept digits were nines, or none were kept: "999" kept to 2 becomes "1" one exponent
        // higher.
        if (i < 0) {
            rounded.Digits[0] = '1';
            rounded.Count = 1;
            ++rounded.Exponent;
            return rounded;
        }
        ++rounded.Digits[static_cast<std::size_t>(i)];
        rounded.Count = i + 1;
    }
    // Kept digits may end in zeros without a carry: "1204" kept to 3 becomes "12".
    rounded.StripTrailingZeros();
    return rounded;
}

std::u16string DigitsToGeneralText(const TDecimalDigits& digits, bool isNegative, int precision) {
    // Built in place: at most a sign, 17 digits, a point and four zeros, or an exponent.
    std::array<char16_t, 32> text{};
    std::size_t length = 0;
    const auto put = [&](char16_t ch) { text[length++] = ch; };
    if (isNegative) {
        put(u'-');
    }
    const int exponent = digits.Exponent;
    if (exponent >= -4 && exponent < precision) {
        // The integer part runs from the first digit's position, or from the units for a value
        // below one, down to the units.
        for (int position = std::max(exponent, 0); position >= 0; --position) {
            put(static_cast<char16_t>(digits.DigitAt(position)));
        }
        // The exponent of the last digit: for 0.0125 it is -2 - 3 + 1 = -4, so ".0125" follows the
        // "0"; for "12" with exponent 3 it is 2, and no point is written: "1200".
        const int lastPosition = exponent - digits.Count + 1;
        if (lastPosition < 0) {
            put(u'.');
            for (int position = -1; position >= lastPosition; --position) {
                put(static_cast<char16_t>(digits.DigitAt(position)));
            }
        }
        return {text.data(), length};
    }
    // Scientific form: "125" with exponent -7 gives "1.25E-7".
    put(static_cast<char16_t>(digits.Digits[0]));
    if (digits.Count > 1) {
        put(u'.');
        for (int i = 1; i < digits.Count; ++i) {
            put(static_cast<char16_t>(digits.Digits[static_cast<std::size_t>(i)]));
        }
    }
    put(u'E');
    if (exponent < 0) {
        put(u'-');
    }
    std::array<char, 8> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent)).ptr;
    for (const char* digit = buffer.data(); digit != end; ++digit) {
        put(static_cast<char16_t>(*digit));
    }
    return {text.data(), length};
}

} // namespace kalvio
