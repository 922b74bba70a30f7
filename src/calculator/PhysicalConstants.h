// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kalvio {

// One entry of the constant registration's list: its name, which is also the description it
// suggests, and its value.
struct TPhysicalConstant {
    std::u16string_view Name;
    double Value;
};

// The eleven constants in list order.
std::span<const TPhysicalConstant> PhysicalConstantTable();

// The text a value puts into the value field: the round-trip form of the settings file.
std::u16string ConstantValueText(double Value);

// The message the constant registration shows before it may close with OK; empty when the value
// and the name pass. Only the first failure is reported.
std::u16string CheckConstantEntries(std::u16string_view ValueText, std::u16string_view Name);

// How a registration ended. A refused name changes nothing; a value the assignment refuses
// shows its error word, as any assignment does.
enum TConstantOutcome : std::uint8_t { coStored, coNameRefused, coValueRefused };

// What the dialog says when a registration failed after its entries passed; empty for coStored.
std::u16string ConstantOutcomeMessage(TConstantOutcome Outcome);

} // namespace kalvio
