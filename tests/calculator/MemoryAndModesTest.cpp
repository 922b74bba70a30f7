// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalculatorFixture.h"
#include "engine/Bcd.h"

namespace kalvio {
namespace {

using MemoryAndModes = CalculatorTest;

// M+ and M− each add one to VarMCount, whether or not M changes. Here 5 − 5 leaves M at 0, but the
// count of 2 keeps the button visible with caption M=0. So visibility follows the count, not a
// nonzero value. MC resets the count to 0, hides the button and restores the plain caption M.
TEST_F(MemoryAndModes, MemoryPlusMinusAndClear) {
    Enter(u"5");
    Calc.MPlusActionExecute();
    EXPECT_EQ(Registers().VarM.Value, 5);
    EXPECT_EQ(Registers().VarMCount, 1);
    EXPECT_TRUE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M=5");
    Calc.MMinusActionExecute();
    EXPECT_EQ(Registers().VarM.Value, 0);
    EXPECT_EQ(Registers().VarMCount, 2);
    EXPECT_TRUE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M=0");
    Calc.PushCommandKey(ckMC);
    EXPECT_FALSE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M");
    EXPECT_EQ(Registers().VarMCount, 0);
}

// M+ on an edited field first evaluates it as Enter would. "2*3" gives 6, adds one history entry
// and drops the selection before 6 is added to M.
TEST_F(MemoryAndModes, MemoryPlusEvaluatesAnEditedField) {
    Type(u"2*3");
    Calc.PushCommandKey(ckMPlus);
    EXPECT_EQ(Shown(), u"6");
    EXPECT_EQ(History().size(), 1u);
    EXPECT_EQ(Registers().VarM.Value, 6);
    EXPECT_EQ(Session.Field.SelectionLength(), 0);
    // A field that fails still adds the last good Ans.
    Type(u"+");
    // Typing an operator right after a result puts ANS in front of it, so the field becomes the
    // incomplete "ANS+".
    EXPECT_EQ(FieldText(), u"ANS+");
    Calc.MPlusActionExecute();
    EXPECT_EQ(Shown(), u"Syntax error");
    // The failed evaluation leaves Ans at 6, so M becomes 6 + 6 = 12.
    EXPECT_EQ(Registers().VarM.Value, 12);
}

// In decimal mode the sum is kept in BcdValue, so 0.1 + 0.2 is exactly 0.3. The button caption is
// formatted from that same value.
TEST_F(MemoryAndModes, MemoryPlusInDecimalModeAddsExactly) {
    Calc.BigDecimalActionExecute();
    Enter(u"0.1");
    Calc.MPlusActionExecute();
    Enter(u"0.2");
    Calc.MPlusActionExecute();
    EXPECT_EQ(BcdToStr(Registers().VarM.BcdValue), u"0.3");
    EXPECT_EQ(Events.MemoryButtonCaption, u"M=0.3");
}

TEST_F(MemoryAndModes, MemoryCaptionHasOneDigitLessBelowOne) {
    EXPECT_EQ(Calc.FormatMemoryValue(0.000123456789123), u"0.000123456789");
    EXPECT_EQ(Calc.FormatMemoryValue(1.23456789123), u"1.234567891");
    Calc.SetSignificantDigits(4);
    EXPECT_EQ(Calc.FormatMemoryValue(2.0 / 3), u"0.667");
}

TEST_F(MemoryAndModes, DisplayModeChangesShowTheNewestEntryAgain) {
    Enter(u"2/3");
    Type(u"5");
    // The mode change drops the typed "5" and puts back the newest entry's text. Its value is then
    // shown again with two decimals.
    Calc.FixActionExecute(2);
    EXPECT_EQ(FieldText(), u"2/3");
    EXPECT_EQ(Shown(), u"0.67");
    EXPECT_EQ(Events.ResultModeCaption, u"Fix2");
    // Shown again, not added to GT again.
    EXPECT_NEAR(Registers().VarGT.Value, 2.0 / 3, 1E-15);
    // Sci3 gives three decimals and a three-digit exponent: 0.666… becomes 6.67E-001.
    Calc.SciActionExecute(3);
    EXPECT_EQ(Shown(), u"6.67E-001");
    EXPECT_EQ(Events.ResultModeCaption, u"Sci3");
    Calc.SciActionExecute(1); // no such action: nothing happens
    EXPECT_EQ(Events.ResultModeCaption, u"Sci3");
    Calc.NormalActionExecute();
    EXPECT_EQ(Shown(), u"0.6666666667");
    // All three mode changes reused the one entry and added none.
    EXPECT_EQ(History().size(), 1u);
}

// With no entry to show again, the typed "12" is cleared and zero is formatted as Fix1, giving
// 0.0.
TEST_F(MemoryAndModes, ModeChangeWithEmptyHistoryShowsZero) {
    Type(u"12");
    Calc.FixActionExecute(1);
    EXPECT_EQ(FieldText(), u"");
    EXPECT_EQ(Shown(), u"0.0");
}

TEST_F(MemoryAndModes, GroupingTogglesItsCheckMark) {
    Enter(u"1234.5");
    Calc.DigitGroupingSeparatorActionExecute();
    EXPECT_TRUE(Events.IsDigitGroupingChecked);
    EXPECT_EQ(Shown(), u"1,234.5");
    // Copy returns the displayed text, separators included.
    EXPECT_EQ(Calc.CopyActionExecute(), u"1,234.5");
    Calc.DigitGroupingSeparatorActionExecute();
    EXPECT_FALSE(Events.IsDigitGroupingChecked);
    EXPECT_EQ(Shown(), u"1234.5");
}

TEST_F(MemoryAndModes, AngleChangeDoesNotRecalculate) {
    // Changing the angle unit only updates the caption and keeps the shown 1. The next bare Enter
    // evaluates "sin 90" again, now in radians.
    EXPECT_EQ(Enter(u"sin 90"), u"1");
    Calc.AngleActionExecute(atRad);
    EXPECT_EQ(Events.AngleCaption, u"Rad");
    EXPECT_EQ(Shown(), u"1");
    EXPECT_EQ(Enter(), u"0.8939966636");
}

TEST_F(MemoryAndModes, DecimalModeToggle) {
    // In double arithmetic 1/3*3 rounds back to 1. In decimal mode the 15-digit quotient stays
    // below one and shows as ten nines. Toggling back gives 1 again.
    EXPECT_EQ(Enter(u"1/3*3"), u"1");
    Calc.BigDecimalActionExecute();
    EXPECT_TRUE(Events.IsBcdLabelVisible);
    EXPECT_EQ(Enter(), u"0.9999999999");
    Calc.BigDecimalActionExecute();
    EXPECT_FALSE(Events.IsBcdLabelVisible);
    EXPECT_EQ(Enter(), u"1");
}

TEST_F(MemoryAndModes, CopyTakesTheValueText) {
    Enter(u"1/4");
    // Copy gives the value text, not the expression. It leaves the caret at the end of "1/4"
    // (position 3) with nothing selected.
    EXPECT_EQ(Calc.CopyActionExecute(), u"0.25");
    EXPECT_EQ(Session.Field.SelectionLength(), 0);
    EXPECT_EQ(Session.Field.CaretPosition(), 3);
}

} // namespace
} // namespace kalvio
