// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdDecimal.h"

#include <array>
#include <string>

namespace kalvio {

namespace {

// Converts between the stored TBcd, the unpacked TBcdDecimal on a big-integer coefficient and the
// TPackedBcd working form, and writes plain positional text from the working form. UnpackBcd reads
// through LoadPackedBcd, which validates the digits and strips trailing zeros. ToPackedBcd,
// ToPackedBcdOrOverflow and PackBcd strip the caller's TBcdDecimal in place before checking the
// 64-digit limit.
constexpr int MaxDigits = TBcd::MaxDigits;

} // namespace

void RaiseBcdInvalid() {
    throw EBcdException("invalid decimal value");
}

void RaiseBcdOverflow() {
    throw EBcdOverflowException("decimal overflow");
}

void StripTrailingZeros(TBcdDecimal& value) {
    if (value.Coefficient.IsZero()) {
        value.Places = 0;
        value.Negative = false;
        return;
    }
    // Bounding by Places keeps integer zeros: 1.200 (coefficient 1200, Places 3) becomes 12 with
    // Places 1, while 1200 with Places 0 stays as it is.
    const int zeros = std::min(value.Coefficient.TrailingZeros(), value.Places);
    value.Coefficient.DividePow10(zeros);
    value.Places -= zeros;
}

void AlignPlaces(TBcdDecimal& value, int places) {
    if (value.Places > places) {
        // Integer division truncates toward zero: 1.239 aligned to 2 places becomes coefficient
        // 123, that is 1.23.
        value.Coefficient.DividePow10(value.Places - places);
    } else {
        value.Coefficient.MultiplyPow10(places - value.Places);
    }
    value.Places = places;
}

TBcdDecimal UnpackBcd(const TBcd& value) {
    const TPackedBcd packed = LoadPackedBcd(value);
    TBcdDecimal result;
    result.Coefficient = packed.Digits.ToInteger();
    result.Places = packed.Places;
    result.Negative = packed.Negative;
    return result;
}

template <typename TChar> std::basic_string<TChar> PlainText(const TPackedBcd& value) {
    if (value.Digits.IsZero()) {
        return {TChar{'0'}};
    }
    const int places = value.Places;
    // The width covers at least one digit above the decimals, so a value below one is written with
    // its leading zero.
    const int width = std::max(value.Digits.DigitCount(), places + 1);
    // Sign, 64 digits and the point; the zeros of a negative Places are appended.
    std::array<TChar, MaxDigits + 2> buffer;
    TChar* out = buffer.data();
    if (value.Negative) {
        *out++ = TChar{'-'};
    }
    out = value.Digits.WriteDigits(width, std::max(places, 0), out);
    if (places > 0) {
        *out++ = TChar{'.'};
        out = value.Digits.WriteDigits(places, 0, out);
    }
    std::basic_string<TChar> text(buffer.data(), out);
    // Digits 12 with Places -2 give "1200".
    text.append(static_cast<std::size_t>(std::max(0, -places)), TChar{'0'});
    return text;
}

template std::basic_string<char> PlainText(const TPackedBcd& value);
template std::basic_string<char16_t> PlainText(const TPackedBcd& value);

TPackedBcd ToPackedBcd(TBcdDecimal& value) {
    StripTrailingZeros(value);
    if (value.Coefficient.DigitCount() > TBcd::MaxDigits) {
        RaiseBcdOverflow();
    }
    TPackedBcd packed;
    packed.Digits = TPackedDigits::FromInteger(value.Coefficient);
    packed.Places = value.Places;
    packed.Negative = value.Negative;
    return packed;
}

TPackedBcd ToPackedBcdOrOverflow(TBcdDecimal& value) {
    StripTrailingZeros(value);
    // This also bounds places: 64 digits that are all decimals pass ToPackedBcd's digit count but
    // fail here, since MaxBcdPlaces(0) is 63.
    if (!FitsBcd(value)) {
        RaiseBcdOverflow();
    }
    return ToPackedBcd(value);
}

TBcd PackBcd(TBcdDecimal& value) {
    return StorePackedBcd(ToPackedBcd(value));
}

} // namespace kalvio
