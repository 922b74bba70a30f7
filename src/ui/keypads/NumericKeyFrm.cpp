// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/NumericKeyFrm.h"

#include "ui/keypads/NumericKeyTable.h"

namespace kalvio {

TNumericKeyFrame::TNumericKeyFrame(QWidget* parent) : TKeypadFrame(parent) {
    setObjectName(QStringLiteral("NumericKeyFrame"));
    // AddButton places each key at the current zoom. The lambda keeps a reference to the table
    // entry, which stays valid because the table is a static array.
    for (const TNumericKeyEntry& entry : NumericKeyTable()) {
        TKeypadButton* button = AddButton(QString::fromLatin1(entry.Name), entry.Row, entry.Column,
                                          entry.ColumnSpan, entry.FontSize);
        button->SetStyleName(QString::fromLatin1(entry.StyleName));
        connect(button, &QPushButton::clicked, this, [this, &entry] { Press(entry); });
    }
}

void TNumericKeyFrame::SetButton() {
    for (const TNumericKeyEntry& entry : NumericKeyTable()) {
        // Keys are found again by object name, and a name with no button is skipped. Captions
        // never change; only names and tooltips follow the shift latch.
        if (TKeypadButton* button = FindButton(QString::fromLatin1(entry.Name))) {
            button->setText(QString::fromUtf16(entry.Caption));
            const TKeyDescription description = NumericKeyDescription(entry, FIsPushShiftBtn);
            button->Describe(QString::fromStdU16String(description.Name),
                             QString::fromStdU16String(description.Shortcut));
        }
    }
}

void TNumericKeyFrame::SetIsPushShiftBtn(bool isPushShiftBtn) {
    FIsPushShiftBtn = isPushShiftBtn;
    // Relabelling at once keeps the ANS key's screen reader name in step with the latch.
    SetButton();
}

void TNumericKeyFrame::Press(const TNumericKeyEntry& entry) {
    switch (entry.Press) {
    case npKey:
        emit KeyPushed(entry.Key);
        break;
    case npOperator:
        emit OperatorKeyPushed(entry.Key);
        break;
    case npCommand:
        emit CommandKeyPushed(entry.Command);
        break;
    case npAns:
        // The latch is read at press time, so ANS sends ekPreAns while shift is on and ekAns
        // otherwise; the entry's Key is not used here.
        emit KeyPushed(FIsPushShiftBtn ? ekPreAns : ekAns);
        break;
    }
}

} // namespace kalvio
