// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/dialogs/DialogMessage.h"

#include <QString>
#include <functional>

class QDialog;
class QUrl;
class QWidget;

namespace kalvio {

class TCalculator;
struct TWindowSettings;

// The calculator window's dialogs: each is created for one showing, shown modally over the
// window, and on OK its values are applied to the calculator.
class TDialogActions {
public:
    // `window` is the window's stored settings, and `applyTransparency` the window's own (it
    // changes the window's frame and opacity).
    TDialogActions(TCalculator& calculator, QWidget& owner, TWindowSettings& window,
                   std::function<void(int percent)> applyTransparency);

    void SettingActionExecute();
    void PhysicalConstantsActionExecute();
    void AboutActionExecute();
    // Opens the user guide in the browser; when it cannot, says so and where the guide is.
    void HomePageActionExecute();

    // Shows a dialog modally and returns its result; tests fill and close the dialog instead.
    std::function<int(QDialog& dialog)> RunDialog;
    // Handed to every dialog that checks its fields.
    TErrorMessageHook OnErrorMessage = ShowErrorMessageBox;
    // The user guide page to open; tests put a page of their own.
    std::function<QString()> FindUserGuide;
    // Opens an address in the browser and says whether one could be started; tests catch it.
    std::function<bool(const QUrl& address)> OpenUrl;

private:
    TCalculator& FCalculator;
    QWidget& FOwner;
    TWindowSettings& FWindow;
    std::function<void(int)> FApplyTransparency;
};

} // namespace kalvio
