// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorEvents.h"

#include <string>

namespace kalvio {

// Keeps what a window would show, for the tests and the command line.
class TMemoryCalculatorEvents : public TCalculatorEvents {
public:
    // Each override keeps the last value passed, so a test can read what a window would show.
    void MemoryButtonChanged(bool isVisible, const std::u16string& caption) override {
        IsMemoryButtonVisible = isVisible;
        MemoryButtonCaption = caption;
    }
    void AngleButtonChanged(const std::u16string& caption) override { AngleCaption = caption; }
    void ResultModeButtonChanged(const std::u16string& caption) override {
        ResultModeCaption = caption;
    }
    void CalcLabelChanged(bool isVisible) override { IsCalcLabelVisible = isVisible; }
    void BigDecimalModeChanged(bool isBigDecimal) override { IsBcdLabelVisible = isBigDecimal; }
    void DigitGroupingChanged(bool isOn) override { IsDigitGroupingChecked = isOn; }
    // The flag flips on each request, so two requests leave it as it was.
    void TopMostToggleRequested() override { IsTopMost = !IsTopMost; }
    // Events that only ask for a refresh are counted rather than stored, so a test can check how
    // many rebuilds a window would have done.
    void HistoryChanged() override { ++HistoryRefreshCount; }
    void HistoryRowSelected(int row) override { SelectedHistoryRow = row; }
    void VariablesChanged() override { ++VariableRefreshCount; }
    void ShiftChanged(bool isOn) override { IsShiftOn = isOn; }
    void FunctionKeysRefreshRequested() override { ++FunctionKeysRefreshCount; }
    void ExpressionRecordsChanged(bool show) override {
        ++ExpressionRecordRefreshCount;
        // Once set, the shown flag stays true; a later call with show false only adds to the
        // count.
        IsExpressionRecordWindowShown = IsExpressionRecordWindowShown || show;
    }
    void SignificantDigitsChanged() override { ++SignificantDigitsChangeCount; }

    // The captions start as they read before any event arrives: "M", "Deg" and "Norm".
    bool IsMemoryButtonVisible = false;
    std::u16string MemoryButtonCaption = u"M";
    std::u16string AngleCaption = u"Deg";
    std::u16string ResultModeCaption = u"Norm";
    bool IsCalcLabelVisible = false;
    bool IsBcdLabelVisible = false;
    bool IsDigitGroupingChecked = false;
    bool IsTopMost = false;
    bool IsShiftOn = false;
    bool IsExpressionRecordWindowShown = false;
    // -1 until HistoryRowSelected reports a row.
    int SelectedHistoryRow = -1;
    int HistoryRefreshCount = 0;
    int VariableRefreshCount = 0;
    int FunctionKeysRefreshCount = 0;
    int ExpressionRecordRefreshCount = 0;
    int SignificantDigitsChangeCount = 0;
};

} // namespace kalvio
