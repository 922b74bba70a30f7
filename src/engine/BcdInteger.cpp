// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdInteger.h"

#include "engine/Bcd.h"

#include <algorithm>

namespace kalvio {

namespace {

// Powers of ten from 10^0 up, indexed by a digit count below one limb (exponent % LimbDigits), so
// that shifts by part of a limb become one MultiplySmall or DivideSmall.
constexpr std::array<std::uint32_t, 9> SmallPow10 = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// Binary search over the thresholds of 10^1 to 10^7; a limb of 0 counts as 1 digit. Example: 12345
// is at least 10'000 but below 100'000, giving 5.
int DigitsOfLimb(std::uint32_t limb) {
    if (limb >= 10'000) {
        if (limb >= 1'000'000) {
            return limb >= 10'000'000 ? 8 : 7;
        }
        return limb >= 100'000 ? 6 : 5;
    }
    if (limb >= 100) {
        return limb >= 1'000 ? 4 : 3;
    }
    return limb >= 10 ? 2 : 1;
}

} // namespace

// Splits the value into base 10^8 limbs, least significant first. Example: 12345678901 gives limbs
// [45678901, 123]. A 64-bit value needs at most 3 limbs, and 0 leaves FSize at 0, the form of
// zero.
TBcdInteger::TBcdInteger(std::uint64_t value) {
    while (value != 0) {
        FLimbs[FSize++] = static_cast<std::uint32_t>(value % LimbBase);
        value /= LimbBase;
    }
}

// An exponent of 0 or below leaves 1, because MultiplyPow10 ignores it; too large an exponent
// throws through CheckCapacity.
TBcdInteger TBcdInteger::Pow10(int exponent) {
    TBcdInteger result(1);
    result.MultiplyPow10(exponent);
    return result;
}

// Called before any write past the current size, so FLimbs is never indexed beyond MaxLimbs.
void TBcdInteger::CheckCapacity(int limbs) {
    if (limbs > MaxLimbs) {
        throw EBcdOverflowException("decimal overflow");
    }
}

// Restores the rule that the top limb in use is non-zero; zero ends with FSize 0. Equality and
// ordering compare sizes first and rely on this.
void TBcdInteger::Trim() {
    while (FSize > 0 && FLimbs[FSize - 1] == 0) {
        --FSize;
    }
}

void TBcdInteger::AssignLimbs(const std::uint32_t* limbs, int count) {
    CheckCapacity(count);
    std::copy(limbs, limbs + count, FLimbs.begin());
    // Clears the limbs between the new count and the old size. Addition and subtraction read the
    // shorter operand's limbs past its FSize, so every limb beyond FSize must stay 0.
    std::fill(FLimbs.begin() + count, FLimbs.begin() + std::max(count, FSize), 0U);
    FSize = count;
    Trim();
}

int TBcdInteger::DigitCount() const {
    if (FSize == 0) {
        return 0;
    }
    // Each limb below the top holds exactly 8 digits. Example: [45678901, 123] gives 1 * 8 + 3 =
    // 11.
    return (FSize - 1) * LimbDigits + DigitsOfLimb(FLimbs[FSize - 1]);
}

int TBcdInteger::TrailingZeros() const {
    int index = 0;
    // Whole zero limbs count 8 zeros each; the first non-zero limb then adds its own trailing
    // zeros. Example: [0, 1200] gives 8 + 2 = 10.
    while (index < FSize && FLimbs[index] == 0) {
        ++index;
    }
    // Reached only for zero, since the top limb is non-zero.
    if (index == FSize) {
        return 0;
    }
    int zeros = index * LimbDigits;
    for (std::uint32_t limb = FLimbs[index]; limb % 10 == 0; limb /= 10) {
        ++zeros;
    }
    return zeros;
}

bool TBcdInteger::TryToUInt64(std::uint64_t& value) const {
    std::uint64_t result = 0;
    // Horner evaluation from the top limb, checking every multiply and add for 64-bit overflow; on
    // failure `value` is left unchanged.
    for (int index = FSize - 1; index >= 0; --index) {
        if (__builtin_mul_overflow(result, std::uint64_t{LimbBase}, &result) ||
            __builtin_add_overflow(result, std::uint64_t{FLimbs[index]}, &result)) {
            return false;
        }
    }
    value = result;
    return true;
}

void TBcdInteger::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int index = 0; index < FSize; ++index) {
        // A limb below 10^8 times a 32-bit factor plus the carry stays far below 2^64.
        // MultiplyPow10 passes at most 10^7, so the final carry is below LimbBase and fits one new
        // limb.
        const std::uint64_t product = std::uint64_t{FLimbs[index]} * factor + carry;
        FLimbs[index] = static_cast<std::uint32_t>(product % LimbBase);
        carry = product / LimbBase;
    }
    if (carry != 0) {
        CheckCapacity(FSize + 1);
        FLimbs[FSize++] = static_cast<std::uint32_t>(carry);
    }
}

namespace {

// A constant divisor lets the compiler replace the division by a multiplication.
template <std::uint32_t Divisor> std::uint32_t DivideLimbs(std::uint32_t* limbs, int size) {
    std::uint64_t remainder = 0;
    // From the top limb down, `current` is below Divisor * LimbBase, so each quotient limb is
    // below LimbBase and the remainder below Divisor.
    for (int index = size - 1; index >= 0; --index) {
        const std::uint64_t current = remainder * TBcdInteger::LimbBase + limbs[index];
        limbs[index] = static_cast<std::uint32_t>(current / Divisor);
        remainder = current % Divisor;
    }
    return static_cast<std::uint32_t>(remainder);
}

// Any other divisor: each partial quotient is below LimbBase, so the double estimate through the
// reciprocal is off by less than 1 and one correction makes it exact, without a hardware
// division per limb.
std::uint32_t DivideLimbs(std::uint32_t* limbs, int size, std::uint32_t divisor) {
    const double reciprocal = 1.0 / divisor;
    std::uint64_t remainder = 0;
    for (int index = size - 1; index >= 0; --index) {
        const std::uint64_t current = remainder * TBcdInteger::LimbBase + limbs[index];
        auto quotient = static_cast<std::uint64_t>(static_cast<double>(current) * reciprocal);
        auto rest =
            static_cast<std::int64_t>(current) - static_cast<std::int64_t>(quotient * divisor);
        if (rest < 0) {
            --quotient;
            rest += divisor;
        } else if (rest >= static_cast<std::int64_t>(divisor)) {
            ++quotient;
            rest -= divisor;
        }
        limbs[index] = static_cast<std::uint32_t>(quotient);
        remainder = static_cast<std::uint64_t>(rest);
    }
    return static_cast<std::uint32_t>(remainder);
}

// Divides by the one of `Divisors` that equals `divisor` with its constant loop; false when
// none does.
template <std::uint32_t... Divisors>
bool DivideByConstant(std::uint32_t divisor, std::uint32_t* limbs, int size,
                      std::uint32_t& remainder) {
    // The fold stops at the first matching divisor; the comma stores the remainder and then yields
    // true.
    return ((divisor == Divisors && (remainder = DivideLimbs<Divisors>(limbs, size), true)) || ...);
}

} // namespace

std::uint32_t TBcdInteger::DivideSmall(std::uint32_t divisor) {
    // Division by 1 leaves the value unchanged, with no remainder.
    if (divisor == 1) {
        return 0;
    }
    std::uint32_t remainder = 0;
    if (!DivideByConstant<10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000>(
            divisor, FLimbs.data(), FSize, remainder)) {
        remainder = DivideLimbs(FLimbs.data(), FSize, divisor);
    }
    // The top limb may have become 0, for example when dividing [5, 3] by 10.
    Trim();
    return remainder;
}

TBcdInteger& TBcdInteger::MultiplyPow10(int exponent) {
    if (FSize == 0 || exponent <= 0) {
        return *this;
    }
    // Whole limbs move up by exponent / 8, and the remaining digits go through one MultiplySmall.
    // Example: exponent 19 shifts by 2 limbs (16 digits), then multiplies by 10^3. Zero and
    // exponents of 0 or below return unchanged.
    const int shift = exponent / LimbDigits;
    if (shift > 0) {
        CheckCapacity(FSize + shift);
        // The ranges overlap towards higher indices, so the copy has to run backwards.
        std::copy_backward(FLimbs.begin(), FLimbs.begin() + FSize, FLimbs.begin() + FSize + shift);
        std::fill(FLimbs.begin(), FLimbs.begin() + shift, 0U);
        FSize += shift;
    }
    MultiplySmall(SmallPow10[exponent % LimbDigits]);
    return *this;
}

TBcdInteger& TBcdInteger::DividePow10(int exponent) {
    if (FSize == 0 || exponent <= 0) {
        return *this;
    }
    const int shift = exponent / LimbDigits;
    // All limbs shift out, so the truncated result is 0.
    if (shift >= FSize) {
        *this = TBcdInteger();
        return *this;
    }
    if (shift > 0) {
        std::copy(FLimbs.begin() + shift, FLimbs.begin() + FSize, FLimbs.begin());
        // Zeroes the vacated top limbs, keeping every limb past FSize at 0.
        std::fill(FLimbs.begin() + FSize - shift, FLimbs.begin() + FSize, 0U);
        FSize -= shift;
    }
    // Example: [45678901, 123] (12345678901) with exponent 10 drops one limb, leaving 123, then
    // divides by 100, giving 1.
    DivideSmall(SmallPow10[exponent % LimbDigits]);
    return *this;
}

TBcdInteger TBcdInteger::ModPow10(int exponent) const {
    TBcdInteger result;
    if (exponent <= 0) {
        return result;
    }
    const int whole = exponent / LimbDigits;
    // Only the limbs below 10^exponent matter, plus the partly kept one at index `whole`. If the
    // value has fewer limbs, it is already below 10^exponent and returns unchanged.
    const int count = std::min(FSize, whole + 1);
    std::copy(FLimbs.begin(), FLimbs.begin() + count, result.FLimbs.begin());
    result.FSize = count;
    if (count == whole + 1) {
        // Example: [45678901, 123] with exponent 10 keeps 123 % 100 = 23, giving 2345678901. When
        // exponent % 8 is 0 the limb becomes 0 and Trim drops it.
        result.FLimbs[whole] %= SmallPow10[exponent % LimbDigits];
    }
    result.Trim();
    return result;
}

bool operator==(const TBcdInteger& left, const TBcdInteger& right) {
    return left.FSize == right.FSize &&
           std::equal(left.FLimbs.begin(), left.FLimbs.begin() + left.FSize, right.FLimbs.begin());
}

std::strong_ordering operator<=>(const TBcdInteger& left, const TBcdInteger& right) {
    // With trimmed limbs, more limbs means a larger value.
    if (left.FSize != right.FSize) {
        return left.FSize <=> right.FSize;
    }
    for (int index = left.FSize - 1; index >= 0; --index) {
        if (left.FLimbs[index] != right.FLimbs[index]) {
            return left.FLimbs[index] <=> right.FLimbs[index];
        }
    }
    return std::strong_ordering::equal;
}

TBcdInteger operator+(const TBcdInteger& left, const TBcdInteger& right) {
    TBcdInteger result;
    const int size = std::max(left.FSize, right.FSize);
    std::uint32_t carry = 0;
    for (int index = 0; index < size; ++index) {
        // The shorter operand's limbs past its size are 0, and the sum stays at most 2 * 10^8 - 1.
        std::uint32_t sum = left.FLimbs[index] + right.FLimbs[index] + carry;
        carry = sum >= TBcdInteger::LimbBase ? 1 : 0;
        result.FLimbs[index] = sum - carry * TBcdInteger::LimbBase;
    }
    result.FSize = size;
    if (carry != 0) {
        TBcdInteger::CheckCapacity(size + 1);
        result.FLimbs[result.FSize++] = 1;
    }
    return result;
}

TBcdInteger operator-(const TBcdInteger& left, const TBcdInteger& right) {
    TBcdInteger result;
    std::uint32_t borrow = 0;
    for (int index = 0; index < left.FSize; ++index) {
        // Relies on left >= right, so no borrow is left after the top limb; `right`'s limbs past
        // its size read as 0.
        const std::uint32_t subtrahend = right.FLimbs[index] + borrow;
        if (left.FLimbs[index] >= subtrahend) {
            result.FLimbs[index] = left.FLimbs[index] - subtrahend;
            borrow = 0;
        } else {
            result.FLimbs[index] = left.FLimbs[index] + TBcdInteger::LimbBase - subtrahend;
            borrow = 1;
        }
    }
    result.FSize = left.FSize;
    result.Trim();
    return result;
}

TBcdInteger operator*(const TBcdInteger& left, const TBcdInteger& right) {
    TBcdInteger result;
    if (left.FSize == 0 || right.FSize == 0) {
        return result;
    }
    // The product has `size` - 1 or `size` limbs; only the first is checked before the columns are
    // written.
    const int size = left.FSize + right.FSize;
    TBcdInteger::CheckCapacity(size - 1);
    // Column sums: at most 18 products below 10^16 each, far inside 64 bits.
    std::uint64_t carry = 0;
    for (int column = 0; column < size - 1; ++column) {
        std::uint64_t sum = carry;
        // Restricts the index to pairs where both limb indices are in range. Example: with 2 and 3
        // limbs, column 3 uses only left[1] * right[2].
        const int first = std::max(0, column - right.FSize + 1);
        const int last = std::min(column, left.FSize - 1);
        for (int index = first; index <= last; ++index) {
            sum += std::uint64_t{left.FLimbs[index]} * right.FLimbs[column - index];
        }
        result.FLimbs[column] = static_cast<std::uint32_t>(sum % TBcdInteger::LimbBase);
        carry = sum / TBcdInteger::LimbBase;
    }
    result.FSize = size - 1;
    if (carry != 0) {
        TBcdInteger::CheckCapacity(size);
        result.FLimbs[result.FSize++] = static_cast<std::uint32_t>(carry);
    }
    return result;
}

TBcdInteger operator/(const TBcdInteger& dividend, const TBcdInteger& divisor) {
    TBcdInteger quotient;
    // A one-limb divisor goes through DivideSmall. Otherwise a dividend below the divisor leaves
    // the quotient at 0.
    if (divisor.FSize == 1) {
        quotient = dividend;
        quotient.DivideSmall(divisor.FLimbs[0]);
    } else if (dividend >= divisor) {
        TBcdInteger::DivModLong(dividend, divisor, quotient, nullptr);
    }
    return quotient;
}

void TBcdInteger::DivMod(const TBcdInteger& dividend, const TBcdInteger& divisor,
                         TBcdInteger& quotient, TBcdInteger& remainder) {
    if (divisor.FSize == 1) {
        quotient = dividend;
        remainder = TBcdInteger(quotient.DivideSmall(divisor.FLimbs[0]));
    } else if (dividend < divisor) {
        quotient = TBcdInteger();
        remainder = dividend;
    } else {
        DivModLong(dividend, divisor, quotient, &remainder);
    }
}

// Long division (Knuth, algorithm D) in base 10^8 for divisors of two limbs or more and a
// dividend at least as large as the divisor.
void TBcdInteger::DivModLong(const TBcdInteger& dividend, const TBcdInteger& divisor,
                             TBcdInteger& quotient, TBcdInteger* remainder) {
    constexpr std::uint64_t Base = LimbBase;
    const int n = divisor.FSize;
    const int m = dividend.FSize - n;
    // Scaling both by d makes the divisor's top limb at least Base / 2, so that the estimate
    // from the top two limbs is at most two too large.
    const auto d = static_cast<std::uint32_t>(Base / (std::uint64_t{divisor.FLimbs[n - 1]} + 1));
    // One limb more than MaxLimbs, to hold the carry that scaling by d can add on top of the
    // dividend.
    std::array<std::uint32_t, MaxLimbs + 1> u{};
    std::array<std::uint32_t, MaxLimbs> v{};
    std::uint64_t carry = 0;
    for (int index = 0; index < dividend.FSize; ++index) {
        const std::uint64_t product = std::uint64_t{dividend.FLimbs[index]} * d + carry;
        u[index] = static_cast<std::uint32_t>(product % Base);
        carry = product / Base;
    }
    u[dividend.FSize] = static_cast<std::uint32_t>(carry);
    carry = 0;
    for (int index = 0; index < n; ++index) {
        const std::uint64_t product = std::uint64_t{divisor.FLimbs[index]} * d + carry;
        v[index] = static_cast<std::uint32_t>(product % Base);
        carry = product / Base;
    }

    quotient = TBcdInteger();
    // Each round divides the n + 1 limbs u[j..j+n] by v, giving quotient limb j and leaving the
    // partial remainder in u[j..j+n-1].
    for (int j = m; j >= 0; --j) {
        const std::uint64_t top = std::uint64_t{u[j + n]} * Base + u[j + n - 1];
        std::uint64_t estimate = top / v[n - 1];
        std::uint64_t rest = top % v[n - 1];
        // Corrects the estimate from the top two limbs with the third. Once `rest` reaches Base
        // the test cannot hold again, so the loop stops. Divisors here have at least two limbs, so
        // v[n - 2] exists.
        while (estimate >= Base || estimate * v[n - 2] > rest * Base + u[j + n - 2]) {
            --estimate;
            rest += v[n - 1];
            if (rest >= Base) {
                break;
            }
        }
        // The products do not depend on the borrow, so only a short add chain is serial.
        std::uint64_t borrow = 0;
        for (int index = 0; index < n; ++index) {
            // Multiplies the divisor by the estimate and subtracts it from the window; the
            // product's high part becomes the borrow into the next limb.
            const std::uint64_t product = estimate * v[index];
            auto difference = static_cast<std::int64_t>(u[index + j]) -
                              static_cast<std::int64_t>(product % Base) -
                              static_cast<std::int64_t>(borrow);
            borrow = product / Base;
            // difference > -2 * Base, as the incoming borrow is at most Base.
            while (difference < 0) {
                difference += static_cast<std::int64_t>(Base);
                ++borrow;
            }
            u[index + j] = static_cast<std::uint32_t>(difference);
        }
        // A top limb that cannot absorb the borrow means the window went negative.
        if (u[j + n] >= borrow) {
            u[j + n] -= static_cast<std::uint32_t>(borrow);
        } else {
            // The estimate was one too large: add the divisor back.
            --estimate;
            std::uint32_t addCarry = 0;
            for (int index = 0; index < n; ++index) {
                std::uint32_t sum = u[index + j] + v[index] + addCarry;
                addCarry = sum >= LimbBase ? 1 : 0;
                u[index + j] = sum - addCarry * LimbBase;
            }
            // The final carry of the add-back cancels the earlier wrap, so the top limb becomes 0.
            u[j + n] = 0;
        }
        // After the correction the estimate is below Base, so it fits a limb.
        quotient.FLimbs[j] = static_cast<std::uint32_t>(estimate);
    }
    // Limbs of `quotient` above m stay 0 from the reset.
    quotient.FSize = m + 1;
    quotient.Trim();

    if (remainder != nullptr) {
        // Cleared first, so limbs past the new size are 0.
        remainder->FLimbs.fill(0);
        std::copy(u.begin(), u.begin() + n, remainder->FLimbs.begin());
        remainder->FSize = n;
        remainder->Trim();
        // u holds the remainder times d, so this division is exact; a d of 1 returns at once.
        remainder->DivideSmall(d);
    }
}

} // namespace kalvio
