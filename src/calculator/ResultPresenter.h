// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorModes.h"
#include "calculator/DualValue.h"
#include "calculator/ResultDisplay.h"
#include "engine/BaseExpression.h"

#include <exception>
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
    // False after a failure. A template, so that a failure unwinds no more frames than needed.
    template <typename TEvaluate> bool ShowOutcome(TEvaluate&& Evaluate) {
        try {
            Evaluate();
            return true;
        } catch (const EExpressionError& error) {
            ShowError(error.ErrorNumber());
        } catch (const std::exception&) {
            ShowError(u"Error");
        }
        return false;
    }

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
    void ShowError(TExpressionErrorNumber ErrorNumber);
    void RedrawDigits();

    TResultDisplay& FDisplay;
    TCalculatorEvents& FEvents;
    const TCalculatorModes& FModes;
    bool FIsShownBcdValid = true;
};

} // namespace kalvio
