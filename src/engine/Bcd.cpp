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
constexpr int DivisionPlaces = 10;
// Above this many integer digits a quotient keeps fewer than DivisionPlaces decimals.
constexpr int DivisionFullPlacesLimit = MaxDigits - DivisionPlaces;

// Positional text without trailing decimal zeros. A negative Places (a value rounded to tens,
// hundreds...) stands for that many zeros after the digits.
std::u16string PlainText(const TPackedBcd& value) {
    if (value.Digits.IsZero()) {
        return u"0";
    }
    const int places = value.Places;
    const int width = std::max(value.Digits.DigitCount(), places + 1);
    // Sign, 64 digits and the point; the zeros of a negative Places are appended.
    std::array<char16_t, MaxDigits + 2> buffer{};
    auto* out = buffer.data();
    if (value.Negative) {
        *out++ = u'-';
    }
    for (int position = width - 1; position >= 0; --position) {
        if (position == places - 1) {
            *out++ = u'.';
        }
        *out++ = static_cast<char16_t>(u'0' + value.Digits.Digit(position));
    }
    std::u16string text(buffer.data(), out);
    text.append(static_cast<std::size_t>(std::max(0, -places)), u'0');
    return text;
}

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

bool IsBlank(char16_t character) {
    return character == u' ' || character == u'\t';
}

bool IsDigit(char16_t character) {
    return character >= u'0' && character <= u'9';
}

class TDecimalTextReader {
public:
    explicit TDecimalTextReader(std::u16string_view text) : FText(text) {}

    bool Read(TPackedBcd& value);

private:
    bool ReadMantissa(TPackedBcd& value);
    bool ReadExponent(int& exponent);
    std::u16string_view ReadDigits() {
        const std::size_t begin = FPosition;
        while (FPosition < FText.size() && IsDigit(FText[FPosition])) {
            ++FPosition;
        }
        return FText.substr(begin, FPosition - begin);
    }
    void SkipBlanks() {
        while (FPosition < FText.size() && IsBlank(FText[FPosition])) {
            ++FPosition;
        }
    }
    bool At(char16_t character) const {
        return FPosition < FText.size() && FText[FPosition] == character;
    }

    std::u16string_view FText;
    std::size_t FPosition = 0;
};

bool TDecimalTextReader::Read(TPackedBcd& value) {
    SkipBlanks();
    bool negative = false;
    if (At(u'+') || At(u'-')) {
        negative = At(u'-');
        ++FPosition;
    }
    if (!ReadMantissa(value)) {
        return false;
    }
    int exponent = 0;
    const bool hasExponent = At(u'E') || At(u'e');
    if (hasExponent) {
        ++FPosition;
        if (!ReadExponent(exponent)) {
            return false;
        }
    }
    SkipBlanks();
    if (FPosition != FText.size()) {
        return false;
    }
    value.Negative = negative;
    value.StripTrailingZeros();
    if (value.Digits.IsZero() || exponent == 0) {
        return true;
    }
    // The exponent moves the decimal point; the result must be held without losing a digit.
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

// Digits with at most one point; leading zeros are skipped, decimals beyond what 64 digits can
// hold are dropped, and more than 64 integer digits are refused.
bool TDecimalTextReader::ReadMantissa(TPackedBcd& value) {
    std::u16string_view integer = ReadDigits();
    bool anyDigit = !integer.empty();
    while (!integer.empty() && integer.front() == u'0') {
        integer.remove_prefix(1);
    }
    if (integer.size() > static_cast<std::size_t>(MaxDigits)) {
        return false;
    }
    std::u16string_view fraction;
    if (At(u'.')) {
        ++FPosition;
        fraction = ReadDigits();
        anyDigit = anyDigit || !fraction.empty();
        fraction = fraction.substr(
            0, static_cast<std::size_t>(MaxBcdPlaces(static_cast<int>(integer.size()))));
    }
    if (!anyDigit) {
        return false;
    }
    value.Digits = TPackedDigits::FromDigitText(integer, fraction);
    value.Places = static_cast<int>(fraction.size());
    return true;
}

bool TDecimalTextReader::ReadExponent(int& exponent) {
    bool negative = false;
    if (At(u'+') || At(u'-')) {
        negative = At(u'-');
        ++FPosition;
    }
    if (FPosition >= FText.size() || !IsDigit(FText[FPosition])) {
        return false;
    }
    // Saturates far beyond any exponent a held value can have.
    constexpr int Saturation = 1'000'000;
    int magnitude = 0;
    while (FPosition < FText.size() && IsDigit(FText[FPosition])) {
        magnitude = std::min(Saturation, magnitude * 10 + (FText[FPosition++] - u'0'));
    }
    exponent = negative ? -magnitude : magnitude;
    return true;
}

// value * 10^exponent, if a 64-bit word holds it.
bool TryScale(std::uint64_t& value, int exponent) {
    for (; exponent > 0; --exponent) {
        if (__builtin_mul_overflow(value, std::uint64_t{10}, &value)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TryStrToBcd(std::u16string_view text, TBcd& value) {
    TPackedBcd decimal;
    if (!TDecimalTextReader(text).Read(decimal)) {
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
    return PlainText(LoadPackedBcd(value));
}

double BcdToDouble(const TBcd& value) {
    const TPackedBcd decimal = LoadPackedBcd(value);
    std::uint64_t digits = 0;
    if (decimal.Digits.TryToUInt64(digits) && digits != 0) {
        if (const auto magnitude = ExactDecimalQuotient(digits, decimal.Places)) {
            return decimal.Negative ? -*magnitude : *magnitude;
        }
    }
    const std::u16string text = PlainText(decimal);
    const std::string ascii(text.begin(), text.end());
    double result = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    return result;
}

TBcd DoubleToBcd(double value) {
    if (!std::isfinite(value)) {
        throw EBcdException("the value cannot be held as a decimal");
    }
    // The value of its 15-significant-digit text, built from the digits without the text.
    const TDecimalDigits digits = RoundToSignificantDigits(value, 15);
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
    TBcdDecimal decimal;
    const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
    decimal.Coefficient = TBcdInteger(magnitude);
    decimal.Negative = value < 0;
    return PackBcd(decimal);
}

std::int32_t BcdToInteger(const TBcd& value, bool truncate) {
    TPackedBcd decimal = LoadPackedBcd(value);
    if (decimal.Places > 0) {
        if (!truncate) {
            throw EConvertError("the decimal value is not an integer");
        }
        decimal.Digits.ShiftRightDigits(decimal.Places);
    }
    std::uint64_t magnitude = 0;
    const std::uint64_t limit = decimal.Negative ? std::uint64_t{1} << 31 : (1U << 31) - 1;
    if (!decimal.Digits.TryToUInt64(magnitude) || magnitude > limit) {
        throw EConvertError("the decimal value is out of the 32-bit range");
    }
    return static_cast<std::int32_t>(decimal.Negative ? -static_cast<std::int64_t>(magnitude)
                                                      : static_cast<std::int64_t>(magnitude));
}

// Both operands are cut to the same places, as many as 64 digits leave beside the longer integer
// part; the aligned sum is exact, and a carry beyond 64 digits costs one more decimal.
TBcd BcdAdd(const TBcd& left, const TBcd& right) {
    TPackedBcd a = LoadPackedBcd(left);
    TPackedBcd b = LoadPackedBcd(right);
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
    return StorePackedBcd(a);
}

TBcd BcdSubtract(const TBcd& left, const TBcd& right) {
    TBcd negated = right;
    negated.SignSpecialPlaces ^= TBcd::SignBit;
    return BcdAdd(left, negated);
}

TBcd BcdMultiply(const TBcd& left, const TBcd& right) {
    const TPackedBcd a = LoadPackedBcd(left);
    const TPackedBcd b = LoadPackedBcd(right);
    const bool negative = a.Negative != b.Negative;
    if (a.Digits.DigitCount() + b.Digits.DigitCount() > MaxDigits) {
        // Only the wide integers hold such a product until its trailing zeros are gone.
        TBcdDecimal product{a.Digits.ToInteger() * b.Digits.ToInteger(), a.Places + b.Places,
                            negative};
        return PackBcdOrOverflow(product);
    }
    TPackedBcd product{MultiplyShort(a.Digits, b.Digits), a.Places + b.Places, negative};
    product.StripTrailingZeros();
    if (!product.Fits()) {
        RaiseBcdOverflow();
    }
    return StorePackedBcd(product);
}

// The quotient of the magnitudes cut after the 10th decimal, or after the 64th digit when it
// has more than 54 integer digits.
TBcd BcdDivide(const TBcd& left, const TBcd& right) {
    const TPackedBcd a = LoadPackedBcd(left);
    const TPackedBcd b = LoadPackedBcd(right);
    if (b.Digits.IsZero()) {
        throw EBcdException("decimal division by zero");
    }
    // quotient * 10^10 = a * 10^(b.Places - a.Places + 10) / b
    const int shift = b.Places - a.Places + DivisionPlaces;
    const bool negative = a.Negative != b.Negative;
    std::uint64_t dividend = 0;
    std::uint64_t divisor = 0;
    if (a.Digits.TryToUInt64(dividend) && b.Digits.TryToUInt64(divisor) &&
        TryScale(dividend, shift) && TryScale(divisor, -shift)) {
        // At most 20 digits, 10 of them decimals: always held.
        return StorePackedBcd(
            {TPackedDigits::FromUInt64(dividend / divisor), DivisionPlaces, negative});
    }
    TBcdDecimal quotient;
    if (a.Digits.IsZero()) {
        return PackBcd(quotient);
    }
    TBcdInteger wideDividend = a.Digits.ToInteger();
    TBcdInteger wideDivisor = b.Digits.ToInteger();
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
    if (integerDigits > DivisionFullPlacesLimit) {
        AlignPlaces(quotient, MaxDigits - integerDigits);
    }
    return PackBcd(quotient);
}

// Exact; agrees with the sign of BcdSubtract wherever that difference can be held.
int BcdCompare(const TBcd& left, const TBcd& right) {
    TPackedBcd a = LoadPackedBcd(left);
    TPackedBcd b = LoadPackedBcd(right);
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
        return aInteger < bInteger ? -aSign : aSign;
    }
    const int places = std::max(a.Places, b.Places);
    a.Digits.ShiftLeftDigits(places - a.Places);
    b.Digits.ShiftLeftDigits(places - b.Places);
    const auto order = a.Digits <=> b.Digits;
    return order < 0 ? -aSign : (order > 0 ? aSign : 0);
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
    std::u16string text = PlainText(decimal);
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
    const std::u16string text = PlainText(decimal);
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
