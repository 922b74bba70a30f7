// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/FunctionKeyFrm.h"

namespace kalvio {

namespace {

constexpr int FunctionKeyFontSize = 16;
constexpr int ColumnCount = 5;

QString ButtonName(int number) {
    return QStringLiteral("Button%1").arg(number);
}

} // namespace

TFunctionKeyFrame::TFunctionKeyFrame(QWidget* parent) : TKeypadFrame(parent) {
    setObjectName(QStringLiteral("FunctionKeyFrame"));
    for (int number = 1; number <= FunctionKeyCount; ++number) {
        // Keys fill rows of five, both counted from 1: number 7 gives row (6 / 5) + 1 = 2 and
        // column (6 % 5) + 1 = 2.
        TKeypadButton* button = AddButton(ButtonName(number), (number - 1) / ColumnCount + 1,
                                          (number - 1) % ColumnCount + 1, 1, FunctionKeyFontSize);
        button->SetStyleName(QStringLiteral("KeyBtnStyle"));
        // The number is captured by value, and the key is looked up only when the button is
        // pressed, so the shift and hyp state at that moment decides what it does.
        connect(button, &QPushButton::clicked, this, [this, number] { Press(number); });
    }
}

TExpressionKey TFunctionKeyFrame::KeyInForce(int number) const {
    // There are four layers: shift with hyp, shift alone, hyp alone and the plain keys.
    if (FIsShiftBtn) {
        return FIsHypBtn ? GetShiftHypButtonKind(number) : GetShiftButtonKind(number);
    }
    return FIsHypBtn ? GetHypButtonKind(number) : GetButtonKind(number);
}

void TFunctionKeyFrame::SetButton() {
    for (int number = 1; number <= FunctionKeyCount; ++number) {
        TKeypadButton* button = FindButton(ButtonName(number));
        // A number whose button cannot be found is skipped, and the other buttons are still
        // updated.
        if (button == nullptr) {
            continue;
        }
        const TExpressionKey key = KeyInForce(number);
        const TFunctionKeyFace face = FunctionKeyFace(key, FIsShiftBtn, FIsHypBtn);
        button->setText(QString::fromStdU16String(face.Caption));
        button->SetStyleName(QString::fromLatin1(face.StyleName));
        const TKeyDescription description = FunctionKeyDescription(key);
        button->Describe(QString::fromStdU16String(description.Name),
                         QString::fromStdU16String(description.Shortcut));
        // Only the shift and hyp keys show a latch; each one shows its own flag.
        button->SetLatchState(key == ekShift || key == ekHyp,
                              key == ekShift ? FIsShiftBtn : FIsHypBtn);
    }
}

void TFunctionKeyFrame::Press(int number) {
    const TExpressionKey key = KeyInForce(number);
    switch (key) {
    case ekShift: {
        // The state before the toggle decides the command: a shift that was on sends ckShiftOff.
        const bool wasOn = FIsShiftBtn;
        FIsShiftBtn = !FIsShiftBtn;
        emit CommandKeyPushed(wasOn ? ckShiftOff : ckShiftOn);
        break;
    }
    case ekCalc:
        emit CommandKeyPushed(ckCalc);
        break;
    case ekHyp:
        // Hyp toggles its flag but sends the same ckHyp either way; like shift, it changes no
        // captions here, which change only when SetButton is called.
        FIsHypBtn = !FIsHypBtn;
        emit CommandKeyPushed(ckHyp);
        break;
    case ekMPlus:
        emit CommandKeyPushed(ckMPlus);
        break;
    case ekMMinus:
        emit CommandKeyPushed(ckMMinus);
        break;
    case ekMC:
        emit CommandKeyPushed(ckMC);
        break;
    // Any key with no command of its own, including every key that enters the expression, goes out
    // as KeyPushed.
    default:
        emit KeyPushed(key);
        break;
    }
}

} // namespace kalvio
