// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanelsFixture.h"
#include "engine/Bcd.h"
#include "ui/dialogs/AboutWin.h"
#include "ui/dialogs/PhysicalConstantsWin.h"
#include "ui/dialogs/SettingDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace kalvio {
namespace {

// Tests that drive the settings dialog, the constant registration dialog and the about box through
// the panels fixture, then check their layout, their validation messages and what reaches the
// calculator's stored settings and variable dictionary. Each dialog test registers a handler with
// OnNextDialog before the shortcut or action that opens the dialog, so the handler inspects and
// closes the dialog while it is open, and the checks after the call see the outcome. The small
// lookup helpers dereference findChild directly, so a misspelled object name crashes the test
// instead of failing it. FocusChain walks the Tab order. The last test applies a large application
// font to every dialog and checks that no caption or entry is cut.
QLineEdit& Edit(QDialog& dialog, const char* name) {
    return *dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}
QCheckBox& Check(QDialog& dialog, const char* name) {
    return *dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
}
QPushButton& Button(QDialog& dialog, const char* name) {
    return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}
QString LabelText(QDialog& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
}
// The widgets Tab visits from `first`, until it comes back.
QStringList FocusChain(QWidget* first, int count) {
    QStringList names;
    QWidget* widget = first;
    for (int i = 0; i < count; ++i) {
        names << widget->objectName();
        widget = widget->nextInFocusChain();
        // Skips the widgets Tab never lands on: NoFocus ones, ones hidden within the dialog (such
        // as the hidden opacity slider), and other top-level windows. `count` includes the start,
        // so a closed chain ends with its first name again; the settings dialog has 8 stops, and 9
        // names end back on Button1.
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(first->window()) ||
               widget->isWindow()) {
            widget = widget->nextInFocusChain();
        }
    }
    return names;
}

// ---- Settings --------------------------------------------------------------------------------

class SettingsDialog : public PanelsTest {
protected:
    // The handler is registered before Shift+Ctrl+F12 is pressed, so it is ready when the shortcut
    // opens the dialog.
    void Settings(const std::function<void(TSettingDialog&)>& handle) {
        OnNextDialog<TSettingDialog>(handle);
        Key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Stored refers to the calculator's live settings, so a test can seed values before the dialog
    // opens and read back what OK wrote.
    TCalculatorSettings& Stored() { return Window().Calculator().Settings(); }
};

// Seeds 42, a checked history box and transparency 7, so each must show up in its widget, and
// cancelling at the end must leave HistoryCount at 42.
TEST_F(SettingsDialog, ShowsTheSettingsInItsDesignedLayout) {
    Stored().HistoryCount = 42;
    Stored().IsHistoryRecord = true;
    Window().WindowSettings().TransparencyValue = 7;
    bool isShown = false;
    Settings([&](TSettingDialog& dialog) {
        isShown = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設定"));
        EXPECT_EQ(dialog.size(), QSize(188, 319));
        EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(Edit(dialog, "HistoryEdit").text(), QStringLiteral("42"));
        EXPECT_EQ(Edit(dialog, "HistoryEdit").width(), 49);
        EXPECT_TRUE(Check(dialog, "HistoryCheck").isChecked());
        EXPECT_TRUE(Check(dialog, "VariableCheck").isChecked());
        EXPECT_FALSE(Check(dialog, "RealTimeCheck").isChecked());
        EXPECT_EQ(Edit(dialog, "SignificantDigitsEdit").text(), QStringLiteral("10"));
        EXPECT_EQ(Edit(dialog, "BcdSignificantDigitsEdit").text(), QStringLiteral("15"));
        EXPECT_EQ(Check(dialog, "HistoryCheck").text(), QStringLiteral("計算式の履歴を保存する"));
        EXPECT_EQ(Check(dialog, "VariableCheck").text(), QStringLiteral("変数を保存する"));
        EXPECT_EQ(Check(dialog, "RealTimeCheck").text(), QStringLiteral("リアルタイムに計算する"));
        EXPECT_EQ(LabelText(dialog, "HistoryLabel"), QStringLiteral("計算式履歴数"));
        EXPECT_EQ(LabelText(dialog, "Label1"), QStringLiteral("表示桁数"));
        EXPECT_EQ(LabelText(dialog, "Label2"), QStringLiteral("BCD表示桁数"));
        auto* track = dialog.findChild<QSlider*>("OpacityTrack");
        // The opacity slider is hidden yet still loaded with the transparency value 7, within its
        // range of 0 to 50.
        EXPECT_FALSE(track->isVisibleTo(&dialog));
        EXPECT_EQ(track->value(), 7);
        EXPECT_EQ(track->maximum(), 50);
        EXPECT_EQ(Button(dialog, "Button1").text(), QStringLiteral("OK"));
        EXPECT_EQ(Button(dialog, "Button2").text(), QStringLiteral("キャンセル"));
        EXPECT_TRUE(Button(dialog, "Button1").isDefault());
        // Tab runs from the buttons up through the check boxes and then the entries from the
        // bottom, and returns to OK.
        EXPECT_EQ(FocusChain(&Button(dialog, "Button1"), 9),
                  (QStringList{"Button1", "Button2", "RealTimeCheck", "VariableCheck",
                               "HistoryCheck", "BcdSignificantDigitsEdit", "SignificantDigitsEdit",
                               "HistoryEdit", "Button1"}));
        Button(dialog, "Button2").click();
    });
    EXPECT_TRUE(isShown);
    EXPECT_EQ(Stored().HistoryCount, 42);
}

// One OK press checks every field and reports each wrong one in field order: -1 history entries,
// 16 digits against the limit of 15, and an unreadable BCD count that shares the plain "正しくありません"
// wording. With any message, the dialog stays open with a Rejected result.
TEST_F(SettingsDialog, WrongEntriesKeepTheDialogOpenWithTheirMessages) {
    Settings([&](TSettingDialog& dialog) {
        Edit(dialog, "HistoryEdit").setText(QStringLiteral("-1"));
        Edit(dialog, "SignificantDigitsEdit").setText(QStringLiteral("16"));
        Edit(dialog, "BcdSignificantDigitsEdit").setText(QStringLiteral("abc"));
        Button(dialog, "Button1").click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(Messages,
                  (QStringList{"計算式履歴数が正しくありません", "表示桁数は15桁以下にしてください",
                               "表示桁数が正しくありません"}));
        Messages.clear();
        Edit(dialog, "HistoryEdit").setText(QString());
        Edit(dialog, "SignificantDigitsEdit").setText(QStringLiteral("1"));
        Edit(dialog, "BcdSignificantDigitsEdit").setText(QStringLiteral("31"));
        // The dialog must be shown for the key click to reach the entry; Return there acts as the
        // default OK button.
        dialog.show();
        QTest::keyClick(&Edit(dialog, "HistoryEdit"), Qt::Key_Return);
        EXPECT_EQ(Messages,
                  (QStringList{"計算式履歴数が正しくありません", "表示桁数は15桁以下にしてください",
                               "表示桁数は30桁以下にしてください"}));
        Messages.clear();
        // The boundaries 0, 15 and 30 are all accepted, so the limits are inclusive and zero
        // history entries is allowed.
        Edit(dialog, "HistoryEdit").setText(QStringLiteral("0"));
        Edit(dialog, "SignificantDigitsEdit").setText(QStringLiteral("15"));
        Edit(dialog, "BcdSignificantDigitsEdit").setText(QStringLiteral("30"));
        Button(dialog, "Button1").click();
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Stored().HistoryCount, 0);
    EXPECT_EQ(Window().Calculator().SignificantDigits(), 15);
    EXPECT_EQ(Window().Calculator().BcdSignificantDigits(), 30);
}

// Builds 22 history entries (1 to 20, then two expressions) under a limit of 30, so that shrinking
// the limit visibly trims the history. Escape first leaves everything unchanged even though the
// history box was checked. OK with 5 then keeps the newest five, newest first: "2/3", "third =
// 1/3", "20", "19", "18". Four significant digits re-render 2/3 as 0.6667 and the variable THIRD,
// stored upper-cased, as 0.3333.
TEST_F(SettingsDialog, OkAppliesTheValuesAndCancelChangesNothing) {
    // Both panels are opened so that Rows can read them.
    Trigger("HistoryListFormAction");
    Trigger("VariablePanelAction");
    Stored().HistoryCount = 30;
    Window().Calculator().ApplyHistoryLimit();
    for (int i = 1; i <= 20; ++i) {
        Calculate(QString::number(i));
    }
    Calculate(QStringLiteral("third = 1/3"));
    Calculate(QStringLiteral("2/3"));
    Settings([](TSettingDialog& dialog) {
        Edit(dialog, "HistoryEdit").setText(QStringLiteral("99"));
        Check(dialog, "HistoryCheck").setChecked(true);
        dialog.show();
        // Escape rejects the dialog just as Cancel does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Stored().HistoryCount, 30);
    EXPECT_FALSE(Stored().IsHistoryRecord);

    Settings([](TSettingDialog& dialog) {
        Edit(dialog, "HistoryEdit").setText(QStringLiteral("5"));
        Check(dialog, "HistoryCheck").setChecked(true);
        Check(dialog, "RealTimeCheck").setChecked(true);
        Edit(dialog, "SignificantDigitsEdit").setText(QStringLiteral("4"));
        Button(dialog, "Button1").click();
    });
    EXPECT_EQ(Stored().HistoryCount, 5);
    EXPECT_TRUE(Stored().IsHistoryRecord);
    EXPECT_TRUE(Window().Calculator().IsRealTimeCalc());
    EXPECT_EQ(Rows(History()), (QStringList{"2/3", "third = 1/3", "20", "19", "18"}));
    EXPECT_EQ(Rows(History(), TPanelRowDelegate::ResultTextRole).first(), QStringLiteral("0.6667"));
    EXPECT_EQ(Rows(Variables()), (QStringList{"THIRD = 0.3333"}));
    EXPECT_EQ(Shown(), QStringLiteral("0.6667"));
}

// ---- Constant registration -------------------------------------------------------------------

class ConstantsDialog : public PanelsTest {
protected:
    // Opens the form through PhysicalConstantsAction, with the handler registered first.
    void Register(const std::function<void(TPhysicalConstantsForm&)>& handle) {
        OnNextDialog<TPhysicalConstantsForm>(handle);
        Trigger("PhysicalConstantsAction");
    }
    // Only fills the three entries, without pressing OK, so each case sets every field and no
    // earlier value carries over.
    static void Fill(TPhysicalConstantsForm& dialog, const QString& value, const QString& name,
                     const QString& comment) {
        Edit(dialog, "ConstantsEdit").setText(value);
        Edit(dialog, "VariableEdit").setText(name);
        Edit(dialog, "CommentEdit").setText(comment);
    }
    TVariableDictionary& Dictionary() { return Window().Calculator().VariableDictionary(); }
};

// The combo starts with no choice among its 11 constants. Choosing one fills the value and
// description but keeps the name the user typed; index -1 resets the value to "0" and clears the
// description. OK registers the last choice (index 1) under the upper-cased typed name, so PLANCK
// holds the permeability and its comment. IsOverwrite false marks it as protected, and BcdToStr
// writes 1.25663706212E-6 in full as 0.00000125663706212.
TEST_F(ConstantsDialog, ChoosingAConstantFillsValueAndDescription) {
    Register([](TPhysicalConstantsForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("定数登録"));
        EXPECT_EQ(dialog.size(), QSize(330, 308));
        auto* combo = dialog.findChild<QComboBox*>("PhysicalCombo");
        EXPECT_EQ(combo->count(), 11);
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->width(), 297);
        EXPECT_EQ(Edit(dialog, "ConstantsEdit").width(), 169);
        EXPECT_EQ(LabelText(dialog, "Label4"),
                  QStringLiteral("(アルファベットだけでなくギリシャ文字や漢字なども使用可能)\n"
                                 "(アルファベットは大文字での登録になります）"));
        EXPECT_EQ(LabelText(dialog, "Label5"),
                  QStringLiteral("(物理定数以外の独自定数も登録できます)"));
        EXPECT_EQ(LabelText(dialog, "Label6"), QStringLiteral("定数の説明文 (省略可)"));
        EXPECT_EQ(FocusChain(combo, 7),
                  (QStringList{"PhysicalCombo", "CommentEdit", "VariableEdit", "ConstantsEdit",
                               "Button2", "Button1", "PhysicalCombo"}));
        Edit(dialog, "VariableEdit").setText(QStringLiteral("planck"));
        // Changing the index fills the entries at once, before any OK press.
        combo->setCurrentIndex(3);
        EXPECT_EQ(Edit(dialog, "ConstantsEdit").text(), QStringLiteral("6.62607015E-34"));
        EXPECT_EQ(Edit(dialog, "CommentEdit").text(), QStringLiteral("プランク定数"));
        EXPECT_EQ(Edit(dialog, "VariableEdit").text(), QStringLiteral("planck"));
        combo->setCurrentIndex(-1);
        EXPECT_EQ(Edit(dialog, "ConstantsEdit").text(), QStringLiteral("0"));
        EXPECT_EQ(Edit(dialog, "CommentEdit").text(), QString());
        combo->setCurrentIndex(1);
        EXPECT_EQ(Edit(dialog, "ConstantsEdit").text(), QStringLiteral("1.25663706212E-6"));
        Button(dialog, "Button1").click();
    });
    ASSERT_TRUE(Dictionary().ContainsKey(u"PLANCK"));
    EXPECT_FALSE(Dictionary().GetStatusItems(u"PLANCK").IsOverwrite);
    EXPECT_EQ(Dictionary().GetStatusItems(u"PLANCK").Comment, u"真空の透磁率");
    EXPECT_EQ(BcdToStr(Dictionary().GetBcdValueItems(Dictionary().GetNumberItems(u"PLANCK"))),
              u"0.00000125663706212");
}

// The value is checked before the name: an empty value gets its message even when the name is
// empty too, an unreadable value is refused despite its name, and only a valid value with no name
// reaches the name message. Each press shows exactly one message and leaves the dialog open;
// Cancel then leaves the dictionary empty.
TEST_F(ConstantsDialog, EmptyOrUnreadableEntriesAreRefusedOneAtATime) {
    Register([this](TPhysicalConstantsForm& dialog) {
        const struct {
            const char* Value;
            const char* Name;
            const char* Message;
        } cases[] = {
            {"", "", "定数を入力してください"},
            {"abc", "X", "定数が正しくありません"},
            {"2.5", "", "登録する変数名を入力してください"},
        };
        for (const auto& c : cases) {
            Messages.clear();
            Fill(dialog, QString::fromLatin1(c.Value), QString::fromLatin1(c.Name), QString());
            Button(dialog, "Button1").click();
            EXPECT_EQ(Messages, QStringList{QString::fromUtf8(c.Message)}) << c.Value;
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
        Button(dialog, "Button2").click();
    });
    EXPECT_EQ(Dictionary().Count(), 0);
}

// Return in the comment entry accepts the form. The field shows the assignment, but nothing enters
// the expression history, and the name is stored upper-cased and protected, with its comment shown
// in the variables panel.
TEST_F(ConstantsDialog, ARegisteredConstantIsProtectedExactAndCommented) {
    Trigger("VariablePanelAction");
    Register([](TPhysicalConstantsForm& dialog) {
        Fill(dialog, QStringLiteral("299792458"), QStringLiteral("c"),
             QStringLiteral("speed of light"));
        dialog.show();
        QTest::keyClick(&Edit(dialog, "CommentEdit"), Qt::Key_Return);
    });
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(FieldText(), QStringLiteral("c = 299792458"));
    EXPECT_TRUE(Window().Calculator().ExpressionHistorys().empty()) << "not recorded";
    ASSERT_TRUE(Dictionary().ContainsKey(u"C"));
    const TVariableStatus& status = Dictionary().GetStatusItems(u"C");
    EXPECT_FALSE(status.IsOverwrite);
    EXPECT_EQ(status.Comment, u"speed of light");
    EXPECT_EQ(BcdToStr(Dictionary().GetBcdValueItems(Dictionary().GetNumberItems(u"C"))),
              u"299792458");
    EXPECT_EQ(Rows(Variables()), QStringList{QStringLiteral("C = 299792458 [speed of light]")});

    Key(Qt::Key_Escape);
    Calculate(QStringLiteral("C = 1"));
    // The registered constant cannot be reassigned, yet it still reads in expressions: 2 ×
    // 299792458 = 599584916.
    EXPECT_EQ(Shown(), QStringLiteral("Syntax error"));
    Key(Qt::Key_Escape);
    Calculate(QStringLiteral("C*2"));
    EXPECT_EQ(Shown(), QStringLiteral("599584916"));

    // A second registration of the name is refused with a message; the dialog stays open with
    // its entries, and the field keeps the user's text.
    Field().setText(QStringLiteral("6*7"));
    // A second registration of C is refused with a message, the dialog keeps all three entries,
    // and the field keeps "6*7"; renaming the entry to C2 then accepts it.
    Register([this](TPhysicalConstantsForm& dialog) {
        Fill(dialog, QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("mine"));
        Button(dialog, "Button1").click();
        EXPECT_EQ(Messages, QStringList{QStringLiteral("この名前は登録できません")});
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open";
        EXPECT_EQ(Edit(dialog, "VariableEdit").text(), QStringLiteral("C"));
        EXPECT_EQ(Edit(dialog, "ConstantsEdit").text(), QStringLiteral("1"));
        EXPECT_EQ(Edit(dialog, "CommentEdit").text(), QStringLiteral("mine"));
        EXPECT_EQ(FieldText(), QStringLiteral("6*7"));
        // Another name then registers.
        Messages.clear();
        Edit(dialog, "VariableEdit").setText(QStringLiteral("C2"));
        Button(dialog, "Button1").click();
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    // C keeps its first value, and C2 holds the 1 from the retried entry.
    EXPECT_EQ(Dictionary().GetValueItems(Dictionary().GetNumberItems(u"C")), 299792458);
    EXPECT_EQ(Dictionary().GetValueItems(Dictionary().GetNumberItems(u"C2")), 1);

    // Cancel registers nothing.
    Register([](TPhysicalConstantsForm& dialog) {
        Fill(dialog, QStringLiteral("2"), QStringLiteral("D"), QString());
        Button(dialog, "Button2").click();
    });
    EXPECT_FALSE(Dictionary().ContainsKey(u"D"));
}

// ---- About and home page ---------------------------------------------------------------------

TEST_F(PanelsTest, AboutBoxShowsNameAndVersionAndClosesWithEnterOrEscape) {
    // Runs once per closing key. isClosed is taken inside the handler, right after the key, while
    // the dialog still exists.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool isClosed = false;
        OnNextDialog<TAboutForm>([&](TAboutForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("バージョン情報"));
            EXPECT_EQ(dialog.size(), QSize(235, 183));
            EXPECT_EQ(LabelText(dialog, "Label1"), QStringLiteral("Kalvio"));
            EXPECT_EQ(LabelText(dialog, "Label2"), QStringLiteral("Ver.3.0"));
            EXPECT_FALSE(LabelText(dialog, "Label3").isEmpty());
            // The hint names the same shortcut that opens the settings dialog in these tests.
            EXPECT_TRUE(LabelText(dialog, "SettingsHintLabel").contains("Shift+Ctrl+F12"));
            EXPECT_EQ(Button(dialog, "Button1").geometry(), QRect(78, 144, 80, 22));
            EXPECT_EQ(Button(dialog, "Button1").text(), QStringLiteral("閉じる"));
            dialog.show();
            QTest::keyClick(&dialog, key);
            isClosed = !dialog.isVisible();
        });
        Trigger("AboutAction");
        EXPECT_TRUE(isClosed) << key;
    }
}

// ---- Any desktop font ------------------------------------------------------------------------

// What a widget shows that must be whole: its caption, each line of a label, an entry's text.
QStringList ShownTexts(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // Each line of a label is measured on its own, as with Label4's two lines.
        return label->text().split(u'\n');
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return {button->text()};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return {edit->text()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // Every item counts, not only the current one, since any of them may be chosen and must
        // fit.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        return items;
    }
    // Other widgets yield no texts, so the checks below skip them.
    return {};
}

// The room a widget leaves its text: a button or box its frame and indicator, an entry its
// frame and margins.
int TextRoom(const QWidget& widget) {
    // For a button, sizeHint minus the text width is what the style adds around the text, and
    // subtracting that from the actual width gives the room: a hint of 120 for text of 80 means 40
    // of style, so a 100-wide button leaves 60.
    const int text = widget.fontMetrics().horizontalAdvance(ShownTexts(widget).join(QString()));
    if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        return widget.contentsRect().width();
    }
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
        // An entry reserves 6 pixels inside its contents rect in addition to its frame.
        return widget.contentsRect().width() - 6;
    }
    // Buttons, check boxes and lists: what their style adds around the text.
    return widget.width() - (widget.sizeHint().width() - text);
}

// A platform theme with a large font (qt6ct's default at a high dpi, or a user's choice) hands
// it to every widget that has no font of its own. Every caption and entry of every dialog is
// still whole, and each dialog grows around its widgets.
TEST(DialogsUnderALargeDesktopFont, NoCaptionOrEntryIsCut) {
    // The application font is restored at the end, so later tests see the default.
    const QFont saved = QApplication::font();
    QFont large(QStringLiteral("DejaVu Sans"));
    large.setPixelSize(22);
    QApplication::setFont(large);
    // The dialogs are built directly, without a parent.
    TSettingDialog settings(nullptr);
    TCalculatorSettings values;
    // The largest values give the widest entries.
    values.HistoryCount = 1000;
    values.SignificantDigits = 15;
    values.BcdSignificantDigits = 30;
    settings.LoadValues(values, TWindowSettings{});
    TPhysicalConstantsForm constants(nullptr);
    // A chosen constant fills the value and description entries, and a long name fills the name
    // entry.
    constants.findChild<QComboBox*>("PhysicalCombo")->setCurrentIndex(2);
    constants.findChild<QLineEdit*>("VariableEdit")->setText(QStringLiteral("EPSILON0"));
    TAboutForm about(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&settings, &constants, &about}) {
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            // Only widgets without a font of their own take the large one, as a platform theme
            // would give it.
            if (!child->testAttribute(Qt::WA_SetFont)) {
                child->setFont(large);
            }
        }
        dialog->show();
        // Waiting for exposure lets the layout settle so that the geometries are final.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            // Only visible direct children are measured; this skips the hidden slider and anything
            // nested inside another widget.
            if (!child->isVisible() || child->parentWidget() != dialog) {
                continue;
            }
            const QFontMetrics metrics = child->fontMetrics();
            for (const QString& text : ShownTexts(*child)) {
                EXPECT_LE(metrics.horizontalAdvance(text), TextRoom(*child))
                    << dialog->objectName().toStdString() << " "
                    << child->objectName().toStdString() << ": " << text.toStdString();
            }
            const int lines = static_cast<int>(ShownTexts(*child).size());
            if (qobject_cast<QLabel*>(child) != nullptr) {
                // A label must be tall enough for all of its lines.
                EXPECT_LE(lines * metrics.height(), child->height())
                    << dialog->objectName().toStdString() << " "
                    << child->objectName().toStdString();
            }
            // Each widget must lie wholly inside the dialog, which shows the dialog grew around
            // it.
            EXPECT_TRUE(QRect(QPoint(), dialog->size()).contains(child->geometry()))
                << dialog->objectName().toStdString() << " " << child->objectName().toStdString();
        }
        // Each dialog is hidden before the next one is measured.
        dialog->hide();
    }
    QApplication::setFont(saved);
}

} // namespace
} // namespace kalvio
