// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/DialogMessage.h"

#include <QMessageBox>
#include <QPushButton>

namespace kalvio {

void ShowErrorMessageBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("エラー"), message, QMessageBox::Ok);
}

void ShowWarningMessageBox(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Kalvio"), message, QMessageBox::Ok);
}

bool AskRetryOrCloseWithoutSaving(QWidget* parent, const QString& message) {
    // NoButton leaves out the standard buttons, so only the two added below appear.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("エラー"), message, QMessageBox::NoButton,
                    parent);
    QPushButton* retry = box.addButton(QStringLiteral("再試行"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("保存せずに閉じる"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // Only a click on the retry button gives true; the "保存せずに閉じる" button gives false.
    return box.clickedButton() == retry;
}

} // namespace kalvio
