// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/SettingDlg.h"

#include "calculator/SettingEntries.h"
#include "state/SettingsSchema.h"
#include "ui/dialogs/DesignedLayout.h"
#include "ui/dialogs/DialogLook.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace kalvio {

namespace {

// Labels run from 16 to 118 (EditLeft - Left - 4 = 102 wide), 4 pixels short of the edits, which
// end at 122 + 49 = 171, leaving 17 pixels to the 188-wide client's edge.
constexpr int Left = 16;
constexpr int EditLeft = 122;
constexpr int EditWidth = 49;
constexpr int RowHeight = 22;
constexpr QSize DesignClientSize(188, 319);

int IntegerOf(const QLineEdit* edit) {
    // Text that is not an integer gives 0; StoreValues is meant only for fields that have already
    // passed accept's checks.
    return StrToInt(edit->text().toStdU16String()).value_or(0);
}

} // namespace

TSettingDialog::TSettingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SettingDialog"));
    SetDialogLook(*this, QStringLiteral("設定"), DesignClientSize);
    FLayout = new TDesignedLayout(*this, DesignClientSize);

    // OK ends at 10 + 80 = 90, so Cancel at 98 leaves an 8-pixel gap between the two buttons.
    FButton1 = AddDialogButton(*this, "Button1", QStringLiteral("OK"), QPoint(10, 288));
    FButton2 = AddDialogButton(*this, "Button2", QStringLiteral("キャンセル"), QPoint(98, 288));
    FLayout->Add(FButton1, FButton1->geometry());
    FLayout->Add(FButton2, FButton2->geometry());
    FButton1->setDefault(true);
    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButton2, &QPushButton::clicked, this, &QDialog::reject);

    using C = TCalculatorSettings;
    // Design rows from the top: the history count at 24, the check boxes at 64, 96 and 128, the
    // digit fields at 160 and 192, the hidden opacity row at 224 and 248, and the buttons at 288.
    QCheckBox* history =
        AddCheck("HistoryCheck", QStringLiteral("計算式の履歴を保存する"), 64, &C::IsHistoryRecord);
    QCheckBox* variable =
        AddCheck("VariableCheck", QStringLiteral("変数を保存する"), 96, &C::IsVariableRecord);
    QCheckBox* realTime = AddCheck("RealTimeCheck", QStringLiteral("リアルタイムに計算する"), 128,
                                   &C::IsRealTimeCalc);
    AddLabel("HistoryLabel", QStringLiteral("計算式履歴数"), 24);
    FHistoryEdit = AddEdit("HistoryEdit", 24);
    // The slider stays hidden, but LoadValues and StoreValues still pass TransparencyValue through
    // it; a stored value outside its range comes back clamped to the range.
    FOpacityTrack = new QSlider(Qt::Horizontal, this);
    FOpacityTrack->setObjectName(QStringLiteral("OpacityTrack"));
    FOpacityTrack->setRange(TransparencyValueRange.Least, TransparencyValueRange.Most);
    FLayout->Add(FOpacityTrack, QRect(Left, 248, 156, RowHeight));
    FOpacityTrack->hide();
    AddLabel("OpacityLabel", QStringLiteral("透明度"), 224)->hide();
    AddLabel("Label1", QStringLiteral("表示桁数"), 160);
    FSignificantDigitsEdit = AddEdit("SignificantDigitsEdit", 160);
    AddLabel("Label2", QStringLiteral("BCD表示桁数"), 192);
    FBcdSignificantDigitsEdit = AddEdit("BcdSignificantDigitsEdit", 192);

    FLayout->Apply();
    // OK comes first in the tab order, so it has the focus when the dialog opens.
    SetFocusOrder({FButton1, FButton2, realTime, variable, history, FBcdSignificantDigitsEdit,
                   FSignificantDigitsEdit, FHistoryEdit});
}

QLabel* TSettingDialog::AddLabel(const char* name, const QString& text, int y) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    FLayout->Add(label, QRect(Left, y, EditLeft - Left - 4, RowHeight));
    return label;
}

QLineEdit* TSettingDialog::AddEdit(const char* name, int y) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    FLayout->Add(edit, QRect(EditLeft, y, EditWidth, RowHeight));
    return edit;
}

QCheckBox* TSettingDialog::AddCheck(const char* name, const QString& text, int y,
                                    bool TCalculatorSettings::*setting) {
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::fromLatin1(name));
    // Check boxes span 188 - 2 * 16 + 8 = 164 pixels, from 16 to 180, so long captions run past
    // the edit column.
    FLayout->Add(check, QRect(Left, y, DesignClientSize.width() - 2 * Left + 8, RowHeight));
    // Each box is paired with its member pointer, so LoadValues and StoreValues handle every
    // switch in one loop.
    FChecks.push_back({check, setting});
    return check;
}

void TSettingDialog::LoadValues(const TCalculatorSettings& settings,
                                const TWindowSettings& window) {
    FHistoryEdit->setText(QString::number(settings.HistoryCount));
    for (const auto& [box, setting] : FChecks) {
        box->setChecked(settings.*setting);
    }
    FOpacityTrack->setValue(window.TransparencyValue);
    FSignificantDigitsEdit->setText(QString::number(settings.SignificantDigits));
    FBcdSignificantDigitsEdit->setText(QString::number(settings.BcdSignificantDigits));
}

void TSettingDialog::StoreValues(TCalculatorSettings& settings, TWindowSettings& window) const {
    // No checks are repeated here; the values are taken as they stand in the fields.
    settings.HistoryCount = IntegerOf(FHistoryEdit);
    for (const auto& [box, setting] : FChecks) {
        settings.*setting = box->isChecked();
    }
    window.TransparencyValue = FOpacityTrack->value();
    settings.SignificantDigits = IntegerOf(FSignificantDigitsEdit);
    settings.BcdSignificantDigits = IntegerOf(FBcdSignificantDigitsEdit);
}

void TSettingDialog::accept() {
    // The three texts go in the order history count, display digits, BCD digits.
    const std::vector<std::u16string> messages = CheckSettingEntries(
        {FHistoryEdit->text().toStdU16String(), FSignificantDigitsEdit->text().toStdU16String(),
         FBcdSignificantDigitsEdit->text().toStdU16String()});
    // Every message is shown, one call each, before the dialog decides whether to close.
    for (const std::u16string& message : messages) {
        OnErrorMessage(this, QString::fromStdU16String(message));
    }
    // A single message keeps the dialog open with all its entries unchanged.
    if (messages.empty()) {
        QDialog::accept();
    }
}

} // namespace kalvio
