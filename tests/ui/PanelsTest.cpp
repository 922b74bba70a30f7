// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanelsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <cstdint>
#include <limits>

namespace kalvio {
namespace {

using Texts = QStringList;

class HistoryPanel : public PanelsTest {
protected:
    // Opens the history panel before every test so that its frame and list exist and are shown.
    HistoryPanel() { Trigger("HistoryListFormAction"); }
    // The calculator's store is oldest first, the reverse of the row order.
    TExpressionHistoryList& Entries() { return Window().Calculator().ExpressionHistorys(); }
    QStringList EntryTexts() {
        QStringList texts;
        for (const TExpressionHistory& entry : Entries()) {
            texts << QString::fromStdU16String(entry.ExpressionText);
        }
        return texts;
    }
};

TEST_F(HistoryPanel, RowsShowNewestFirstWithEachEntrysDisplayMode) {
    auto& form = Window().PanelWindows().HistoryListForm();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("履歴"));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(form.width(), 323);
    EXPECT_EQ(History().ListBox().model()->rowCount(), 0);

    Calculate(QStringLiteral("1+2"));
    // The row keeps the format in force when it was calculated: "10/4" made under Fix2 still shows
    // "2.50" after NormalAction, and "1+2" shows "3".
    Trigger("Fix2Action");
    Calculate(QStringLiteral("10/4"));
    Trigger("NormalAction");
    EXPECT_EQ(Rows(History()), (Texts{"10/4", "1+2"}));
    EXPECT_EQ(Rows(History(), TPanelRowDelegate::ResultTextRole), (Texts{"2.50", "3"}));
    EXPECT_EQ(RowRect(History(), 0).height(), 46);
    EXPECT_EQ(SelectedRows(History()), (QList<int>{0})) << "the new entry is selected";

    // After the clear command the list still reports two rows, and each reads empty for both text
    // and result.
    Calculate(QStringLiteral("@HISCL"));
    EXPECT_EQ(Rows(History()), (Texts{"", ""}));
    EXPECT_EQ(Rows(History(), TPanelRowDelegate::ResultTextRole), (Texts{"", ""}));
}

TEST_F(HistoryPanel, ButtonsFollowTheSelection) {
    // Builds one digit per action, in the listed order, with 1 for enabled.
    const auto enabled = [this] {
        QString state;
        for (const char* name : {"AllAction", "DelAction", "ClearAction", "SumAction", "AveAction",
                                 "CopyAction", "UpAction", "DownAction"}) {
            state += IsEnabled(History(), name) ? QLatin1Char('1') : QLatin1Char('0');
        }
        return state;
    };
    // With no entries, only All, Clear, Up and Down are enabled. Running Clear, Up and Down on the
    // empty store must change nothing.
    EXPECT_EQ(enabled(), QStringLiteral("10100011"));
    Run(History(), "ClearAction");
    Run(History(), "UpAction");
    Run(History(), "DownAction");
    EXPECT_TRUE(Entries().empty());

    Calculate(QStringLiteral("1"));
    Calculate(QStringLiteral("2"));
    // Two entries with the newest selected: Del and Copy are on, but Sum and Ave need more than
    // one row.
    EXPECT_EQ(enabled(), QStringLiteral("11100111")); // one row: Copy, not Sum or Ave
    ClickRow(History(), 1, Qt::ControlModifier);
    // Ctrl-clicking adds row 1, so two rows are selected. Sum and Ave turn on and Copy turns off,
    // and the button follows its action.
    EXPECT_EQ(enabled(), QStringLiteral("11111011"));
    auto* copyButton = History().findChild<QPushButton*>("CopyBtn");
    EXPECT_FALSE(copyButton->isEnabled());
    // Toggling both rows off leaves no selection, which gives back the empty-store pattern.
    ClickRow(History(), 0, Qt::ControlModifier);
    ClickRow(History(), 1, Qt::ControlModifier);
    EXPECT_EQ(enabled(), QStringLiteral("10100011"));
    EXPECT_FALSE(copyButton->isEnabled());

    QStringList captions;
    // Each panel button has the same fixed 36x18 size. The captions are checked in the order
    // findChildren returns them.
    for (QPushButton* button : History().findChildren<QPushButton*>()) {
        captions << button->text();
        EXPECT_EQ(button->size(), QSize(36, 18));
    }
    EXPECT_EQ(captions, (Texts{"All", "Del", "Clear", "Sum", "Ave", "Copy", "▲", "▼"}));
}

TEST_F(HistoryPanel, SumAndAveCalculateTheSelectedResultsWithoutRecordingThem) {
    for (const char* text : {"10", "5/2", "3"}) {
        Calculate(QString::fromLatin1(text));
    }
    // Sum joins the selected results in row order, newest first: "3 + 2.5 + 10" = 15.5. The
    // expression is put in the field and selected.
    Run(History(), "AllAction");
    Run(History(), "SumAction");
    EXPECT_EQ(FieldText(), QStringLiteral("3 + 2.5 + 10"));
    EXPECT_EQ(Shown(), QStringLiteral("15.5"));
    EXPECT_EQ(Field().selectedText(), FieldText());
    // Ave wraps the sum and divides it by the row count: 15.5 / 3 shows as 5.166666667. Neither
    // Sum nor Ave adds a history entry.
    Run(History(), "AveAction");
    EXPECT_EQ(FieldText(), QStringLiteral("(3 + 2.5 + 10) / 3"));
    EXPECT_EQ(Shown(), QStringLiteral("5.166666667"));
    EXPECT_EQ(Entries().size(), 3u);

    // Values beyond 15 digits go in rounded, decimal mode too.
    Calculate(QStringLiteral("@HISCL"));
    Calculate(QStringLiteral("1/3"));
    Trigger("BigDecimalAction");
    Run(History(), "AllAction");
    Run(History(), "SumAction");
    // The 1/3 result enters the expression rounded to 15 digits even in BigDecimal mode. The other
    // selected rows each contribute 0.
    EXPECT_EQ(FieldText(), QStringLiteral("0.333333333333333 + 0 + 0 + 0"));
}

TEST_F(HistoryPanel, SumAndAveOfMoreRowsThanAnExpressionHoldsAreRefusedWithAMessage) {
    // The entries are pushed straight into the store, so the list must be rebuilt by hand before
    // it shows them.
    for (int i = 1; i <= 500; ++i) {
        TExpressionHistory entry;
        entry.ExpressionText = u"1/3";
        entry.Value = 1.0 / 3;
        Entries().push_back(entry);
    }
    History().UpdateListBox();
    QStringList messages;
    // This replaces the fixture's message hook for this panel, so the messages are collected here.
    History().OnErrorMessage = [&](QWidget*, const QString& message) { messages << message; };
    // A known field text shows that a refused Sum or Ave leaves the field untouched.
    Type(QStringLiteral("7"));
    Run(History(), "AllAction");
    Run(History(), "SumAction");
    Run(History(), "AveAction");
    // Written with 15 digits as in the test above, each term is 17 characters and the terms are
    // joined by " + ". So 51 terms take 1017 characters, and the average's parentheses and " / 51"
    // bring it to exactly 1024, while 52 terms exceed it.
    EXPECT_EQ(messages,
              (QStringList{"選択した500行の式は1024文字を超えます。合計できるのは51行までです",
                           "選択した500行の式は1024文字を超えます。平均できるのは51行までです"}));
    EXPECT_EQ(FieldText(), QStringLiteral("7")) << "nothing is put into the field";
    EXPECT_EQ(Shown(), QStringLiteral("0"));

    // As many rows as the message says give a result.
    QAbstractItemModel& model = *History().ListBox().model();
    // This selects rows 0 to 50, which is the 51 rows the message allows.
    History().ListBox().selectionModel()->select(
        QItemSelection(model.index(0, 0), model.index(50, 0)), QItemSelectionModel::ClearAndSelect);
    Run(History(), "AveAction");
    EXPECT_EQ(messages.size(), 2);
    // The average is calculated with no new message and no new history entry.
    EXPECT_EQ(Shown(), QStringLiteral("0.3333333333"));
    EXPECT_EQ(Entries().size(), 500u);
}

TEST_F(HistoryPanel, DeletingTheTopAndBottomOfFourRows) {
    for (const char* text : {"1", "2", "3", "4"}) {
        Calculate(QString::fromLatin1(text));
    }
    // Row 0 ("4") is already selected as the new entry. Ctrl-clicking row 3 ("1") adds the bottom
    // row.
    ClickRow(History(), 3, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(History()), (QList<int>{0, 3}));
    Run(History(), "DelAction");
    // Deleting "4" and "1" leaves store ["2", "3"], which is shown reversed.
    EXPECT_EQ(EntryTexts(), (Texts{"2", "3"}));
    EXPECT_EQ(Rows(History()), (Texts{"3", "2"}));

    // The Delete key deletes the selected rows as Del does.
    ClickRow(History(), 1);
    // The Delete key only reaches the list once its window is active and the list has the focus.
    FocusList(History());
    QTest::keyClick(&History().ListBox(), Qt::Key_Delete);
    EXPECT_EQ(EntryTexts(), (Texts{"3"}));
    // Up in the field still finds the entry that is left.
    Field().setFocus();
    // Escape and then Up recall from history, so the walk through history must still find "3"
    // after the deletions.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Up);
    EXPECT_EQ(FieldText(), QStringLiteral("3"));
}

TEST_F(HistoryPanel, ShiftClickAddsTheRangeAndKeepsOtherRows) {
    for (int value = 1; value <= 6; ++value) {
        Calculate(QString::number(value));
    }
    // Row 0 is "6" and row 5 is "1". The ctrl-click makes row 0 the anchor, so the shift-click
    // adds rows 0 to 2 and keeps row 5.
    ClickRow(History(), 5);
    ClickRow(History(), 0, Qt::ControlModifier);
    ClickRow(History(), 2, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(History()), (QList<int>{0, 1, 2, 5}));
}

TEST_F(HistoryPanel, UpAndDownMoveTheCurrentEntry) {
    for (const char* text : {"1", "2", "3"}) {
        Calculate(QString::fromLatin1(text));
    }
    ClickRow(History(), 0);
    // Up on the top row changes nothing.
    Run(History(), "UpAction");
    EXPECT_EQ(EntryTexts(), (Texts{"1", "2", "3"}));
    ClickRow(History(), 1);
    // Row 1 ("2") moves to the top. The current row and the selection follow it to row 0.
    Run(History(), "UpAction");
    EXPECT_EQ(Rows(History()), (Texts{"2", "3", "1"}));
    EXPECT_EQ(History().CurrentRow(), 0);
    EXPECT_EQ(SelectedRows(History()), (QList<int>{0}));
    Run(History(), "DownAction");
    // Two Downs carry "2" to the bottom. A third Down at the bottom changes nothing and leaves the
    // current row at 2.
    Run(History(), "DownAction");
    EXPECT_EQ(Rows(History()), (Texts{"3", "1", "2"}));
    Run(History(), "DownAction");
    EXPECT_EQ(Rows(History()), (Texts{"3", "1", "2"}));
    EXPECT_EQ(History().CurrentRow(), 2);
}

TEST_F(HistoryPanel, DoubleClickRecallsTheEntryWithItsModesAndRecordsNothing) {
    Trigger("RadAction");
    Calculate(QStringLiteral("sin(PI/2)+1"));
    Trigger("DegAction");
    Calculate(QStringLiteral("7"));
    // The entry was recorded in Rad mode, so recalling it switches the angle mode back to Rad.
    // sin(PI/2)+1 then gives 2, the field is selected, and no entry is added.
    DoubleClickRow(History(), 1);
    EXPECT_EQ(FieldText(), QStringLiteral("sin(PI/2)+1"));
    EXPECT_EQ(Shown(), QStringLiteral("2"));
    EXPECT_EQ(TopButton("AngleModeBtn").text(), QStringLiteral("Rad"));
    EXPECT_EQ(Field().selectedText(), FieldText());
    EXPECT_EQ(Entries().size(), 2u);

    ClickRow(History(), 0);
    FocusList(History());
    // Return on the focused list recalls the current row the same way.
    QTest::keyClick(&History().ListBox(), Qt::Key_Return);
    EXPECT_EQ(FieldText(), QStringLiteral("7"));
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(HistoryPanel, CopyTakesTheRowsResultAsShown) {
    // Grouping is on only while 1234567*2 is calculated. Copy takes the row's result as it was
    // shown then, with separators, even after grouping is turned off.
    Trigger("DigitGroupingSeparatorAction");
    Calculate(QStringLiteral("1234567*2"));
    Trigger("DigitGroupingSeparatorAction");
    Calculate(QStringLiteral("1"));
    ClickRow(History(), 1);
    Run(History(), "CopyAction");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2,469,134"));
}

TEST_F(HistoryPanel, UpInTheFieldSelectsTheRecalledRow) {
    for (const char* text : {"1", "2", "3"}) {
        Calculate(QString::fromLatin1(text));
    }
    // Each Up in the field moves the selection one row down the list, toward older entries.
    Key(Qt::Key_Up);
    EXPECT_EQ(SelectedRows(History()), (QList<int>{1}));
    Key(Qt::Key_Up);
    EXPECT_EQ(SelectedRows(History()), (QList<int>{2}));
}

TEST_F(HistoryPanel, ALongHistoryScrollsWithoutLosingRows) {
    auto& calculator = Window().Calculator();
    // Raising the limit keeps 10000 entries. The next calculation then drops the oldest entry
    // ("0"), so the size stays 10000 and the last row is "1".
    calculator.Settings().HistoryCount = 10000;
    calculator.ApplyHistoryLimit();
    for (int i = 0; i < 10000; ++i) {
        TExpressionHistory entry;
        entry.ExpressionText = QString::number(i).toStdU16String();
        entry.Value = i;
        Entries().push_back(entry);
    }
    History().UpdateListBox();
    Calculate(QStringLiteral("1+1"));
    EXPECT_EQ(Entries().size(), 10000u);
    EXPECT_EQ(Rows(History()).first(), QStringLiteral("1+1"));
    EXPECT_EQ(Rows(History()).last(), QStringLiteral("1"));
    History().ListBox().scrollToBottom();
    // After scrolling to the bottom, the row at the top of the viewport lies past 9000.
    EXPECT_GT(History().ListBox().indexAt(QPoint(5, 5)).row(), 9000);
}

// ---- Variables -------------------------------------------------------------------------------

class VariablePanel : public PanelsTest {
protected:
    // Opens the variable panel before every test.
    VariablePanel() { Trigger("VariablePanelAction"); }
    TVariableDictionary& Dictionary() { return Window().Calculator().VariableDictionary(); }
    bool IsBold(int row) {
        return Variables()
            .ListBox()
            .model()
            ->index(row, 0)
            .data(Qt::FontRole)
            .value<QFont>()
            .bold();
    }
};

TEST_F(VariablePanel, RowsShowNameValueAndCommentWithProtectedOnesBold) {
    auto& form = Window().PanelWindows().VariableListForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("変数"));
    // The registered constant comes first and is bold, and its name is shown upper-cased. The
    // variable made by the calculation follows in plain weight.
    Window().Calculator().RegisterConstant(u"r", u"2.5", u"radius");
    Calculate(QStringLiteral("big = 1234567"));
    EXPECT_EQ(Rows(Variables()), (Texts{"R = 2.5 [radius]", "BIG = 1234567"}));
    EXPECT_TRUE(IsBold(0));
    EXPECT_FALSE(IsBold(1));
    EXPECT_EQ(RowRect(Variables(), 0).height(), 25);

    QStringList captions;
    for (QPushButton* button : Variables().findChildren<QPushButton*>()) {
        captions << button->text();
    }
    EXPECT_EQ(captions, (Texts{"Del", "Clear", "Copy", "▲", "▼"}));
}

TEST_F(VariablePanel, ClearKeepsProtectedVariablesAndDelRemovesAnyCurrentOne) {
    // C is registered as a constant while A and B come from calculations. With no row selected,
    // Del and Copy are off.
    Window().Calculator().RegisterConstant(u"C", u"299792458", u"");
    Calculate(QStringLiteral("A = 1"));
    Calculate(QStringLiteral("B = 2"));
    EXPECT_FALSE(IsEnabled(Variables(), "DelAction"));
    EXPECT_FALSE(IsEnabled(Variables(), "CopyAction"));
    // Clear removes A and B but keeps the registered constant.
    Run(Variables(), "ClearAction");
    EXPECT_EQ(Rows(Variables()), (Texts{"C = 299792458"}));

    ClickRow(Variables(), 0);
    EXPECT_TRUE(IsEnabled(Variables(), "DelAction"));
    // Copy takes only the value, and Del removes even the constant.
    Run(Variables(), "CopyAction");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("299792458"));
    Run(Variables(), "DelAction");
    EXPECT_EQ(Dictionary().Count(), 0);
    EXPECT_FALSE(IsEnabled(Variables(), "DelAction"));
}

TEST_F(VariablePanel, DoubleClickInsertsTheNameAtTheCaret) {
    Calculate(QStringLiteral("width = 3"));
    Type(QStringLiteral("2*"));
    DoubleClickRow(Variables(), 0);
    // The upper-cased name goes in at the caret, and the caret ends after it: "2*WIDTH" is 7
    // characters.
    EXPECT_EQ(FieldText(), QStringLiteral("2*WIDTH"));
    EXPECT_EQ(Field().cursorPosition(), 7);
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("6"));
}

TEST_F(VariablePanel, DoubleClickFirstCommitsAnOpenComposition) {
    Calculate(QStringLiteral("width = 3"));
    Type(QStringLiteral("2*"));
    // This leaves a full-width parenthesis open as an input-method composition.
    QInputMethodEvent composing(QStringLiteral("\uFF08"), {});
    QApplication::sendEvent(&Field(), &composing);
    // The double-click commits the composition first, so the name follows the parenthesis. The
    // calculation accepts the full-width parenthesis and gives 2*3 = 6.
    DoubleClickRow(Variables(), 0);
    EXPECT_EQ(FieldText(), QStringLiteral("2*\uFF08WIDTH"));
    Type(QStringLiteral(")"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("6"));
}

TEST_F(VariablePanel, UpAndDownChangeTheOrder) {
    for (const char* text : {"A = 1", "B = 2", "C = 3"}) {
        Calculate(QString::fromLatin1(text));
    }
    ClickRow(Variables(), 0);
    // Up on the top row changes nothing. Down on the bottom row (C) changes nothing too, and the
    // following Up moves C to row 1, which stays current.
    Run(Variables(), "UpAction");
    ClickRow(Variables(), 2);
    Run(Variables(), "DownAction");
    Run(Variables(), "UpAction");
    EXPECT_EQ(Rows(Variables()), (Texts{"A = 1", "C = 3", "B = 2"}));
    EXPECT_EQ(Variables().CurrentRow(), 1);
}

// ---- Saved expressions -----------------------------------------------------------------------

// A screen reader hears which panel's list has the focus.
TEST_F(PanelsTest, EachListIsNamedAfterItsPanel) {
    // Opens each panel so that all three lists exist.
    for (const char* action :
         {"HistoryListFormAction", "VariablePanelAction", "ExpressionRecordFormAction"}) {
        Trigger(action);
    }
    EXPECT_EQ(History().ListBox().accessibleName(), QStringLiteral("履歴の一覧"));
    EXPECT_EQ(Variables().ListBox().accessibleName(), QStringLiteral("変数の一覧"));
    EXPECT_EQ(Records().ListBox().accessibleName(), QStringLiteral("式の一覧"));
}

TEST_F(PanelsTest, CtrlSSavesTheFieldTextAndShowsTheWindow) {
    auto& form = Window().PanelWindows().ExpressionListForm();
    EXPECT_FALSE(form.isVisible());
    Type(QStringLiteral("area; PI*R^2"));
    // Ctrl+S saves the field text as a record, shows the window and checks its action.
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("式"));
    EXPECT_TRUE(Window().Action("ExpressionRecordFormAction")->isChecked());
    Key(Qt::Key_Escape);
    // After Escape, a second Ctrl+S saves the now empty field as a record of its own.
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Rows(Records()), (Texts{"area; PI*R^2", ""}));
}

TEST_F(PanelsTest, ARecordIsRecalledWithoutItsLabel) {
    // With no ";" the whole record is recalled. Otherwise the text after the first ";" and up to
    // the next one is recalled, with leading spaces dropped and trailing ones kept: "a;  b ;c"
    // gives "b ".
    const struct {
        const char16_t* Record;
        const char* Recalled;
    } cases[] = {
        {u"1+2", "1+2"},
        {u"area; PI*R^2", "PI*R^2"},
        {u"label;", ""},
        {u"a;  b ;c", "b "},
    };
    for (const auto& c : cases) {
        Window().Calculator().ExpressionRecordList().push_back(c.Record);
    }
    Trigger("ExpressionRecordFormAction");
    ASSERT_EQ(Rows(Records()).size(), 4);
    for (int row = 0; row < 4; ++row) {
        // A set field text shows that the recall replaces it.
        Field().setText(QStringLiteral("before"));
        DoubleClickRow(Records(), row);
        EXPECT_EQ(FieldText(), QString::fromLatin1(cases[row].Recalled)) << row;
        EXPECT_EQ(Shown(), QStringLiteral("0")) << "nothing is calculated";
    }
}

TEST_F(PanelsTest, RecordsAreDeletedClearedAndMoved) {
    auto& records = Window().Calculator().ExpressionRecordList();
    records = {u"x", u"y", u"z"};
    Trigger("ExpressionRecordFormAction");
    EXPECT_FALSE(IsEnabled(Records(), "DelAction"));
    ClickRow(Records(), 2);
    // The first two Ups carry z to the top, and the third changes nothing.
    Run(Records(), "UpAction");
    Run(Records(), "UpAction");
    Run(Records(), "UpAction");
    EXPECT_EQ(Rows(Records()), (Texts{"z", "x", "y"}));
    ClickRow(Records(), 1);
    FocusList(Records());
    // Row 1 is now x, so the Delete key removes x.
    QTest::keyClick(&Records().ListBox(), Qt::Key_Delete);
    EXPECT_EQ(Rows(Records()), (Texts{"z", "y"}));
    Run(Records(), "ClearAction");
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(Records().findChildren<QPushButton*>().size(), 4);
}

TEST_F(PanelsTest, NewOrderOfHistoryVariablesAndRecordsSurvivesARestart) {
    // The history holds "2", "1", "B = 2", "A = 1", newest first. Moving row 1 up in each panel
    // swaps its first two rows, and all three new orders must be restored after the restart.
    Window().Calculator().Settings().IsHistoryRecord = true;
    for (const char* text : {"A = 1", "B = 2", "1", "2"}) {
        Calculate(QString::fromLatin1(text));
    }
    Window().Calculator().ExpressionRecordList() = {u"x", u"y"};
    Trigger("HistoryListFormAction");
    Trigger("VariablePanelAction");
    Trigger("ExpressionRecordFormAction");
    ClickRow(History(), 1);
    Run(History(), "UpAction");
    ClickRow(Variables(), 1);
    Run(Variables(), "UpAction");
    ClickRow(Records(), 1);
    Run(Records(), "UpAction");
    Restart();
    EXPECT_EQ(Rows(History()), (Texts{"1", "2", "B = 2", "A = 1"}));
    EXPECT_EQ(Rows(Variables()), (Texts{"B = 2", "A = 1"}));
    EXPECT_EQ(Rows(Records()), (Texts{"y", "x"}));
}

// Qt makes a row current when a list takes the focus; only a row the user selected is acted on.
TEST_F(PanelsTest, AfterARestartNoRowIsDeletedOrCopiedUntilTheUserSelectsOne) {
    Window().Calculator().Settings().IsHistoryRecord = true;
    Window().Calculator().Settings().IsVariableRecord = true;
    for (const char* text : {"A = 1", "B = 2"}) {
        Calculate(QString::fromLatin1(text));
    }
    Window().Calculator().ExpressionRecordList() = {u"x", u"y"};
    Trigger("HistoryListFormAction");
    Trigger("VariablePanelAction");
    Trigger("ExpressionRecordFormAction");
    // After the restart, each panel must come back with the rows made before it.
    Restart();
    // A known clipboard text shows whether Ctrl+C copied anything.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    for (TPanelFrame* frame :
         std::initializer_list<TPanelFrame*>{&History(), &Variables(), &Records()}) {
        const QString name = frame->objectName();
        const QStringList rows = Rows(*frame);
        // Focusing the list makes row 0 current but selects nothing. So Del, Copy, the Delete key,
        // Ctrl+C and Down must all leave the rows and the clipboard as they were.
        FocusList(*frame);
        ASSERT_EQ(frame->CurrentRow(), 0) << name.toStdString();
        EXPECT_TRUE(SelectedRows(*frame).isEmpty()) << name.toStdString();
        EXPECT_FALSE(IsEnabled(*frame, "DelAction")) << name.toStdString();
        EXPECT_FALSE(IsEnabled(*frame, "CopyAction")) << name.toStdString();
        QTest::keyClick(&frame->ListBox(), Qt::Key_Delete);
        QTest::keyClick(&frame->ListBox(), Qt::Key_C, Qt::ControlModifier);
        Run(*frame, "DownAction");
        EXPECT_EQ(Rows(*frame), rows) << name.toStdString();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

        // A real click selects row 1, and only then does Delete remove it, leaving row 0.
        ClickRow(*frame, 1);
        EXPECT_TRUE(IsEnabled(*frame, "DelAction")) << name.toStdString();
        QTest::keyClick(&frame->ListBox(), Qt::Key_Delete);
        EXPECT_EQ(Rows(*frame), rows.mid(0, 1)) << name.toStdString();
    }
}

TEST_F(HistoryPanel, CopyTakesTheSelectedRowNotTheCurrentOne) {
    Calculate(QStringLiteral("1+1"));
    Calculate(QStringLiteral("3*3"));
    ClickRow(History(), 0);
    ClickRow(History(), 1, Qt::ControlModifier);
    // Row 0 ("3*3") stays current but is unselected, while row 1 ("1+1") is selected. Copy
    // therefore gives 2.
    ClickRow(History(), 0, Qt::ControlModifier); // current, but no longer selected
    ASSERT_EQ(History().CurrentRow(), 0);
    ASSERT_EQ(SelectedRows(History()), QList<int>{1});
    Run(History(), "CopyAction");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
    // Up acts on the current row only when it is selected, so the store stays unchanged.
    Run(History(), "UpAction");
    EXPECT_EQ(EntryTexts(), (QStringList{"1+1", "3*3"})) << "Up moves only a chosen row";
}

// ---- The windows -----------------------------------------------------------------------------

TEST_F(PanelsTest, CheckMarksFollowTheWindowsAlsoWhenClosedByTheirCloseBox) {
    const struct {
        const char* Action;
        TPanelKind Kind;
    } panels[] = {{"HistoryListFormAction", pkHistory},
                  {"VariablePanelAction", pkVariable},
                  {"ExpressionRecordFormAction", pkExpression}};
    for (const auto& panel : panels) {
        QAction* action = Window().Action(panel.Action);
        TBasePanelForm& window = Window().PanelWindows().Window(panel.Kind);
        EXPECT_FALSE(action->isChecked());
        // Closing by the close box must uncheck the action. Two triggers then show and hide the
        // window again, ending unchecked.
        Trigger(panel.Action);
        EXPECT_TRUE(window.isVisible()) << panel.Action;
        EXPECT_TRUE(action->isChecked());
        window.close();
        EXPECT_FALSE(action->isChecked()) << panel.Action;
        Trigger(panel.Action);
        Trigger(panel.Action);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(action->isChecked());
    }
    // The function keys open them too, and they outlive the window's changes of style.
    Key(Qt::Key_F9);
    EXPECT_TRUE(Window().PanelWindows().Window(pkHistory).isVisible());
    // Toggling topmost twice changes the window's style. The history panel must still receive new
    // entries afterwards.
    Trigger("TopMostAction");
    Trigger("TopMostAction");
    Calculate(QStringLiteral("6*7"));
    EXPECT_EQ(Rows(History()), QStringList{QStringLiteral("6*7")});
    Key(Qt::Key_F9);
    EXPECT_FALSE(Window().Action("HistoryListFormAction")->isChecked());
}

TEST_F(PanelsTest, APanelReopensWhereItWasHiddenAlsoAfterARestart) {
    Trigger("VariablePanelAction");
    TBasePanelForm& window = Window().PanelWindows().Window(pkVariable);
    window.move(210, 120);
    window.resize(280, 300);
    const QRect placed(window.pos(), window.size());
    // Hiding the panel stores its place and size in the window settings.
    Trigger("VariablePanelAction");
    const TPanelGeometry& stored = Window().WindowSettings().VariableList;
    EXPECT_EQ(QRect(stored.Left, stored.Top, stored.Width, stored.Height), placed);
    window.move(0, 0);
    // Reopening the panel puts it back at the stored place and not where it was moved while
    // hidden.
    Trigger("VariablePanelAction");
    EXPECT_EQ(QRect(window.pos(), window.size()), placed);

    Restart();
    TBasePanelForm& restored = Window().PanelWindows().Window(pkVariable);
    // The panel was open at the restart, so it comes back shown and checked in its place. The
    // history panel, which was closed, stays hidden.
    EXPECT_TRUE(restored.isVisible());
    EXPECT_TRUE(Window().Action("VariablePanelAction")->isChecked());
    EXPECT_EQ(QRect(restored.pos(), restored.size()), placed);
    EXPECT_FALSE(Window().PanelWindows().Window(pkHistory).isVisible());
}

// Stored values may be anything a file can hold; none may overflow, make a window larger than
// the desktop or put it wholly out of sight.
TEST(WindowPlacement, AStoredPlaceOffTheDesktopIsNotAppliedAndNoSizeExceedsIt) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const QRect desktop(0, 0, 1280, 1000);
    const QPoint platform(50, 60);
    const struct {
        std::int32_t Left, Top, Width, Height;
        QPoint Expected;
        QSize ExpectedSize;
    } cases[] = {
        {300, 200, 300, 400, {300, 200}, {300, 400}},
        {-200, 200, 300, 400, {-200, 200}, {300, 400}}, // hangs off the left edge
        {-300, 200, 300, 400, {50, 200}, {300, 400}},   // would be wholly off it
        {1279, 999, 300, 400, {1279, 999}, {300, 400}},
        {1280, 1000, 300, 400, {50, 60}, {300, 400}},
        {100, -1, 300, 400, {100, 60}, {300, 400}},
        {-2000000000, 10, Max, Max, {50, 10}, {1280, 1000}},
        {Min, Min, Max, 1, {50, 60}, {1280, 1}},
        {Max, Max, 1, Max, {50, 60}, {1, 1000}},
    };
    // Each size is capped to the desktop. Each stored coordinate is kept while the window still
    // overlaps the desktop on that axis, and is otherwise replaced by the platform's. For example,
    // -200 with width 300 reaches x 100 and is kept, while -300 reaches only x 0 and becomes 50. A
    // top above the desktop (-1) is not kept either.
    for (const auto& c : cases) {
        const QSize size = ClampedSize(c.Width, c.Height, desktop);
        EXPECT_EQ(size, c.ExpectedSize) << c.Left;
        EXPECT_EQ(PlacedPosition(platform, c.Left, c.Top, size, desktop), c.Expected) << c.Left;
    }
}

// A window placed for the user lies wholly in the screen's free area, moved as little as
// possible; one larger than the area keeps its title bar (top left) in it.
TEST(WindowPlacement, AWindowGoesWhollyIntoTheAreaByTheShortestMove) {
    const QRect area(0, 0, 640, 512);
    const struct {
        QRect Frame;
        QPoint Expected;
    } cases[] = {
        {{100, 100, 300, 250}, {100, 100}},  // already inside
        {{300, 480, 330, 440}, {300, 72}},   // low after a change of scale: bottom key row
        {{-200, 30, 330, 440}, {0, 30}},     // hanging off the left edge
        {{500, -24, 330, 440}, {310, 0}},    // title bar above the screen
        {{-50, -50, 900, 700}, {0, 0}},      // larger than the area
        {{2000, 2000, 330, 440}, {310, 72}}, // wholly off it
    };
    // Only the overhanging axis moves. A frame at 300,480 with height 440 goes up to 512-440 = 72,
    // and one at x 500 with width 330 goes to 640-330 = 310. A frame larger than the area goes to
    // 0,0.
    for (const auto& c : cases) {
        EXPECT_EQ(WhollyInside(c.Frame, area), c.Expected) << c.Frame.x() << "," << c.Frame.y();
    }
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // Coordinates at the extremes of the 32-bit range are refused.
    EXPECT_FALSE(PlaceWhollyOnScreen(Max, Max, QSize(300, 200)));
    EXPECT_FALSE(PlaceWhollyOnScreen(std::numeric_limits<std::int32_t>::min(), 0, QSize(30, 20)));
}

} // namespace
} // namespace kalvio
