// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/GrandTotalSum.h"

#include <cstring>

namespace kalvio {

// When either side has no valid decimal form, the unpacked sum cannot match the register any more,
// so it is dropped and AddDual gives both forms.
void TGrandTotalSum::Add(TDualValue& Total, const TDualValue& Value) {
    if (!Total.IsBcdValid || !Value.IsBcdValid) {
        FIsHeld = false;
        Total = AddDual(Total, Value);
        return;
    }
    TDualValue sum;
    sum.Value = Total.Value + Value.Value;
    try {
        // The unpacked sum is reused only when the register still holds the exact bytes this
        // object last stored. A register that was cleared, recalled or loaded differs, so it is
        // unpacked afresh.
        const TPackedBcd total =
            FIsHeld && std::memcmp(&FPacked, &Total.BcdValue, sizeof FPacked) == 0
                ? FSum
                : LoadPackedBcd(Total.BcdValue);
        FSum = BcdAdd(total, LoadPackedBcd(Value.BcdValue));
        FPacked = StorePackedBcd(FSum);
        FIsHeld = true;
        sum.BcdValue = FPacked;
    } catch (const EBcdException&) {
        FIsHeld = false;
        sum.IsBcdValid = false;
    }
    Total = sum;
}

} // namespace kalvio
