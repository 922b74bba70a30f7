// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorModes.h"
#include "calculator/DualValue.h"
#include "calculator/ResultDisplay.h"

#include <functional>
#include <string>
#include <string_view>

namespace kalvio {

// What the display and the mode buttons show: values, error words, the display settings of the
// modes and the captions that name them.
class TResultPresenter {
public:
    TResultPresenter(TResultDisplay& display, TCalculatorEvents& events,
                     const TCalculatorModes& modes)
        : FDisplay(display), FEvents(events), FModes(modes) {}

    TResultDisplay& Display() { return FDisplay; }

    void ShowValue(const TDualValue& Value);
    void ShowZero() { ShowValue({}); }
    void ShowSyntaxError();
    void ShowModeError();
    // Runs an evaluation that shows its own value; shows the error word of a failure instead.
    // False after a failure.
    bool ShowOutcome(const std::function<void()>& Evaluate);

    // Decimal mode switched: a shown value without a decimal form keeps showing its double.
    void ShowBigDecimalMode();
    void ApplyDisplaySettings();
    void ApplySignificantDigits();
    void ApplyBcdSignificantDigits();
    void UpdateAngleButton();
    void UpdateResultModeButton();
    std::u16string FormatMemoryValue(double Value) const;

private:
    void ShowError(std::u16string_view Message);
    void RedrawDigits();

    TResultDisplay& FDisplay;
    TCalculatorEvents& FEvents;
    const TCalculatorModes& FModes;
    bool FIsShownBcdValid = true;
};

} // namespace kalvio
