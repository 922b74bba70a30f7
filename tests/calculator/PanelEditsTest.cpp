// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalculatorFixture.h"
#include "calculator/PanelText.h"
#include "engine/Bcd.h"

#include <string>
#include <vector>

namespace kalvio {
namespace {

class PanelEdits : public CalculatorTest {
protected:
    // Each text is entered in turn, so each one becomes a history entry.
    void Record(std::initializer_list<std::u16string_view> texts) {
        for (std::u16string_view text : texts) {
            Enter(text);
        }
    }
    // Texts come in History() order, which the tests below treat as oldest first.
    std::vector<std::u16string> HistoryTexts() {
        std::vector<std::u16string> texts;
        for (const TExpressionHistory& entry : History()) {
            texts.push_back(entry.ExpressionText);
        }
        return texts;
    }
    std::vector<std::u16string> Records() { return Calc.ExpressionRecordList(); }
};

using Texts = std::vector<std::u16string>;

TEST_F(PanelEdits, DeletingTheTopAndBottomOfFourKeepsTheMiddleInOrder) {
    Record({u"1", u"2", u"3", u"4"});
    const int refreshes = Events.HistoryRefreshCount;
    // Indices 3 and 0 name "4" and "1". The second 3 is a repeat, and 7 and −1 are out of range.
    Calc.DeleteHistoryEntries({3, 0, 3, 7, -1}); // repeats and strays are ignored
    EXPECT_EQ(HistoryTexts(), (Texts{u"2", u"3"}));
    // The whole batch costs one redraw.
    EXPECT_EQ(Events.HistoryRefreshCount, refreshes + 1);

    Calc.DeleteHistoryEntries({5});
    EXPECT_EQ(Events.HistoryRefreshCount, refreshes + 1) << "nothing deleted, nothing redrawn";
}

TEST_F(PanelEdits, UpInTheFieldRecallsTheNewestEntryLeftAfterDeleting) {
    Record({u"1", u"2", u"3", u"4", u"5"});
    SetHistoryLimit(30); // rests one past the newest entry
    Calc.DeleteHistoryEntries({2, 3, 4});
    Press(vkUp);
    // Only "1" and "2" are left. Up recalls "2", the newest remaining entry, and not a position
    // past the deleted ones.
    EXPECT_EQ(FieldText(), u"2");
    EXPECT_EQ(Shown(), u"2");

    Calc.ClearHistory();
    EXPECT_TRUE(History().empty());
    Enter(u"@");
    Press(vkUp);
    Press(vkDown);
    // Once History() has been emptied by ClearHistory, Up and then Down end with an empty field.
    EXPECT_EQ(FieldText(), u"");
}

TEST_F(PanelEdits, SwappingEntriesMovesThemWithTheirResults) {
    Record({u"1", u"2*5"});
    Calc.SwapHistoryEntries(0, 1);
    EXPECT_EQ(HistoryTexts(), (Texts{u"2*5", u"1"}));
    // The swapped entry carries its Value, so 2*5 moves to the front with 10.
    EXPECT_EQ(History().front().Value, 10);
    // Index 2 is out of range for two entries, so nothing changes.
    Calc.SwapHistoryEntries(1, 2);
    EXPECT_EQ(HistoryTexts(), (Texts{u"2*5", u"1"}));
}

// A full history takes each new entry in the place of the oldest; edits after that still see the
// entries oldest first.
TEST_F(PanelEdits, AFullHistoryKeepsItsOrderThroughEditsAndLimitChanges) {
    // Limit 3 keeps "3","4","5". Deleting index 0 leaves "4","5", and "6" fills the free place.
    // The swap gives "6","5","4", so "7" replaces "6", the oldest position, giving "5","4","7".
    // Under limit 4, "8" fits and "9" drops "5". Limit 2 then trims to "8","9".
    SetHistoryLimit(3);
    Record({u"1", u"2", u"3", u"4", u"5"});
    EXPECT_EQ(HistoryTexts(), (Texts{u"3", u"4", u"5"}));
    Calc.DeleteHistoryEntries({0});
    Record({u"6"});
    EXPECT_EQ(HistoryTexts(), (Texts{u"4", u"5", u"6"}));
    Calc.SwapHistoryEntries(0, 2);
    Record({u"7"});
    EXPECT_EQ(HistoryTexts(), (Texts{u"5", u"4", u"7"}));
    EXPECT_EQ(History().back().Value, 7);
    SetHistoryLimit(4);
    Record({u"8", u"9"});
    EXPECT_EQ(HistoryTexts(), (Texts{u"4", u"7", u"8", u"9"}));
    SetHistoryLimit(2);
    EXPECT_EQ(HistoryTexts(), (Texts{u"8", u"9"}));
    Press(vkUp);
    EXPECT_EQ(FieldText(), u"9");
}

TEST_F(PanelEdits, ClearingVariablesKeepsProtectedOnesAndDelRemovesThem) {
    // The name is stored upper-cased as C0, as the later name lists show.
    ASSERT_EQ(Calc.RegisterConstant(u"c0", u"299792458", u"speed of light"), coStored);
    // As the guide says: an assignment to a constant is refused.
    EXPECT_EQ(Enter(u"c0 = 5"), u"Syntax error");
    // Escape clears the failed text before the assignments.
    Press(vkEscape);
    Enter(u"A = 1");
    Enter(u"B = 2");
    // A and B go, while the protected C0 stays.
    Calc.ClearOverwritableVariables();
    EXPECT_EQ(Calc.VariableDictionary().NameList(), (Texts{u"C0"}));

    const int refreshes = Events.VariableRefreshCount;
    // Deleting by name removes even the protected constant, and the variable panel is redrawn.
    Calc.DeleteVariable(u"C0");
    EXPECT_EQ(Calc.VariableDictionary().Count(), 0);
    EXPECT_GT(Events.VariableRefreshCount, refreshes);
    // The name is free again.
    EXPECT_EQ(Enter(u"C0 = 1"), u"1");
}

TEST_F(PanelEdits, AConstantUnderARefusedNameChangesNothingAndSaysWhy) {
    ASSERT_EQ(Calc.RegisterConstant(u"c0", u"1", u""), coStored);
    Type(u"2+3");
    const struct {
        const char16_t* Name;
        const char16_t* Value;
        TConstantOutcome Outcome;
    } cases[] = {
        {u"c0", u"2", coNameRefused},    // protected
        {u"ｃ０ ", u"2", coNameRefused}, // the same name as typed in full width
        {u"sin", u"2", coNameRefused},   // a function
        {u"MOD", u"2", coNameRefused},   {u"A=B", u"2", coNameRefused}, {u" ", u"2", coNameRefused},
    };
    // Each refused name must leave both the field text and C0's value of 1 untouched.
    for (const auto& c : cases) {
        EXPECT_EQ(Calc.RegisterConstant(c.Name, c.Value, u"x"), c.Outcome);
        EXPECT_EQ(FieldText(), u"2+3") << "the user's text stays";
    }
    EXPECT_EQ(Calc.VariableDictionary().NameList(), (Texts{u"C0"}));
    EXPECT_EQ(
        Calc.VariableDictionary().GetValueItems(Calc.VariableDictionary().GetNumberItems(u"C0")),
        1);

    // A value of 1E999 is refused, and no D is stored.
    EXPECT_EQ(Calc.RegisterConstant(u"D", u"1E999", u""), coValueRefused);
    EXPECT_FALSE(Calc.VariableDictionary().ContainsKey(u"D"));
}

TEST_F(PanelEdits, MovingVariablesAndRecordsChangesOnlyTheirOrder) {
    Enter(u"A = 1");
    Enter(u"B = 2");
    Enter(u"C = 3");
    // Moving from index 2 to index 1 puts C before B. The move to index 3 is out of range and
    // ignored.
    Calc.MoveVariable(2, 1);
    EXPECT_EQ(Calc.VariableDictionary().NameList(), (Texts{u"A", u"C", u"B"}));
    Calc.MoveVariable(0, 3);
    EXPECT_EQ(Calc.VariableDictionary().NameList(), (Texts{u"A", u"C", u"B"}));
    // 3*10 + 2 = 32 shows the values moved with their names.
    EXPECT_EQ(Enter(u"C*10+B"), u"32");

    for (std::u16string_view text : {u"x", u"y", u"z"}) {
        Type(text);
        // Each typed text is saved as a record, and Escape then clears the field for the next one.
        Calc.AddExpressionRecord();
        Press(vkEscape);
    }
    EXPECT_TRUE(Events.IsExpressionRecordWindowShown);
    Calc.MoveExpressionRecord(0, 1);
    EXPECT_EQ(Records(), (Texts{u"y", u"x", u"z"}));
    // From y,x,z, index 2 holds z, and moving it to index 1 gives y,z,x.
    Calc.MoveExpressionRecord(2, 1);
    EXPECT_EQ(Records(), (Texts{u"y", u"z", u"x"}));
    Calc.MoveExpressionRecord(2, 3);
    Calc.DeleteExpressionRecord(0);
    EXPECT_EQ(Records(), (Texts{u"z", u"x"}));
    // Index 2 is out of range for two records, so it is ignored.
    Calc.DeleteExpressionRecord(2);
    Calc.ClearExpressionRecords();
    EXPECT_TRUE(Records().empty());
}

TEST(PanelText, SumAndAverageUseTheFifteenDigitForm) {
    // Values are joined with " + ". The average wraps the sum in parentheses and divides by the
    // count. Values use 15 significant digits, so 1/3 becomes 0.333333333333333, and an empty list
    // gives empty text.
    EXPECT_EQ(HistorySumText({3, 2.5, 10}), u"3 + 2.5 + 10");
    EXPECT_EQ(HistoryAverageText({3, 2.5, 10}), u"(3 + 2.5 + 10) / 3");
    EXPECT_EQ(HistorySumText({0, 0}), u"0 + 0");
    EXPECT_EQ(HistorySumText({1.0 / 3, 123456789012345678.0}),
              u"0.333333333333333 + 1.23456789012346E17");
    EXPECT_EQ(HistorySumText({}), u"");
    EXPECT_EQ(HistoryAverageText({}), u"");
}

// The rows that fit make a text of at most 1024 characters; one row more would not.
TEST(PanelText, RowsThatFitAreTheMostWhoseTextAnExpressionCanHold) {
    const std::vector<std::vector<double>> selections = {
        std::vector<double>(500, 1),                    // "1 + 1 + ..."
        std::vector<double>(500, 1.0 / 3),              // 15 digits each
        std::vector<double>(300, -123456789012345e-20), // signs and exponents
        {1, 2, 3},
        {},
    };
    for (const std::vector<double>& values : selections) {
        for (const bool isAverage : {false, true}) {
            // The text for the first count values, built by the function under test.
            const auto text = [&](std::size_t count) {
                const std::vector<double> first(values.begin(),
                                                values.begin() + static_cast<long>(count));
                return isAverage ? HistoryAverageText(first) : HistorySumText(first);
            };
            const std::size_t fit = HistoryRowsThatFit(values, isAverage);
            ASSERT_LE(fit, values.size());
            EXPECT_LE(text(fit).size(), 1024u) << values.size() << isAverage;
            if (fit < values.size()) {
                EXPECT_GT(text(fit + 1).size(), 1024u) << values.size() << isAverage;
            }
        }
    }
    // For 256 ones the sum is 1 + 255×4 = 1021 characters, and a 257th would make 1025. For the
    // average, 254 ones give 1 + 1013 + 7 = 1021 with "(" and ") / 254", and 255 would give 1025.
    EXPECT_EQ(HistoryRowsThatFit(std::vector<double>(500, 1), false), 256u);
    EXPECT_EQ(HistoryRowsThatFit(std::vector<double>(500, 1), true), 254u);
    EXPECT_EQ(HistoryRowsThatFit({1, 2, 3}, true), 3u);
}

TEST(PanelText, HistoryRowsUseTheEntrysModeAndThePanelsArithmetic) {
    TExpressionHistory entry;
    entry.ExpressionText = u"1/3";
    entry.Value = 1.0 / 3;
    entry.BcdValue = StrToBcd(u"0.3333333333333333333333333333333333");
    TPanelNumberFormat format;
    // The default format shows the double at 10 digits. Decimal mode uses BcdValue at
    // BcdSignificantDigits, 15 and then 20.
    EXPECT_EQ(HistoryResultText(entry, format), u"0.3333333333");
    format.IsBigDecimal = true;
    EXPECT_EQ(HistoryResultText(entry, format), u"0.333333333333333");
    format.BcdSignificantDigits = 20;
    EXPECT_EQ(HistoryResultText(entry, format), u"0.33333333333333333333");

    entry.ViewMode = vtFix;
    entry.DigitNumber = 2;
    // The entry's own Fix2 mode overrides the panel format.
    EXPECT_EQ(HistoryResultText(entry, {}), u"0.33");

    TExpressionHistory grouped;
    grouped.ExpressionText = u"1234567";
    grouped.Value = 1234567;
    grouped.BcdValue = StrToBcd(u"1234567");
    grouped.IsGroupingSeparator = true;
    // Grouping is taken from the entry's flag.
    EXPECT_EQ(HistoryResultText(grouped, {}), u"1,234,567");

    TExpressionHistory blank;
    // A blank entry has no result text, yet its value text is "0".
    EXPECT_EQ(HistoryResultText(blank, {}), u"");
    EXPECT_EQ(HistoryValueText(blank, {}), u"0");
}

TEST(PanelText, AValueWithoutDecimalFormShowsItsDoubleInDecimalMode) {
    TExpressionHistory entry;
    entry.ExpressionText = u"1E100";
    entry.Value = 1E100;
    // The fields are decimal arithmetic, 10 significant digits and 15 decimal digits, in that
    // order.
    const TPanelNumberFormat decimal{true, 10, 15};
    // With no decimal form, the double 1E100 is shown even in decimal mode. The same holds for a
    // variable whose TBcd is empty.
    EXPECT_EQ(HistoryResultText(entry, decimal), u"1E100");
    EXPECT_EQ(VariableValueText(1E100, TBcd{}, decimal), u"1E100");
    EXPECT_EQ(VariableValueText(0, TBcd{}, decimal), u"0");
}

TEST(PanelText, VariableRowsShowNameValueAndComment) {
    // A row is "name = value [comment]", and the brackets are left out when the comment is empty.
    EXPECT_EQ(VariableRowText(u"R", VariableValueText(2.5, StrToBcd(u"2.5"), {}), u"radius"),
              u"R = 2.5 [radius]");
    EXPECT_EQ(VariableRowText(u"N", VariableValueText(1234567, StrToBcd(u"1234567"), {}), u""),
              u"N = 1234567");
    const TPanelNumberFormat decimal{true, 10, 15};
    // In decimal mode the BCD value 0.25 is shown, not the double 1/3.
    EXPECT_EQ(VariableValueText(1.0 / 3, StrToBcd(u"0.25"), decimal), u"0.25");
}

} // namespace
} // namespace kalvio
