// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ui/dialogs/DialogActions.h"
#include "ui/keypads/FunctionKeyFrm.h"
#include "ui/keypads/NumericKeyFrm.h"
#include "ui/main/CalcResultViewerWidget.h"
#include "ui/main/MainActions.h"
#include "ui/panels/BasePanelWin.h"
#include "ui/panels/PanelWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QWheelEvent>
#include <cstdint>
#include <limits>

namespace kalvio {
namespace {

// At first start the window has a fixed size and no maximize button. The memory button is hidden,
// the display reads 0 and the field has the keyboard.
TEST_F(MainWindowTest, DesignedWindowAtFirstStart) {
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Kalvio"));
    // Both keypads under the two top rows: 90 + 2 × 165.
    EXPECT_EQ(Window().size(), QSize(328, 420));
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_FALSE(Window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Field().height(), 30);
    EXPECT_EQ(Field().font().pixelSize(), 18);
    EXPECT_EQ(TopButton("AngleModeBtn").geometry(), QRect(1, 1, 45, 18));
    EXPECT_EQ(TopButton("ResultModeBtn").geometry(), QRect(48, 1, 45, 18));
    EXPECT_EQ(TopButton("AngleModeBtn").text(), QStringLiteral("Deg"));
    EXPECT_EQ(TopButton("ResultModeBtn").text(), QStringLiteral("Norm"));
    EXPECT_FALSE(TopButton("MBtn").isVisible());
    EXPECT_TRUE(TopButton("CopyBtn").isVisible());
    // The numeric keypad sits right under the function keypad: 90 + 165 = 255.
    EXPECT_EQ(Window().findChild<QWidget*>("FunctionKeyFrame")->geometry(), QRect(0, 90, 328, 165));
    EXPECT_EQ(Window().findChild<QWidget*>("NumericKeyFrame")->geometry(), QRect(0, 255, 328, 165));
    EXPECT_EQ(Shown(), QStringLiteral("0"));
    EXPECT_TRUE(Field().hasFocus());
}

// After Enter, an operator key starts from the answer as "ANS+", whereas the Ans key inserts
// "Ans". The second result traces 3 + 3 × 4 ÷ 0.5 = 3 + 24 = 27. A digit pressed after a result
// replaces the field.
TEST_F(MainWindowTest, NumericKeysEditTheFieldAndOperatorsContinueFromAns) {
    Press("Digit1Btn");
    Press("PlusBtn");
    Press("Digit2Btn");
    EXPECT_EQ(FieldText(), QStringLiteral("1+2"));
    Press("EnterBtn");
    EXPECT_EQ(Shown(), QStringLiteral("3"));
    Press("PlusBtn");
    EXPECT_EQ(FieldText(), QStringLiteral("ANS+"));
    Press("AnsBtn");
    Press("MultiplyBtn");
    Press("Digit4Btn");
    Press("dividBtn");
    Press("DotBtn");
    Press("Digit5Btn");
    EXPECT_EQ(FieldText(), QStringLiteral("ANS+Ans×4÷.5"));
    Press("EnterBtn");
    EXPECT_EQ(Shown(), QStringLiteral("27"));
    Press("Digit7Btn");
    EXPECT_EQ(FieldText(), QStringLiteral("7"));
    Press("DelBtn");
    EXPECT_EQ(FieldText(), QString());
    Press("Digit8Btn");
    // AC clears both the field and the display, unlike DEL, which here only removed the one digit.
    Press("ACBtn");
    EXPECT_EQ(FieldText(), QString());
    EXPECT_EQ(Shown(), QStringLiteral("0"));
}

// A keypad key inserts at the caret rather than appending, and the caret moves past the new digit,
// from 2 to 3.
TEST_F(MainWindowTest, KeypadKeysInsertAtTheCaret) {
    Type(QStringLiteral("12+34"));
    Field().setCursorPosition(2);
    Press("Digit5Btn");
    EXPECT_EQ(FieldText(), QStringLiteral("125+34"));
    EXPECT_EQ(Field().cursorPosition(), 3);
}

// The numeric keypad follows the function keypad's shift latch too: with SHIFT on, Ans inserts
// PreAns.
TEST_F(MainWindowTest, FunctionKeysFollowShiftAndHypLayers) {
    Press("Button17");
    EXPECT_EQ(FieldText(), QStringLiteral("sin("));
    Press("ACBtn");
    Press("Button1");
    auto& functionKeys = *Window().findChild<TFunctionKeyFrame*>("FunctionKeyFrame");
    auto* sinKey = functionKeys.FindButton(QStringLiteral("Button17"));
    EXPECT_EQ(sinKey->text(), QStringLiteral("sin"));
    EXPECT_EQ(sinKey->RaisedText(), QStringLiteral("-1"));
    EXPECT_EQ(functionKeys.FindButton(QStringLiteral("Button1"))->StyleName(),
              QStringLiteral("InvBtnPushStyle"));
    Press("Button17");
    Press("Button17");
    EXPECT_EQ(FieldText(), QStringLiteral("arcsin(arcsin("));
    Press("ACBtn");
    Press("AnsBtn");
    EXPECT_EQ(FieldText(), QStringLiteral("PreAns"));
    Press("ACBtn");
    Press("Button16");
    // Under shift and hyp, key 19 inserts arctanh(, key 20 inserts % and key 13 inserts the cube
    // sign.
    Press("Button19");
    Press("Button20");
    Press("Button13");
    EXPECT_EQ(FieldText(), QStringLiteral("arctanh(%³"));
    EXPECT_EQ(functionKeys.FindButton(QStringLiteral("Button16"))->StyleName(),
              QStringLiteral("HypBtnStyle"));
    // SHIFT again leaves hyp alone on. Key 18 inserts cosh(, 12 inserts √, 11 inserts ^(-1) and 20
    // inserts π. Key 17 is relabelled sinh with no raised text.
    Press("Button1");
    Press("Button18");
    Press("Button12");
    Press("Button11");
    Press("Button20");
    EXPECT_EQ(FieldText(), QStringLiteral("arctanh(%³cosh(√^(-1)π"));
    EXPECT_EQ(sinKey->text(), QStringLiteral("sinh"));
    EXPECT_EQ(sinKey->RaisedText(), QString());
}

// Return and Enter both evaluate, and the evaluated expression is left selected. Typing "*2" over
// it starts from the answer, giving ANS*2.
TEST_F(MainWindowTest, KeyboardEnterEscapeAndCaretKeys) {
    Type(QStringLiteral("1+2"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("3"));
    EXPECT_EQ(Field().selectedText(), QStringLiteral("1+2"));
    Type(QStringLiteral("*2"));
    EXPECT_EQ(FieldText(), QStringLiteral("ANS*2"));
    Key(Qt::Key_Enter);
    EXPECT_EQ(Shown(), QStringLiteral("6"));
    // Home drops the selection and puts the caret first, so "1+" goes in front: 1 + 6 × 2 = 13.
    Key(Qt::Key_Home);
    Type(QStringLiteral("1+"));
    EXPECT_EQ(FieldText(), QStringLiteral("1+ANS*2"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("13"));
    // End likewise keeps the text and appends, giving 1+ANS*20 rather than replacing it.
    Key(Qt::Key_End);
    Type(QStringLiteral("0"));
    EXPECT_EQ(FieldText(), QStringLiteral("1+ANS*20"));

    // Up steps back through evaluated expressions, starting before the newest, and also shows the
    // stored result (3 for 1+2). Down steps forward again.
    Key(Qt::Key_Up);
    EXPECT_EQ(FieldText(), QStringLiteral("ANS*2"));
    Key(Qt::Key_Up);
    EXPECT_EQ(FieldText(), QStringLiteral("1+2"));
    EXPECT_EQ(Shown(), QStringLiteral("3"));
    Key(Qt::Key_Down);
    EXPECT_EQ(FieldText(), QStringLiteral("ANS*2"));

    // Escape clears the field and resets the display to 0. Evaluating the empty field gives a
    // syntax error.
    Key(Qt::Key_Escape);
    EXPECT_EQ(FieldText(), QString());
    EXPECT_EQ(Shown(), QStringLiteral("0"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("Syntax error"));
}

// Three Ctrl+Up steps give scale 3. The width goes from 328 to 377 and each keypad from 165 to
// 190. The 90-pixel top rows and the 30-pixel field keep their size. So the height is 90 + 2 × 190
// = 470, and the numeric keypad starts at 90 + 190 = 280.
TEST_F(MainWindowTest, ZoomStepsScaleKeypadsAndWidthButNotTheTopRows) {
    for (int step = 0; step < 3; ++step) {
        Key(Qt::Key_Up, Qt::ControlModifier);
    }
    EXPECT_EQ(Window().WindowScaleNumber(), 3);
    EXPECT_EQ(Window().size(), QSize(377, 470));
    EXPECT_EQ(Field().height(), 30);
    EXPECT_EQ(TopButton("MenuBtn").geometry().right(), 375);
    EXPECT_EQ(Window().findChild<QWidget*>("NumericKeyFrame")->geometry(), QRect(0, 280, 377, 190));

    // Ctrl+0 returns to the designed size, and Ctrl+Down at scale 0 keeps the scale at 0.
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Window().size(), QSize(328, 420));
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Window().WindowScaleNumber(), 0);
}

TEST_F(MainWindowTest, CtrlWheelZoomsAndThePlainWheelDoesNot) {
    // Sends a vertical wheel event of `delta` straight to the window; 120 is one notch.
    const auto wheel = [this](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent event(at, Window().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Window(), &event);
    };
    wheel(120, Qt::ControlModifier);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(Window().WindowScaleNumber(), 2);
    // Without Ctrl, the wheel leaves the scale alone.
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(Window().WindowScaleNumber(), 2);
    // Four notches down from scale 2 end at 0: the scale does not go below it.
    for (int step = 0; step < 4; ++step) {
        wheel(-120, Qt::ControlModifier);
    }
    EXPECT_EQ(Window().WindowScaleNumber(), 0);
}

// F5 toggles the function keypad and F6 the numeric one. The window height is 90 plus 165 for each
// shown keypad. While the function keypad is hidden, the numeric keypad moves up to y 90.
TEST_F(MainWindowTest, HidingAndShowingEachKeypad) {
    auto* functionKeys = Window().findChild<QWidget*>("FunctionKeyFrame");
    auto* numericKeys = Window().findChild<QWidget*>("NumericKeyFrame");
    Key(Qt::Key_F5);
    EXPECT_FALSE(functionKeys->isVisible());
    EXPECT_EQ(numericKeys->pos(), QPoint(0, 90));
    EXPECT_EQ(Window().height(), 255);
    EXPECT_FALSE(Window().Action("FunctinPanelKeyAction")->isChecked());
    Key(Qt::Key_F6);
    EXPECT_FALSE(numericKeys->isVisible());
    EXPECT_EQ(Window().height(), 90);
    Key(Qt::Key_F5);
    EXPECT_TRUE(functionKeys->isVisible());
    EXPECT_EQ(Window().height(), 255);
    Key(Qt::Key_F6);
    EXPECT_TRUE(numericKeys->isVisible());
    EXPECT_EQ(numericKeys->pos(), QPoint(0, 255));
    EXPECT_EQ(Window().height(), 420);
    EXPECT_TRUE(Window().Action("NumberPanelKeyAction")->isChecked());
}

// The checks run straight after each trigger, with no wait, and expect the same heights as the
// unanimated case.
TEST_F(MainWindowTest, AnimatedTransitionEndsInTheSameState) {
    Window().SetIsTransitionAnimated(true);
    Trigger("NumberPanelKeyAction");
    EXPECT_EQ(Window().height(), 255);
    EXPECT_FALSE(Window().findChild<QWidget*>("NumericViewport")->isVisible());
    Trigger("NumberPanelKeyAction");
    EXPECT_EQ(Window().height(), 420);
    EXPECT_TRUE(Window().findChild<QWidget*>("NumericKeyFrame")->isVisible());
}

// After a result of 5, Ctrl+M shows the memory button as M=5, just right of the result mode button
// (48 + 45 + 2 = 95). Ctrl+Shift+M zeroes it but keeps the button. Clicking the button inserts M,
// and Ctrl+Shift+Alt+M hides it.
TEST_F(MainWindowTest, MemoryButtonShowsTheMemoryAndHidesOnClear) {
    Type(QStringLiteral("5"));
    Key(Qt::Key_Return);
    Key(Qt::Key_M, Qt::ControlModifier);
    QPushButton& memory = TopButton("MBtn");
    EXPECT_TRUE(memory.isVisible());
    EXPECT_EQ(memory.text(), QStringLiteral("M=5"));
    EXPECT_EQ(memory.geometry(), QRect(95, 1, 110, 18));
    Key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(memory.isVisible());
    EXPECT_EQ(memory.text(), QStringLiteral("M=0"));
    memory.click();
    EXPECT_EQ(FieldText(), QStringLiteral("M"));
    Key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(memory.isVisible());
}

// Ctrl+B, the shortcut of WindowPosBottomAction checked in another test, turns top-most off. The
// @TOPMOST command typed into the field turns it on again, and each change moves the check mark.
TEST_F(MainWindowTest, MenuCheckMarksFollowTheState) {
    QAction* topMost = Window().Action("TopMostAction");
    Trigger("TopMostAction");
    EXPECT_TRUE(topMost->isChecked());
    EXPECT_TRUE(Window().IsTopMost());
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(topMost->isChecked());
    EXPECT_FALSE(Window().IsTopMost());
    Type(QStringLiteral("@TOPMOST"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(topMost->isChecked());

    QAction* grouping = Window().Action("DigitGroupingSeparatorAction");
    Type(QStringLiteral("1234567"));
    Key(Qt::Key_Return);
    Trigger("DigitGroupingSeparatorAction");
    EXPECT_TRUE(grouping->isChecked());
    EXPECT_EQ(Shown(), QStringLiteral("1,234,567"));
    Trigger("DigitGroupingSeparatorAction");
    EXPECT_FALSE(grouping->isChecked());

    auto* bcdLabel = Window().findChild<QLabel*>("BcdLabel");
    // Ctrl+Shift+F11 toggles BigDecimalAction, and with it the BCD label.
    Key(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Window().Action("BigDecimalAction")->isChecked());
    EXPECT_TRUE(bcdLabel->isVisible());
    // Sized to its text when first shown, and placed after the CALC label's place.
    const auto* calcLabel = Window().findChild<QLabel*>("CalcLabel");
    EXPECT_EQ(bcdLabel->size(), bcdLabel->sizeHint());
    EXPECT_EQ(bcdLabel->x(), calcLabel->x() + calcLabel->sizeHint().width() + 4);
    Key(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(bcdLabel->isVisible());
}

// The mode buttons take their caption from the chosen popup entry. Fix2 shows 2/3 = 0.666… as
// 0.67.
TEST_F(MainWindowTest, ModeButtonsCaptionsFromTheirPopups) {
    Trigger("RadAction");
    EXPECT_EQ(TopButton("AngleModeBtn").text(), QStringLiteral("Rad"));
    Type(QStringLiteral("2/3"));
    Key(Qt::Key_Return);
    Trigger("Fix2Action");
    EXPECT_EQ(TopButton("ResultModeBtn").text(), QStringLiteral("Fix2"));
    EXPECT_EQ(Shown(), QStringLiteral("0.67"));
    Trigger("Sci3Action");
    EXPECT_EQ(TopButton("ResultModeBtn").text(), QStringLiteral("Sci3"));
    Trigger("NormalAction");
    EXPECT_EQ(TopButton("ResultModeBtn").text(), QStringLiteral("Norm"));
}

// Copy takes the text as displayed, including the grouping separator.
TEST_F(MainWindowTest, CopyPutsTheShownResultOnTheClipboard) {
    Trigger("DigitGroupingSeparatorAction");
    Type(QStringLiteral("1234.5"));
    Key(Qt::Key_Return);
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1,234.5"));
}

// -1 in binary is 64 digits, too many to read in the display's width: its end is drawn at a
// readable size, and the whole value is the display's tooltip and what Copy copies.
TEST_F(MainWindowTest, AResultTooLongToReadIsWholeInTheTooltipAndOnCopy) {
    Type(QStringLiteral("-1"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("@BIN"));
    Key(Qt::Key_Return);
    auto& viewer = *Window().findChild<TCalcResultViewerWidget*>("CalcResultViewer");
    const QString whole = QStringLiteral("0b") + QString(64, u'1');
    ASSERT_EQ(viewer.ShownText(), whole);
    // The fitted size for the shortened text stays at or above SmallestFontSize.
    EXPECT_GE(viewer.FittedFontPixelSize(viewer.DrawnText(whole)),
              TCalcResultViewerWidget::SmallestFontSize);
    EXPECT_TRUE(viewer.DrawnText(whole).startsWith(u'…'));
    EXPECT_EQ(viewer.toolTip(), whole);
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
}

// A pasted single number loses its grouping commas, and only the first line of multi-line text is
// kept. After a result, a pasted operator starts from ANS, as a typed one does.
TEST_F(MainWindowTest, PasteDropsGroupingOfOneNumberAndKeepsTheFirstLine) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1,234.5"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FieldText(), QStringLiteral("1234.5"));
    Key(Qt::Key_Escape);
    QGuiApplication::clipboard()->setText(QStringLiteral("LOGXY(2,8)\n+1"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FieldText(), QStringLiteral("LOGXY(2,8)"));
    Key(Qt::Key_Escape);
    Type(QStringLiteral("2"));
    Key(Qt::Key_Return);
    QGuiApplication::clipboard()->setText(QStringLiteral("+1"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FieldText(), QStringLiteral("ANS+1"));
}

TEST_F(MainWindowTest, SaveAndRestoreRoundTrip) {
    // The expression is kept when the history is saved (a setting of the settings dialog).
    Window().Calculator().Settings().IsHistoryRecord = true;
    Type(QStringLiteral("2*21"));
    Key(Qt::Key_Return);
    Trigger("DigitGroupingSeparatorAction");
    Trigger("GradAction");
    Trigger("ZoomInWindowAction");
    Trigger("ZoomInWindowAction");
    Trigger("FunctinPanelKeyAction");
    Trigger("Fix2Action");
    // Restart closes the window, which writes every setting checked below, and reopens it on the
    // same file.
    Restart();
    EXPECT_EQ(FieldText(), QStringLiteral("2*21"));
    EXPECT_EQ(Shown(), QStringLiteral("42.00"));
    EXPECT_EQ(TopButton("AngleModeBtn").text(), QStringLiteral("Grad"));
    EXPECT_EQ(TopButton("ResultModeBtn").text(), QStringLiteral("Fix2"));
    EXPECT_TRUE(Window().Action("DigitGroupingSeparatorAction")->isChecked());
    EXPECT_EQ(Window().WindowScaleNumber(), 2);
    EXPECT_FALSE(Window().IsFunctionPanel());
    EXPECT_FALSE(Window().Action("FunctinPanelKeyAction")->isChecked());
    // Two zoom steps take the width from 328 to 361 and the numeric keypad from 165 to 182, about
    // × 1.10. With the function keypad hidden, the height is 90 + 182 = 272.
    EXPECT_EQ(Window().size(), QSize(361, 272));
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
    // The restored result is on show and selected: typing starts a new expression.
    EXPECT_EQ(Field().selectedText(), QStringLiteral("2*21"));
    Type(QStringLiteral("0.1+0.2"));
    Key(Qt::Key_Return);
    // The restored Fix2 mode shows 0.1 + 0.2 as 0.30, and the typed text replaced the selected
    // expression.
    EXPECT_EQ(Shown(), QStringLiteral("0.30"));
}

} // namespace
} // namespace kalvio

namespace kalvio {
namespace {

// Each table entry's caption, shortcut list and checkability must match the built action. Ctrl+S
// then adds the field's text, as typed, to the expression records.
TEST_F(MainWindowTest, EveryActionHasItsCaptionShortcutAndCheckMark) {
    for (const TActionEntry& entry : MainActionTable()) {
        const QAction* action = Window().Action(entry.Name);
        ASSERT_NE(action, nullptr) << entry.Name;
        EXPECT_EQ(action->text(), QString::fromUtf16(entry.Caption)) << entry.Name;
        EXPECT_EQ(action->shortcuts(),
                  QKeySequence::listFromString(QString::fromLatin1(entry.Shortcut)))
            << entry.Name;
        EXPECT_EQ(action->isCheckable(), entry.IsCheckable) << entry.Name;
    }
    EXPECT_EQ(Window().Action("SettingAction")->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12));
    EXPECT_EQ(Window().Action("WindowPosBottomAction")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_B));
    Type(QStringLiteral("1+1"));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Window().Calculator().ExpressionRecordList(), std::vector<std::u16string>{u"1+1"});
}

// The names of a menu's entries, "-" for a separator and "Name>" for a submenu.
QStringList EntryNames(const QMenu& menu) {
    // Plain entries are named by objectName, but a submenu by its caption plus ">", as in "Fix>".
    QStringList names;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            names << QStringLiteral("-");
        } else if (action->menu() != nullptr) {
            names << action->text() + QStringLiteral(">");
        } else {
            names << action->objectName();
        }
    }
    return names;
}

// Clicks the button and expects its popup open at the button's bottom-left corner in screen
// coordinates. It uses EXPECT rather than ASSERT because a gtest ASSERT can only return from a
// void function. A null result is left for the caller to ASSERT.
QMenu* OpenMenu(QPushButton& button, const char* menuName) {
    button.click();
    auto* menu = button.window()->findChild<QMenu*>(QString::fromLatin1(menuName));
    EXPECT_NE(menu, nullptr) << menuName;
    if (menu != nullptr) {
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->pos(), button.mapToGlobal(QPoint(0, button.height())));
    }
    return menu;
}

TEST_F(MainWindowTest, PopupMenusOpenBelowTheirButtonsWithTheirEntries) {
    QMenu* angle = OpenMenu(TopButton("AngleModeBtn"), "AnglePopup");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(EntryNames(*angle), QStringList({"DegAction", "RadAction", "GradAction"}));
    angle->close();

    QMenu* result = OpenMenu(TopButton("ResultModeBtn"), "ResultPopup");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(EntryNames(*result),
              QStringList({"NormalAction", "Fix>", "Sci>", "-", "DigitGroupingSeparatorAction"}));
    // Entry 1 is the Fix submenu with 10 entries, and entry 2 the Sci submenu with 8.
    EXPECT_EQ(result->actions().at(1)->menu()->actions().size(), 10);
    EXPECT_EQ(result->actions().at(2)->menu()->actions().size(), 8);
    result->close();

    QMenu* main = OpenMenu(TopButton("MenuBtn"), "MainMenu");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(
        EntryNames(*main),
        QStringList({"TopMostAction", "FunctinPanelKeyAction", "NumberPanelKeyAction", "-",
                     "HistoryListFormAction", "VariablePanelAction", "ExpressionRecordFormAction",
                     "-", "AddExpressionRecordAction", "PhysicalConstantsAction", "-",
                     "ZoomInWindowAction", "ZoomOutWindowAction", "ZoomOriginalWindowAction", "-",
                     "HomePageAction", "-", "AboutAction"}));
    main->close();
}

// Polls for up to 100 × 10 ms = 1 s, since the preview may only appear once the event loop runs.
// The preview leaves Ans at 0 and the history empty: nothing is committed.
TEST_F(MainWindowTest, RealTimeCalculationShowsTheValueWhileTyping) {
    Window().Calculator().Settings().IsRealTimeCalc = true;
    Window().Calculator().ApplySettings();
    Type(QStringLiteral("1+2"));
    for (int wait = 0; wait < 100 && Shown() != QStringLiteral("3"); ++wait) {
        QTest::qWait(10);
    }
    EXPECT_EQ(Shown(), QStringLiteral("3"));
    EXPECT_EQ(Window().Calculator().Registers().Ans.Value, 0);
    EXPECT_TRUE(Window().Calculator().ExpressionHistorys().empty());
}

// Transparency 20 means opacity 1 − 20/100 = 0.8. Dropping and restoring the frame leaves the
// client area's top-left in place.
TEST_F(MainWindowTest, TransparencyDropsTheFrameAndKeepsTheClientAreaInPlace) {
    const QPoint clientTopLeft = Window().geometry().topLeft();
    Window().ApplyTransparency(20);
    EXPECT_TRUE(Window().IsTransparent());
    EXPECT_TRUE(Window().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_DOUBLE_EQ(Window().windowOpacity(), 0.8);
    EXPECT_EQ(Window().geometry().topLeft(), clientTopLeft);
    EXPECT_TRUE(Window().isVisible());
    Window().ApplyTransparency(0);
    EXPECT_FALSE(Window().IsTransparent());
    EXPECT_FALSE(Window().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_DOUBLE_EQ(Window().windowOpacity(), 1.0);
    EXPECT_EQ(Window().geometry().topLeft(), clientTopLeft);
    EXPECT_TRUE(Window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// Changing the window's style keeps its native window, so the keyboard stays in the field:
// recreating it would hand the keyboard to another window.
TEST_F(MainWindowTest, StyleChangesAndMoveToBackKeepTheKeyboardInTheField) {
    // The native handle is recorded so the end of the test can check that no style change
    // recreated the window.
    const WId native = Window().winId();
    Field().setFocus();
    Trigger("TopMostAction");
    EXPECT_TRUE(Window().IsTopMost());
    Window().ApplyTransparency(20);
    Window().ApplyTransparency(0);
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(Window().IsTopMost());
    EXPECT_FALSE(Window().Action("TopMostAction")->isChecked());
    EXPECT_EQ(Window().winId(), native);
    EXPECT_EQ(QApplication::focusWidget(), &Field());
    Type(QStringLiteral("7"));
    EXPECT_EQ(FieldText(), QStringLiteral("7"));
}

// The settings dialog's OK applies the stored transparency as the start does: only when its
// switch is on.
TEST_F(MainWindowTest, SettingsOkLeavesTransparencyToItsStoredSwitch) {
    TWindowSettings& appData = Window().WindowSettings();
    appData.TransparencyValue = 20;
    appData.Transparency = false;
    // The dialog is accepted as soon as it runs, with no modal loop, so each trigger applies the
    // stored settings at once.
    Window().DialogActions().RunDialog = [](QDialog& dialog) {
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    Trigger("SettingAction");
    // With the switch off, the stored value of 20 is not applied.
    EXPECT_FALSE(Window().IsTransparent());
    appData.Transparency = true;
    Trigger("SettingAction");
    EXPECT_TRUE(Window().IsTransparent());
    EXPECT_DOUBLE_EQ(Window().windowOpacity(), 0.8);
}

TEST_F(MainWindowTest, AltF4ClosesTheWindowAndSavesItsState) {
    // The fixture's temporary folder is new, so no settings file exists before the close.
    ASSERT_FALSE(std::filesystem::exists(SettingsFile()));
    Key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

// Stored geometry may hold anything a file can; the window and its panels stay on the screen
// and no larger than it.
TEST_F(MainWindowTest, StoredGeometryIsClampedToTheScreen) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // Between runs the file is read, its window values are pushed to extremes, and it is written
    // back. Reading first keeps every other stored value.
    Restart([this] {
        TAppData file;
        TCalculatorSettings settings;
        TWindowSettings window;
        file.Read(SettingsFile(), settings, {.Window = &window});
        window.Left = -2000000000;
        window.Top = 30;
        window.Width = Max;
        window.Height = Max;
        window.WindowScaleNumber = 1000;
        window.HistoryList = {true, -2000000000, Max, Max, Max};
        file.Write(SettingsFile(), settings, {.Window = &window});
    });
    const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    // A stored scale of 1000 is lowered to the largest the screen allows, which is above 0 here.
    // Zooming in further stays at that maximum.
    EXPECT_EQ(Window().WindowScaleNumber(), Window().MaxWindowScaleNumber());
    EXPECT_GT(Window().WindowScaleNumber(), 0);
    EXPECT_LE(Window().width(), desktop.width());
    EXPECT_LE(Window().height(), desktop.height());
    EXPECT_TRUE(desktop.intersects(Window().frameGeometry()));
    Trigger("ZoomInWindowAction");
    EXPECT_EQ(Window().WindowScaleNumber(), Window().MaxWindowScaleNumber()) << "capped";
    // The history panel, visible after the restart, is held to the same screen bounds as the
    // window.
    const QWidget& panel = Window().PanelWindows().Window(pkHistory);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_LE(panel.width(), desktop.width());
    EXPECT_LE(panel.height(), desktop.height());
    EXPECT_TRUE(desktop.intersects(panel.frameGeometry()));
}

// The stored width of 900 is ignored in favour of the zoom. Scale 3 gives 377 × 470, as in the
// zoom test, and a scale of -25 falls back to 0 and the designed 328 × 420.
TEST_F(MainWindowTest, StoredZoomSizesTheWindowAndADamagedOneIsIgnored) {
    const auto storeZoom = [this](int step) {
        TAppData file;
        TCalculatorSettings settings;
        TWindowSettings window;
        file.Read(SettingsFile(), settings, {.Window = &window});
        window.WindowScaleNumber = step;
        window.Width = 900;
        file.Write(SettingsFile(), settings, {.Window = &window});
    };
    Restart([&] { storeZoom(3); });
    EXPECT_EQ(Window().size(), QSize(377, 470));
    Restart([&] { storeZoom(-25); });
    EXPECT_EQ(Window().WindowScaleNumber(), 0);
    EXPECT_EQ(Window().size(), QSize(328, 420));
}

} // namespace
} // namespace kalvio
