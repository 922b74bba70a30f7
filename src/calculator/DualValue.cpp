// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/DualValue.h"

namespace kalvio {
namespace {

// The double result comes from the caller and is always kept. The decimal form is computed only
// when both operands have one. When BcdAdd or BcdSubtract throws EBcdException, BcdValue keeps its
// zero default and IsBcdValid is false; this is the pair that IsStoredBcdValid later recognises as
// invalid.
template <typename TOperation>
TDualValue CombineDual(const TDualValue& left, const TDualValue& right, double value,
                       TOperation operation) {
    TDualValue result;
    result.Value = value;
    if (!left.IsBcdValid || !right.IsBcdValid) {
        result.IsBcdValid = false;
        return result;
    }
    try {
        // Through a local: a failing operation may have written part of its result already.
        const TBcd bcdValue = operation(left.BcdValue, right.BcdValue);
        result.BcdValue = bcdValue;
    } catch (const EBcdException&) {
        result.IsBcdValid = false;
    }
    return result;
}

} // namespace

TDualValue TDualValue::FromDouble(double value) {
    TDualValue result;
    result.Value = value;
    try {
        // Through a local: a failing conversion may have written part of its result already.
        const TBcd bcdValue = DoubleToBcd(value);
        result.BcdValue = bcdValue;
    } catch (const EBcdException&) {
        result.IsBcdValid = false;
    }
    return result;
}

TDualValue TDualValue::FromBcd(const TBcd& bcdValue) {
    TDualValue result;
    // IsBcdValid keeps its default of true: a decimal result always has both forms.
    result.Value = BcdToDouble(bcdValue);
    result.BcdValue = bcdValue;
    return result;
}

TDualValue TDualValue::FromStored(double value, const TBcd& bcdValue) {
    TDualValue result;
    result.Value = value;
    result.IsBcdValid = IsStoredBcdValid(value, bcdValue);
    // An invalid pair keeps the zero default rather than the stored decimal form.
    if (result.IsBcdValid) {
        result.BcdValue = bcdValue;
    }
    return result;
}

bool IsStoredBcdValid(double value, const TBcd& bcdValue) {
    // A zero decimal form is the invalid marker only beside a non-zero double. So value 0 with a
    // zero decimal form is a real zero, and value 5 with a zero decimal form is invalid.
    return value == 0 || !BcdIsZero(bcdValue);
}

TDualValue AddDual(const TDualValue& left, const TDualValue& right) {
    return CombineDual(left, right, left.Value + right.Value, BcdAdd);
}

TDualValue SubtractDual(const TDualValue& left, const TDualValue& right) {
    return CombineDual(left, right, left.Value - right.Value, BcdSubtract);
}

} // namespace kalvio
