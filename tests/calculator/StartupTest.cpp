// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalculatorFixture.h"
#include "calculator/PanelText.h"
#include "engine/Bcd.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kalvio {
namespace {

// A settings file in a fresh folder, removed afterwards.
class Startup : public CalculatorTest {
protected:
    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 ("kalvio-startup-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Calc.SetSettingsFile(Folder / "Kalvio.ini");
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    void WriteSettings(const std::string& text) const {
        std::ofstream(Calc.SettingsFile(), std::ios::binary) << text;
    }
    // What the window does when it is first shown.
    void Start(TCalculatorSession& session) const {
        session.Calculator.SetSettingsFile(Calc.SettingsFile());
        session.Calculator.Start();
    }

    std::filesystem::path Folder;
};

TEST_F(Startup, FirstStartWithoutAFile) {
    Start(Session);
    EXPECT_EQ(Session.Display.ViewMode(), vtNormal);
    EXPECT_EQ(Calc.AngleMode(), atDeg);
    EXPECT_EQ(Events.AngleCaption, u"Deg");
    EXPECT_EQ(Events.ResultModeCaption, u"Norm");
    EXPECT_FALSE(Calc.IsDigitGroupingSeparator());
    EXPECT_FALSE(Calc.IsBigDecimal());
    EXPECT_EQ(Calc.SignificantDigits(), 10);
    EXPECT_EQ(Calc.BcdSignificantDigits(), 15);
    EXPECT_EQ(Calc.HistoryCount(), 30);
    EXPECT_FALSE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(FieldText(), u"");
    EXPECT_EQ(Shown(), u"0");
}

// The result on show at exit is its entry's recorded value, selected, and nothing is stored; the
// start-up memory step does not drop the selection.
TEST_F(Startup, TheResultOnShowAtExitIsShownAgainSelected) {
    WriteSettings("[Expression]\r\nText=ANS+1\r\nHistory=1\r\nCount=2\r\nRecordCount=3\r\n"
                  "[Expression0]\r\nExpression=1+1\r\nValue=2\r\n"
                  "[Expression1]\r\nExpression=ANS+1\r\nValue=42\r\nBcdValue=42\r\n"
                  "[Expression2]\r\nExpression=3+3\r\nValue=6\r\n"
                  "[Variable]\r\nRecord=1\r\nM=0\r\nBcdM=0\r\nAns=6\r\nBcdAns=6\r\n"
                  "PreAns=42\r\nBcdPreAns=42\r\n[Mode]\r\nCalc=1\r\n");
    Start(Session);
    EXPECT_EQ(FieldText(), u"ANS+1");
    EXPECT_EQ(Shown(), u"42");
    EXPECT_TRUE(Calc.IsCalc());
    EXPECT_TRUE(IsWholeTextSelected());
    EXPECT_EQ(Registers().Ans.Value, 6);
    EXPECT_EQ(Registers().PreAns.Value, 42);
    EXPECT_EQ(Registers().VarGT.Value, 0);
    EXPECT_EQ(Registers().VarGTCount, 0);
    EXPECT_FALSE(Events.IsMemoryButtonVisible);
    // The limit of two drops the oldest entry, and the first Up recalls the newest.
    ASSERT_EQ(History().size(), 2u);
    EXPECT_EQ(History().front().ExpressionText, u"ANS+1");
    Press(vkUp);
    EXPECT_EQ(FieldText(), u"3+3");
    EXPECT_EQ(Shown(), u"6");
}

TEST_F(Startup, ATextWithoutEntryIsEvaluatedAgainWithTheRestoredRegisters) {
    WriteSettings("[Expression]\r\nText=1/(ANS-5)\r\nHistory=1\r\n"
                  "[Variable]\r\nRecord=1\r\nAns=5\r\nBcdAns=5\r\n[Mode]\r\nCalc=1\r\n");
    Start(Session);
    EXPECT_EQ(Shown(), u"Infinity error");
    EXPECT_TRUE(Calc.IsCalc());
    EXPECT_EQ(Registers().VarGTCount, 0);
    // The failed text stays to be mended.
    Type(u"0");
    EXPECT_EQ(FieldText(), u"1/(ANS-5)0");
}

TEST_F(Startup, TypingAfterARestartStartsANewExpression) {
    Start(Session);
    Calc.Settings().IsHistoryRecord = true;
    Enter(u"30");
    Enter(u"sin ANS");
    Calc.SaveState();
    TCalculatorSession next;
    Start(next);
    EXPECT_EQ(next.Display.ShownText(), u"0.5");
    // The entry read back has no record of its registers: an angle change shows its value.
    EXPECT_EQ(next.Enter(u"@RAD"), u"0.5");
    EXPECT_EQ(next.Enter(u"0.1+0.2"), u"0.3");
}

TEST_F(Startup, AStoredMemoryShowsItsButton) {
    WriteSettings("[Variable]\r\nRecord=1\r\nM=2.5\r\nBcdM=2.5\r\n");
    Start(Session);
    EXPECT_TRUE(Events.IsMemoryButtonVisible);
    EXPECT_EQ(Events.MemoryButtonCaption, u"M=2.5");
    EXPECT_EQ(Enter(u"M*2"), u"5");
}

// What the calculator takes from a file at start and hands back at the end loses nothing: a file
// with every setting away from its default comes back byte for byte.
TEST_F(Startup, AFullFileComesBackByteForByte) {
    const auto fixture =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "state/fixtures/full.ini";
    std::filesystem::copy_file(fixture, Calc.SettingsFile());
    Start(Session);
    Calc.SaveState();
    const auto bytes = [](const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    EXPECT_EQ(bytes(Calc.SettingsFile()), bytes(fixture));
}

TEST_F(Startup, SavedStateComesBackInTheNextRun) {
    Start(Session);
    Calc.Settings().IsHistoryRecord = true;
    Calc.BigDecimalActionExecute();
    Enter(u"RATE = 1/3");
    Enter(u"@ENG-3");
    Enter(u"@RAD");
    Enter(u"@,");
    Enter(u"M = 12345678901234567890.25");
    Calc.SetSignificantDigits(12);
    Calc.SaveState();

    TCalculatorSession next;
    Start(next);
    EXPECT_TRUE(next.Calculator.IsBigDecimal());
    EXPECT_TRUE(next.Events.IsBcdLabelVisible);
    EXPECT_EQ(next.Calculator.AngleMode(), atRad);
    EXPECT_TRUE(next.Calculator.IsDigitGroupingSeparator());
    EXPECT_EQ(next.Calculator.SignificantDigits(), 12);
    // The display mode comes back with its engineering shift.
    EXPECT_EQ(next.Calculator.DigitDisplayMode(), vtEng);
    EXPECT_EQ(next.Calculator.Eng(), -3);
    EXPECT_EQ(next.Events.ResultModeCaption, u"Eng-3");
    EXPECT_EQ(BcdToStr(next.Calculator.Registers().VarM.BcdValue), u"12345678901234567890.25");
    EXPECT_EQ(next.Calculator.ExpressionHistorys().size(), 2u);
    EXPECT_EQ(next.Field.Text(), u"M = 12345678901234567890.25");
    EXPECT_EQ(next.Enter(u"RATE*3"), u"999.9999999E-3");
}

TEST_F(Startup, FixAndSciDigitsComeBackAndNonsenseGivesNormal) {
    WriteSettings("[Mode]\r\nView=1\r\nRoundDecimal=3\r\n");
    Start(Session);
    EXPECT_EQ(Events.ResultModeCaption, u"Fix3");
    EXPECT_EQ(Enter(u"2/3"), u"0.667");

    for (const char* mode :
         {"View=2\r\nRoundDecimal=1", "View=1\r\nRoundDecimal=12", "View=7", "View=200",
          // Written before the digit count was stored.
          "View=1", "View=2"}) {
        TCalculatorSession session;
        WriteSettings(std::string("[Mode]\r\n") + mode + "\r\n");
        Start(session);
        EXPECT_EQ(session.Calculator.DigitDisplayMode(), vtNormal) << mode;
        EXPECT_EQ(session.Enter(u"2/3"), u"0.6666666667") << mode;
    }
}

TEST_F(Startup, ARegisterWithoutADecimalFormStaysRefusedAfterARestart) {
    Start(Session);
    Enter(u"1E70");
    Calc.SaveState();
    TCalculatorSession next;
    Start(next);
    EXPECT_EQ(next.Calculator.Registers().Ans.Value, 1E70);
    EXPECT_FALSE(next.Calculator.Registers().Ans.IsBcdValid);
    next.Calculator.BigDecimalActionExecute();
    EXPECT_EQ(next.Enter(u"ANS"), u"Error");
}

// A refused assignment writes nothing; a name stored by an earlier version that no expression
// can read still loads, and the panel can delete it.
TEST_F(Startup, RefusedNamesReachNoFileAndOldOnesCanBeDeleted) {
    WriteSettings("[Variable]\r\nCount=2\r\n[Variable0]\r\nName=1+2\r\nValue=5\r\n"
                  "[Variable1]\r\nName=A B\r\nValue=2\r\n");
    Start(Session);
    EXPECT_EQ(Calc.VariableDictionary().NameList(), (std::vector<std::u16string>{u"1+2", u"A B"}));
    EXPECT_EQ(Enter(u"2A=5"), u"Syntax error");
    Session.Field.SetText({});
    EXPECT_EQ(Enter(u"A B=3"), u"Syntax error");
    Calc.DeleteVariable(u"1+2");
    Calc.SaveState();

    TCalculatorSession next;
    Start(next);
    TVariableDictionary& variables = next.Calculator.VariableDictionary();
    EXPECT_EQ(variables.NameList(), std::vector<std::u16string>{u"A B"});
    EXPECT_EQ(variables.GetValueItems(variables.GetNumberItems(u"A B")), 2);
}

TEST_F(Startup, DigitCountsOutsideTheDialogLimitsAreBroughtIntoThem) {
    WriteSettings("[Display]\r\nSignificantDigits=1000\r\nBcdSignificantDigits=-5\r\n");
    Start(Session);
    EXPECT_EQ(Calc.SignificantDigits(), 15);
    EXPECT_EQ(Calc.BcdSignificantDigits(), 2);
}

// Every text the window shows of a stored value: the result display, each history row (its
// fixed, grouped and engineering forms included), each variable row and the memory button.
std::vector<std::u16string> ShownTexts(TCalculatorSession& session) {
    TCalculator& calculator = session.Calculator;
    const TPanelNumberFormat format{calculator.IsBigDecimal(), calculator.SignificantDigits(),
                                    calculator.BcdSignificantDigits()};
    std::vector<std::u16string> texts = {session.Display.ShownText(),
                                         session.Events.MemoryButtonCaption};
    for (const TExpressionHistory& entry : calculator.ExpressionHistorys()) {
        texts.push_back(entry.ExpressionText + u" -> " + HistoryResultText(entry, format));
    }
    TVariableDictionary& variables = calculator.VariableDictionary();
    for (const std::u16string& name : variables.NameList()) {
        const std::int32_t number = variables.GetNumberItems(name);
        texts.push_back(name + u" = " +
                        VariableValueText(variables.GetValueItems(number),
                                          variables.GetBcdValueItems(number), format));
    }
    return texts;
}

// A restart changes no shown text: what the window shows of values of every kind the settings
// keep, and what they give in new calculations, are the same after a restart as without one, in
// both arithmetics at 10 and at 15 digits.
TEST_F(Startup, ARestartChangesNoShownText) {
    for (const bool isDecimal : {false, true}) {
        for (const int digits : {10, 15}) {
            std::filesystem::remove(Calc.SettingsFile());
            TCalculatorSession before;
            Start(before);
            before.Calculator.Settings().IsHistoryRecord = true;
            before.Calculator.SetSignificantDigits(digits);
            before.Calculator.SetBcdSignificantDigits(digits);
            if (isDecimal) {
                before.Calculator.BigDecimalActionExecute();
            }
            before.Calculator.RegisterConstant(u"H", u"6.62607004E-34", u"2014");
            for (const std::u16string_view input :
                 {u"A = 1/3", u"B = -2/3*1E-7", u"M = 1/7", u"@FIX2", u"2.675", u"@,",
                  u"1234567.125", u"@ENG-3", u"2/3*1E5", u"@,", u"@SCI4", u"1/7", u"@", u"0.1+0.2",
                  u"2/3"}) {
                before.Enter(input);
            }
            const std::vector<std::u16string> shown = ShownTexts(before);
            before.Calculator.SaveState();

            TCalculatorSession after;
            Start(after);
            EXPECT_EQ(ShownTexts(after), shown) << isDecimal << " at " << digits;
            for (const std::u16string_view input :
                 {u"A*3", u"B", u"M*7", u"H", u"PREANS", u"ANS", u"@FIX9", u"A"}) {
                EXPECT_EQ(after.Enter(input), before.Enter(input)) << isDecimal << " at " << digits;
            }
        }
    }
}

} // namespace
} // namespace kalvio
