// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/DialogActions.h"

#include "calculator/Calculator.h"
#include "ui/dialogs/AboutWin.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/PhysicalConstantsWin.h"
#include "ui/dialogs/SettingDlg.h"
#include "ui/kit/UserGuide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kalvio {

// The default RunDialog centres each dialog before exec, which blocks until the dialog closes;
// FindUserGuide defaults to the installed guide page and OpenUrl to the desktop's URL handler, and
// tests may replace all three after construction.
TDialogActions::TDialogActions(TCalculator& calculator, QWidget& owner, TWindowSettings& window,
                               std::function<void(int)> applyTransparency)
    : RunDialog([](QDialog& dialog) {
          CentreOnScreen(dialog);
          return dialog.exec();
      }),
      FindUserGuide(InstalledUserGuidePage),
      OpenUrl([](const QUrl& address) { return QDesktopServices::openUrl(address); }),
      FCalculator(calculator), FOwner(owner), FWindow(window),
      FApplyTransparency(std::move(applyTransparency)) {}

void TDialogActions::SettingActionExecute() {
    TSettingDialog dialog(&FOwner);
    dialog.OnErrorMessage = OnErrorMessage;
    dialog.LoadValues(FCalculator.Settings(), FWindow);
    // Cancel or the close box returns before StoreValues, so neither the calculator's settings nor
    // the window's change.
    if (RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    // This is safe to call only here, because the dialog's accept refuses OK until every number
    // field passes its checks.
    dialog.StoreValues(FCalculator.Settings(), FWindow);
    // The transparency is read back from FWindow after StoreValues, so it is the value the dialog
    // just stored.
    FApplyTransparency(FWindow.TransparencyValue);
    // Real-time calculation, both digit counts (display and panels) and the history limit.
    FCalculator.ApplySettings();
}

void TDialogActions::PhysicalConstantsActionExecute() {
    TPhysicalConstantsForm dialog(&FOwner);
    dialog.OnErrorMessage = OnErrorMessage;
    // Registered before the dialog closes, so that a refusal can keep it open.
    dialog.OnRegister = [this, &dialog] {
        // The lambda holds the dialog by reference and runs only inside the dialog's accept during
        // RunDialog; a non-empty message is shown there and keeps the dialog open.
        return QString::fromStdU16String(ConstantOutcomeMessage(FCalculator.RegisterConstant(
            dialog.VariableText().toStdU16String(), dialog.ConstantsText().toStdU16String(),
            dialog.CommentText().toStdU16String())));
    };
    // The result is not needed here, because the constant was already registered by OnRegister
    // before OK closed the dialog.
    RunDialog(dialog);
}

void TDialogActions::AboutActionExecute() {
    TAboutForm dialog(&FOwner);
    RunDialog(dialog);
}

void TDialogActions::HomePageActionExecute() {
    const QString page = FindUserGuide();
    const QString shownPath = QDir::toNativeSeparators(page);
    // The existence check comes first, so the two messages tell a missing guide apart from a
    // browser that would not start; both show the path with native separators.
    if (!QFileInfo::exists(page)) {
        OnErrorMessage(&FOwner,
                       QStringLiteral("使い方ガイドが見つかりません。\n%1").arg(shownPath));
        return;
    }
    if (!OpenUrl(QUrl::fromLocalFile(page))) {
        OnErrorMessage(&FOwner, QStringLiteral("ブラウザを起動できませんでした。\n"
                                               "使い方ガイドはここにあります:\n%1")
                                    .arg(shownPath));
    }
}

} // namespace kalvio
