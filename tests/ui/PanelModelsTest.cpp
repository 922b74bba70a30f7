// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Bcd.h"
#include "ui/panels/ExpressionListModel.h"
#include "ui/panels/HistoryListModel.h"
#include "ui/panels/PanelRowDelegate.h"
#include "ui/panels/VariableListModel.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <gtest/gtest.h>

namespace kalvio {
namespace {

// Fills both the double and the BCD value from one number, so the two agree whichever one the
// model formats.
TExpressionHistory Entry(const char16_t* text, double value) {
    TExpressionHistory entry;
    entry.ExpressionText = text;
    entry.Value = value;
    entry.BcdValue = DoubleToBcd(value);
    return entry;
}

TEST(PanelModels, HistoryRowsAreTheEntriesNewestFirstAndTakeTheFormatAtRebuild) {
    TExpressionHistoryList history;
    history.push_back(Entry(u"1/4", 0.25));
    history.push_back(Entry(u"2/3", 2.0 / 3));
    THistoryListModel model(history, nullptr);
    // Fatal mode makes any broken model invariant, such as a row count that disagrees with the
    // data, stop the test at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    // The store is oldest first and the rows newest first, so row r maps to store index size-1-r:
    // with two entries, row 0 is "2/3" at index 1.
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("2/3"));
    EXPECT_EQ(model.EntryIndex(0), 1);
    EXPECT_EQ(model.index(0).data(TPanelRowDelegate::ResultTextRole).toString(),
              QStringLiteral("0.6666666667"));

    // Only the format is changed here and nothing is rebuilt, so the cached row text must still
    // show ten digits.
    model.SetNumberFormat({false, 3, 15});
    EXPECT_EQ(model.index(0).data(TPanelRowDelegate::ResultTextRole).toString(),
              QStringLiteral("0.6666666667"))
        << "rows keep their format until rebuilt";
    // After the push and pop the store is ["2/3", "7"]. The rebuild shows "7" first and formats
    // "2/3" with the new three digits, giving "0.667".
    history.push_back(Entry(u"7", 7));
    history.pop_front();
    model.UpdateListBox();
    EXPECT_EQ(model.index(0).data(TPanelRowDelegate::ResultTextRole).toString(),
              QStringLiteral("7"));
    EXPECT_EQ(model.index(1).data(TPanelRowDelegate::ResultTextRole).toString(),
              QStringLiteral("0.667"));

    // The store shrinking before the rebuild is announced leaves no dangling row.
    history.clear();
    // The model still counts two rows, but row 1 has no entry behind it and must give an invalid
    // value rather than read past the store.
    EXPECT_FALSE(model.index(1).data().isValid());
    model.UpdateListBox();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(PanelModels, VariableRowsFollowTheNameOrder) {
    TVariableDictionary dictionary;
    dictionary.AddOrSetValue(u"a", 1, StrToBcd(u"1"));
    dictionary.AddOrSetValue(u"pi2", 6.28, StrToBcd(u"6.28"), false, u"two pi");
    TVariableListModel model(dictionary, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Names are shown upper-cased ("pi2" becomes "PI2"). The display joins name, value and the
    // bracketed comment, while the copy text holds only the value.
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("PI2 = 6.28 [two pi]"));
    EXPECT_TRUE(model.index(1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.index(0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.index(1).data(TVariableListModel::NameRole).toString(), QStringLiteral("PI2"));
    EXPECT_EQ(model.index(1).data(TVariableListModel::CopyTextRole).toString(),
              QStringLiteral("6.28"));
    dictionary.MoveName(1, 0);
    // The upper-case name removes the entry added as "a", so one row is left, and after the move
    // it is PI2.
    dictionary.Remove(u"A");
    model.UpdateListBox();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0).data(TVariableListModel::NameRole).toString(), QStringLiteral("PI2"));
}

// The type-ahead search skips formatting values where the name already decides; it must find
// what a search through every row's text finds.
TEST(PanelModels, VariableSearchFindsWhatTheRowTextsHold) {
    TVariableDictionary dictionary;
    dictionary.AddOrSetValue(u"ab", 1, StrToBcd(u"1"));
    dictionary.AddOrSetValue(u"abc", 2.5, StrToBcd(u"2.5"), true, u"note");
    dictionary.AddOrSetValue(u"b", 3, StrToBcd(u"3"));
    dictionary.AddOrSetValue(u"ab2", 25, StrToBcd(u"25"));
    TVariableListModel model(dictionary, nullptr);
    // Each case compares the overridden match with the base class's full scan. The sought texts
    // include bare name prefixes, text past the name, a name prefix whose value does not fit ("ab
    // = 2"), no match ("x") and the empty string. They are tried from three start rows, for one
    // hit and for all hits (-1), with and without wrap and case sensitivity.
    const Qt::MatchFlags wrap = Qt::MatchStartsWith | Qt::MatchWrap;
    for (const QString& sought :
         {QStringLiteral("a"), QStringLiteral("AB"), QStringLiteral("abc"), QStringLiteral("abc "),
          QStringLiteral("ABC = 2.5 [n"), QStringLiteral("ab = 1"), QStringLiteral("ab = 2"),
          QStringLiteral("b = 3"), QStringLiteral("x"), QString()}) {
        for (const int start : {0, 2, 3}) {
            for (const int hits : {1, -1}) {
                for (const Qt::MatchFlags flags :
                     {wrap, Qt::MatchFlags(Qt::MatchStartsWith), wrap | Qt::MatchCaseSensitive}) {
                    const QModelIndex from = model.index(start);
                    EXPECT_EQ(
                        model.match(from, Qt::DisplayRole, sought, hits, flags),
                        model.QAbstractListModel::match(from, Qt::DisplayRole, sought, hits, flags))
                        << sought.toStdString() << " from " << start << " hits " << hits;
                }
            }
        }
    }
}

TEST(PanelModels, RecordRowsShowTheSavedTextsUnchanged) {
    // The empty record stays as a row of its own.
    std::vector<std::u16string> records{u"a; 1+2", u""};
    TExpressionListModel model(records, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("a; 1+2"));
    // The model picks up the new record only when UpdateListBox rebuilds it.
    records.push_back(u"x");
    model.UpdateListBox();
    EXPECT_EQ(model.index(2).data().toString(), QStringLiteral("x"));
}

} // namespace
} // namespace kalvio
