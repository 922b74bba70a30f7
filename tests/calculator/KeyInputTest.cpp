// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalculatorFixture.h"
#include "calculator/VirtualKey.h"
#include "engine/Utf8Text.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kalvio {
namespace {

using KeyInput = CalculatorTest;

// After 1+2, typing "+" gives ANS+, and 1 then gives 3+1=4. A digit replaces the result instead.
// An operator key pushed after a result also prefixes ANS, so 5×3 gives 15.
TEST_F(KeyInput, AfterAResultAnOperatorContinuesFromAnsAndAnythingElseReplaces) {
    Enter(u"1+2");
    Type(u"+");
    EXPECT_EQ(FieldText(), u"ANS+");
    EXPECT_EQ(Enter(u"1"), u"4");
    Type(u"5");
    EXPECT_EQ(FieldText(), u"5");
    EXPECT_EQ(Enter(), u"5");
    Calc.PushOperatorKey(ekMulti);
    EXPECT_EQ(FieldText(), u"ANS×");
    Calc.PushKey(ek3);
    EXPECT_EQ(Enter(), u"15");
    // A digit key after a result starts a new field.
    Calc.PushKey(ek7);
    EXPECT_EQ(FieldText(), u"7");
    // While editing, the operator is inserted like any key.
    Calc.PushOperatorKey(ekMinus);
    EXPECT_EQ(FieldText(), u"7-");
}

// Input methods type the full-width forms, the multiplication and division signs and U+2212;
// the text conversion reads them as operators, so they continue from ANS too.
TEST_F(KeyInput, OperatorsAsAnInputMethodTypesThemContinueFromAns) {
    // The full-width plus, minus, asterisk, slash and circumflex, the multiplication and division
    // signs, U+2212 and U+30FC each continue from ANS after a result.
    for (const std::u16string op : {u"\uFF0B", u"\uFF0D", u"\uFF0A", u"\uFF0F", u"\uFF3E",
                                    u"\u00D7", u"\u00F7", u"\u2212", u"\u30FC"}) {
        Enter(u"8");
        Type(op);
        EXPECT_EQ(FieldText(), u"ANS" + op);
    }
    // A full-width digit, a full-width parenthesis, the square root sign and a full-width
    // exclamation mark are not continuing operators, so each replaces the result.
    for (const std::u16string other : {u"\uFF18", u"\uFF08", u"\u221A", u"\uFF01"}) {
        Enter(u"8");
        Type(other);
        EXPECT_EQ(FieldText(), other);
    }
}

TEST_F(KeyInput, ATypedCharacterReplacesAResultAlsoWhenTheSelectionWasDropped) {
    // Each action runs between a result and typing. Typing must still replace the result, and
    // after an empty Enter "*3" must still continue from ANS.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Copy", [this] { Calc.CopyActionExecute(); }},
        {"M+", [this] { Calc.PushCommandKey(ckMPlus); }},
        {"M-", [this] { Calc.PushCommandKey(ckMMinus); }},
        {"MC", [this] { Calc.PushCommandKey(ckMC); }},
        {"SHIFT", [this] { Calc.PushCommandKey(ckShiftOn); }},
        {"hyp", [this] { Calc.PushCommandKey(ckHyp); }},
    };
    for (const auto& [name, action] : actions) {
        Enter(u"2");
        action();
        Type(u"0.1+0.2");
        EXPECT_EQ(FieldText(), u"0.1+0.2") << name;
        // Entering an empty field leaves a result state from which an operator continues.
        Enter(u"");
        action();
        Type(u"*3");
        EXPECT_EQ(FieldText(), u"ANS*3") << name;
        // This turns the SHIFT latch off again, so the next action starts unshifted.
        Calc.PushCommandKey(ckShiftOff);
    }
    // After an error the text stays, to be mended.
    Calc.AllClear();
    // "1+" fails to evaluate, so typing 2 extends it to 1+2.
    Enter(u"1+");
    Type(u"2");
    EXPECT_EQ(FieldText(), u"1+2");
}

// Without change notifications a session types a text in one batch; the field and the answers
// come out as when every character is typed on its own.
TEST(KeyInputTyping, ABatchOfTextTypesAsItsCharactersOneByOne) {
    // Typed is the text for one step, and IsEntered says whether Return follows it.
    struct TStep {
        const char16_t* Typed;
        bool IsEntered;
    };
    const std::vector<TStep> steps = {
        {u"1+2", true}, {u"*4", true},      {u"\uFF0B5", true},    {u"7", false},
        {u"", true},    {u"1/", true},      {u"2", true},          {u"\u00D72", true},
        {u"ab", false}, {u"", true},        {u"\U0001F600", true}, {u"@CALC:2*R", true},
        {u"3", true},   {u"ignored", true}, {u"-1", true},         {u"5", false},
    };
    TCalculatorSession eachReported;
    TCalculatorSession batched;
    // Without an OnChange handler, this session receives each text in one batch.
    batched.Field.OnChange = nullptr;
    for (const TStep& step : steps) {
        // Both sessions get the same keys. After every step their field text, selection, caret,
        // shown result and result state must agree.
        for (TCalculatorSession* session : {&eachReported, &batched}) {
            session->Type(step.Typed);
            if (step.IsEntered) {
                session->PressKey(vkReturn);
            }
        }
        const std::string context = Utf16ToUtf8(step.Typed);
        EXPECT_EQ(batched.Field.Text(), eachReported.Field.Text()) << context;
        EXPECT_EQ(batched.Field.SelectionStart(), eachReported.Field.SelectionStart()) << context;
        EXPECT_EQ(batched.Field.SelectionLength(), eachReported.Field.SelectionLength()) << context;
        EXPECT_EQ(batched.Field.CaretPosition(), eachReported.Field.CaretPosition()) << context;
        EXPECT_EQ(batched.Display.ShownText(), eachReported.Display.ShownText()) << context;
        EXPECT_EQ(batched.Calculator.IsCalc(), eachReported.Calculator.IsCalc()) << context;
    }
}

// Left ends the result state with the caret at the end of "12" and no selection, so 3 is appended.
// Right instead puts the caret at 0, so "-" goes in front.
TEST_F(KeyInput, CaretKeysLeaveTheResultForEditing) {
    Enter(u"12");
    Press(vkLeft);
    EXPECT_FALSE(Calc.IsCalc());
    EXPECT_EQ(Session.Field.CaretPosition(), 2);
    EXPECT_EQ(Session.Field.SelectionLength(), 0);
    Type(u"3");
    EXPECT_EQ(FieldText(), u"123");
    Enter();
    Press(vkRight);
    EXPECT_EQ(Session.Field.CaretPosition(), 0);
    Type(u"-");
    EXPECT_EQ(FieldText(), u"-123");
}

TEST_F(KeyInput, KeypadKeysInsertTheirTextAtTheCaret) {
    // A function key inserts its name with an opening parenthesis, while the root key inserts only
    // its sign.
    Calc.PushKey(ekSin);
    EXPECT_EQ(FieldText(), u"sin(");
    Calc.AllClear();
    Calc.PushKey(ekSqrt);
    EXPECT_EQ(FieldText(), u"√");
    Calc.AllClear();
    Type(u"12+34");
    // With the caret at 2, the digit lands between 12 and +34 and the caret moves past it to 3. A
    // variable name is inserted the same way.
    Session.Field.SetCaret(2);
    Calc.PushKey(ek5);
    EXPECT_EQ(FieldText(), u"125+34");
    EXPECT_EQ(Session.Field.CaretPosition(), 3);
    Calc.InsertVariableName(u"R");
    EXPECT_EQ(FieldText(), u"125R+34");
    EXPECT_EQ(Session.Field.CaretPosition(), 4);
}

TEST_F(KeyInput, DeleteRemovesOneCharacterOrTheSelection) {
    struct TCase {
        int SelectionStart;
        int SelectionLength;
        std::u16string_view Expected;
        int Caret;
    };
    // Each case gives the selection before Del, then the expected text and caret.
    const TCase cases[] = {
        {2, 0, u"12", 2}, // caret after "12": the character after it
        {3, 0, u"12", 2}, // caret at the end: the character before it
        {1, 2, u"1", 1},  // a selection goes as a whole
        {1, 1, u"13", 1}, // so does a single selected character
        {0, 0, u"23", 0},
    };
    for (const TCase& testCase : cases) {
        // A fresh session per case keeps one deletion from leaking into the next.
        TCalculatorSession session;
        session.Type(u"123");
        session.Field.Select(testCase.SelectionStart, testCase.SelectionLength);
        session.Calculator.PushCommandKey(ckDel);
        EXPECT_EQ(session.Field.Text(), std::u16string(testCase.Expected));
        EXPECT_EQ(session.Field.CaretPosition(), testCase.Caret);
    }
    Calc.PushCommandKey(ckDel); // an empty field stays empty
    EXPECT_EQ(FieldText(), u"");
}

TEST_F(KeyInput, AllClearKeepsMemoryUnlessShifted) {
    // In both arithmetics, AC empties the field, shows 0 and clears GT and its count, but leaves M
    // at 4 and Ans at 6.
    for (bool isBigDecimal : {false, true}) {
        TCalculatorSession session;
        if (isBigDecimal) {
            session.Calculator.BigDecimalActionExecute();
        }
        session.Enter(u"M = 4");
        session.Enter(u"6");
        session.Calculator.PushCommandKey(ckAC);
        const TCalculatorRegisters& registers = session.Calculator.Registers();
        EXPECT_EQ(session.Field.Text(), u"");
        EXPECT_EQ(session.Display.ShownText(), u"0");
        EXPECT_EQ(registers.VarGT.Value, 0);
        EXPECT_EQ(registers.VarGTCount, 0);
        EXPECT_EQ(registers.VarM.Value, 4);
        EXPECT_EQ(registers.Ans.Value, 6);
        EXPECT_EQ(session.Enter(u"GT"), u"0");

        // With SHIFT on, AC also clears M and hides the memory button, and SHIFT stays latched
        // afterwards.
        session.Calculator.PushCommandKey(ckShiftOn);
        EXPECT_TRUE(session.Events.IsShiftOn);
        session.Calculator.PushCommandKey(ckAC);
        EXPECT_EQ(registers.VarM.Value, 0);
        EXPECT_FALSE(session.Events.IsMemoryButtonVisible);
        EXPECT_TRUE(session.Calculator.IsPushShiftBtn()); // the latch stays on
    }
}

TEST_F(KeyInput, EscapeIsAllClear) {
    Enter(u"5");
    // Escape works like AC and clears both the field and GT.
    Press(vkEscape);
    EXPECT_EQ(FieldText(), u"");
    EXPECT_EQ(Registers().VarGT.Value, 0);
}

TEST_F(KeyInput, UpAndDownRecallAndRecalculate) {
    Enter(u"1+1");
    Enter(u"2+2");
    Enter(u"3+3");
    // Each Up recalls the previous expression and recalculates it, so 1+1 shows 2 and sets Ans to
    // 2 without adding to the history.
    Press(vkUp);
    EXPECT_EQ(FieldText(), u"2+2");
    Press(vkUp);
    EXPECT_EQ(FieldText(), u"1+1");
    EXPECT_EQ(Shown(), u"2");
    EXPECT_EQ(Events.SelectedHistoryRow, 2);
    EXPECT_EQ(Registers().Ans.Value, 2);
    EXPECT_EQ(History().size(), 3u); // recalling records nothing
    Press(vkUp);                     // at the oldest entry: nothing happens
    EXPECT_EQ(FieldText(), u"1+1");
    EXPECT_EQ(Calc.ExpressionHistoryIndex(), 0);
    // Down moves forward again and recalculates, so 2+2 shows 4.
    Press(vkDown);
    EXPECT_EQ(FieldText(), u"2+2");
    EXPECT_EQ(Shown(), u"4");
    Press(vkDown);
    Press(vkDown); // at the newest entry: nothing happens
    EXPECT_EQ(FieldText(), u"3+3");
    EXPECT_EQ(Calc.ExpressionHistoryIndex(), 2);
}

TEST_F(KeyInput, HistoryPanelRecallUsesTheEntrysDisplayMode) {
    // 1/3 is recorded under FIX2 and 1/8 under NORM.
    Type(u"@FIX2");
    Enter();
    Enter(u"1/3");
    Type(u"@NORM");
    Enter();
    Enter(u"1/8");
    // Recalling entry 0 shows its result with the two places it was entered with, while the mode
    // caption stays Norm.
    Calc.RecallHistoryEntry(0, {});
    EXPECT_EQ(FieldText(), u"1/3");
    EXPECT_EQ(Shown(), u"0.33");
    EXPECT_TRUE(IsWholeTextSelected());
    EXPECT_EQ(Events.ResultModeCaption, u"Norm");
    EXPECT_EQ(History().size(), 2u);

    // Index -1 with a text calculates that text, which is expected to show 6.00 here. Recalled
    // again with an empty text, the field gets 2*3 back.
    Calc.RecallHistoryEntry(-1, u"2*3");
    EXPECT_EQ(Shown(), u"6.00");
    Calc.RecallHistoryEntry(-1, {});
    EXPECT_EQ(FieldText(), u"2*3");
}

TEST_F(KeyInput, ExpressionRecordGoesToTheFieldWithoutCalculating) {
    // The expression is the text after the first semicolon with leading spaces dropped, and
    // anything after a second semicolon is left out. A record without a semicolon is taken whole.
    // The display stays 0 because nothing is calculated.
    Calc.RecallExpressionRecord(u"Area;  3.14*R^2;note");
    EXPECT_EQ(FieldText(), u"3.14*R^2");
    EXPECT_TRUE(IsWholeTextSelected());
    EXPECT_EQ(Shown(), u"0");
    Calc.RecallExpressionRecord(u"Volume;4/3*π*R^3");
    EXPECT_EQ(FieldText(), u"4/3*π*R^3");
    Calc.RecallExpressionRecord(u"1+2");
    EXPECT_EQ(FieldText(), u"1+2");
}

} // namespace
} // namespace kalvio
