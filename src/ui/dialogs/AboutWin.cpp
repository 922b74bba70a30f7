// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/AboutWin.h"

#include "ui/dialogs/DesignedLayout.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/kit/UiFont.h"

#include <QLabel>
#include <QPushButton>

namespace kalvio {

namespace {

constexpr QSize DesignClientSize(235, 183);

// A label in a font of its own, as large as its text.
void AddLabel(QDialog& dialog, TDesignedLayout& layout, const char* name, const QString& text,
              int fontSize, const QPoint& place) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(UiFont(fontSize));
    label->adjustSize();
    layout.Add(label, QRect(place, label->size()), fontSize);
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    SetDialogLook(*this, QStringLiteral("バージョン情報"), DesignClientSize);
    auto* layout = new TDesignedLayout(*this, DesignClientSize);
    AddLabel(*this, *layout, "Label1", QStringLiteral("Kalvio"), 22, QPoint(95, 24));
    AddLabel(*this, *layout, "Label2", QStringLiteral("Ver.3.0"), 14, QPoint(98, 62));
    AddLabel(*this, *layout, "Label3", QStringLiteral("関数電卓 Kalvio  © Orvelle"), 13,
             QPoint(26, 104));
    // The settings dialog has no menu entry: its chord is told here and in the menu's tooltip.
    AddLabel(*this, *layout, "SettingsHintLabel", QStringLiteral("設定: Shift+Ctrl+F12"), 10,
             QPoint(26, 124));
    // Both the default and the cancel button: Enter and Escape close the box too.
    QPushButton* close =
        AddDialogButton(*this, "Button1", QStringLiteral("閉じる"), QPoint(78, 144));
    close->setDefault(true);
    layout->Add(close, close->geometry());
    layout->Apply();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    SetFocusOrder({close});
}

} // namespace kalvio
