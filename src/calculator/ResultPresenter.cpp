// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/ResultPresenter.h"

#include "engine/DoubleText.h"

#include <cmath>
#include <string>

namespace kalvio {
namespace {

// Each error number without its own word shows the generic "Error".
std::u16string_view ErrorWord(TExpressionErrorNumber errorNumber) {
    switch (errorNumber) {
    case enSyntaxError:
        return u"Syntax error";
    case enInfinityError:
        return u"Infinity error";
    case enNanError:
        return u"Domain error";
    default:
        return u"Error";
    }
}

std::u16string AngleCaption(TAngleType angle) {
    switch (angle) {
    case atRad:
        return u"Rad";
    case atGrad:
        return u"Grad";
    default:
        return u"Deg";
    }
}

// Widening each char of the decimal form to char16_t is enough here, because std::to_string of an
// int gives only ASCII digits and a minus sign.
std::u16string IntegerText(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

void TResultPresenter::ShowValue(const TDualValue& Value) {
    // Remembered so that a later decimal-mode switch, in ShowBigDecimalMode, knows whether the
    // value on show has a decimal form.
    FIsShownBcdValid = Value.IsBcdValid;
    // Decimal formatting is used only when the mode is on and this value's decimal form is valid;
    // otherwise the display formats the double.
    FDisplay.SetIsBigDecimal(FModes.IsBigDecimal && Value.IsBcdValid);
    FDisplay.ShowValue(Value.Value, Value.BcdValue);
}

void TResultPresenter::ShowSyntaxError() {
    ShowError(ErrorWord(enSyntaxError));
}

void TResultPresenter::ShowModeError() {
    ShowError(u"Mode Error");
}

void TResultPresenter::ShowError(std::u16string_view Message) {
    FDisplay.ShowError(std::u16string(Message));
}

void TResultPresenter::ShowError(TExpressionErrorNumber ErrorNumber) {
    ShowError(ErrorWord(ErrorNumber));
}

void TResultPresenter::ShowBigDecimalMode() {
    FDisplay.SetIsBigDecimal(FModes.IsBigDecimal && FIsShownBcdValid);
    FDisplay.Repaint();
}

// The display's setters do not redraw, so all four settings are pushed first and the display
// repaints once at the end.
void TResultPresenter::ApplyDisplaySettings() {
    FDisplay.SetIsGroupingSeparator(FModes.IsDigitGroupingSeparator);
    FDisplay.SetViewMode(FModes.DigitDisplayMode);
    FDisplay.SetDigitNumber(FModes.RoundDecimal);
    FDisplay.SetEng(FModes.Eng);
    FDisplay.Repaint();
}

void TResultPresenter::ApplySignificantDigits() {
    FDisplay.SetSignificantDigits(FModes.SignificantDigits);
    RedrawDigits();
}

void TResultPresenter::ApplyBcdSignificantDigits() {
    FDisplay.SetBcdSignificantDigits(FModes.BcdSignificantDigits);
    RedrawDigits();
}

// Both digit-count setters come here, so the display redraws before SignificantDigitsChanged goes
// out to the events.
void TResultPresenter::RedrawDigits() {
    FDisplay.Repaint();
    FEvents.SignificantDigitsChanged();
}

void TResultPresenter::UpdateAngleButton() {
    FEvents.AngleButtonChanged(AngleCaption(FModes.AngleMode));
}

void TResultPresenter::UpdateResultModeButton() {
    std::u16string caption;
    // The caption follows the display's own mode. Fix and Sci add RoundDecimal, and Eng adds its
    // shift; for example, vtFix with RoundDecimal 3 gives "Fix3".
    switch (FDisplay.ViewMode()) {
    case vtNormal:
        caption = u"Norm";
        break;
    case vtFix:
        caption = u"Fix" + IntegerText(FModes.RoundDecimal);
        break;
    case vtSci:
        caption = u"Sci" + IntegerText(FModes.RoundDecimal);
        break;
    case vtEng:
        caption = u"Eng" + IntegerText(FModes.Eng);
        break;
    case vtDms:
        caption = u"Dms";
        break;
    case vtHex:
        caption = u"Hex";
        break;
    case vtBin:
        caption = u"Bin";
        break;
    // vtNotView raises no event, so the button keeps its last caption.
    case vtNotView:
        return;
    }
    FEvents.ResultModeButtonChanged(caption);
}

std::u16string TResultPresenter::FormatMemoryValue(double Value) const {
    int digits = FDisplay.SignificantDigits();
    // Values below 1 in magnitude get one digit fewer. With 10 significant digits, 0.5 is
    // formatted with 9 digits and 2.5 with 10.
    if (std::fabs(Value) < 1) {
        --digits;
    }
    return FloatToShownGeneralText(Value, digits);
}

} // namespace kalvio
