// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/RunOnlySettings.h"

namespace kalvio {

TOptionSettings TOptionSettings::Of(const TCalculator& calculator) {
    return {calculator.IsBigDecimal(), calculator.AngleMode(), calculator.SignificantDigits(),
            calculator.BcdSignificantDigits()};
}

// FStored is taken in the initializer, before any option below is applied, so it keeps the
// settings the calculator had, and Restore returns to them.
TRunOnlySettings::TRunOnlySettings(TCalculator& calculator, const TCliOptions& options)
    : FStored(TOptionSettings::Of(calculator)) {
    // Options can only switch decimal mode on; BigDecimalActionExecute is called only when the
    // mode differs from the one wanted, here and in Restore.
    if (options.IsBigDecimal && !calculator.IsBigDecimal()) {
        calculator.BigDecimalActionExecute();
    }
    if (options.AngleMode) {
        calculator.AngleActionExecute(*options.AngleMode);
    }
    if (options.SignificantDigits) {
        calculator.SetSignificantDigits(*options.SignificantDigits);
    }
    if (options.BcdSignificantDigits) {
        calculator.SetBcdSignificantDigits(*options.BcdSignificantDigits);
    }
}

void TRunOnlySettings::NoteInput(const TOptionSettings& before, const TOptionSettings& after) {
    // The flags only ever become true: an input that changes a setting and a later one that
    // changes it back still leave it marked, so Restore keeps what the run ended with.
    FIsBigDecimalTyped |= before.IsBigDecimal != after.IsBigDecimal;
    FIsAngleModeTyped |= before.AngleMode != after.AngleMode;
    FIsSignificantDigitsTyped |= before.SignificantDigits != after.SignificantDigits;
    FIsBcdSignificantDigitsTyped |= before.BcdSignificantDigits != after.BcdSignificantDigits;
}

void TRunOnlySettings::Restore(TCalculator& calculator) const {
    if (!FIsBigDecimalTyped && calculator.IsBigDecimal() != FStored.IsBigDecimal) {
        calculator.BigDecimalActionExecute();
    }
    // Angle mode and digit counts are written back whether or not they differ; only the decimal
    // mode is compared first.
    if (!FIsAngleModeTyped) {
        calculator.AngleActionExecute(FStored.AngleMode);
    }
    if (!FIsSignificantDigitsTyped) {
        calculator.SetSignificantDigits(FStored.SignificantDigits);
    }
    if (!FIsBcdSignificantDigitsTyped) {
        calculator.SetBcdSignificantDigits(FStored.BcdSignificantDigits);
    }
}

} // namespace kalvio
