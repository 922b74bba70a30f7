// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalculatorFixture.h"
#include "calculator/HistoryStore.h"
#include "engine/Bcd.h"

namespace kalvio {
namespace {

using CalculationFlow = CalculatorTest;

// After 2 and 3, Ans is 3, PreAns is 2, GT is 2+3=5 in both forms, and the count is 2. The newest
// entry keeps Ans and GT as they stood before it (2 and 2). The last check reads GTCOUNT 2 +
// PREANS 2 = 4.
TEST_F(CalculationFlow, AnsPreAnsGrandTotalAndHistory) {
    EXPECT_EQ(Enter(u"2"), u"2");
    EXPECT_EQ(Enter(u"3"), u"3");
    EXPECT_EQ(Registers().Ans.Value, 3);
    EXPECT_EQ(Registers().PreAns.Value, 2);
    EXPECT_EQ(Registers().VarGT.Value, 5);
    EXPECT_EQ(BcdToStr(Registers().VarGT.BcdValue), u"5");
    EXPECT_EQ(Registers().VarGTCount, 2);
    ASSERT_EQ(History().size(), 2u);
    const TExpressionHistory& newest = History().back();
    EXPECT_EQ(newest.ExpressionText, u"3");
    EXPECT_EQ(newest.Ans, 2);
    EXPECT_EQ(newest.Value, 3);
    EXPECT_EQ(newest.VarGT, 2); // the total before this result was added
    // The store index points at the newest of the two entries, while the panel reports row 0
    // selected.
    EXPECT_EQ(Calc.ExpressionHistoryIndex(), 1);
    EXPECT_EQ(Events.SelectedHistoryRow, 0);
    EXPECT_TRUE(Calc.IsCalc());
    EXPECT_TRUE(IsWholeTextSelected());
    EXPECT_EQ(Enter(u"GTCOUNT+PREANS"), u"4");
}

// GT alone shows 5 but neither adds to the total nor counts. GT+0 is an ordinary result: 5+5=10,
// count 3.
TEST_F(CalculationFlow, GrandTotalAloneIsNotAddedToItself) {
    Enter(u"2");
    Enter(u"3");
    EXPECT_EQ(Enter(u"GT"), u"5");
    EXPECT_EQ(Registers().VarGT.Value, 5);
    EXPECT_EQ(Registers().VarGTCount, 2);
    EXPECT_EQ(Enter(u"GT+0"), u"5");
    EXPECT_EQ(Registers().VarGT.Value, 10);
    EXPECT_EQ(Registers().VarGTCount, 3);
}

// Each case gets a fresh session with 7 then 8 entered, so Ans 8, PreAns 7, GT 15, count 2 and two
// history entries must all survive the failure.
TEST_F(CalculationFlow, FailuresShowTheirWordAndChangeNoRegister) {
    struct TCase {
        std::u16string_view Text;
        std::u16string_view Word;
    };
    const TCase cases[] = {
        {u"", u"Syntax error"},           {u"1+", u"Syntax error"},    {u"2°", u"Syntax error"},
        {u"NOSUCHNAME", u"Syntax error"}, {u"1/0", u"Infinity error"}, {u"√(-1)", u"Domain error"},
        {u"5 MOD 0", u"Error"},           {u"1+*2", u"Syntax error"},
    };
    for (const TCase& testCase : cases) {
        TCalculatorSession session;
        session.Enter(u"7");
        session.Enter(u"8");
        // Emptied so that the case text alone is evaluated, rather than appended to what the field
        // held.
        session.Field.SetText({});
        const std::u16string word = session.Enter(testCase.Text);
        const std::string label(testCase.Text.begin(), testCase.Text.end());
        EXPECT_EQ(word, testCase.Word) << label;
        const TCalculatorRegisters& registers = session.Calculator.Registers();
        EXPECT_EQ(registers.Ans.Value, 8) << label;
        EXPECT_EQ(registers.PreAns.Value, 7) << label;
        EXPECT_EQ(registers.VarGT.Value, 15) << label;
        EXPECT_EQ(registers.VarGTCount, 2) << label;
        EXPECT_EQ(session.Calculator.ExpressionHistorys().size(), 2u) << label;
        EXPECT_TRUE(session.Calculator.IsCalc()) << label;
        // The field keeps its text, unselected, so that it can be corrected.
        EXPECT_EQ(session.Field.Text(), std::u16string(testCase.Text)) << label;
        EXPECT_EQ(session.Field.SelectionLength(), 0) << label;
    }
}

// The operator typed first after the failed 1/0 continues from Ans 4: 4*2=8, recorded as ANS*2.
TEST_F(CalculationFlow, AnOperatorAfterAFailureContinuesFromAns) {
    Enter(u"4");
    Enter(u"1/0");
    EXPECT_EQ(Enter(u"*2"), u"8");
    EXPECT_EQ(History().back().ExpressionText, u"ANS*2");
}

// A double result without a decimal form is a result like any other; only decimal arithmetic
// refuses to use it.
TEST_F(CalculationFlow, ResultsBeyondTheDecimalRangeAreKeptAndRefusedInDecimalMode) {
    // Each value is above 1E63 and has no decimal form. It is still kept as Ans with IsBcdValid
    // false, and it counts toward GT and history like any result.
    for (std::u16string_view text : {u"1E64", u"2^300", u"69!"}) {
        TCalculatorSession session;
        const std::string label(text.begin(), text.end());
        session.Enter(u"5");
        EXPECT_NE(session.Enter(text), u"Error") << label;
        const TCalculatorRegisters& registers = session.Calculator.Registers();
        EXPECT_GT(registers.Ans.Value, 1E63) << label;
        EXPECT_FALSE(registers.Ans.IsBcdValid) << label;
        EXPECT_EQ(registers.PreAns.Value, 5) << label;
        EXPECT_EQ(registers.VarGTCount, 2) << label;
        EXPECT_EQ(session.Calculator.ExpressionHistorys().size(), 2u) << label;

        session.Calculator.BigDecimalActionExecute();
        // The shown value keeps its double text instead of a decimal zero.
        EXPECT_EQ(session.Display.ShownText(), session.Display.ValueText()) << label;
        EXPECT_NE(session.Display.ValueText(), u"0") << label;
        // Each text typed into an empty field (a failed text would be continued).
        const auto enter = [&session](std::u16string_view next) {
            session.Field.SetText({});
            return session.Enter(next);
        };
        // Decimal mode refuses to read the big Ans or GT. PREANS first gives 5; that Enter makes 5
        // the Ans and moves the big value into PreAns, so the second PREANS fails. AllClear
        // empties GT, so GT+1 gives 1.
        EXPECT_EQ(enter(u"ANS+1"), u"Error") << label;
        EXPECT_EQ(enter(u"GT"), u"Error") << label;
        EXPECT_EQ(enter(u"PREANS"), u"5") << label;     // PreAns is still 5
        EXPECT_EQ(enter(u"PREANS"), u"Error") << label; // now the big value
        session.Calculator.AllClear();
        EXPECT_EQ(enter(u"GT+1"), u"1") << label;
    }
    // 1E63 still has a decimal form.
    EXPECT_EQ(Enter(u"1E63"), u"1E63");
    EXPECT_TRUE(Registers().Ans.IsBcdValid);
}

// A variable and the memory holding 1E70 make decimal evaluation fail whenever they are read, even
// when multiplied by zero. Back in double mode each still gives 1E70/1E69 = 10, so the sum is 20.
TEST_F(CalculationFlow, VariablesAndMemoryBeyondTheDecimalRangeFailInDecimalMode) {
    Enter(u"BIG = 1E70");
    Enter(u"M = 1E70");
    Calc.BigDecimalActionExecute();
    EXPECT_EQ(Enter(u"BIG*0"), u"Error");
    Session.Field.SetText({});
    EXPECT_EQ(Enter(u"M*0"), u"Error");
    Session.Field.SetText({});
    EXPECT_EQ(Enter(u"2+3"), u"5");
    // An evaluation that does not read them leaves them intact.
    Calc.BigDecimalActionExecute();
    EXPECT_EQ(Enter(u"BIG/1E69+M/1E69"), u"20");
}

// The right side 2*3 is evaluated and stored in both forms. It also counts as a result (Ans and GT
// 6), and the whole text goes into history and stays in the field, selected.
TEST_F(CalculationFlow, AssignmentStoresShowsAndRecordsTheWholeText) {
    EXPECT_EQ(Enter(u"A = 2*3"), u"6");
    TVariableDictionary& variables = Calc.VariableDictionary();
    ASSERT_TRUE(variables.ContainsKey(u"A"));
    const std::int32_t number = variables.GetNumberItems(u"A");
    EXPECT_EQ(variables.GetValueItems(number), 6);
    EXPECT_EQ(BcdToStr(variables.GetBcdValueItems(number)), u"6");
    EXPECT_EQ(Registers().Ans.Value, 6);
    EXPECT_EQ(Registers().VarGT.Value, 6);
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History().back().ExpressionText, u"A = 2*3");
    EXPECT_EQ(FieldText(), u"A = 2*3");
    EXPECT_TRUE(IsWholeTextSelected());

    EXPECT_EQ(Enter(u"b = 1"), u"1"); // upper-cased before the name is taken
    EXPECT_TRUE(variables.ContainsKey(u"B"));
    EXPECT_EQ(Enter(u"C = B = 5"), u"1"); // only the first two parts count
    EXPECT_EQ(variables.GetValueItems(variables.GetNumberItems(u"C")), 1);
    // A is 6, B is 1, and C took B's value 1: 6*1+1 = 7.
    EXPECT_EQ(Enter(u"A*B+C"), u"7");
}

// M+ on an empty field fails with a syntax error yet still adds 0 and counts once. M = 5 sets the
// value and count 2. M = 0 resets the count to 0, hides the button and puts the caption back to
// "M".
TEST_F(CalculationFlow, MemoryAssignmentCountsAndZeroHidesTheButton) {
    Calc.MPlusActionExecute(); // field empty: Syntax error, then M + 0
    ASSERT_EQ(Registers().VarMCount, 1);
    EXPECT_EQ(Enter(u"M = 5"), u"5");
    EXPECT_EQ(Registers().VarM.Value, 5);
    EXPECT_EQ(Registers().VarMCount, 2);
    EXPECT_TRUE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M=5");
    Enter(u"M = 0");
    EXPECT_EQ(Registers().VarM.Value, 0);
    EXPECT_EQ(Registers().VarMCount, 0);
    EXPECT_FALSE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M");
}

TEST_F(CalculationFlow, RefusedAssignmentsStoreNothing) {
    // C0 is the only variable. The later checks show that no refused text replaced its value or
    // added a name.
    Calc.VariableDictionary().AddOrSetValue(u"C0", 299792458, StrToBcd(u"299792458"), false);
    Enter(u"9");
    for (std::u16string_view text : {u"SIN = 1", u"DIV = 1", u"mod = 1", u"= 5", u"C0 = 1",
                                     u"ANS = 2", u"X2 = 1+", u"Y = (1°)"}) {
        const std::string label(text.begin(), text.end());
        EXPECT_EQ(Enter(text), u"Syntax error") << label;
        EXPECT_EQ(Registers().Ans.Value, 9) << label;
    }
    EXPECT_EQ(Calc.VariableDictionary().Count(), 1);
    EXPECT_EQ(Calc.VariableDictionary().GetValueItems(0), 299792458);
    EXPECT_EQ(History().size(), 1u);
}

// Only a name an expression can read back as that one variable is stored, and only with a right
// side; anything else is a syntax error that changes nothing.
TEST_F(CalculationFlow, AssignmentsToNamesNoExpressionCanUseAreRefused) {
    // The field is emptied before each case, so a failed text is not carried into the next one.
    // Every case must leave Ans and GT at 7, no variables and one history entry.
    Enter(u"7");
    Session.Field.SetText({});
    for (std::u16string_view text :
         {u"5+3=", u"Q=", u"A =", u"1+2=5", u"A B=2", u"2A=5", u"SIN2=4", u"PI2 = 1", u"[Q] = 1",
          u"A×B = 1", u"\u30C7\u30FC\u30BF = 1", u"R(1) = 2", u"M+ = 1"}) {
        const std::string label(text.begin(), text.end());
        EXPECT_EQ(Enter(text), u"Syntax error") << label;
        EXPECT_EQ(Registers().Ans.Value, 7) << label;
        EXPECT_EQ(Registers().VarGT.Value, 7) << label;
        EXPECT_EQ(Calc.VariableDictionary().Count(), 0) << label;
        EXPECT_EQ(History().size(), 1u) << label;
        Session.Field.SetText({});
    }
    // Names the conversion reads whole are stored and usable.
    for (std::u16string_view text :
         {u"E = 2", u"X_1 = 3", u"SINX = 4", u"R2D2 = 5", u"\u5909\u6570 = 6", u"mx = 7"}) {
        Session.Field.SetText({});
        EXPECT_NE(Enter(text), u"Syntax error") << std::string(text.begin(), text.end());
    }
    Session.Field.SetText({});
    EXPECT_EQ(Enter(u"E+X_1+SINX+R2D2+\u5909\u6570+MX"), u"27");
}

// The error word is shown, the full text stays in the field, and A is not created.
TEST_F(CalculationFlow, AFailingRightSideShowsItsErrorAndStoresNothing) {
    EXPECT_EQ(Enter(u"A = 1/0"), u"Infinity error");
    EXPECT_FALSE(Calc.VariableDictionary().ContainsKey(u"A"));
    EXPECT_EQ(FieldText(), u"A = 1/0");
}

// With a limit of 3, the fourth entry drops "1" and the index 2 points at the newest. A limit of 0
// empties the history, and later entries are not kept at all.
TEST_F(CalculationFlow, HistoryNeverGrowsBeyondItsLimit) {
    SetHistoryLimit(3);
    for (std::u16string_view text : {u"1", u"2", u"3", u"4"}) {
        Enter(text);
    }
    ASSERT_EQ(History().size(), 3u);
    EXPECT_EQ(History().front().ExpressionText, u"2");
    EXPECT_EQ(History().back().ExpressionText, u"4");
    EXPECT_EQ(Calc.ExpressionHistoryIndex(), 2);

    SetHistoryLimit(0);
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Enter(u"A = 5"), u"5"); // no newest entry to rename
    EXPECT_TRUE(History().empty());
}

// A full history writes each new calculation over the storage of the entry that falls out: the
// entry must hold nothing of the old one, and a copy of the old entry must keep what it holds.
TEST_F(CalculationFlow, AnEntryMadeInTheStorageOfTheOldestHoldsOnlyItsOwnCalculation) {
    // Only one entry is kept, so each Enter reuses the storage of the entry before it. sin 30 in
    // degrees gives 0.5, the Ans before it was 0.125, and GT is 30+0.125 = 30.125. Deleting R
    // afterwards still lets @RAD show sin of 30 radians for the newest entry.
    SetHistoryLimit(1);
    Enter(u"R = 30");
    Calc.BigDecimalActionExecute();
    Enter(u"1/8+R*0");
    const TExpressionHistory copy = History().back();
    Calc.BigDecimalActionExecute();
    EXPECT_EQ(Enter(u"sin R"), u"0.5");
    ASSERT_EQ(History().size(), 1u);
    const TExpressionHistory& newest = History().back();
    EXPECT_EQ(newest.ExpressionText, u"sin R");
    EXPECT_EQ(newest.Ans, 0.125);
    EXPECT_DOUBLE_EQ(newest.Value, 0.5);
    EXPECT_EQ(BcdToStr(newest.BcdValue), u"0.5");
    EXPECT_EQ(BcdToStr(newest.BcdAns), u"0.125");
    EXPECT_EQ(newest.VarGT, 30.125);
    EXPECT_EQ(copy.ExpressionText, u"1/8+R*0");
    EXPECT_EQ(BcdToStr(copy.BcdValue), u"0.125");
    ASSERT_TRUE(copy.Evaluation);
    EXPECT_EQ(copy.Evaluation->Text, u"1/8+R*0");
    Calc.DeleteVariable(u"R");
    EXPECT_EQ(Enter(u"@RAD"), u"-0.9880316241");
}

// The memory set in double mode reads as 2 in decimal mode (2*10 = 20). The decimal GT is
// 2+20+0.9999999999. Back in double mode, GT alone shows the total without adding to it.
TEST_F(CalculationFlow, MemoryAndGrandTotalAreSharedByBothModes) {
    Enter(u"M = 2");
    Calc.BigDecimalActionExecute();
    EXPECT_EQ(Enter(u"M*10"), u"20");
    EXPECT_EQ(Enter(u"1/3*3"), u"0.9999999999");
    EXPECT_EQ(BcdToStr(Registers().VarGT.BcdValue), u"22.9999999999");
    Calc.BigDecimalActionExecute();
    EXPECT_EQ(Enter(u"M"), u"2");
    EXPECT_EQ(Enter(u"GT"), u"25");
}

// The memory's 21 significant decimal digits stay unchanged through a calculation made in double
// mode.
TEST_F(CalculationFlow, DecimalDigitsOfRegistersSurviveDoubleCalculations) {
    Calc.BigDecimalActionExecute();
    Enter(u"M = 12345678901234567890.5");
    Calc.BigDecimalActionExecute();
    Enter(u"1+1");
    Calc.BigDecimalActionExecute();
    EXPECT_EQ(BcdToStr(Registers().VarM.BcdValue), u"12345678901234567890.5");
}

} // namespace
} // namespace kalvio
