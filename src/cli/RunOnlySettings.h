// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/Calculator.h"
#include "cli/CliOptions.h"
#include "engine/AngleType.h"

namespace kalvio {

// The settings the command-line options can set, as the calculator holds them.
struct TOptionSettings {
    bool IsBigDecimal;
    TAngleType AngleMode;
    int SignificantDigits;
    int BcdSignificantDigits;

    static TOptionSettings Of(const TCalculator& calculator);
};

// Options apply to one run. The settings go back to what the settings file gave before they are
// saved, except those an input changed during the run (a typed "@RAD"): those are saved as the
// window would save them.
class TRunOnlySettings {
public:
    // Remembers the calculator's settings, then applies the options.
    TRunOnlySettings(TCalculator& calculator, const TCliOptions& options);

    // Called around each input with the settings before and after it.
    void NoteInput(const TOptionSettings& before, const TOptionSettings& after);
    void Restore(TCalculator& calculator) const;

private:
    TOptionSettings FStored;
    bool FIsBigDecimalTyped = false;
    bool FIsAngleModeTyped = false;
    bool FIsSignificantDigitsTyped = false;
    bool FIsBcdSignificantDigitsTyped = false;
};

} // namespace kalvio
