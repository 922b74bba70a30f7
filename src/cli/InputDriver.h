// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorSession.h"
#include "cli/CliOptions.h"
#include "cli/RunOnlySettings.h"

#include <string>
#include <string_view>

namespace kalvio {

// Types the inputs of one run into the calculator, with the options applied for this run, and
// answers each. After a failed input the field is emptied so that the next input starts afresh
// (a first operator still continues from ANS), unless the options keep failed text.
class TInputDriver {
public:
    TInputDriver(const TCliOptions& options, TCalculatorSession& session);

    // Types the UTF-8 `input` and presses Enter; returns what the result display shows. An input
    // longer than the field holds, or already known to be (`isTooLong`), is a syntax error.
    std::u16string Enter(std::string_view input, bool isTooLong);
    // Puts back the settings the options changed and no input changed, before they are saved.
    void RestoreStoredSettings() { FRunOnly.Restore(FSession.Calculator); }

private:
    const TCliOptions& FOptions;
    TCalculatorSession& FSession;
    TRunOnlySettings FRunOnly;
    // The input as UTF-16, reused from one input to the next.
    std::u16string FText;
};

} // namespace kalvio
