// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/DualValue.h"
#include "engine/Bcd.h"
#include "engine/BcdDecimal.h"

namespace kalvio {

// Adds results to GT. The decimal sum is also kept unpacked, as the decimal arithmetic works on
// it, so that an addition unpacks only the result; a register written elsewhere (cleared,
// recalled, loaded) is noticed by its packed bytes and read afresh.
class TGrandTotalSum {
public:
    // Total becomes the sum of Total and Value in both forms, as AddDual gives it.
    void Add(TDualValue& Total, const TDualValue& Value);

private:
    // The register's decimal form as this object last wrote it, and the same value unpacked.
    TBcd FPacked{};
    TPackedBcd FSum;
    bool FIsHeld = false;
};

} // namespace kalvio
