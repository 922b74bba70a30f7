// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/CalculatorSettings.h"
#include "state/ExpressionHistory.h"
#include "state/WindowSettings.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace kalvio {

// The numbers a setting may take. The settings dialog, kalvio-cli and the calculator take their
// limits from here.
struct TSettingRange {
    std::int32_t Least = std::numeric_limits<std::int32_t>::min();
    std::int32_t Most = std::numeric_limits<std::int32_t>::max();

    constexpr bool Contains(std::int64_t value) const { return value >= Least && value <= Most; }
    constexpr std::int32_t Clamp(std::int32_t value) const {
        return value < Least ? Least : value > Most ? Most : value;
    }
};

inline constexpr TSettingRange SignificantDigitsRange{2, 15};
inline constexpr TSettingRange BcdSignificantDigitsRange{2, 30};
inline constexpr TSettingRange HistoryCountRange{0};
inline constexpr TSettingRange TransparencyValueRange{0, 50};
inline constexpr TSettingRange AngleModeRange{0, atGrad};
inline constexpr TSettingRange ViewModeRange{0, vtNotView};
// The decimals of the Fix mode and the digits of the Sci mode, as @FIX, @SCI and the result
// menu set them (Mode/RoundDecimal holds the one of the stored mode).
inline constexpr TSettingRange FixDigitsRange{0, 9};
inline constexpr TSettingRange SciDigitsRange{2, 9};
// What @FIX and @SCI can set, or the display's "none given" (-1).
inline constexpr TSettingRange HistoryDigitNumberRange{-1, FixDigitsRange.Most};

// What reading does with a stored number outside the row's range.
enum class TOutOfRange : std::uint8_t {
    Kept,   // read as it is; its owner clamps it where it is used (a hand-edited file)
    Unread, // as unreadable as a malformed number: the default, and the user is told
};

// When a row is read and written.
enum class TSettingCondition : std::uint8_t {
    Always,
    WithHistoryList,        // only together with the history entries
    WhileVariablesRecorded, // only while the variables are saved (read after the switch)
    // Read only beside Mode/RoundDecimal: a file written before the digits were stored did not
    // restore the mode either, so it takes the default; always written.
    WithRoundDecimal,
};

// One stored key. Its type and owner are those of the field the schema binds it to, and its
// default is that field's initialiser in a new owner.
struct TSettingRow {
    std::u16string_view Section;
    std::u16string_view Key;
    TSettingRange Range = {};
    TOutOfRange OutOfRange = TOutOfRange::Unread;
    TSettingCondition Condition = TSettingCondition::Always;
};

// The schema of the settings file: every stored setting, in the order it is read and written
// (the order of the keys in a new file). `rows` is called with each row and the path of member
// pointers to its field, from TCalculatorSettings or TWindowSettings, and at the three places where
// the stores (history, variables, saved expressions) go.
template <class TRows> void VisitSettingRows(TRows& rows) {
    using C = TCalculatorSettings;
    using W = TWindowSettings;
    using enum TOutOfRange;
    using enum TSettingCondition;
    rows.Row({u"Position", u"Left"}, &W::Left);
    rows.Row({u"Position", u"Top"}, &W::Top);
    rows.Row({u"Position", u"Width"}, &W::Width);
    rows.Row({u"Position", u"Height"}, &W::Height);
    rows.Row({u"Realtime", u"Calc"}, &C::IsRealTimeCalc);
    rows.Row({u"BigDecimal", u"Mode"}, &C::IsBigDecimal);
    rows.Row({u"Display", u"SignificantDigits", SignificantDigitsRange, Kept},
             &C::SignificantDigits);
    rows.Row({u"Display", u"BcdSignificantDigits", BcdSignificantDigitsRange, Kept},
             &C::BcdSignificantDigits);
    rows.Row({u"Expression", u"Text", {}, Kept, WithHistoryList}, &C::InputExpressionText);
    rows.Row({u"Expression", u"History", {}, Kept, WithHistoryList}, &C::IsHistoryRecord);
    rows.Row({u"Expression", u"Count", HistoryCountRange, Kept, WithHistoryList}, &C::HistoryCount);
    rows.HistoryEntries();
    rows.Row({u"Variable", u"Record"}, &C::IsVariableRecord);
    rows.Row({u"Variable", u"M", {}, Kept, WhileVariablesRecorded}, &C::VarM);
    rows.Row({u"Variable", u"BcdM", {}, Kept, WhileVariablesRecorded}, &C::BcdVarM);
    rows.VariableEntries();
    rows.ExpressionRecords();
    rows.Row({u"Variable", u"Ans"}, &C::Ans);
    rows.Row({u"Variable", u"PreAns"}, &C::PreAns);
    rows.Row({u"Variable", u"BcdAns"}, &C::BcdAns);
    rows.Row({u"Variable", u"BcdPreAns"}, &C::BcdPreAns);
    rows.Row({u"Mode", u"Calc"}, &C::IsCalc);
    rows.Row({u"Mode", u"View", ViewModeRange, Unread, WithRoundDecimal}, &C::ViewMode);
    rows.Row({u"Mode", u"RoundDecimal", {}, Kept}, &C::RoundDecimal);
    rows.Row({u"Mode", u"Eng", {}, Kept}, &C::Eng);
    rows.Row({u"Mode", u"Angle", AngleModeRange}, &C::AngleMode);
    rows.Row({u"Mode", u"TopMost"}, &W::IsTopMost);
    rows.Row({u"Mode", u"Transparency"}, &W::Transparency);
    rows.Row({u"Mode", u"TransparencyValue", TransparencyValueRange, Kept}, &W::TransparencyValue);
    rows.Row({u"Mode", u"DigitGroupingSeparator"}, &C::IsDigitGroupingSeparator);
    rows.Row({u"CustomButton", u"Title"}, &C::CustomBtnTitle);
    rows.Row({u"CustomButton", u"Expression"}, &C::CustomBtnExpression);
    rows.Row({u"Mode", u"VariablePanel"}, &W::IsVariablePanel);
    rows.Row({u"Mode", u"FunctionPanel"}, &W::IsFunctionPanel);
    rows.Row({u"Mode", u"NumberPanel"}, &W::IsNumberPanel);
    for (const auto& [section, panel] :
         {std::pair{u"History", &W::HistoryList}, std::pair{u"Variable", &W::VariableList},
          std::pair{u"ExpressionRecord", &W::ExpressionList}}) {
        rows.Row({section, u"Form"}, panel, &TPanelGeometry::IsOpen);
        rows.Row({section, u"FormLeft"}, panel, &TPanelGeometry::Left);
        rows.Row({section, u"FormTop"}, panel, &TPanelGeometry::Top);
        rows.Row({section, u"FormWidth"}, panel, &TPanelGeometry::Width);
        rows.Row({section, u"FormHeight"}, panel, &TPanelGeometry::Height);
    }
    rows.Row({u"Panel", u"WindowScaleNumber"}, &W::WindowScaleNumber);
}

// The keys of one history entry, in its own section "ExpressionN".
template <class TRows> void VisitHistoryEntryRows(TRows& rows) {
    using H = TExpressionHistory;
    rows.Row({{}, u"Expression"}, &H::ExpressionText);
    rows.Row({{}, u"Value"}, &H::Value);
    rows.Row({{}, u"Ans"}, &H::Ans);
    rows.Row({{}, u"PreAns"}, &H::PreAns);
    rows.Row({{}, u"M"}, &H::VarM);
    rows.Row({{}, u"BcdValue"}, &H::BcdValue);
    rows.Row({{}, u"BcdAns"}, &H::BcdAns);
    rows.Row({{}, u"BcdPreAns"}, &H::BcdPreAns);
    rows.Row({{}, u"BcdM"}, &H::BcdVarM);
    rows.Row({{}, u"AngleMode", AngleModeRange}, &H::AngleMode);
    rows.Row({{}, u"ViewMode", ViewModeRange}, &H::ViewMode);
    // Kept so that the row shows its decimals and grouping after a restart; older files lack
    // them and their rows show as before.
    rows.Row({{}, u"DigitNumber", HistoryDigitNumberRange}, &H::DigitNumber);
    rows.Row({{}, u"DigitGroupingSeparator"}, &H::IsGroupingSeparator);
}

} // namespace kalvio
