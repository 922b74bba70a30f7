// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "engine/BcdInteger.h"
#include "engine/PackedDigits.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kalvio {

// A TBcd unpacked for arithmetic: Coefficient / 10^Places, with the sign.
struct TBcdDecimal {
    TBcdInteger Coefficient;
    int Places = 0;
    bool Negative = false;

    int IntegerDigits() const { return std::max(0, Coefficient.DigitCount() - Places); }
};

// The places a value with this many integer digits may have: 64 digits in all, at most 63 of
// them decimals (the places field has six bits).
inline int MaxBcdPlaces(int integerDigits) {
    return TBcd::MaxDigits - std::max(integerDigits, 1);
}

inline bool FitsBcd(int integerDigits, int places) {
    return integerDigits <= TBcd::MaxDigits && places <= MaxBcdPlaces(integerDigits);
}

inline bool FitsBcd(const TBcdDecimal& value) {
    return FitsBcd(value.IntegerDigits(), value.Places);
}

void StripTrailingZeros(TBcdDecimal& value);
// Truncates (toward zero) or extends the value to exactly `places` decimals.
void AlignPlaces(TBcdDecimal& value, int places);

// Validates (EBcdException for a Precision above 64 or a digit above 9) and strips trailing
// decimal zeros.
TBcdDecimal UnpackBcd(const TBcd& value);

[[noreturn]] void RaiseBcdInvalid();
[[noreturn]] void RaiseBcdOverflow();

// A TBcd on its packed digits: the working form of the decimal arithmetic, which aligns and adds
// on the digits as they are. Inline so that the digit words stay in registers.
struct TPackedBcd {
    TPackedDigits Digits;
    int Places = 0;
    bool Negative = false;

    int IntegerDigits() const { return std::max(0, Digits.DigitCount() - Places); }
    bool Fits() const { return FitsBcd(IntegerDigits(), Places); }

    void StripTrailingZeros() {
        if (Digits.Digit(0) != 0) { // the commonest: neither zero nor a trailing zero
            return;
        }
        if (Digits.IsZero()) {
            Places = 0;
            Negative = false;
            return;
        }
        const int zeros = std::min(Digits.TrailingZeros(), Places);
        Digits.ShiftRightDigits(zeros);
        Places -= zeros;
    }
};

inline TPackedBcd LoadPackedBcd(const TBcd& value) {
    if (value.Precision > TBcd::MaxDigits) {
        RaiseBcdInvalid();
    }
    TPackedBcd result;
    result.Digits = TPackedDigits::FromFraction(value.Fraction, value.Precision);
    result.Places = value.Places();
    result.Negative = value.IsNegative();
    result.StripTrailingZeros();
    return result;
}

// Canonical form: no trailing decimal zeros, Precision = max(digits, places), zero as all-zero
// bytes.
inline TBcd StorePackedBcd(TPackedBcd value) {
    value.StripTrailingZeros();
    TBcd result;
    if (value.Digits.IsZero()) {
        return result;
    }
    const int precision = std::max(value.Digits.DigitCount(), value.Places);
    value.Digits.ToFraction(result.Fraction, precision);
    result.Precision = static_cast<std::uint8_t>(precision);
    result.SignSpecialPlaces = static_cast<std::uint8_t>((value.Negative ? TBcd::SignBit : 0) |
                                                         (value.Places & TBcd::PlacesMask));
    return result;
}

// Positional text without trailing decimal zeros ("0" for zero). A negative Places (a value
// rounded to tens, hundreds...) stands for that many zeros after the digits.
template <typename TChar> std::basic_string<TChar> PlainText(const TPackedBcd& value);
extern template std::basic_string<char> PlainText(const TPackedBcd& value);
extern template std::basic_string<char16_t> PlainText(const TPackedBcd& value);

// The working form of a value that fits; strips its trailing decimal zeros in place.
TPackedBcd ToPackedBcd(TBcdDecimal& value);
// As ToPackedBcd, raising EBcdOverflowException for a value that needs more than 64 digits.
TPackedBcd ToPackedBcdOrOverflow(TBcdDecimal& value);
// Canonical packing of a value that fits; strips its trailing decimal zeros in place.
TBcd PackBcd(TBcdDecimal& value);

// The decimal library's operations on the working form, which an evaluation keeps between its
// operations so that only its result is packed. Each takes canonical values (as LoadPackedBcd
// gives them: no trailing decimal zeros, zero not negative) and gives one, with the results and
// errors of the TBcd operation of the same name; those are these between loads and a store
// (defined beside them in Bcd.cpp, so that they inline there).
TPackedBcd BcdAdd(TPackedBcd left, TPackedBcd right);
TPackedBcd BcdSubtract(const TPackedBcd& left, TPackedBcd right);
TPackedBcd BcdMultiply(const TPackedBcd& left, const TPackedBcd& right);
TPackedBcd BcdDivide(const TPackedBcd& left, const TPackedBcd& right);
int BcdCompare(TPackedBcd left, TPackedBcd right);
std::int32_t BcdToInteger(TPackedBcd value, bool truncate);
double BcdToDouble(const TPackedBcd& value);
TPackedBcd IntegerToPackedBcd(std::int64_t value);

} // namespace kalvio
