// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalculatorFixture.h"

#include <vector>

namespace kalvio {
namespace {

using TypedCommandExecution = CalculatorTest;

TEST_F(TypedCommandExecution, DisplayModesShowTheNewestEntryAgain) {
    Enter(u"2");
    // Entering "2" made one entry with Ans 2 and GT 2; @HEX shows that same entry as 0x2 while the
    // field keeps the typed "2".
    EXPECT_EQ(Enter(u"@HEX"), u"0x2");
    EXPECT_EQ(FieldText(), u"2");
    EXPECT_EQ(Events.ResultModeCaption, u"Hex");
    // Showing it again in another mode stores nothing: no second GT addition, no Ans shift.
    EXPECT_EQ(Registers().VarGT.Value, 2);
    EXPECT_EQ(Registers().PreAns.Value, 0);
    EXPECT_EQ(Registers().Ans.Value, 2);
    EXPECT_EQ(History().size(), 1u);

    // 1234.5678 gives each mode a fraction to round: Fix3 gives 1234.568, Fix0 gives 1235, Bin
    // shows only the whole part 1234 as 0b10011010011, and Dms turns 0.5678 into 34.068 minutes
    // and the 0.068 minutes into 4.08 seconds.
    Enter(u"1234.5678");
    struct TCase {
        std::u16string_view Command;
        std::u16string_view Shown;
        std::u16string_view Caption;
    };
    // Lowercase "@fix3" and full-width "@ＦＩＸ０" read like their ASCII forms; "@," turns grouping on
    // without changing the Norm caption, and "@HELLOWORLD" changes nothing, so the last case is
    // still grouped.
    const TCase cases[] = {
        {u"@fix3", u"1234.568", u"Fix3"},         {u"@ＦＩＸ０", u"1235", u"Fix0"},
        {u"@SCI2", u"1.2E+003", u"Sci2"},         {u"@ENG-3", u"1234567.8E-3", u"Eng-3"},
        {u"@ENG12", u"0.000000001E12", u"Eng12"}, {u"@BIN", u"0b10011010011", u"Bin"},
        {u"@DMS", u"1234°34′4.08″", u"Dms"},      {u"@NORM", u"1234.5678", u"Norm"},
        {u"@,", u"1,234.5678", u"Norm"},          {u"@HELLOWORLD", u"1,234.5678", u"Norm"},
    };
    for (const TCase& testCase : cases) {
        const std::string label(testCase.Command.begin(), testCase.Command.end());
        EXPECT_EQ(Enter(testCase.Command), testCase.Shown) << label;
        EXPECT_EQ(Events.ResultModeCaption, testCase.Caption) << label;
        EXPECT_EQ(FieldText(), u"1234.5678") << label;
        // Shown again by an Enter, so selected and replaced by the next character.
        EXPECT_TRUE(Calc.IsCalc()) << label;
    }
}

TEST_F(TypedCommandExecution, ModeChangesNeitherRepeatAssignmentsNorShiftAnswers) {
    Enter(u"A = 5");
    // A = A+1 leaves A at 6; had @HEX and @NORM run the assignment again, the last Enter would
    // show 7 or 8.
    Enter(u"A = A+1");
    EXPECT_EQ(Enter(u"@HEX"), u"0x6");
    EXPECT_EQ(Enter(u"@NORM"), u"6");
    EXPECT_EQ(Enter(u"A"), u"6");

    Enter(u"10");
    // ANS+1 leaves Ans 11 and PreAns 10; running it again would show 12, and shifting would move
    // 11 into PreAns.
    Enter(u"ANS+1");
    EXPECT_EQ(Enter(u"@FIX2"), u"11.00");
    EXPECT_EQ(Registers().Ans.Value, 11);
    EXPECT_EQ(Registers().PreAns.Value, 10);

    Enter(u"M = 10");
    // @M+ adds Ans, 10 from the assignment, to M's 10 just once.
    Enter(u"@M+");
    EXPECT_EQ(Registers().VarM.Value, 20);
}

// Whatever changed since its Enter, the newest entry shown again shows the number that Enter
// showed, and showing it stores nothing.
TEST_F(TypedCommandExecution, TheNewestEntryShowsItsRecordedValueAndStoresNothing) {
    struct TCase {
        std::vector<std::u16string_view> Inputs;
        std::u16string_view Command;
        std::u16string_view Shown;
    };
    // Each case changes something after its entry: @VARCL removes A and @M+ changes M, yet both
    // show the value recorded at Enter; PREANS+1 read PreAns 5, so it shows 6.00, and GTCOUNT read
    // 1 after the single entry "5".
    const TCase cases[] = {
        {{u"M = 7"}, u"@FIX2", u"7.00"},
        {{u"M = 10"}, u"@M+", u"10"},
        {{u"A = 2", u"@VARCL"}, u"@FIX2", u"2.00"},
        {{u"5", u"7", u"PREANS+1"}, u"@FIX2", u"6.00"},
        {{u"5", u"GTCOUNT"}, u"@FIX2", u"1.00"},
        {{u"X = 3", u"X = X*X"}, u"@SCI2", u"9.0E+000"},
    };
    for (const TCase& testCase : cases) {
        TCalculatorSession session;
        for (std::u16string_view input : testCase.Inputs) {
            session.Enter(input);
        }
        // The registers are copied before the command, so any shift of Ans, PreAns, GT or its
        // count shows up in the comparisons below.
        const TCalculatorRegisters before = session.Calculator.Registers();
        const std::size_t entries = session.Calculator.ExpressionHistorys().size();
        const std::string label(testCase.Command.begin(), testCase.Command.end());
        EXPECT_EQ(session.Enter(testCase.Command), testCase.Shown) << label;
        const TCalculatorRegisters& after = session.Calculator.Registers();
        EXPECT_EQ(after.Ans.Value, before.Ans.Value) << label;
        EXPECT_EQ(after.PreAns.Value, before.PreAns.Value) << label;
        EXPECT_EQ(after.VarGT.Value, before.VarGT.Value) << label;
        EXPECT_EQ(after.VarGTCount, before.VarGTCount) << label;
        EXPECT_EQ(session.Calculator.ExpressionHistorys().size(), entries) << label;
        // A result is on show: the next input starts afresh.
        session.Type(u"1");
        EXPECT_EQ(session.Field.Text(), u"1") << label;
    }
}

// After an angle command the newest entry is evaluated again in the new unit, with the registers
// and variable values it read the first time, and nothing is stored.
TEST_F(TypedCommandExecution, AnAngleCommandEvaluatesTheNewestEntryAgainAsFirstEvaluated) {
    Enter(u"R = 30");
    Enter(u"30");
    // R is 30 and ANS is 30, so in degrees sin 30 + 30 - 30 gives 0.5, which A also takes.
    EXPECT_EQ(Enter(u"A = sin R + ANS - 30"), u"0.5");
    // With R deleted, @RAD can only succeed by reading the R recorded with the entry: sin of 30
    // radians is -0.9880316241, and 30 grads are 27 degrees, whose sine is 0.4539904997.
    Calc.DeleteVariable(u"R");
    const double gt = Registers().VarGT.Value;
    EXPECT_EQ(Enter(u"@RAD"), u"-0.9880316241");
    EXPECT_EQ(Enter(u"@GRAD"), u"0.4539904997");
    EXPECT_EQ(Enter(u"@DEG"), u"0.5");
    EXPECT_EQ(FieldText(), u"A = sin R + ANS - 30");
    EXPECT_TRUE(IsWholeTextSelected());
    EXPECT_EQ(Registers().Ans.Value, 0.5);
    EXPECT_EQ(Registers().PreAns.Value, 30);
    EXPECT_EQ(Registers().VarGT.Value, gt);
    const TVariableDictionary& variables = Calc.VariableDictionary();
    EXPECT_EQ(variables.GetValueItems(variables.GetNumberItems(u"A")), 0.5);
    EXPECT_EQ(History().size(), 3u);

    Enter(u"tan 100");
    // tan 100 degrees is about -5.67, but 100 grads are a right angle, so @GRAD gives Infinity
    // error, adds no entry and leaves the value from degrees recorded.
    EXPECT_EQ(Enter(u"@GRAD"), u"Infinity error");
    EXPECT_EQ(History().size(), 4u);
    // A display change shows the recorded value again.
    EXPECT_EQ(Enter(u"@FIX2"), u"-5.67");
}

// An entry records the variables its text names, nothing else; a change after the entry must not
// reach it, even when the entry becomes the newest again.
TEST_F(TypedCommandExecution, AnOlderEntryEvaluatedAgainReadsTheVariablesOfItsTime) {
    Enter(u"R = 30");
    Enter(u"S = 1");
    EXPECT_EQ(Enter(u"sin R * S"), u"0.5");
    Enter(u"R = 60");
    Enter(u"S = 2");
    // The history holds R = 30, S = 1, sin R * S, R = 60 and S = 2 at indexes 0 to 4, so deleting
    // 3 and 4 makes sin R * S the newest entry again.
    Calc.DeleteHistoryEntries({3, 4});
    const auto& record = History().back().Evaluation;
    ASSERT_TRUE(record && record->Variables);
    ASSERT_EQ(record->Variables->size(), 2u);
    EXPECT_EQ(record->Variables->front().Name, u"R");
    EXPECT_EQ(record->Variables->back().Name, u"S");
    EXPECT_FALSE(History().front().Evaluation->Variables)
        << "R = 30 names no variable on its right";
    // The dictionary now holds R 60 and S 2, but the entry reads its recorded R 30 and S 1: sin of
    // 30 radians times 1.
    EXPECT_EQ(Enter(u"@RAD"), u"-0.9880316241");
    EXPECT_EQ(Enter(u"@DEG"), u"0.5");
    const TVariableDictionary& variables = Calc.VariableDictionary();
    EXPECT_EQ(variables.GetValueItems(variables.GetNumberItems(u"R")), 60);

    // Entries that read the same values keep one record of them, as many entries may.
    Enter(u"R*S");
    Enter(u"R*S");
    const std::size_t count = History().size();
    // Variables compares as a pointer-like value here, so equality means one shared record; after
    // S = 3 the new entry must get its own.
    EXPECT_EQ(History()[count - 1].Evaluation->Variables,
              History()[count - 2].Evaluation->Variables);
    Enter(u"S = 3");
    Enter(u"R*S");
    EXPECT_NE(History().back().Evaluation->Variables, History()[count - 1].Evaluation->Variables);
    // R*S reads no angle, so in radians it still shows 60 × 3 = 180.
    EXPECT_EQ(Enter(u"@RAD"), u"180");
}

TEST_F(TypedCommandExecution, RefusedCommandsChangeNothing) {
    Enter(u"1/3");
    Enter(u"@FIX4");
    // Each command is refused: FIX takes exactly one digit, SCI rejects 0 and 1, ENG needs a
    // number, HELLO is unknown and CALC needs an expression; every refusal clears the field and
    // leaves Fix4 in force.
    for (std::u16string_view command : {u"@FIX10", u"@FIX", u"@FIXA", u"@SCI1", u"@SCI0", u"@ENGX",
                                        u"@HELLO", u"@CALC:", u"@CALC:2°"}) {
        const std::string label(command.begin(), command.end());
        EXPECT_EQ(Enter(command), u"Mode Error") << label;
        EXPECT_EQ(FieldText(), u"") << label;
        EXPECT_EQ(Calc.DigitDisplayMode(), vtFix) << label;
        EXPECT_EQ(Calc.RoundDecimal(), 4) << label;
        EXPECT_EQ(Events.ResultModeCaption, u"Fix4") << label;
        EXPECT_FALSE(Calc.IsVarCalcMode()) << label;
    }
    // The next refresh still shows the mode in force.
    EXPECT_EQ(Enter(u"@"), u"0.3333333333");
    EXPECT_EQ(Enter(u"@FIX4"), u"0.3333");
}

TEST_F(TypedCommandExecution, AngleCommands) {
    Enter(u"@RAD");
    EXPECT_EQ(Events.AngleCaption, u"Rad");
    // π/2 radians, 100 grads and 90 degrees are each a right angle, and "@deg" shows that case
    // does not matter.
    EXPECT_EQ(Enter(u"sin(π/2)"), u"1");
    Enter(u"@GRAD");
    EXPECT_EQ(Events.AngleCaption, u"Grad");
    EXPECT_EQ(Enter(u"sin 100"), u"1");
    Enter(u"@deg");
    EXPECT_EQ(Calc.AngleMode(), atDeg);
    EXPECT_EQ(Enter(u"sin 90"), u"1");
}

TEST_F(TypedCommandExecution, MemoryCommandsUseAnsWithoutEvaluatingAgain) {
    Enter(u"5");
    Enter(u"@M+");
    EXPECT_EQ(Registers().VarM.Value, 5);
    // VarMCount counts memory commands: one M+ and two M- give 5 - 5 - 5 = -5 with count 3, and
    // none of them adds a history entry.
    EXPECT_EQ(Registers().VarMCount, 1);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M=5");
    EXPECT_EQ(History().size(), 1u);
    Enter(u"@M-");
    Enter(u"@M-");
    EXPECT_EQ(Registers().VarM.Value, -5);
    EXPECT_EQ(Registers().VarMCount, 3);
    Enter(u"@MCL");
    EXPECT_EQ(Registers().VarM.Value, 0);
    EXPECT_EQ(Registers().VarMCount, 0);
    EXPECT_FALSE(Events.IsMemoryButtonVisible);
}

TEST_F(TypedCommandExecution, ClearingHistoryLeavesBlankEntries) {
    for (std::u16string_view text : {u"1", u"2", u"3", u"4", u"5"}) {
        Enter(text);
    }
    // @HISCL keeps the five slots but blanks their text and value, so the shown value is 0.
    EXPECT_EQ(Enter(u"@HISCL"), u"0");
    ASSERT_EQ(History().size(), 5u);
    for (const TExpressionHistory& entry : History()) {
        EXPECT_EQ(entry.ExpressionText, u"");
        EXPECT_EQ(entry.Value, 0);
    }
    // Up recalls a blank entry, and the empty field then evaluates to Syntax error.
    Press(vkUp);
    EXPECT_EQ(FieldText(), u"");
    EXPECT_EQ(Shown(), u"Syntax error");
}

TEST_F(TypedCommandExecution, ClearingVariablesRemovesProtectedConstantsToo) {
    Calc.RegisterConstant(u"C0", u"299792458", u"speed of light");
    Enter(u"A = 1");
    Enter(u"@VARCL");
    EXPECT_EQ(Calc.VariableDictionary().Count(), 0);
    EXPECT_EQ(FieldText(), u"A = 1"); // shown again, not evaluated again
    EXPECT_EQ(Calc.VariableDictionary().Count(), 0);
}

TEST_F(TypedCommandExecution, GroupingAndTopMostToggle) {
    Enter(u"1234567");
    // @, groups thousands in the shown value, and @NORM turns grouping off again.
    EXPECT_EQ(Enter(u"@,"), u"1,234,567");
    EXPECT_TRUE(Events.IsDigitGroupingChecked);
    Enter(u"@TOPMOST");
    EXPECT_TRUE(Events.IsTopMost);
    EXPECT_EQ(Enter(u"@NORM"), u"1234567");
    EXPECT_FALSE(Events.IsDigitGroupingChecked);
}

TEST_F(TypedCommandExecution, CalcWithoutVariablesDoesNotEnterTheMode) {
    Enter(u"7");
    // 1+2 names no variable, so nothing is asked; the newest entry 7 stays shown and the field
    // keeps its text.
    EXPECT_EQ(Enter(u"@CALC:1+2"), u"7");
    EXPECT_FALSE(Calc.IsVarCalcMode());
    EXPECT_EQ(FieldText(), u"7");
}

} // namespace
} // namespace kalvio
