// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PackedDigits.h"

#include "engine/Bcd.h"

#include <algorithm>

namespace kalvio {

namespace {

// Eight digits to eight nibbles: the halves, quarters and digits are split in every lane at once
// (x / 100 and x / 10 by multiplication, exact for these ranges), then the byte lanes are
// squeezed into nibbles.
std::uint64_t LimbToPacked(std::uint32_t limb) {
    std::uint64_t lanes = std::uint64_t{limb / 10'000} << 32 | limb % 10'000;
    std::uint64_t high = ((lanes * 5243) >> 19) & 0x0000007F0000007F;
    lanes = (lanes - high * 100) | high << 16;
    high = ((lanes * 103) >> 10) & 0x000F000F000F000F;
    lanes = (lanes - high * 10) | high << 8;
    lanes = (lanes | lanes >> 4) & 0x00FF00FF00FF00FF;
    lanes = (lanes | lanes >> 8) & 0x0000FFFF0000FFFF;
    return (lanes | lanes >> 16) & 0xFFFFFFFF;
}

// Sixteen digits to two limbs at once: neighbouring nibbles, bytes and half-words combine in
// every lane; the low half of the result is the lower limb.
std::uint64_t WordToLimbPair(std::uint64_t word) {
    word = (word & 0x0F0F0F0F0F0F0F0F) + ((word >> 4) & 0x0F0F0F0F0F0F0F0F) * 10;
    word = (word & 0x00FF00FF00FF00FF) + ((word >> 8) & 0x00FF00FF00FF00FF) * 100;
    return (word & 0x0000FFFF0000FFFF) + ((word >> 16) & 0x0000FFFF0000FFFF) * 10'000;
}

} // namespace

void TPackedDigits::RaiseInvalidDigit() {
    throw EBcdException("invalid decimal value");
}

TPackedDigits TPackedDigits::FromInteger(const TBcdInteger& value) {
    TLimbs limbs{};
    const int count = std::min(value.LimbCount(), static_cast<int>(limbs.size()));
    for (int limb = 0; limb < count; ++limb) {
        limbs[static_cast<std::size_t>(limb)] = value.Limb(limb);
    }
    return FromLimbs(std::span(limbs).first(static_cast<std::size_t>(count)));
}

TBcdInteger TPackedDigits::ToInteger() const {
    TLimbs limbs;
    const int count = ToLimbs(limbs);
    TBcdInteger result;
    result.AssignLimbs(limbs.data(), count);
    return result;
}

int TPackedDigits::ToLimbs(TLimbs& limbs) const {
    const int count = (DigitCount() + 7) / 8;
    for (int word = 0; word * 2 < count; ++word) {
        const std::uint64_t pair = WordToLimbPair(FWords[word]);
        limbs[word * 2] = static_cast<std::uint32_t>(pair);
        limbs[word * 2 + 1] = static_cast<std::uint32_t>(pair >> 32);
    }
    return count;
}

bool TPackedDigits::TryToUInt64(std::uint64_t& value) const {
    constexpr std::uint64_t TopDigitsLimit = 0x1000; // three digits above the first word
    if ((FWords[2] | FWords[3]) != 0 || FWords[1] >= TopDigitsLimit) {
        return false;
    }
    constexpr std::uint64_t LimbBase = TBcdInteger::LimbBase;
    const std::uint64_t pair = WordToLimbPair(FWords[0]);
    value = (pair >> 32) * LimbBase + (pair & 0xFFFFFFFF);
    if (FWords[1] != 0) {
        value += WordToLimbPair(FWords[1]) * LimbBase * LimbBase;
    }
    return true;
}

// Limbs of zeros above the value are not converted: most values have one or two limbs.
TPackedDigits TPackedDigits::FromUInt64(std::uint64_t value) {
    constexpr std::uint64_t LimbBase = TBcdInteger::LimbBase;
    constexpr std::uint64_t TwoLimbsBase = LimbBase * LimbBase;
    TPackedDigits result;
    if (value < LimbBase) { // the commonest: a typed number or a small product
        result.FWords[0] = LimbToPacked(static_cast<std::uint32_t>(value));
        return result;
    }
    const std::uint64_t low = value % TwoLimbsBase;
    result.FWords[0] = LimbToPacked(static_cast<std::uint32_t>(low % LimbBase));
    if (low >= LimbBase) {
        result.FWords[0] |= LimbToPacked(static_cast<std::uint32_t>(low / LimbBase)) << 32;
    }
    if (value >= TwoLimbsBase) {
        result.FWords[1] = LimbToPacked(static_cast<std::uint32_t>(value / TwoLimbsBase));
    }
    return result;
}

TPackedDigits TPackedDigits::FromLimbs(std::span<const std::uint32_t> limbs) {
    TPackedDigits result;
    for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
        result.FWords[limb / 2] |= LimbToPacked(limbs[limb]) << (32 * (limb % 2));
    }
    return result;
}

// Schoolbook on the limbs: a column sums at most eight products below 10^16, which a 64-bit
// word holds, so the carries wait for one pass at the end. Only the columns and limbs in use are
// touched: most products have two or three limbs.
TPackedDigits MultiplyShort(const TPackedDigits& left, const TPackedDigits& right) {
    TPackedDigits::TLimbs a;
    TPackedDigits::TLimbs b;
    const int leftCount = left.ToLimbs(a);
    const int rightCount = right.ToLimbs(b);
    std::array<std::uint64_t, 16> columns;
    std::fill_n(columns.begin(), leftCount + rightCount, std::uint64_t{0});
    for (int i = 0; i < leftCount; ++i) {
        for (int j = 0; j < rightCount; ++j) {
            columns[static_cast<std::size_t>(i + j)] += std::uint64_t{a[i]} * b[j];
        }
    }
    // At most 64 digits: the limbs above the eighth are zero.
    TPackedDigits::TLimbs product;
    std::uint64_t carry = 0;
    int count = std::min(leftCount + rightCount, static_cast<int>(product.size()));
    for (int column = 0; column < count; ++column) {
        const std::uint64_t sum = columns[static_cast<std::size_t>(column)] + carry;
        product[static_cast<std::size_t>(column)] =
            static_cast<std::uint32_t>(sum % TBcdInteger::LimbBase);
        carry = sum / TBcdInteger::LimbBase;
    }
    while (count > 0 && product[static_cast<std::size_t>(count - 1)] == 0) {
        --count;
    }
    return TPackedDigits::FromLimbs(std::span(product).first(static_cast<std::size_t>(count)));
}

} // namespace kalvio
