// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Bcd.h"

#include "engine/BcdDecimal.h"
#include "engine/BcdInteger.h"
#include "engine/DoubleArithmetic.h"
#include "engine/DoubleText.h"
#include "engine/EngineErrors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kalvio {

namespace {

constexpr int MaxDigits = TBcd::MaxDigits;

// Rounds to `places` decimals (negative: to tens, hundreds...) with halves to even; the digits
// dropped decide by their first digit and whether any after it is not zero.
void RoundHalfEven(TPackedBcd& value, int places) {
    if (value.Places <= places) {
        return;
    }
    const int dropped = value.Places - places;
    if (dropped > value.Digits.DigitCount()) {
        value = TPackedBcd{};
        return;
    }
    const unsigned first = value.Digits.Digit(dropped - 1);
    const bool belowHalf = first < 5;
    const bool aboveHalf = first > 5 || (first == 5 && value.Digits.AnyDigitBelow(dropped - 1));
    value.Digits.ShiftRightDigits(dropped);
    if (aboveHalf || (!belowHalf && value.Digits.IsOdd())) {
        value.Digits.Add(TPackedDigits::Unit());
    }
    value.Places = places;
    if (places >= 0 || value.Digits.IsZero()) {
        value.StripTrailingZeros();
    }
}

} // namespace

bool TryStrToBcd(std::u16string_view text, TBcd& value) {
    TPackedBcd decimal;
    if (!TryStrToPackedBcd(text, decimal)) {
        return false;
    }
    value = StorePackedBcd(decimal);
    return true;
}

TBcd StrToBcd(std::u16string_view text) {
    TBcd value;
    if (!TryStrToBcd(text, value)) {
        throw EBcdException("invalid decimal text");
    }
    return value;
}

std::u16string BcdToStr(const TBcd& value) {
    return PlainText<char16_t>(LoadPackedBcd(value));
}

double BcdToDouble(const TBcd& value) {
    return BcdToDouble(LoadPackedBcd(value));
}

TBcd DoubleToBcd(double value, const TShortestDigits& shortest) {
    if (!std::isfinite(value)) {
        throw EBcdException("the value cannot be held as a decimal");
    }
    // The value of its 15-significant-digit text, built from the digits without the text.
    const TDecimalDigits digits = RoundToSignificantDigits(value, 15, shortest);
    TPackedBcd packed;
    packed.Digits = TPackedDigits::FromShortDigitText(digits.Text());
    packed.Negative = value < 0;
    const int lastDigitExponent = digits.Exponent - digits.Count + 1;
    if (digits.IsZero()) {
        return StorePackedBcd(packed);
    }
    if (lastDigitExponent >= 0) {
        if (digits.Exponent + 1 > MaxDigits) {
            throw EBcdException("the value cannot be held as a decimal");
        }
        packed.Digits.ShiftLeftDigits(lastDigitExponent);
    } else {
        packed.Places = -lastDigitExponent;
        if (packed.Places > MaxBcdPlaces(packed.IntegerDigits())) {
            throw EBcdException("the value cannot be held as a decimal");
        }
    }
    return StorePackedBcd(packed);
}

TBcd IntegerToBcd(std::int64_t value) {
    return StorePackedBcd(IntegerToPackedBcd(value));
}

std::int32_t BcdToInteger(const TBcd& value, bool truncate) {
    return BcdToInteger(LoadPackedBcd(value), truncate);
}

TBcd BcdAdd(const TBcd& left, const TBcd& right) {
    return StorePackedBcd(BcdAdd(LoadPackedBcd(left), LoadPackedBcd(right)));
}

TBcd BcdSubtract(const TBcd& left, const TBcd& right) {
    return StorePackedBcd(BcdSubtract(LoadPackedBcd(left), LoadPackedBcd(right)));
}

TBcd BcdMultiply(const TBcd& left, const TBcd& right) {
    return StorePackedBcd(BcdMultiply(LoadPackedBcd(left), LoadPackedBcd(right)));
}

TBcd BcdDivide(const TBcd& left, const TBcd& right) {
    return StorePackedBcd(BcdDivide(LoadPackedBcd(left), LoadPackedBcd(right)));
}

int BcdCompare(const TBcd& left, const TBcd& right) {
    return BcdCompare(LoadPackedBcd(left), LoadPackedBcd(right));
}

bool BcdIsValid(const TBcd& value) {
    try {
        LoadPackedBcd(value);
        return true;
    } catch (const EBcdException&) {
        return false;
    }
}

bool BcdIsZero(const TBcd& value) {
    return LoadPackedBcd(value).Digits.IsZero();
}

std::u16string BcdToGeneralText(const TBcd& value, int significantDigits) {
    const int digits = std::clamp(significantDigits, 1, MaxDigits);
    TPackedBcd decimal = LoadPackedBcd(value);
    if (decimal.Digits.IsZero()) {
        return u"0";
    }
    // Keep `digits` significant digits: as many places as remain after the leading digit.
    const int leadingExponent = decimal.Digits.DigitCount() - 1 - decimal.Places;
    RoundHalfEven(decimal, digits - 1 - leadingExponent);
    std::u16string text = PlainText<char16_t>(decimal);
    const auto point = text.find(u'.');
    const auto integerLength = point == std::u16string::npos ? text.size() : point;
    if (integerLength <= static_cast<std::size_t>(digits)) {
        return text;
    }
    // Scientific: the significant digits padded or cut to `digits`, the exponent of the first.
    const int count = decimal.Digits.DigitCount();
    const int exponent = count - 1 - decimal.Places;
    text.clear();
    if (decimal.Negative) {
        text += u'-';
    }
    for (int index = 0; index < digits; ++index) {
        if (index == 1) {
            text += u'.';
        }
        const unsigned digit = index < count ? decimal.Digits.Digit(count - 1 - index) : 0;
        text += static_cast<char16_t>(u'0' + digit);
    }
    text += u'E';
    std::array<char, 12> exponentText{};
    const auto end = std::to_chars(exponentText.begin(), exponentText.end(), exponent).ptr;
    text.append(exponentText.begin(), end);
    return text;
}

std::u16string BcdToPatternText(const TBcd& value, int decimals) {
    TPackedBcd decimal = LoadPackedBcd(value);
    RoundHalfEven(decimal, std::clamp(decimals, 0, MaxDigits));
    const std::u16string text = PlainText<char16_t>(decimal);
    const auto integerBegin = decimal.Negative ? std::size_t{1} : std::size_t{0};
    const auto point = text.find(u'.');
    const auto integerEnd = point == std::u16string::npos ? text.size() : point;
    std::u16string grouped = text.substr(0, integerBegin);
    for (auto index = integerBegin; index < integerEnd; ++index) {
        const auto remaining = integerEnd - index;
        if (index > integerBegin && remaining % 3 == 0) {
            grouped.push_back(u',');
        }
        grouped.push_back(text[index]);
    }
    grouped.append(text, integerEnd, std::u16string::npos);
    return grouped;
}

} // namespace kalvio
