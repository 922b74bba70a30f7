// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/FunctionKeyFrm.h"
#include "ui/keypads/NumericKeyFrm.h"
#include "ui/keypads/NumericKeyTable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kalvio {
namespace {

// What a keypad sent, in order: 'k' PushKey, 'o' PushOperatorKey, 'c' PushCommandKey.
struct TSent {
    char Kind;
    // The key's enumerator held as an int, so expression keys and command keys fit one field and
    // records compare across kinds.
    int Value;
    // The defaulted comparison lets EXPECT_EQ compare single records and whole vectors of them.
    bool operator==(const TSent&) const = default;
};

// Collects every key signal the frame emits into a vector, in emission order. The vector lives as
// long as the frame: its destroyed signal deletes it. Callers must not delete it or read it after
// the frame is gone.
template <typename TFrame> std::vector<TSent>* Record(TFrame& frame) {
    auto* sent = new std::vector<TSent>;
    QObject::connect(&frame, &QObject::destroyed, [sent] { delete sent; });
    QObject::connect(&frame, &TFrame::KeyPushed, [sent](TExpressionKey key) {
        sent->push_back({'k', key});
    });
    QObject::connect(&frame, &TFrame::CommandKeyPushed, [sent](TCommandKey key) {
        sent->push_back({'c', key});
    });
    // Only the numeric frame has OperatorKeyPushed, so this connection is compiled for that type
    // alone. A function frame never produces 'o' records.
    if constexpr (std::is_same_v<TFrame, TNumericKeyFrame>) {
        QObject::connect(&frame, &TNumericKeyFrame::OperatorKeyPushed, [sent](TExpressionKey key) {
            sent->push_back({'o', key});
        });
    }
    return sent;
}

void Click(TKeypadFrame& frame, const char* name) {
    TKeypadButton* button = frame.FindButton(QString::fromLatin1(name));
    // If the button is missing, this ASSERT returns from Click only. The calling test goes on and
    // the click is skipped.
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

TEST(NumericKeypad, EveryKeyOfTheTableSendsItsCall) {
    TNumericKeyFrame frame(nullptr);
    // Buttons get their captions and handlers here; the grid test below builds a frame without
    // this call.
    frame.SetButton();
    auto* sent = Record(frame);
    struct TCase {
        const char* Name;
        const char16_t* Caption;
        TSent Expected;
    };
    const TCase cases[] = {
        {"Digit0Btn", u"0", {'k', ek0}},       {"Digit7Btn", u"7", {'k', ek7}},
        {"DotBtn", u".", {'k', ekDot}},        {"AnsBtn", u"ANS", {'k', ekAns}},
        {"DelBtn", u"DEL", {'c', ckDel}},      {"ACBtn", u"AC", {'c', ckAC}},
        {"MultiplyBtn", u"×", {'o', ekMulti}}, {"dividBtn", u"÷", {'o', ekDiv}},
        {"PlusBtn", u"＋", {'o', ekPlus}},     {"MinusBtn", u"－", {'o', ekMinus}},
        {"EnterBtn", u"＝", {'c', ckEnter}},
    };
    for (const TCase& c : cases) {
        // Cleared per case so that each click is checked alone: exactly one record, the one in the
        // table.
        sent->clear();
        Click(frame, c.Name);
        EXPECT_EQ(frame.FindButton(QString::fromLatin1(c.Name))->text(),
                  QString::fromUtf16(c.Caption))
            << c.Name;
        // ASSERT rather than EXPECT, so front() is never read from an empty vector.
        ASSERT_EQ(sent->size(), 1u) << c.Name;
        EXPECT_EQ(sent->front(), c.Expected) << c.Name;
    }
}

// Marks every cell a key covers: its row and each column from Column up to Column + ColumnSpan -
// 1. A false from insert means two keys share a cell. 19 keys filling 20 cells means the spans add
// exactly one extra cell.
TEST(NumericKeypad, TableIsAFullGridOfNineteenKeys) {
    std::set<std::pair<int, int>> cells;
    for (const TNumericKeyEntry& entry : NumericKeyTable()) {
        for (int column = entry.Column; column < entry.Column + entry.ColumnSpan; ++column) {
            EXPECT_TRUE(cells.insert({entry.Row, column}).second) << entry.Name;
        }
    }
    EXPECT_EQ(NumericKeyTable().size(), 19u);
    EXPECT_EQ(cells.size(), 20u);
    // No SetButton call here, so the positions checked come from construction alone.
    TNumericKeyFrame frame(nullptr);
    const QRect enter = frame.FindButton(QStringLiteral("EnterBtn"))->geometry();
    EXPECT_EQ(enter, QRect(200, 128, 121, 33));
    EXPECT_EQ(frame.FindButton(QStringLiteral("Digit7Btn"))->geometry(), QRect(8, 8, 57, 33));
}

// The latch is a state set from outside, not a one-shot. Both presses while it is on send PreAns,
// and turning it off restores Ans.
TEST(NumericKeypad, ShiftLatchTurnsAnsIntoPreAnsAndStaysOn) {
    TNumericKeyFrame frame(nullptr);
    frame.SetButton();
    auto* sent = Record(frame);
    frame.SetIsPushShiftBtn(true);
    Click(frame, "AnsBtn");
    Click(frame, "AnsBtn");
    frame.SetIsPushShiftBtn(false);
    Click(frame, "AnsBtn");
    EXPECT_EQ(*sent, (std::vector<TSent>{{'k', ekPreAns}, {'k', ekPreAns}, {'k', ekAns}}));
    // Only the key sent changes with the latch. The caption, checked after the latch is off, reads
    // ANS.
    EXPECT_EQ(frame.FindButton(QStringLiteral("AnsBtn"))->text(), QStringLiteral("ANS"));
}

// The expected face of one function key, found by the name "Button" plus Number. An empty Raised
// means no raised text.
struct TFaceCase {
    int Number;
    QString Caption;
    QString Style;
    QString Raised;
};

// `layer` only labels failure messages; the function checks faces, not which layer is active.
void ExpectFaces(TFunctionKeyFrame& frame, const std::vector<TFaceCase>& cases, const char* layer) {
    for (const TFaceCase& c : cases) {
        TKeypadButton* button = frame.FindButton(QStringLiteral("Button%1").arg(c.Number));
        EXPECT_EQ(button->text(), c.Caption) << layer << " key " << c.Number;
        EXPECT_EQ(button->StyleName(), c.Style) << layer << " key " << c.Number;
        EXPECT_EQ(button->RaisedText(), c.Raised) << layer << " key " << c.Number;
    }
}

class FunctionKeypad : public ::testing::Test {
protected:
    // SetLayers must come before SetButton so the faces are built from the default layers. Record
    // connects before the relabel slot, so a latch command is recorded before the keys change.
    FunctionKeypad() {
        FFrame.SetLayers(DefaultFunctionKeyLayers());
        FFrame.SetButton();
        FSent = Record(FFrame);
        // The calculator relabels the keys when a latch command arrives.
        QObject::connect(&FFrame, &TFunctionKeyFrame::CommandKeyPushed, &FFrame,
                         [this](TCommandKey key) {
                             // Only the three latch commands relabel the keys; memory and calc
                             // commands leave the faces alone.
                             if (key == ckShiftOn || key == ckShiftOff || key == ckHyp) {
                                 FFrame.SetButton();
                             }
                         });
    }

    // Created without a parent. When it is destroyed at the end of each test, its destroyed signal
    // frees FSent.
    TFunctionKeyFrame FFrame{nullptr};
    // Not owned by the fixture; it lives exactly as long as FFrame.
    std::vector<TSent>* FSent;
};

// Traces the latches. SHIFT turns the shift layer on: key 13 becomes X³ and key 20 becomes %. hyp
// then adds the hyp layer on top. The second SHIFT turns shift off while hyp stays, leaving sinh
// on key 17 and π back on key 20.
TEST_F(FunctionKeypad, LayersGiveCaptionsStylesAndRaisedTexts) {
    ExpectFaces(FFrame,
                {{1, "SHIFT", "InvBtnStyle", ""},
                 {11, "X", "PowerReciprocalBtnStyle", "-1"},
                 {12, "√", "KeyBtnStyle", ""},
                 {13, "X", "Power2BtnStyle", "2"},
                 {16, "hyp", "KeyBtnStyle", ""},
                 {17, "sin", "KeyBtnStyle", ""},
                 {20, "π", "KeyBtnStyle", ""}},
                "normal");
    Click(FFrame, "Button1");
    ExpectFaces(FFrame,
                {{1, "SHIFT", "InvBtnPushStyle", ""},
                 {13, "X", "Power3BtnStyle", "3"},
                 {17, "sin", "TrigInvBtnStyle", "-1"},
                 {19, "tan", "TrigInvBtnStyle", "-1"},
                 {20, "%", "KeyBtnStyle", ""}},
                "shift");
    Click(FFrame, "Button16");
    ExpectFaces(FFrame,
                {{16, "hyp", "HypBtnStyle", ""},
                 {13, "X", "Power3BtnStyle", "3"},
                 {18, "cosh", "TrigInvHypBtnStyle", "-1"},
                 {20, "%", "KeyBtnStyle", ""}},
                "shift+hyp");
    Click(FFrame, "Button1");
    ExpectFaces(FFrame,
                {{1, "SHIFT", "InvBtnStyle", ""},
                 {13, "X", "Power2BtnStyle", "2"},
                 {17, "sinh", "KeyBtnStyle", ""},
                 {20, "π", "KeyBtnStyle", ""}},
                "hyp");
}

// Shift is latched, not one-shot: both key-17 presses after SHIFT send arcsin. With shift and hyp
// on, key 19 gives arctanh and key 20 gives percent. After SHIFT again only hyp remains, so key 18
// gives cosh and key 20 gives pi again.
TEST_F(FunctionKeypad, PressesSendKeysOfTheLayerInForceAndLatchCommands) {
    Click(FFrame, "Button17");
    Click(FFrame, "Button1");
    Click(FFrame, "Button17");
    Click(FFrame, "Button17");
    Click(FFrame, "Button16");
    Click(FFrame, "Button19");
    Click(FFrame, "Button20");
    Click(FFrame, "Button1");
    Click(FFrame, "Button18");
    Click(FFrame, "Button20");
    EXPECT_EQ(*FSent, (std::vector<TSent>{{'k', ekSin},
                                          {'c', ckShiftOn},
                                          {'k', ekArcSin},
                                          {'k', ekArcSin},
                                          {'c', ckHyp},
                                          {'k', ekArcTanH},
                                          {'k', ekPercent},
                                          {'c', ckShiftOff},
                                          {'k', ekCosH},
                                          {'k', ekPi}}));
    EXPECT_FALSE(FFrame.IsShiftBtn());
    EXPECT_TRUE(FFrame.IsHypBtn());
}

// Keys 2, 6, 7 and 9 send commands, in that order. Key 8 instead inserts the memory variable, and
// key 10 the power key, both as expression keys.
TEST_F(FunctionKeypad, MemoryAndCalcKeysSendCommandsWhileMInsertsItsKey) {
    for (const char* name : {"Button2", "Button6", "Button7", "Button8", "Button9", "Button10"}) {
        Click(FFrame, name);
    }
    EXPECT_EQ(*FSent, (std::vector<TSent>{{'c', ckCalc},
                                          {'c', ckMPlus},
                                          {'c', ckMMinus},
                                          {'k', ekVarM},
                                          {'c', ckMC},
                                          {'k', ekPower}}));
}

// The function panel is 328 × 165 unscaled. Times 1.15 that is 377.2 × 189.75, which the frame
// rounds to 377 × 190.
TEST(Keypads, ZoomScalesKeysAndPanel) {
    TFunctionKeyFrame frame(nullptr);
    frame.SetScale(1.15);
    EXPECT_EQ(frame.size(), QSize(377, 190));
    TKeypadButton* key = frame.FindButton(QStringLiteral("Button20"));
    EXPECT_EQ(key->geometry(), QRect(304, 147, 66, 38));
    EXPECT_EQ(key->font().pixelSize(), 18);
}

} // namespace
} // namespace kalvio
