// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorSession.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace kalvio {

// A calculator driven as the window drives it, with what the window would show.
class CalculatorTest : public ::testing::Test {
protected:
    // With the default empty text, only Enter is pressed on whatever the field already holds.
    std::u16string Enter(std::u16string_view text = {}) { return Session.Enter(text); }
    void Type(std::u16string_view text) { Session.Type(text); }
    void Press(std::uint16_t key) { Session.PressKey(key); }
    std::u16string Shown() { return Session.Display.ShownText(); }
    std::u16string FieldText() const { return Session.Field.Text(); }
    const TCalculatorRegisters& Registers() const { return Calc.Registers(); }
    const TExpressionHistoryList& History() { return Calc.ExpressionHistorys(); }
    // True when the selection starts at 0 and spans the whole field, which includes an empty field
    // with nothing selected.
    bool IsWholeTextSelected() const {
        return Session.Field.SelectionStart() == 0 &&
               Session.Field.SelectionLength() == static_cast<int>(FieldText().size());
    }
    // Changing the setting alone trims nothing; ApplyHistoryLimit applies it to the stored
    // entries.
    void SetHistoryLimit(int count) {
        Calc.Settings().HistoryCount = count;
        Calc.ApplyHistoryLimit();
    }

    TCalculatorSession Session;
    // Calc and Events are declared after Session, so they bind to members that are already
    // constructed.
    TCalculator& Calc = Session.Calculator;
    TMemoryCalculatorEvents& Events = Session.Events;
};

} // namespace kalvio
