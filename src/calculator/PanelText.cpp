// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PanelText.h"

#include "calculator/DualValue.h"
#include "display/CalcResultViewer.h"
#include "engine/DoubleText.h"
#include "engine/ExpressionTextConvert.h"

#include <string>

namespace kalvio {
namespace {

// A value pair whose decimal form could not be held keeps showing its double in decimal mode,
// as the result display does, instead of a wrong zero.
void SetValue(TCalcResultViewer& Viewer, double Value, const TBcd& BcdValue,
              const TPanelNumberFormat& Format) {
    // Decimal mode is used only when the format asks for it and IsStoredBcdValid accepts the pair.
    // Both digit counts are set before the values.
    Viewer.SetIsBigDecimal(Format.IsBigDecimal && IsStoredBcdValid(Value, BcdValue));
    Viewer.SetSignificantDigits(Format.SignificantDigits);
    Viewer.SetBcdSignificantDigits(Format.BcdSignificantDigits);
    Viewer.SetBcdValue(BcdValue);
    Viewer.SetValue(Value);
}

// The entry's own grouping, view mode and digit number are used, so it looks as it was recorded.
// The decimal mode and significant digits come from the panel's current format.
TCalcResultViewer HistoryViewer(const TExpressionHistory& Entry, const TPanelNumberFormat& Format) {
    TCalcResultViewer viewer;
    viewer.SetIsGroupingSeparator(Entry.IsGroupingSeparator);
    viewer.SetViewMode(Entry.ViewMode);
    viewer.SetDigitNumber(Entry.DigitNumber);
    SetValue(viewer, Entry.Value, Entry.BcdValue, Format);
    return viewer;
}

std::u16string JoinedSum(const std::vector<double>& Values) {
    std::u16string text;
    for (const double value : Values) {
        if (!text.empty()) {
            text += u" + ";
        }
        // Each value is written in general form with 15 significant digits.
        text += FloatToGeneralText(value, 15);
    }
    return text;
}

} // namespace

std::u16string HistoryResultText(const TExpressionHistory& Entry,
                                 const TPanelNumberFormat& Format) {
    // An entry without expression text shows no result text.
    if (Entry.ExpressionText.empty()) {
        return {};
    }
    return HistoryViewer(Entry, Format).DisplayText();
}

std::u16string HistoryValueText(const TExpressionHistory& Entry, const TPanelNumberFormat& Format) {
    // Unlike HistoryResultText, this formats the value even when the entry has no expression text.
    return HistoryViewer(Entry, Format).ValueText();
}

std::u16string HistorySumText(const std::vector<double>& Values) {
    return JoinedSum(Values);
}

std::u16string HistoryAverageText(const std::vector<double>& Values) {
    // An empty list gives empty text rather than a division by zero values.
    if (Values.empty()) {
        return {};
    }
    const std::string count = std::to_string(Values.size());
    return u"(" + JoinedSum(Values) + u") / " + std::u16string(count.begin(), count.end());
}

std::size_t HistoryRowsThatFit(const std::vector<double>& Values, bool IsAverage) {
    // The leading values are counted while the text they would build stays within MaxTextLength.
    // Counting stops at the first value that does not fit, even when later values are shorter.
    const std::size_t limit = TExpressionTextConvert::MaxTextLength;
    std::size_t joined = 0; // the length of "v1 + v2 + ... + vk"
    std::size_t count = 0;
    for (const double value : Values) {
        // Each value after the first adds 3 units for " + ".
        joined += (count == 0 ? 0 : 3) + FloatToGeneralText(value, 15).size();
        const std::size_t next = count + 1;
        // "(" joined ") / " count
        const std::size_t length = IsAverage ? joined + 5 + std::to_string(next).size() : joined;
        if (length > limit) {
            break;
        }
        count = next;
    }
    return count;
}

std::u16string VariableValueText(double Value, const TBcd& BcdValue,
                                 const TPanelNumberFormat& Format) {
    // A fresh viewer keeps its default grouping, view mode and digit number; only the number
    // format is applied.
    TCalcResultViewer viewer;
    SetValue(viewer, Value, BcdValue, Format);
    return viewer.ValueText();
}

std::u16string VariableRowText(std::u16string_view Name, std::u16string_view ValueText,
                               std::u16string_view Comment) {
    std::u16string text(Name);
    text += u" = ";
    text += ValueText;
    // Name "x", value "2" and comment "c" give "x = 2 [c]"; an empty comment leaves out the
    // brackets.
    if (!Comment.empty()) {
        text += u" [";
        text += Comment;
        text += u"]";
    }
    return text;
}

} // namespace kalvio
