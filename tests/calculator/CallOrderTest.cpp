// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which operations write the field, redraw the display and tell the window: the
// window draws each step as it comes, so a reordering shows (a selection dropped, a stale value
// drawn after the new one, a panel rebuilt before its store changed).

#include "calculator/Calculator.h"
#include "calculator/MemoryCalculatorEvents.h"
#include "calculator/MemoryExpressionField.h"
#include "calculator/MemoryResultDisplay.h"
#include "calculator/ThreadTaskExecutor.h"
#include "calculator/VirtualKey.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace kalvio {
namespace {

using TJournal = std::vector<std::string>;

// Each character outside ASCII becomes '?', one per UTF-16 unit, so journal lines compare as plain
// byte strings: "2°" is logged as "2?".
std::string Narrow(const std::u16string& text) {
    std::string narrow;
    for (const char16_t ch : text) {
        narrow += ch < 0x80 ? static_cast<char>(ch) : '?';
    }
    return narrow;
}

class TRecordingField : public TMemoryExpressionField {
public:
    explicit TRecordingField(TJournal& journal) : FJournal(journal) {}
    // While the base SetText runs, FIsSettingText hides any caret move it makes, so a text change
    // is logged as a single "text" line.
    void SetText(const std::u16string& text) override {
        FJournal.push_back("text " + Narrow(text));
        FIsSettingText = true;
        TMemoryExpressionField::SetText(text);
        FIsSettingText = false;
    }
    // Only caret moves made by the calculator are logged: not those inside SetText, and not those
    // while the fixture types.
    void SetCaret(int position) override {
        if (!FIsSettingText && !IsTyping) {
            FJournal.push_back("caret " + std::to_string(position));
        }
        TMemoryExpressionField::SetCaret(position);
    }
    void SelectAll() override {
        FJournal.push_back("select all");
        TMemoryExpressionField::SelectAll();
    }
    // Focus and composition commits are only logged; the base is not called.
    void SetFocus() override { FJournal.push_back("focus"); }
    void CommitComposition() override { FJournal.push_back("commit"); }

    // Typing is the user's, not the calculator's: its caret moves are left out.
    bool IsTyping = false;

private:
    TJournal& FJournal;
    bool FIsSettingText = false;
};

class TRecordingDisplay : public TMemoryResultDisplay {
public:
    explicit TRecordingDisplay(TJournal& journal) : FJournal(journal) {}
    // Logs the text shown at each repaint, so the journal shows every value drawn, stale ones
    // included, in order.
    void Repaint() override { FJournal.push_back("draw " + Narrow(ShownText())); }

private:
    TJournal& FJournal;
};

// Each window notification is logged with its arguments; booleans appear as 0 or 1 through
// std::to_string.
class TRecordingEvents : public TMemoryCalculatorEvents {
public:
    explicit TRecordingEvents(TJournal& journal) : FJournal(journal) {}
    void MemoryButtonChanged(bool isVisible, const std::u16string& caption) override {
        FJournal.push_back("memory button " + std::to_string(isVisible) + " " + Narrow(caption));
    }
    void AngleButtonChanged(const std::u16string& caption) override {
        FJournal.push_back("angle " + Narrow(caption));
    }
    void ResultModeButtonChanged(const std::u16string& caption) override {
        FJournal.push_back("result mode " + Narrow(caption));
    }
    void CalcLabelChanged(bool isVisible) override {
        FJournal.push_back("calc label " + std::to_string(isVisible));
    }
    void BigDecimalModeChanged(bool isBigDecimal) override {
        FJournal.push_back("bcd " + std::to_string(isBigDecimal));
    }
    void DigitGroupingChanged(bool isOn) override {
        FJournal.push_back("grouping " + std::to_string(isOn));
    }
    void HistoryChanged() override { FJournal.emplace_back("history"); }
    void HistoryRowSelected(int row) override {
        FJournal.push_back("history row " + std::to_string(row));
    }
    void VariablesChanged() override { FJournal.emplace_back("variables"); }
    void ShiftChanged(bool isOn) override { FJournal.push_back("shift " + std::to_string(isOn)); }
    void ExpressionRecordsChanged(bool show) override {
        FJournal.push_back("records " + std::to_string(show));
    }
    void SignificantDigitsChanged() override { FJournal.emplace_back("digits"); }

private:
    TJournal& FJournal;
};

// The field, display and events all append to one journal, so their calls interleave in the order
// the calculator makes them. Journal is declared first so it exists before the recorders bind to
// it, and Calc last, after everything it is given.
class CallOrder : public ::testing::Test {
protected:
    // Types as the window does: the calculator's key handler first, then the field.
    void Type(std::u16string_view text) {
        for (const char16_t ch : text) {
            // A character the key handler does not consume goes to the field as typed text, with
            // caret logging paused.
            if (!Calc.ExpressionEditKeyDown(0, ch)) {
                Field.IsTyping = true;
                Field.TypeText(std::u16string_view(&ch, 1));
                Field.IsTyping = false;
            }
        }
    }
    void Enter(std::u16string_view text) {
        Type(text);
        Calc.FormKeyDown(vkReturn);
    }
    // What the next steps do, without what came before.
    const TJournal& Recorded() const { return Journal; }
    void Forget() { Journal.clear(); }

    TJournal Journal;
    TRecordingField Field{Journal};
    TRecordingDisplay Display{Journal};
    TRecordingEvents Events{Journal};
    TThreadTaskExecutor Executor;
    TCalculator Calc{Field, Display, Events, Executor};
};

TEST_F(CallOrder, EnterOfAnExpression) {
    Type(u"1+2");
    Forget();
    Calc.FormKeyDown(vkReturn);
    // Pressing Enter commits the composition, draws the old 0 and then 3, selects the text, then
    // tells history, selects row 0, and reports the variables.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "draw 0", "draw 3", "select all", "history",
                                    "history row 0", "variables"}));
}

TEST_F(CallOrder, AssignmentShowsItsRightSideThenPutsTheWholeTextBack) {
    Type(u"A=2*3");
    Forget();
    Calc.FormKeyDown(vkReturn);
    // The field briefly holds only the right side "2*3" for evaluation. After the variables and
    // history are told of the store, "A=2*3" is put back and selected.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "text 2*3", "draw 0", "draw 6", "select all",
                                    "history", "history row 0", "variables", "variables", "history",
                                    "text A=2*3", "select all"}));
}

TEST_F(CallOrder, CalcModeAssignsEachAnswerThenEvaluates) {
    Forget();
    Enter(u"@CALC:2*R+Q");
    // Starting the mode shows the label, asks "R = " and puts the caret after the question at 4.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "calc label 1", "text R = ", "caret 4"}));
    Forget();
    Enter(u"3");
    // The answer is stored like an assignment of "R = 3" and recorded, then the next question "Q =
    // " follows with its caret.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "text 3", "history", "history row 0", "variables",
                                    "variables", "history", "text R = 3", "text Q = ", "caret 4"}));
    Forget();
    Enter(u"1");
    // The last answer ends the round: the expression is evaluated.
    EXPECT_EQ(Recorded(),
              (TJournal{"commit", "text 1", "history", "history row 0", "variables", "variables",
                        "history", "text Q = 1", "text 2*R+Q", "draw 0", "draw 7", "select all",
                        "history", "history row 0", "variables"}));
    Forget();
    // Enter again starts the next round.
    Calc.FormKeyDown(vkReturn);
    EXPECT_EQ(Recorded(), (TJournal{"commit", "text R = ", "caret 4"}));
    EXPECT_TRUE(Calc.IsVarCalcMode());
}

TEST_F(CallOrder, CalcModeRefusesAWrongAnswerAndAsksTheNextName) {
    Enter(u"@CALC:R*Q");
    Forget();
    Enter(u"2+");
    // The failed answer "2+" draws its error and reports the variables. The field then shows "R =
    // 2+" before the next question, and R gets no history entry.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "text 2+", "draw Syntax error", "variables",
                                    "text R = 2+", "text Q = ", "caret 4"}));
}

TEST_F(CallOrder, MemoryPlusAfterAFailedEnterAddsTheLastGoodAnswer) {
    Enter(u"5");
    Calc.AllClear();
    Enter(u"1/0");
    Forget();
    Calc.MPlusActionExecute();
    // After the failed 1/0, M+ adds the last good Ans, 5, without evaluating again or drawing
    // anything.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "memory button 1 M=5", "variables"}));
    EXPECT_EQ(Calc.Registers().VarM.Value, 5);
}

TEST_F(CallOrder, MemoryPlusEntersTheTextFirst) {
    Enter(u"5");
    Calc.AllClear();
    Type(u"2*");
    Forget();
    Calc.MPlusActionExecute();
    // The pending "2*" is entered first and fails. The field is focused and selected, and only
    // then does M take Ans 5.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "draw Syntax error", "variables", "focus",
                                    "select all", "memory button 1 M=5", "variables"}));
    Forget();
    Calc.PushCommandKey(ckMMinus);
    // M- takes away the same 5. The button stays visible with the caption M=0, and the caret
    // returns to 2, the end of "2*".
    EXPECT_EQ(Recorded(),
              (TJournal{"commit", "memory button 1 M=0", "variables", "focus", "caret 2"}));
}

TEST_F(CallOrder, ModeChangeShowsTheNewestEntryAgain) {
    Enter(u"1/4");
    Forget();
    Calc.FixActionExecute(3);
    // A change of mode shows the newest entry again: its text 1/4 is put back and 0.250 is drawn
    // in the new format before the text is selected and focused.
    EXPECT_EQ(Recorded(),
              (TJournal{"commit", "draw 0.250", "result mode Fix3", "text 1/4", "draw 0.250",
                        "draw 0.250", "variables", "select all", "focus"}));
    Forget();
    Enter(u"@RAD");
    EXPECT_EQ(Recorded(),
              (TJournal{"text ", "commit", "draw 0.250", "result mode Fix3", "text 1/4",
                        "draw 0.250", "draw 0.250", "variables", "select all", "angle Rad"}));
    Forget();
    Calc.DigitGroupingSeparatorActionExecute();
    EXPECT_EQ(Recorded(),
              (TJournal{"commit", "grouping 1", "draw 0.250", "result mode Fix3", "text 1/4",
                        "draw 0.250", "draw 0.250", "variables", "select all"}));
}

TEST_F(CallOrder, RefusedCommandEmptiesTheField) {
    Forget();
    Enter(u"@NOPE");
    // An unknown command only empties the field and draws "Mode Error", with no history or
    // variables step.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "text ", "draw Mode Error"}));
}

TEST_F(CallOrder, KeysAfterAResult) {
    Enter(u"2");
    Forget();
    Calc.PushOperatorKey(ekPlus);
    // An operator right after a result starts from "ANS", so the field reads "ANS+" with the caret
    // at 4.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "text ANS", "caret 3", "commit", "text ANS+", "focus",
                                    "caret 4"}));
    Forget();
    Calc.DeleteKey();
    EXPECT_EQ(Recorded(), (TJournal{"text ANS", "focus", "caret 3"}));
    Forget();
    Calc.PushCommandKey(ckShiftOn);
    Calc.AllClearKey();
    // Delete takes back the "+". With shift on, the all-clear key clears the field and display and
    // ends the calculation label, then also hides the memory button.
    EXPECT_EQ(Recorded(),
              (TJournal{"commit", "shift 1", "focus", "caret 3", "text ", "draw 2", "draw 0",
                        "calc label 0", "variables", "focus", "caret 0", "commit",
                        "memory button 0 M", "variables", "focus", "caret 0"}));
}

TEST_F(CallOrder, HistoryRecallByKeyAndFromThePanel) {
    Enter(u"1+1");
    Enter(u"2+2");
    Forget();
    Calc.ExpressionEditKeyDown(vkUp, 0);
    // Up selects row 1, puts "1+1" into the field, and redraws from 4 to 2 before selecting.
    EXPECT_EQ(Recorded(), (TJournal{"history row 1", "text 1+1", "caret 3", "draw 4", "draw 2",
                                    "select all", "variables"}));
    Forget();
    Calc.RecallHistoryEntry(1, {});
    // Recalling item 1 from the panel also reports the angle, puts "2+2" back, and draws 2 then 4.
    EXPECT_EQ(Recorded(), (TJournal{"commit", "angle Deg", "text 2+2", "draw 2", "draw 4",
                                    "select all", "variables", "focus", "select all"}));
}

TEST_F(CallOrder, ConstantIsStoredInBothForms) {
    Forget();
    EXPECT_EQ(Calc.RegisterConstant(u"K", u"1/3", u"third"), coStored);
    // The constant's text is evaluated in both forms, first giving 0.3333333333 and then
    // 0.333333333333333, with "K = 1/3" put back between them. The last steps redraw 0.3333333333
    // and report the variables.
    EXPECT_EQ(
        Recorded(),
        (TJournal{"text K = 1/3", "text 1/3", "draw 0", "draw 0.3333333333", "select all",
                  "variables", "variables", "text K = 1/3", "select all", "text 1/3",
                  "draw 0.333333333333333", "draw 0.3333333333", "select all", "variables",
                  "variables", "text K = 1/3", "select all", "draw 0.3333333333", "variables"}));
}

// A settings file in a fresh folder, removed afterwards.
class CallOrderAtStart : public CallOrder {
protected:
    // The folder name carries the process id and the test name, so concurrent runs do not share a
    // file. It is removed first so no earlier file is read.
    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 ("kalvio-call-order-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Calc.SetSettingsFile(Folder / "Kalvio.ini");
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    void Start(const std::string& settings) {
        // Written in binary so the "\r\n" line ends reach the file unchanged. The journal is
        // cleared just before Start so only start-up calls are recorded.
        std::ofstream(Calc.SettingsFile(), std::ios::binary) << settings;
        Forget();
        Calc.Start();
    }

    std::filesystem::path Folder;
};

TEST_F(CallOrderAtStart, ResultOnShowComesLastAndSelected) {
    Start("[Expression]\r\nText=1+1\r\nHistory=1\r\n"
          "[Expression0]\r\nExpression=1+1\r\nValue=2\r\n"
          "[Variable]\r\nRecord=1\r\nM=3\r\nBcdM=3\r\nAns=2\r\nBcdAns=2\r\n[Mode]\r\nCalc=1\r\n");
    // At start, the saved text 1+1 is restored with its caret and focus, and the memory button
    // shows 3. The result 2 is drawn, the text is selected, and history is reported last.
    EXPECT_EQ(Recorded(), (TJournal{"grouping 0", "angle Deg",
                                    "draw 0",     "result mode Norm",
                                    "bcd 0",      "draw 0",
                                    "draw 0",     "digits",
                                    "draw 0",     "digits",
                                    "text 1+1",   "caret 3",
                                    "focus",      "memory button 1 M=3",
                                    "variables",  "draw 0",
                                    "draw 2",     "variables",
                                    "select all", "history"}));
}

TEST_F(CallOrderAtStart, FailedTextOnShowIsEvaluatedAgainAndKept) {
    Start("[Expression]\r\nText=1/(ANS-5)\r\nHistory=1\r\n"
          "[Variable]\r\nRecord=1\r\nAns=5\r\nBcdAns=5\r\n[Mode]\r\nCalc=1\r\n");
    // The saved text 1/(ANS-5) with Ans 5 is evaluated again at start. It divides by zero, so
    // "Infinity error" is drawn and the text stays in the field.
    EXPECT_EQ(Recorded(), (TJournal{"grouping 0",
                                    "angle Deg",
                                    "draw 0",
                                    "result mode Norm",
                                    "bcd 0",
                                    "draw 0",
                                    "draw 0",
                                    "digits",
                                    "draw 0",
                                    "digits",
                                    "text 1/(ANS-5)",
                                    "caret 9",
                                    "focus",
                                    "memory button 1 M=0",
                                    "commit",
                                    "memory button 0 M",
                                    "variables",
                                    "focus",
                                    "caret 9",
                                    "variables",
                                    "draw Infinity error",
                                    "variables",
                                    "history"}));
}

} // namespace
} // namespace kalvio
