// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Bcd.h"

#include "engine/BcdDecimal.h"
#include "engine/BcdInteger.h"
#include "engine/BcdTextReader.h"
#include "engine/DoubleArithmetic.h"
#include "engine/DoubleText.h"
#include "engine/EngineErrors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace kalvio {

namespace {

constexpr int MaxDigits = TBcd::MaxDigits;

// Quotients keep at most this many decimals and are cut, not rounded: 1/3 gives 0.3333333333.
constexpr int DivisionPlaces = 10;
// Above this many integer digits a quotient keeps fewer than DivisionPlaces decimals.
constexpr int DivisionFullPlacesLimit = MaxDigits - DivisionPlaces;

// value * 10^exponent, if a 64-bit word holds it.
bool TryScale(std::uint64_t& value, int exponent) {
    // An exponent of zero or less leaves the value unchanged, so BcdDivide can pass shift and
    // -shift and only the positive one scales.
    for (; exponent > 0; --exponent) {
        if (__builtin_mul_overflow(value, std::uint64_t{10}, &value)) {
            return false;
        }
    }
    return true;
}

// Rounds to `places` decimals (negative: to tens, hundreds...) with halves to even; the digits
// dropped decide by their first digit and whether any after it is not zero.
void RoundHalfEven(TPackedBcd& value, int places) {
    if (value.Places <= places) {
        return;
    }
    const int dropped = value.Places - places;
    // Every digit is dropped and the value is below a tenth of the last kept unit, so it rounds to
    // zero. 0.004 to 0 places drops 3 of 1 digit; 0.6 to 0 places drops 1 of 1, and the 6 adds a
    // unit, giving 1.
    if (dropped > value.Digits.DigitCount()) {
        value = TPackedBcd{};
        return;
    }
    const unsigned first = value.Digits.Digit(dropped - 1);
    const bool belowHalf = first < 5;
    // 2.5 gives 2 and 3.5 gives 4, but 2.51 gives 3: a 5 followed by any non-zero digit is above
    // the half.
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

double BcdToDouble(const TPackedBcd& value) {
    std::uint64_t digits = 0;
    // Fast path when the digits fit a 64-bit word and ExactDecimalQuotient yields a value;
    // otherwise the plain text is read with from_chars, which rounds to the nearest double.
    if (value.Digits.TryToUInt64(digits) && digits != 0) {
        if (const auto magnitude = ExactDecimalQuotient(digits, value.Places)) {
            return value.Negative ? -*magnitude : *magnitude;
        }
    }
    if (value.Digits.IsZero()) {
        // A zero gives +0.0, even when the decimal is marked negative.
        return 0;
    }
    const std::string text = PlainText<char>(value);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

TPackedBcd IntegerToPackedBcd(std::int64_t value) {
    // The negation is done in unsigned arithmetic, so the smallest int64 gives 2^63 without signed
    // overflow.
    const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
    return {TPackedDigits::FromUInt64(magnitude), 0, value < 0};
}

std::int32_t BcdToInteger(TPackedBcd value, bool truncate) {
    if (value.Places > 0) {
        if (!truncate) {
            throw EConvertError("the decimal value is not an integer");
        }
        // Truncation drops the decimals of the magnitude, so it rounds toward zero: -2.7 gives -2.
        value.Digits.ShiftRightDigits(value.Places);
    }
    std::uint64_t magnitude = 0;
    // Negative values may reach 2^31, positive ones only 2^31 - 1, the 32-bit range.
    const std::uint64_t limit = value.Negative ? std::uint64_t{1} << 31 : (1U << 31) - 1;
    if (!value.Digits.TryToUInt64(magnitude) || magnitude > limit) {
        throw EConvertError("the decimal value is out of the 32-bit range");
    }
    return static_cast<std::int32_t>(value.Negative ? -static_cast<std::int64_t>(magnitude)
                                                    : static_cast<std::int64_t>(magnitude));
}

// Both operands are cut to the same places, as many as 64 digits leave beside the longer integer
// part; the aligned sum is exact, and a carry beyond 64 digits costs one more decimal.
TPackedBcd BcdAdd(TPackedBcd a, TPackedBcd b) {
    // 1.5 + 0.25 aligns both to 2 places, giving 150 + 25 = 175, that is 1.75.
    const int places = std::min(std::max(a.Places, b.Places),
                                MaxBcdPlaces(std::max(a.IntegerDigits(), b.IntegerDigits())));
    const auto align = [places](TPackedBcd& operand) {
        if (operand.Places > places) {
            operand.Digits.ShiftRightDigits(operand.Places - places);
        } else {
            operand.Digits.ShiftLeftDigits(places - operand.Places);
        }
        operand.Places = places;
    };
    align(a);
    align(b);
    // The larger magnitude comes first, so Subtract never goes below zero and the result takes
    // that operand's sign: 2 + (-5) becomes -5 + 2 = -3.
    if (a.Negative != b.Negative && a.Digits < b.Digits) {
        std::swap(a, b);
    }
    if (a.Negative != b.Negative) {
        a.Digits.Subtract(b.Digits);
    } else if (a.Digits.Add(b.Digits)) {
        if (places == 0) {
            RaiseBcdOverflow();
        }
        a.Digits.ShiftRightDigits(1);
        a.Digits.SetTopDigitOne();
        --a.Places;
    }
    a.StripTrailingZeros();
    return a;
}

TPackedBcd BcdSubtract(const TPackedBcd& left, TPackedBcd right) {
    // Flipping only a non-zero value keeps a zero from being marked negative.
    right.Negative = !right.Negative && !right.Digits.IsZero();
    return BcdAdd(left, right);
}

TPackedBcd BcdMultiply(const TPackedBcd& a, const TPackedBcd& b) {
    const bool negative = a.Negative != b.Negative;
    // The digit counts add to more than fit, so the product is formed in wide integers and checked
    // only after conversion.
    if (a.Digits.DigitCount() + b.Digits.DigitCount() > MaxDigits) {
        // Only the wide integers hold such a product until its trailing zeros are gone.
        TBcdDecimal product{a.Digits.ToInteger() * b.Digits.ToInteger(), a.Places + b.Places,
                            negative};
        return ToPackedBcdOrOverflow(product);
    }
    // Most products of typed numbers fit a machine word.
    std::uint64_t left = 0;
    std::uint64_t right = 0;
    std::uint64_t word = 0;
    const bool isWordProduct = a.Digits.TryToUInt64(left) && b.Digits.TryToUInt64(right) &&
                               !__builtin_mul_overflow(left, right, &word);
    TPackedBcd product{isWordProduct ? TPackedDigits::FromUInt64(word)
                                     : MultiplyShort(a.Digits, b.Digits),
                       a.Places + b.Places, negative};
    // Fits is checked after the strip, so trailing zeros of the product do not count against it:
    // 1.5 x 2.4 is 360 with 2 places, stored as 3.6.
    product.StripTrailingZeros();
    if (!product.Fits()) {
        RaiseBcdOverflow();
    }
    return product;
}

// The quotient of the magnitudes cut after the 10th decimal, or after the 64th digit when it
// has more than 54 integer digits.
TPackedBcd BcdDivide(const TPackedBcd& a, const TPackedBcd& b) {
    if (b.Digits.IsZero()) {
        throw EBcdException("decimal division by zero");
    }
    // quotient * 10^10 = a * 10^(b.Places - a.Places + 10) / b
    const int shift = b.Places - a.Places + DivisionPlaces;
    const bool negative = a.Negative != b.Negative;
    std::uint64_t dividend = 0;
    std::uint64_t divisor = 0;
    // Integer division cuts the quotient toward zero.
    if (a.Digits.TryToUInt64(dividend) && b.Digits.TryToUInt64(divisor) &&
        TryScale(dividend, shift) && TryScale(divisor, -shift)) {
        // At most 20 digits, 10 of them decimals: always held.
        TPackedBcd quotient{TPackedDigits::FromUInt64(dividend / divisor), DivisionPlaces,
                            negative};
        quotient.StripTrailingZeros();
        return quotient;
    }
    TBcdDecimal quotient;
    // A zero dividend gives the default zero, without a sign.
    if (a.Digits.IsZero()) {
        return ToPackedBcd(quotient);
    }
    TBcdInteger wideDividend = a.Digits.ToInteger();
    TBcdInteger wideDivisor = b.Digits.ToInteger();
    // A negative shift, when the dividend has more than 10 places beyond the divisor's, scales the
    // divisor instead.
    if (shift >= 0) {
        wideDividend.MultiplyPow10(shift);
    } else {
        wideDivisor.MultiplyPow10(-shift);
    }
    quotient.Coefficient = wideDividend / wideDivisor;
    quotient.Places = DivisionPlaces;
    quotient.Negative = negative;
    const int integerDigits = quotient.IntegerDigits();
    if (integerDigits > MaxDigits) {
        RaiseBcdOverflow();
    }
    // The decimals shrink so that all digits fit: a quotient with 60 integer digits keeps 4
    // decimals.
    if (integerDigits > DivisionFullPlacesLimit) {
        AlignPlaces(quotient, MaxDigits - integerDigits);
    }
    return ToPackedBcd(quotient);
}

// Exact; agrees with the sign of BcdSubtract wherever that difference can be held.
int BcdCompare(TPackedBcd a, TPackedBcd b) {
    // Sign -1, 0 or 1 from the digits, so a zero equals zero whatever its Negative flag.
    const int aSign = a.Digits.IsZero() ? 0 : (a.Negative ? -1 : 1);
    const int bSign = b.Digits.IsZero() ? 0 : (b.Negative ? -1 : 1);
    if (aSign != bSign || aSign == 0) {
        return aSign < bSign ? -1 : (aSign > bSign ? 1 : 0);
    }
    // More integer digits make the larger magnitude. With as many, the value with fewer places
    // still has at most 64 digits once given the other's places.
    const int aInteger = a.IntegerDigits();
    const int bInteger = b.IntegerDigits();
    if (aInteger != bInteger) {
        // For negative values a larger magnitude is the smaller value: -12.5 against -3 has 2
        // integer digits to 1 and returns -1.
        return aInteger < bInteger ? -aSign : aSign;
    }
    // 1.5 against 1.25 compares 150 with 125.
    const int places = std::max(a.Places, b.Places);
    a.Digits.ShiftLeftDigits(places - a.Places);
    b.Digits.ShiftLeftDigits(places - b.Places);
    const auto order = a.Digits <=> b.Digits;
    return order < 0 ? -aSign : (order > 0 ? aSign : 0);
}

bool TryStrToBcd(std::u16string_view text, TBcd& value) {
    TPackedBcd decimal;
    // On a text that is not read, `value` is left as it was.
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

TBcd DoubleToBcd(double value) {
    if (!std::isfinite(value)) {
        throw EBcdException("the value cannot be held as a decimal");
    }
    // The value of its 15-significant-digit text, built from the rounded digits without the text.
    const TRoundedInteger rounded = RoundToSignificantInteger(value, 15);
    TPackedBcd packed;
    packed.Digits = TPackedDigits::FromUInt64(rounded.Digits);
    packed.Negative = value < 0;
    if (packed.Digits.IsZero()) {
        return StorePackedBcd(packed);
    }
    // Without trailing zeros, so that the places are no more than the text has.
    const int zeros = packed.Digits.TrailingZeros();
    packed.Digits.ShiftRightDigits(zeros);
    const int lastDigitExponent = rounded.Exponent + zeros;
    if (lastDigitExponent >= 0) {
        // A whole number longer than the digit capacity cannot be held.
        if (lastDigitExponent + packed.Digits.DigitCount() > MaxDigits) {
            throw EBcdException("the value cannot be held as a decimal");
        }
        packed.Digits.ShiftLeftDigits(lastDigitExponent);
    } else {
        packed.Places = -lastDigitExponent;
        // Too many places beside the integer part cannot be held either.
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

// Valid means LoadPackedBcd accepts it; exceptions other than EBcdException propagate.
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
        // Missing digits are padded with zeros: 1E5 with 3 digits is "1.00E5", and with 1 digit it
        // has no point, "1E5".
        const unsigned digit = index < count ? decimal.Digits.Digit(count - 1 - index) : 0;
        text += static_cast<char16_t>(u'0' + digit);
    }
    text += u'E';
    std::array<char, 12> exponentText{};
    // to_chars writes a plain integer, so the exponent has no "+" and no leading zeros: "1.23E5",
    // "1.5E-7".
    const auto end = std::to_chars(exponentText.begin(), exponentText.end(), exponent).ptr;
    text.append(exponentText.begin(), end);
    return text;
}

std::u16string BcdToPatternText(const TBcd& value, int decimals) {
    TPackedBcd decimal = LoadPackedBcd(value);
    // Halves go to even here, and `decimals` is clamped to 0..MaxDigits.
    RoundHalfEven(decimal, std::clamp(decimals, 0, MaxDigits));
    const std::u16string text = PlainText<char16_t>(decimal);
    const auto integerBegin = decimal.Negative ? std::size_t{1} : std::size_t{0};
    const auto point = text.find(u'.');
    const auto integerEnd = point == std::u16string::npos ? text.size() : point;
    std::u16string grouped = text.substr(0, integerBegin);
    for (auto index = integerBegin; index < integerEnd; ++index) {
        const auto remaining = integerEnd - index;
        // A "," goes before every digit that starts a group of three counted from the point:
        // "-1234567.5" becomes "-1,234,567.5", and the sign is never followed by one.
        if (index > integerBegin && remaining % 3 == 0) {
            grouped.push_back(u',');
        }
        grouped.push_back(text[index]);
    }
    // The point and the decimals follow unchanged.
    grouped.append(text, integerEnd, std::u16string::npos);
    return grouped;
}

} // namespace kalvio
