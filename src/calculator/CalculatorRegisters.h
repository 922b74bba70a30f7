// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/DualValue.h"
#include "engine/Bcd.h"

#include <cstdint>

namespace kalvio {

// The calculator registers. Ans, PreAns, M and GT are kept in both number forms; X and Y exist
// once per arithmetic mode, each changed only by evaluations in its own mode. The counters are
// shared.
struct TCalculatorRegisters {
    TDualValue Ans;
    TDualValue PreAns;
    TDualValue VarM;
    TDualValue VarGT;
    double VarX = 0;
    double VarY = 0;
    TBcd BcdVarX{};
    TBcd BcdVarY{};
    std::int32_t VarMCount = 0;
    std::int32_t VarGTCount = 0;
};

// Counters wrap like the 32-bit integers they are, without signed overflow.
inline void IncrementCount(std::int32_t& counter) {
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1U);
}

} // namespace kalvio
