// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdReciprocalDivisor.h"

namespace kalvio {

TBcdReciprocalDivisor::TBcdReciprocalDivisor(const TBcdInteger& divisor, int shift)
    : FDivisor(divisor), FShift(shift) {
    // Z = floor(10^scale / X) carries QuotientDigits + GuardDigits digits below the quotient's
    // units, so dropping that many digits of Q * Z leaves Q * 10^shift / X.
    const int scale = QuotientDigits + GuardDigits + shift;
    // X has DigitCount digits, so Z has about scale - (DigitCount - 1) digits.
    const int reciprocalDigits = scale - (divisor.DigitCount() - 1);
    // A reciprocal is made only for a non-zero X whose Z, times a dividend of up to 64 digits,
    // fits a TBcdInteger.
    if (!divisor.IsZero() && scale < TBcdInteger::MaxDigits &&
        reciprocalDigits <= TBcdInteger::MaxDigits - QuotientDigits) {
        FReciprocal = TBcdInteger::Pow10(scale) / divisor;
    }
}

TBcdInteger TBcdReciprocalDivisor::Divide(const TBcdInteger& dividend) const {
    if (!IsFast()) {
        return LongDivide(dividend);
    }
    TBcdInteger estimate = dividend * FReciprocal;
    constexpr int GuardLimb = QuotientDigits / TBcdInteger::LimbDigits;
    // This limb holds the guard digits just below the cut; all nines there means the truncated
    // estimate may be one short, so the exact division decides.
    if (estimate.LimbCount() > GuardLimb && estimate.Limb(GuardLimb) == TBcdInteger::LimbBase - 1) {
        return LongDivide(dividend);
    }
    estimate.DividePow10(QuotientDigits + GuardDigits);
    return estimate;
}

TBcdInteger TBcdReciprocalDivisor::LongDivide(const TBcdInteger& dividend) const {
    TBcdInteger scaled = dividend;
    // Exact path: Q * 10^shift divided by X, used when not fast or when the guard digits are all
    // nines.
    scaled.MultiplyPow10(FShift);
    return scaled / FDivisor;
}

} // namespace kalvio
