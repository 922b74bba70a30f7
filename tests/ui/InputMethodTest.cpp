// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ui/keypads/FunctionKeyFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

namespace kalvio {
namespace {

// The field driven as a Japanese input method drives it: a composition grows in the field
// (preedit) and is committed at once when the user confirms it.
class InputMethodTest : public MainWindowTest {
protected:
    // Tests that feed QInputMethodEvents to the main window's entry field, the way a Japanese
    // input method does. Compose sends a preedit-only event, Commit sends a commit string, and
    // TypeComposed grows a composition one character at a time before committing it. The tests
    // check that full-width digits and the input method's minus sign calculate, that a composed
    // operator after a result continues from ANS, and that keypad keys, Enter, the memory, copy
    // and calc commands commit a pending composition before they act. They also check that a
    // composition changes nothing where typing is ignored.
    void Compose(const QString& preedit) {
        // An empty attribute list sends only the preedit text.
        QInputMethodEvent event(preedit, {});
        QApplication::sendEvent(&Field(), &event);
    }
    void Commit(const QString& text) {
        // A commit string with no preedit ends the composition and inserts the text.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&Field(), &event);
    }
    // Types `text` one character at a time into a composition, then commits it.
    void TypeComposed(const QString& text) {
        for (qsizetype i = 1; i <= text.size(); ++i) {
            Compose(text.left(i));
        }
        Commit(text);
    }
    void Calculate(const QString& text) {
        Type(text);
        Key(Qt::Key_Return);
    }
    void PushCommand(TCommandKey key) {
        // Emits the keypad's signal directly, as if its command key had been pushed.
        emit Window().findChild<TFunctionKeyFrame*>()->CommandKeyPushed(key);
    }
    const TCalculatorRegisters& Registers() { return Window().Calculator().Registers(); }
    std::u16string NewestEntry() {
        return Window().Calculator().ExpressionHistorys().back().ExpressionText;
    }
};

TEST_F(InputMethodTest, TheMinusSignOfAnInputMethodIsAMinus) {
    // The full-width digits with U+2212 minus signs calculate as −8−3 = -11.
    TypeComposed(QStringLiteral("\u2212\uFF18\u2212\uFF13"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("-11"));
}

TEST_F(InputMethodTest, AComposedOperatorAfterAResultContinuesFromAns) {
    Calculate(QStringLiteral("2+3"));
    // After the result 5, the composed plus sign is prefixed with ANS, giving 10; a composed minus
    // then gives 10−4 = 6.
    TypeComposed(QStringLiteral("\uFF0B\uFF15"));
    EXPECT_EQ(FieldText(), QStringLiteral("ANS\uFF0B\uFF15"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("10"));
    TypeComposed(QStringLiteral("\u2212\uFF14"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("6"));
    // A digit still starts afresh.
    TypeComposed(QStringLiteral("\uFF17"));
    EXPECT_EQ(FieldText(), QStringLiteral("\uFF17"));
}

TEST_F(InputMethodTest, KeypadKeysAndEqualsFirstCommitTheComposition) {
    Type(QStringLiteral("7+"));
    Compose(QStringLiteral("\uFF11\uFF12"));
    // The keypad plus commits the pending "１２" before adding its own sign, so the sum is 7+12+3 =
    // 22.
    Press("PlusBtn");
    EXPECT_EQ(FieldText(), QStringLiteral("7+\uFF11\uFF12+"));
    Type(QStringLiteral("3"));
    Press("EnterBtn");
    EXPECT_EQ(Shown(), QStringLiteral("22"));

    Type(QStringLiteral("7*1"));
    Compose(QStringLiteral("\uFF12"));
    // Enter commits first, giving 7*12 = 84, and the history keeps the full-width text.
    Press("EnterBtn");
    EXPECT_EQ(Shown(), QStringLiteral("84"));
    EXPECT_EQ(NewestEntry(), u"7*1\uFF12");
    // Committed once: the composition is gone, and the next one starts clean.
    TypeComposed(QStringLiteral("\uFF13"));
    EXPECT_EQ(FieldText(), QStringLiteral("\uFF13"));
}

TEST_F(InputMethodTest, AKeyThatOnlyReachesTheWindowLeavesTheCompositionOpen) {
    Type(QStringLiteral("1+"));
    Compose(QStringLiteral("\uFF17"));
    // A key sent only to the window does not commit, so the preedit stays out of the field's text.
    QTest::keyClick(&Window(), Qt::Key_Shift);
    EXPECT_EQ(FieldText(), QStringLiteral("1+"));
    Commit(QStringLiteral("\uFF17\uFF0B"));
    EXPECT_EQ(FieldText(), QStringLiteral("1+\uFF17\uFF0B"));
}

TEST_F(InputMethodTest, MemoryCopyAndCalcFirstCommitTheComposition) {
    Type(QStringLiteral("4"));
    Compose(QStringLiteral("\uFF15"));
    // M+ commits "4５" and stores 45, recording the expression.
    Trigger("MPlusAction");
    EXPECT_EQ(Registers().VarM.Value, 45);
    EXPECT_EQ(NewestEntry(), u"4\uFF15");

    Compose(QStringLiteral("\uFF0B\uFF11"));
    // Copy commits the composition into the field as an ANS continuation but copies the previous
    // result, 45.
    Trigger("CopyAction");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("45"));
    EXPECT_EQ(FieldText(), QStringLiteral("ANS\uFF0B\uFF11"));

    Key(Qt::Key_Escape);
    Type(QStringLiteral("2*"));
    Compose(QStringLiteral("\uFF32"));
    // The calc command commits "2*Ｒ" and turns it into a prompt for R, so answering 6 gives 12.
    PushCommand(ckCalc);
    EXPECT_EQ(FieldText(), QStringLiteral("R = "));
    Calculate(QStringLiteral("6"));
    EXPECT_EQ(Shown(), QStringLiteral("12"));
}

TEST_F(InputMethodTest, WhereTypingIsIgnoredACompositionChangesNothing) {
    // After 2*R is answered with 3, the field shows a result where typing is ignored.
    Calculate(QStringLiteral("@CALC:2*R"));
    Calculate(QStringLiteral("3"));
    ASSERT_EQ(Shown(), QStringLiteral("6"));
    const QString shownText = FieldText();
    Compose(QStringLiteral("\uFF19"));
    EXPECT_EQ(FieldText(), shownText);
    Commit(QStringLiteral("\uFF19"));
    EXPECT_EQ(FieldText(), shownText);
    // Nothing was left composing that an action could commit into the next question.
    Key(Qt::Key_Return);
    // Return asks for R again, and 5 gives 10.
    EXPECT_EQ(FieldText(), QStringLiteral("R = "));
    Calculate(QStringLiteral("5"));
    EXPECT_EQ(Shown(), QStringLiteral("10"));
}

} // namespace
} // namespace kalvio
